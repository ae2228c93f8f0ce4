#include "design/shell_tube_geometry.h"

#include <algorithm>
#include <cmath>

#include "design/condenser_fault.h"
#include "platform/array1.h"
#include "platform/conversion_constants.h"
#include "properties/program_constants.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

// Combined length of k pass lanes of one kind across the bundle, in
// centre-line diameters, k = 0..7 (7 stands for 7 or more).
const platform::Array1<float, 0, 7> LaneLengthFactor = [] {
  platform::Array1<float, 0, 7> t;
  const float values[] = {0, 1, 1.9283f, 2.8263f, 3.7163f, 4.5943f, 5.524f, 6.3359f};
  for (int k = 0; k <= 7; ++k) t(k) = values[k];
  return t;
}();

using platform::F32;

using platform::kPi;
// Width of one pass-partition lane before a triangular pitch widens it.
constexpr float kLaneWidth = 0.75f;

double Db(float v) { return static_cast<double>(v); }

// Whole tube and pass counts, halves to even; no 16-bit limit.
double Whole(double v) { return platform::RoundHalfEven(CheckedFinite(v)); }

double CheckedSqrt(double x) {
  if (CheckedFinite(x) < 0.0) RaiseCondenserFault(kFaultInvalidArgument);
  return std::sqrt(x);
}

// The next even shell size up; a size too large for 32-bit steps of 2
// raises "Overflow" rather than stand still.
void NextShellSize(float& size) {
  const float next = F32(Db(size) + 2.0);
  if (next == size) RaiseCondenserFault(kFaultOverflow);
  size = next;
}

// Row of a pass-lane table for a number of passes: the first whose pass
// count reaches it (both rounded); none, the first row.
template <typename Table>
int PassLaneRow(const Table& table, float passes) {
  const double wanted = Whole(passes);
  for (int row = 1; row <= table.kHi1; ++row) {
    if (Whole(table(row, 1)) >= wanted) return row;
  }
  return 1;
}

// Clearance between the shell's inside diameter and the bundle for a shell
// (or bundle) diameter.
float Clearance(float diameter) {
  float y = 0;
  platform::TableInterp(properties::ShellClearanceTable, 12, 2, diameter, 1, 2, y, 0);
  return y;
}

// Extra shell diameter the construction code asks for beyond the bundle
// and its clearance.
float ShellAllowance(Int16 code) {
  switch (code) {
    case 2:
    case 4:
      return 3.25f;
    case 3:
      return 6.5f;
    default:
      return 0;
  }
}

}  // namespace

PassLanesResult PassLanes(const float& PassesIn, const Int16& ConstructionCode) {
  PassLanesResult r{PassesIn, 0, 0};
  float& Passes = r.Passes;
  float& LanesA = r.LanesA;
  float& LanesB = r.LanesB;
  for (;;) {
    if (Passes > 16) Passes = 16;
    if (ConstructionCode == 6) {
      const int row = PassLaneRow(properties::PassLaneTable6, Passes);
      Passes = properties::PassLaneTable6(row, 1);
      LanesA = properties::PassLaneTable6(row, 2);
      LanesB = properties::PassLaneTable6(row, 3);
      return r;
    }
    const int row = PassLaneRow(properties::PassLaneTable, Passes);
    Passes = properties::PassLaneTable(row, 1);
    LanesA = properties::PassLaneTable(row, 2);
    LanesB = properties::PassLaneTable(row, 3);
    const bool evenOnly = ConstructionCode >= 2 && ConstructionCode <= 4;
    if (!evenOnly || std::fmod(Whole(Passes), 2.0) == 0.0) return r;
    Passes = F32(Db(Passes) + 1.0);
  }
}

TubeCountResult TubeCount(const TubeCountInput& In) {
  TubeCountResult out;
  out.D = In.D;
  out.OTL = In.OTL;
  out.WA = In.WA;
  out.WB = In.WB;
  float& D = out.D;
  float& OTL = out.OTL;
  float& WA = out.WA;
  float& WB = out.WB;
  const float TOD = In.TOD, Pitch = In.Pitch, LanesA = In.LanesA, LanesB = In.LanesB;
  const float Required = In.Required;
  const Int16 ConstructionCode = In.ConstructionCode, LayoutCode = In.LayoutCode;
  const Int16 Passes = In.Passes;
  const bool triangular = LayoutCode % 2 != 0;
  // Area factor of one tube's share of the bundle, in pitch squared.
  const float c = triangular ? 0.866f : 1.0f;
  auto lanes = [](float n) {
    const double k = Whole(std::min(Db(n) + 1.0001, 8.0001)) - 1.0;
    return CheckedIndex(static_cast<int>(k), 0, 7);
  };
  const int kA = lanes(LanesA);
  const int kB = lanes(LanesB);

  // A triangular pitch loses half a tube more beside the lanes of one kind;
  // with six passes or more a little more again.
  const bool widen = (LayoutCode == 1 && LanesB != 0) || (LayoutCode == 3 && LanesA != 0);
  if (widen) {
    float T = F32(Db(TOD) / 2.0);
    if (Passes >= 6) {
      if (ConstructionCode == 6 && Passes != 6) {
        T = F32(Db(T) + Db(Pitch) * 0.866 * 0.5);
      } else if (ConstructionCode != 6 && D >= 24) {
        T = F32(Db(T) + Db(TOD) * 0.25);
      }
    }
    if (LayoutCode == 1) WB = F32(Db(WB) + T);
    if (LayoutCode == 3) WA = F32(Db(WA) + T);
  }

  // The centre strip of construction code 6.
  float X = 0;
  if (ConstructionCode == 6 && Passes != 1 && !(!triangular && Passes >= 6)) X = TOD;

  const double cp2 = Db(c) * Db(Pitch) * Db(Pitch);
  const float K = F32(CheckedDiv(D, cp2));
  const double laneWidths = Db(LaneLengthFactor(kA)) * Db(WA) + Db(LaneLengthFactor(kB)) * Db(WB);
  const double ratio = CheckedDiv(TOD, Pitch);
  const float N = F32(0.7854 * Db(D) * Db(K) - laneWidths * Db(K) * ratio - Db(K) * Db(X));
  double n = Whole(N);
  if (Passes > 1 && n > 0 && std::fmod(n, 2.0) != 0.0) n += 1.0;
  out.Fitted = F32(n);

  if (OTL < 0.1f && Required > 1.1f) {
    const double a = CheckedDiv(0.7854, cp2);
    const double b = -CheckedDiv(laneWidths * ratio + Db(X), cp2);
    D = F32(CheckedDiv(-b + CheckedSqrt(b * b + 4.0 * a * Db(Required)), 2.0 * a));
    OTL = F32(Db(D) + Db(TOD));
  }
  return out;
}

SegmentAreaResult SegmentArea(const float& E, const float& Required, const float& Outlet,
                              const float& Given) {
  SegmentAreaResult r;
  r.Given = Given;
  float& Available = r.Available;
  bool given = false;
  float givenID = 0;
  if (Given > 0) {
    const properties::PipeSize pipe = properties::StandardPipe(0.0, Given);
    givenID = F32(Db(pipe.OD) - 2.0 * Db(pipe.Wall));
    given = true;
  }

  const float halfBundle = F32(Db(E) * Db(E) * 0.392699082);
  float t = E;
  platform::RoundUpToStep(t, 2.0);
  t = F32(Db(t) - 2.0);
  for (;;) {
    NextShellSize(t);
    // The size becomes the standard one it falls in.
    const properties::PipeSize pipe = properties::StandardPipe(0.0, t);
    t = pipe.Nominal;
    const float Ds = given ? givenID : F32(Db(pipe.OD) - 2.0 * Db(pipe.Wall));

    // The circle segment above the bundle's centre line, which lies E / 2
    // above the bottom of the shell.
    const float R = F32(Db(Ds) / 2.0);
    const float h = F32(Db(Ds) - Db(E) / 2.0);
    const float chord = F32(2.0 * CheckedSqrt((2.0 * Db(R) - Db(h)) * Db(h)));
    const float u = F32(1.0 - CheckedDiv(h, R));
    const float theta =
        F32(2.0 * std::atan(1.0) +
            std::atan(CheckedDiv(-Db(u), CheckedSqrt(1.0 - Db(u) * Db(u)))));  // arccos u
    const float arc = F32(2.0 * Db(theta) * Db(R));
    const float segment = F32((Db(R) * Db(arc) - (Db(R) - Db(h)) * Db(chord)) * 0.5);

    Available = F32(Db(segment) - Db(halfBundle) - Db(Outlet));
    if (Available >= Required || given) {
      if (Available >= 0) {
        r.ShellID = F32(Db(Ds) - 0.1);
        return r;
      }
      given = false;
      r.Given = 0;
    }
  }
}

ShellTubeGeometryResult ShellTubeGeometry(const ShellTubeGeometryInput& In) {
  ShellTubeGeometryResult out;
  out.GivenShell = In.GivenShell;
  float& DOMECALC = out.DOMECALC;
  float& GivenShell = out.GivenShell;
  float& OD = out.OD;
  float& OTL = out.OTL;
  float& ShellPipeOD = out.ShellPipeOD;
  float& ShellWall = out.ShellWall;
  float& TubeLimit = out.TubeLimit;
  const float RequiredTubes = In.RequiredTubes, TOD = In.TOD, DOME = In.DOME;
  const float DOMEOUT = In.DOMEOUT;
  const Int16 code = In.ConstructionCode;
  const float a = ShellAllowance(code);
  const Int16 passes = CheckedInt16(In.Passes);

  // The tubes that fit a bundle of centre-line diameter D inside OTL, with
  // lanes of the standard width; with Required tubes and no OTL, also the
  // bundle that holds them.
  auto count = [&](float D, float otl, float required) {
    TubeCountInput tc;
    tc.D = D;
    tc.WA = kLaneWidth;
    tc.WB = kLaneWidth;
    tc.OTL = otl;
    tc.TOD = TOD;
    tc.ConstructionCode = code;
    tc.LayoutCode = In.LayoutCode;
    tc.Passes = passes;
    tc.LanesA = In.LanesA;
    tc.Pitch = In.Pitch;
    tc.LanesB = In.LanesB;
    tc.Required = required;
    return TubeCount(tc);
  };

  // The shell pipe chosen: its nominal size, outside diameter and wall.
  auto takeShell = [&](const properties::PipeSize& pipe) {
    OD = pipe.Nominal;
    ShellPipeOD = pipe.OD;
    ShellWall = pipe.Wall;
  };

  // The bundle that holds the tubes, and the smallest shell around it.
  OTL = count(0.0f, 0.0f, RequiredTubes).OTL;
  float y = Clearance(OTL);
  const float E = F32(Db(OTL) + Db(y) + Db(a));
  takeShell(properties::StandardPipe(Db(E) - 0.1, OD));
  if (Whole(OD) < 6) {
    takeShell(properties::StandardPipe(0.0, 6.0));
    y = Clearance(ShellPipeOD);
  }

  auto fit = [&](double less) {
    OTL = F32(Db(ShellPipeOD) - 2.0 * Db(ShellWall) - Db(y) - Db(a) - less);
    TubeLimit = count(F32(Db(OTL) - Db(TOD)), OTL, 0.0f).Fitted;
  };

  for (;;) {
    const bool given = GivenShell > 1.0f;
    if (given) {
      takeShell(properties::StandardPipe(0.0, GivenShell));
      y = Clearance(ShellPipeOD);
      OTL = F32(Db(ShellPipeOD) - 2.0 * Db(ShellWall) - Db(y) - Db(a));
    }

    if (code == 6) {
      // The shell whose vapour space above the low-lying bundle is large
      // enough; the search ends there, keeping that space as DOMECALC,
      // unless the shell does not hold the tubes.
      float* shellSize = &GivenShell;
      float larger = 0;
      for (;;) {
        const SegmentAreaResult segment = SegmentArea(E, DOME, DOMEOUT, *shellSize);
        DOMECALC = segment.Available;
        *shellSize = segment.Given;
        takeShell(properties::StandardPipe(Db(segment.ShellID), OD));
        fit(0.1);
        if (Whole(TubeLimit) >= Whole(RequiredTubes)) return out;
        larger = OD;
        NextShellSize(larger);
        shellSize = &larger;
        y = Clearance(properties::StandardPipe(0.0, larger).OD);
      }
    }

    fit(0.0);
    const float Nf = TubeLimit;

    // Vapour area: the share of the bundle circle the missing tubes leave,
    // the part of the allowance the vapour can use, less the outlet.
    const double bundleCircle = kPi * Db(OTL) * Db(OTL) / 4.0;
    double dome = 0;
    if (Whole(Nf) != 0) dome = (Db(Nf) - Db(RequiredTubes)) * bundleCircle / Db(Nf);
    DOMECALC = F32(dome);
    if (a > 0.1f) {
      const double inside = Db(ShellPipeOD) - 2.0 * Db(ShellWall);
      DOMECALC = F32(Db(DOMECALC) + 0.375 * (kPi * inside * inside / 4.0 - bundleCircle));
    }
    if (DOMEOUT > 0.0001f) {
      DOMECALC = F32(Db(DOMECALC) - Db(DOMEOUT));
      if (a > 0.1f) {
        DOMECALC = F32(Db(DOMECALC) + CheckedSqrt(4.0 * Db(DOMEOUT) / 3.1415) * Db(a) * 0.5);
      }
      if (code != 6) DOMECALC = F32(Db(DOMECALC) - Db(TOD) * 1.25 * 0.6 * Db(OTL));
    }

    if (given) {
      if (!(Whole(Nf) < Whole(RequiredTubes) || Whole(DOMECALC) < 0)) return out;
      GivenShell = 0;
    } else if (Nf >= RequiredTubes && (DOMECALC >= DOME || platform::Int(10.0 * Db(DOME)) <= 0)) {
      return out;
    }

    NextShellSize(OD);
    takeShell(properties::StandardPipe(0.0, OD));
    y = Clearance(ShellPipeOD);
  }
}

}  // namespace design
