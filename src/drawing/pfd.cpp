#include "drawing/pfd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "drawing/drawing_model.h"
#include "drawing/print_drawing.h"
#include "drawing/render.h"
#include "drawing/text_engine.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/page_device.h"
#include "platform/seq_reader.h"
#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"

namespace drawing {

const char* const kPFDErrorMessage =
    "An error has occurred reading the process flow diagram file (PFD.DTA).  Check to make sure this file is "
    "in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing Kestrova.  If the "
    "problem persists, contact Oxbrin Corporation.";

namespace {

constexpr double kPitch = 1.1875;
constexpr double kTextHeight = 0.09375;
constexpr double kSmallTextHeight = 0.078125;

// ---------------------------------------------------------------------------
// Reading

bool Code16(double v) { return v >= -32768.5 && v <= 32767.5; }

class FieldReader {
 public:
  explicit FieldReader(const std::string& bytes) : r_(bytes) {}
  bool Number(double& v) {
    auto n = r_.ReadNumber();
    if (!n) return false;
    v = *n;
    return true;
  }
  bool Code(double& v) { return Number(v) && Code16(v); }
  platform::SequentialReader& Raw() { return r_; }

 private:
  platform::SequentialReader r_;
};

bool ReadLine(FieldReader& f, PFDLineRec& l) {
  return f.Number(l.X1) && f.Number(l.Y1) && f.Number(l.X2) && f.Number(l.Y2) && f.Number(l.BaseX) &&
         f.Number(l.BaseY) && f.Code(l.Pen) && f.Code(l.Transform) && f.Code(l.EndFlag);
}

bool ReadArc(FieldReader& f, PFDArcRec& a) {
  return f.Number(a.BaseX) && f.Number(a.BaseY) && f.Number(a.CentreX) && f.Number(a.CentreY) &&
         f.Number(a.Radius) && f.Number(a.StartAngle) && f.Number(a.EndAngle) && f.Code(a.Pen) &&
         f.Code(a.Transform) && f.Code(a.EndFlag);
}

bool ReadText(FieldReader& f, PFDTextRec& t) {
  return f.Number(t.BaseX) && f.Number(t.BaseY) && f.Number(t.X) && f.Number(t.Y) && f.Number(t.Height) &&
         f.Number(t.Angle) && f.Number(t.Slant) && f.Code(t.Pen) && f.Number(t.Unused) && f.Code(t.Origin) &&
         f.Code(t.Frame) && f.Code(t.WidthFactor);
}

bool ReadSymbol(FieldReader& f, PFDSymbol& s, int lines, int arcs, int texts) {
  PFDSymbol staged;
  staged.LineCount = lines;
  staged.ArcCount = arcs;
  staged.TextCount = texts;
  for (int i = 0; i < lines; ++i)
    if (!ReadLine(f, staged.Lines[static_cast<std::size_t>(i)])) return false;
  for (int i = 0; i < arcs; ++i)
    if (!ReadArc(f, staged.Arcs[static_cast<std::size_t>(i)])) return false;
  for (int i = 0; i < texts; ++i)
    if (!ReadText(f, staged.Texts[static_cast<std::size_t>(i)])) return false;
  s = staged;
  return true;
}

// ---------------------------------------------------------------------------
// Labels

std::string Label(double value, double spec, const std::string& unit) {
  return platform::Trim(platform::FormatFixed(value, spec) + unit);
}

// Sets the label when the value is not 0: standard or metric form.
void SetLabel(std::string& label, float value, int metric, double spec, const std::string& unit,
              double (*convert)(double) = nullptr, const std::string& metricUnit = {}, double metricSpec = -1) {
  if (value == 0) return;
  if (metric == 1 && convert) {
    label = Label(convert(value), metricSpec < 0 ? spec : metricSpec, metricUnit);
  } else {
    label = Label(value, spec, unit);
  }
}

double PerM3h(double gpm) { return gpm / platform::kGpmPerM3h; }

// A condenser's cooling water label (none for 0), whole gpm or M3/hr; a flow
// above 0 shows the digits that keep it from reading 0.
void SetWaterFlowLabel(std::string& label, float gpm, int metric, const std::string& unit,
                       const std::string& metricUnit) {
  if (gpm == 0) return;
  label = platform::Trim(platform::FormatFixedNonZero(metric == 1 ? PerM3h(gpm) : gpm, 8) +
                         (metric == 1 ? metricUnit : unit));
}

void AddSymbolEntities(DrawingModelRec& m, const PFDSymbol& s, double X, double Y, int lines) {
  for (int i = 0; i < lines && i < s.LineCount; ++i) {
    const PFDLineRec& l = s.Lines[static_cast<std::size_t>(i)];
    AddLine(m, {X + l.X1, Y + l.Y1, X + l.X2, Y + l.Y2, l.BaseX, l.BaseY, l.Pen, l.Transform, l.EndFlag});
  }
  for (int i = 0; i < s.ArcCount; ++i) {
    const PFDArcRec& a = s.Arcs[static_cast<std::size_t>(i)];
    AddArc(m, {X + a.BaseX, Y + a.BaseY, a.CentreX, a.CentreY, a.Radius, a.StartAngle, a.EndAngle, a.Pen,
               a.Transform, a.EndFlag});
  }
}

void AddSymbolTexts(DrawingModelRec& m, const PFDSymbol& s, const PFDLabels& labels, double X, double Y) {
  for (int i = 0; i < s.TextCount; ++i) {
    const PFDTextRec& t = s.Texts[static_cast<std::size_t>(i)];
    AddText(m, {X + t.BaseX, Y + t.BaseY, t.X, t.Y, t.Height, t.Angle, t.Slant,
                labels[static_cast<std::size_t>(i)], t.Pen, t.Origin, t.Frame, t.WidthFactor, 0});
  }
}

// A text of the diagram's own: 90 degrees, slant 15, frame 0, width 500.
void AddDiagramText(DrawingModelRec& m, double x, double y, const std::string& text, int pen, int origin,
                    double height = kTextHeight) {
  AddText(m, {x, y, 0, 0, height, 90, 15, text, static_cast<double>(pen), static_cast<double>(origin), 0, 500, 0});
}

// The room a diagram text keeps from the symbols.
constexpr double kSymbolClearance = 0.05;
// The lines of the utilities block stand this far apart, from x = 0.6875.
constexpr double kUtilitiesFirstX = 0.6875;
constexpr double kUtilitiesPitch = 0.1875;
// A figure that goes on below its label stands this far in.
constexpr const char* kUtilitiesFigureIndent = "      ";

// How many characters a text of the diagram's own at (x, 0), running
// upwards, holds before its ink comes within kSymbolClearance of a line, arc
// or one of the first `texts` texts of the diagram (the symbols' labels) that
// stands in its band of x.
int ColumnsBelowSymbols(const DrawingModelRec& m, int texts, double x) {
  // The stroke font's glyphs reach from a third of the text height below
  // the baseline to 1.2 heights above it; the baseline of a text of origin
  // code 3 turned upwards stands 4/3 of the height right of its point, so its
  // ink lies between x + h/8 and x + 5h/3.
  const double lo = x + kTextHeight / 8 - kSymbolClearance;
  const double hi = x + 5 * kTextHeight / 3 + kSymbolClearance;
  const double s = m.DrawingHeader.Scale;
  double top = std::numeric_limits<double>::infinity();
  auto take = [&](double x1, double x2, double y) {
    if (std::max(x1, x2) >= lo && std::min(x1, x2) <= hi) top = std::min(top, y);
  };
  for (int k = 1; k <= m.Lines.Count; ++k) {
    const LineEntity& l = m.Lines(k);
    const bool t = l.Transform == 1;
    take(t ? s * l.X1 + l.BaseX : l.X1, t ? s * l.X2 + l.BaseX : l.X2,
         std::min(t ? s * l.Y1 + l.BaseY : l.Y1, t ? s * l.Y2 + l.BaseY : l.Y2));
  }
  for (int k = 1; k <= m.Arcs.Count; ++k) {
    const ArcEntity& a = m.Arcs(k);
    const double cx = s * a.CentreX + a.BaseX, cy = s * a.CentreY + a.BaseY;
    const double r = a.Transform != 0 ? a.Radius * s : a.Radius;
    take(cx - r, cx + r, cy - r);
  }
  for (int k = 1; k <= texts; ++k) {
    const TextEntity& t = m.Texts(k);
    if (t.Text.TrimmedRight().empty()) continue;
    const TextBox b = TextExtents(m, s * t.X + t.BaseX, s * t.Y + t.BaseY, t.Height, t.Origin, t.Angle,
                                  t.WidthFactor, t.Text.Str());
    take(std::min({b.X1, b.X2, b.X3, b.X4}), std::max({b.X1, b.X2, b.X3, b.X4}), std::min({b.Y1, b.Y2, b.Y3, b.Y4}));
  }
  // A character's cell is 7 units of an eighth of the height, widened 1.15
  // times; a third of the height more allows for the slant of the last
  // glyph's top.
  const double cell = 7.0 * kTextHeight / 8.0 * 1.15;
  const double columns = std::floor((top - kSymbolClearance - kTextHeight / 3) / cell);
  return columns < kTextWidth ? static_cast<int>(columns) : kTextWidth;
}

// The utilities block: "System utilities:", then a line of each utility's
// label and figure, each stopping short of the symbols in its band. Where a
// line would not, its figure goes on in the lines below its label, indented,
// and the lines after it move along.
void AddUtilitiesBlock(DrawingModelRec& m, const std::vector<std::pair<std::string, std::string>>& utilities) {
  const int labels = m.Texts.Count;
  double x = kUtilitiesFirstX;
  AddDiagramText(m, x, 0, "System utilities:", 2, 3);
  for (const auto& [label, figure] : utilities) {
    x += kUtilitiesPitch;
    const std::string whole = label + figure;
    if (static_cast<int>(whole.size()) <= ColumnsBelowSymbols(m, labels, x)) {
      AddDiagramText(m, x, 0, whole, 2, 3);
      continue;
    }
    AddDiagramText(m, x, 0, platform::TrimRight(label), 2, 3);
    // The figure in the lines below its label, each as wide as the room
    // under the symbols at its height (a line takes a character at least).
    const std::string indent = kUtilitiesFigureIndent;
    std::vector<int> rooms;
    for (std::size_t k = 1; k <= figure.size(); ++k)
      rooms.push_back(std::max(1, ColumnsBelowSymbols(m, labels, x + static_cast<double>(k) * kUtilitiesPitch) -
                                      static_cast<int>(indent.size())));
    for (const std::string& part : platform::WrapTextInRooms(figure, rooms)) {
      x += kUtilitiesPitch;
      AddDiagramText(m, x, 0, indent + part, 2, 3);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------

bool ParsePFDData(const std::string& bytes, PFDTemplatesRec& out) {
  PFDTemplatesRec staged;
  bool jet = false, cnd = false, vp = false;
  FieldReader f(bytes);
  while (!f.Raw().AtEnd()) {
    auto field = f.Raw().ReadText();
    if (!field) break;
    const std::string key = platform::Trim(*field);
    if (key == "DATA JETPFD") {
      if (!ReadSymbol(f, staged.Jet, 16, 0, 8)) return false;
      jet = true;
    } else if (key == "DATA CNDPFD") {
      if (!ReadSymbol(f, staged.Condenser, 22, 2, 10)) return false;
      cnd = true;
    } else if (key == "DATA VPPFD") {
      if (!ReadSymbol(f, staged.Pump, 20, 2, 8)) return false;
      vp = true;
    }
  }
  if (!(jet && cnd && vp)) return false;
  staged.Valid = true;
  out = staged;
  return true;
}

std::optional<PFDTemplatesRec> ReadPFDData(const std::filesystem::path& file) {
  const auto bytes = platform::ReadBytes(file);
  PFDTemplatesRec templates;
  if (!bytes || !ParsePFDData(std::string(bytes->begin(), bytes->end()), templates)) return std::nullopt;
  return templates;
}

// ---------------------------------------------------------------------------

PFDComponentsRec BuildPFDComponents(const PFDDesign& d) {
  PFDComponentsRec c;
  int k = 0;
  auto append = [&](int kind, const std::string& model) -> std::array<float, 16>& {
    ++k;
    c.PFDKind[static_cast<std::size_t>(k)] = kind;
    c.PFDUnits[static_cast<std::size_t>(k)] = 1;
    // Padded to 12 characters; a longer designation ("Over size limit") is
    // kept whole: its label has the room the value labels beside it take.
    std::string m = model;
    if (m.size() < 12) m.resize(12, ' ');
    c.PFDModel[static_cast<std::size_t>(k)] = m;
    return c.PFDValue[static_cast<std::size_t>(k)];
  };
  auto stage = [&](int s) {
    const auto& st = d.Stages[static_cast<std::size_t>(s)];
    if (s == 1 && d.LRVPLastStage == 1) {
      auto& v = append(kPFDPump, st.Model);
      v[kPFDPumpSuctionPressure] = st.SuctionPressure;
      v[kPFDPumpSuctionTemp] = d.PumpSuctionTemp;
      v[kPFDPumpDischargePressure] = st.DischargePressure;
      v[kPFDPumpDischargeTemp] = d.PumpDischargeTemp;
      v[kPFDPumpSealWaterFlow] = d.PumpSealWaterFlow;
      v[kPFDPumpSealWaterIn] = d.CoolingWaterTemp;
      v[kPFDPumpSealWaterOut] = d.PumpDischargeTemp;
      return;
    }
    auto& v = append(kPFDEjector, st.Model);
    v[kPFDJetMotiveFlow] = st.MotiveFlow;
    v[kPFDJetMotivePressure] = d.MotivePressure;
    v[kPFDJetMotiveTemp] = d.MotiveTemp;
    v[kPFDJetSuctionPressure] = st.SuctionPressure;
    v[kPFDJetSuctionTemp] = st.SuctionTemp;
    v[kPFDJetDischargePressure] = st.DischargePressure;
    v[kPFDJetDischargeTemp] = st.DischargeTemp;
  };
  auto condenser = [&](int slot) {
    const auto& cn = d.Condensers[static_cast<std::size_t>(slot)];
    auto& v = append(kPFDCondenser, cn.Model);
    // A condenser that is not designed shows no water figures (a value of 0
    // prints no label).
    if (cn.Designed) {
      v[kPFDCondWaterFlow] = cn.WaterFlow;
      v[kPFDCondWaterIn] = cn.WaterIn;
      v[kPFDCondWaterOut] = cn.WaterOut;
      v[kPFDCondPressureDrop] = cn.PressureDrop;
    }
    for (int i = kPFDCondCondensateTemp; i <= kPFDCondOutletTemp; ++i) v[static_cast<std::size_t>(i)] = 0;
    // The first component shows what enters the system, condenser 1 what
    // leaves it.
    if (k == 1) {
      v[kPFDCondInletPressure] = cn.InletPressure;
      v[kPFDCondInletTemp] = cn.InletTemp;
    }
    if (slot == 1) {
      v[kPFDCondOutletPressure] = cn.OutletPressure;
      v[kPFDCondOutletTemp] = cn.OutletTemp;
    }
  };
  const int n = d.NStages;
  if (n >= 4) stage(4);
  if (n >= 3) stage(3);
  if (d.Condensers[3].Present) condenser(3);
  if (n >= 2) stage(2);
  if (d.Condensers[2].Present) condenser(2);
  if (n >= 1) stage(1);
  if (d.Condensers[1].Present) condenser(1);
  c.PFDCount = k;
  return c;
}

double PFDFirstX(int n) { return std::min(0.5 * (10 - kPitch * n) + 0.25, 1.5); }

void AddJetSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDJetValues& v, int Metric,
                     const PFDSymbol& s) {
  AddSymbolEntities(m, s, X, Y, s.LineCount);
  const auto& [Model, MotiveFlow, MotivePressure, MotiveTemp, SuctionPressure, SuctionTemp, DischargePressure,
               DischargeTemp] = v;
  PFDLabels L{};
  L[7] = Model;
  SetLabel(L[0], MotiveFlow, Metric, 8, " pph (Motive flow)", platform::LbToKg, " kg/hr (Motive flow)");
  SetLabel(L[1], MotivePressure, Metric, 8.1, " psig (Motive pressure)", platform::PsigToBarg,
           " bar g (Motive pressure)");
  SetLabel(L[2], MotiveTemp, Metric, 8.1, " F (Motive temperature)", platform::FtoC, " C (Motive temperature)");
  SetLabel(L[3], SuctionPressure, Metric, 8.1, " mmHgA (Suction pressure)");
  SetLabel(L[4], SuctionTemp, Metric, 8.1, " F (Suction temperature)", platform::FtoC, " C (Suction temperature)");
  SetLabel(L[5], DischargePressure, Metric, 8.1, " mmHgA (Discharge pressure)");
  SetLabel(L[6], DischargeTemp, Metric, 8.1, " F (Discharge temperature)", platform::FtoC,
           " C (Discharge temperature)");
  AddSymbolTexts(m, s, L, X, Y);
}

void AddCondenserSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDCondenserValues& v, int Metric,
                           const PFDSymbol& s) {
  const auto& [Model, WaterFlow, WaterIn, WaterOut, PressureDrop, CondensateTemp, InletPressure, InletTemp,
               OutletPressure, OutletTemp] = v;
  AddSymbolEntities(m, s, X, Y, CondensateTemp == 0 ? 20 : 22);
  PFDLabels L{};
  L[0] = Model;
  SetWaterFlowLabel(L[1], WaterFlow, Metric, " gpm (Cooling water flow)", " M3/hr (Cooling water flow)");
  SetLabel(L[2], WaterIn, Metric, 8.1, " F (Cooling water inlet)", platform::FtoC, " C (Cooling water inlet)");
  SetLabel(L[3], WaterOut, Metric, 8.1, " F (Cooling water outlet)", platform::FtoC, " C (Cooling water outlet)");
  SetLabel(L[4], PressureDrop, Metric, 8.1, " psi (Pressure drop)", platform::PsiaToBara, " bar (Pressure drop)");
  SetLabel(L[5], CondensateTemp, Metric, 8.1, " F (Condensate)", platform::FtoC, " C (Condensate)");
  SetLabel(L[6], InletPressure, Metric, 8.1, " mmHgA (Inlet pressure)");
  SetLabel(L[7], InletTemp, Metric, 8.1, " F (Inlet temperature)", platform::FtoC, " C (Inlet temperature)");
  SetLabel(L[8], OutletPressure, Metric, 8.1, " mmHgA (Outlet pressure)");
  SetLabel(L[9], OutletTemp, Metric, 8.1, " F (Outlet temperature)", platform::FtoC, " C (Outlet temperature)");
  AddSymbolTexts(m, s, L, X, Y);
}

void AddPumpSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDPumpValues& v, int Metric,
                      const PFDSymbol& s) {
  AddSymbolEntities(m, s, X, Y, s.LineCount);
  const auto& [Model, SuctionPressure, SuctionTemp, DischargePressure, DischargeTemp, SealWaterFlow, SealWaterIn,
               SealWaterOut] = v;
  PFDLabels L{};
  L[4] = Model;
  SetLabel(L[0], SuctionPressure, Metric, 8.1, " mmHgA (Suction pressure)");
  SetLabel(L[1], SuctionTemp, Metric, 8.1, " F (Suction temperature)", platform::FtoC, " C (Suction temperature)");
  SetLabel(L[2], DischargePressure, Metric, 8.1, " mmHgA (Discharge pressure)");
  SetLabel(L[3], DischargeTemp, Metric, 8.1, " F (Discharge temperature)", platform::FtoC,
           " C (Discharge temperature)");
  SetLabel(L[5], SealWaterFlow, Metric, 8, " gpm (Seal water flow)", PerM3h, " M3/hr (Seal water flow)", 8.1);
  SetLabel(L[6], SealWaterIn, Metric, 8.1, " F (Seal water inlet)", platform::FtoC, " C (Seal water inlet)");
  SetLabel(L[7], SealWaterOut, Metric, 8.1, " F (Seal water outlet)", platform::FtoC, " C (Seal water outlet)");
  AddSymbolTexts(m, s, L, X, Y);
}

bool LayoutPFD(const PFDTemplatesRec& templates, Drawing& drawing, PFDComponentsRec& c, const PFDDesign& d) {
  DrawingModelRec& m = drawing.DrawingModel;
  ClearDrawing(m);
  // The diagram never depends on the template shown last: every layer
  // normal, pen colours, entities on layer 0.
  for (int l = 0; l <= kLastLayer; ++l) m.LayerTable(l).LayerFlag = 0;
  m.DrawingHeader.ColourByLayer = 0;
  m.CurrentLayer = 0;
  const int metric = d.Metric == 1 ? 1 : 0;

  const int n = std::clamp(c.PFDCount, 0, 8);
  int units = 0;
  for (int i = 1; i <= n; ++i) units = std::max(units, c.PFDUnits[static_cast<std::size_t>(i)]);
  if (units < 1 || !templates.Valid) return false;

  double X = PFDFirstX(n);
  for (int i = 1; i <= n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    const double Y = 3.75 - 0.875 * c.PFDUnits[ui];
    auto& v = c.PFDValue[ui];
    const int kind = c.PFDKind[ui];
    const bool first = i == 1, last = i == n && i != 1;
    // Of an ejector's or pump's pressures and temperatures, the first symbol
    // shows its suction only, the last its discharge only, one between
    // them neither.
    if (kind == kPFDEjector) {
      if (!first) v[kPFDJetSuctionPressure] = v[kPFDJetSuctionTemp] = 0;
      if (!last) v[kPFDJetDischargePressure] = v[kPFDJetDischargeTemp] = 0;
      AddJetSymbolPFD(m, X, Y,
                      {c.PFDModel[ui], v[kPFDJetMotiveFlow], v[kPFDJetMotivePressure], v[kPFDJetMotiveTemp],
                       v[kPFDJetSuctionPressure], v[kPFDJetSuctionTemp], v[kPFDJetDischargePressure],
                       v[kPFDJetDischargeTemp]},
                      metric, templates.Jet);
    } else if (kind == kPFDPump) {
      if (!first) v[kPFDPumpSuctionPressure] = v[kPFDPumpSuctionTemp] = 0;
      if (!last) v[kPFDPumpDischargePressure] = v[kPFDPumpDischargeTemp] = 0;
      AddPumpSymbolPFD(m, X, Y,
                       {c.PFDModel[ui], v[kPFDPumpSuctionPressure], v[kPFDPumpSuctionTemp],
                        v[kPFDPumpDischargePressure], v[kPFDPumpDischargeTemp], v[kPFDPumpSealWaterFlow],
                        v[kPFDPumpSealWaterIn], v[kPFDPumpSealWaterOut]},
                       metric, templates.Pump);
    } else if (kind == kPFDCondenser) {
      AddCondenserSymbolPFD(m, X, Y,
                            {c.PFDModel[ui], v[kPFDCondWaterFlow], v[kPFDCondWaterIn], v[kPFDCondWaterOut],
                             v[kPFDCondPressureDrop], v[kPFDCondCondensateTemp], v[kPFDCondInletPressure],
                             v[kPFDCondInletTemp], v[kPFDCondOutletPressure], v[kPFDCondOutletTemp]},
                            metric, templates.Condenser);
    }
    X += kPitch;
  }

  m.DrawingHeader.SheetSize = 6;
  m.DrawingHeader.Scale = 1.0f;

  // The totals in the units of every other page of the design: the steam
  // converted as the stage labels above, the results window and the sheet
  // convert it, so the diagram names one figure for it.
  std::string steam, water;
  if (metric == 1) {
    steam = platform::Trim(platform::FormatFixed(platform::LbToKg(d.TotalMotiveSteam), 8)) + " kg/hr";
    water = platform::Trim(platform::FormatFixedNonZero(d.TotalCoolingWater / platform::kGpmPerM3h, 8)) + " M3/hr";
  } else {
    steam = platform::Trim(platform::FormatFixed(d.TotalMotiveSteam, 8)) + " #/hr";
    water = platform::Trim(platform::FormatFixedNonZero(d.TotalCoolingWater, 8)) + " gpm";
  }
  AddUtilitiesBlock(m, {{"   Motive Steam:  ", steam}, {"   Cooling Water: ", water}});
  return true;
}

bool BuildPFD(const PFDTemplatesRec& templates, Drawing& drawing, PFDComponentsRec& components,
              const PFDDesign& design) {
  components = BuildPFDComponents(design);
  return LayoutPFD(templates, drawing, components, design);
}

void DrawPFD(Drawing& drawing, const PFDDesign& d, const platform::InstallationTexts& s,
             platform::PageDevice& printer) {
  DrawingModelRec& m = drawing.DrawingModel;
  AddDiagramText(m, 0, 3.75, platform::Upper(s.CompanyHeading), 1, 6);
  AddDiagramText(m, 0.25, 3.75, "KESTROVA PROCESS FLOW DIAGRAM", 1, 6);
  // The file line of 80 columns: the file's name from column 7 and the date
  // from column 57, two blanks after the name at least. A longer name moves
  // the date right as far as the line's end allows; a name longer still is
  // cut to its room with its mark.
  constexpr int kLineColumns = 80, kNameColumn = 7, kDateColumn = 57;
  const std::string date = "Date: " + d.PrintDate;
  const int date_column =
      std::clamp(kNameColumn + platform::TextColumns(platform::FileTitleStem(d.FileTitle)) + 2, kDateColumn,
                 std::max(kDateColumn, kLineColumns - platform::TextColumns(date) + 1));
  std::string line = "File:" + std::string(kLineColumns - 5, ' ');
  platform::PlaceText(-1, line, platform::PageFileName(d.FileTitle, date_column - 2 - kNameColumn), kNameColumn);
  platform::PlaceText(-1, line, date, date_column);
  AddDiagramText(m, 0.5, 0, line, 2, 3);
  AddDiagramText(m, 9.75, 3.75,
                 s.CompanyName + ", " + s.CompanyStreet + ", " + s.CompanyTown + ", " + s.CompanyState + " " +
                     s.CompanyPostalCode,
                 2, 6, kSmallTextHeight);
  AddDiagramText(m, 9.90625, 3.75, "Telephone:" + s.CompanyTelephone + ", Fax:" + s.CompanyFax, 2, 6,
                 kSmallTextHeight);
  AddDiagramText(m, 10.0625, 3.75, "Email:" + s.CompanyEmail + ", WEBSITE:" + s.CompanyWebsite, 2, 6,
                 kSmallTextHeight);

  DrawingPrintScope scope(printer);
  printer.SetOrientation(2);
  printer.SetDrawWidth(3);
  const int sheet = std::clamp<int>(m.DrawingHeader.SheetSize, 0, kSheetSizes);
  const double scale = m.DrawingHeader.Scale;
  PrintWindow w{-0.25, -0.25, scale * m.SheetSizes(sheet).Width + 0.25, scale * m.SheetSizes(sheet).Height + 0.25};
  w = FitWindowToAspect(w, printer.PageWidthTwips() / printer.PageHeightTwips());
  ApplyPrintWindow(drawing, scope.Device(), w);
  RenderModelForPrint(drawing, scope.Target(), {.pen1_as_2 = false, .skip_pen8 = true});
}

}  // namespace drawing
