#include "thermocompressor/tc_design.h"

#include <cmath>

#include "design/lookup_messages.h"
#include "design/stage_model.h"
#include "platform/conversion_constants.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/design_curves.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"
#include "thermocompressor/tc_engine_calls.h"

namespace thermocompressor {

namespace {

using platform::F32;
using properties::PressureUnit;

// mmHg per psi of the design's suction and discharge pressures.
constexpr double kTCMmHgPerPsi = platform::kMmHgPerPsi;
constexpr float kStartVelocity = 250;
constexpr double kMotiveDesignVelocity = 1.05 * 100.0;
constexpr float kSmallestBody = 2, kSmallestMotive = 0.5f;

// Ends a design that cannot finish; caught once in RunTCDesign.
struct TCFault {
  std::string cause;
};

// The run's steam look-ups. One beyond the steam data shows the steam
// table's own message; that message ends the design alone: nothing computed
// from beyond the table is used, and no second message follows it.
class SteamLookups {
 public:
  explicit SteamLookups(platform::RunReporter& messages) : messages_(messages) {}
  // Notes a look-up's status and shows its message, once per run.
  properties::SteamState Note(const properties::SteamState& state) {
    status_ |= state.Status;
    return design::Reported(messages_, state);
  }
  void Note(const properties::SteamLookupLog& log) { status_ |= log.Status; }
  bool Hit() const { return properties::SteamLimitReported(status_); }
  void Check() const {
    if (Hit()) throw TCFault{std::string(kTCSteamLimitCause)};
  }
  // Where the stage model's look-ups report.
  platform::RunReporter& Messages() { return messages_; }

 private:
  properties::SteamStatus status_{};
  platform::RunReporter& messages_;
};

float Finite(double v, const char* what) {
  const float f = F32(v);
  if (!std::isfinite(f)) throw TCFault{std::string("a non-finite ") + what};
  return f;
}

// A velocity used as a divisor: finite and not 0.
float Velocity(double v, const char* what) {
  const float f = Finite(v, what);
  if (f == 0.0f) throw TCFault{std::string("a zero ") + what};
  return f;
}

// Specific volume of steam at P (mmHgA) and T (deg F; 0 dry saturated).
float SpecificVolume(float p, float& t, SteamLookups& steam) {
  const properties::SteamState state = steam.Note(properties::SteamPropsPT(p, t));
  if (!state.Ok()) throw TCFault{"a steam state lies outside the steam data"};
  t = state.T;
  return Finite(state.v, "specific volume");
}

class PipeSizer {
 public:
  explicit PipeSizer(const TCDesignSeams* seams) : seams_(seams) {}
  // Nominal in/out; returns the velocity in the pipe.
  float Size(float flow, float& nominal, float design_velocity, float smallest) {
    Finite(flow, "connection flow");
    if (nominal == 0.0f) Velocity(design_velocity, "design velocity");
    const properties::PipeSize pipe =
        seams_ && seams_->size_pipe ? seams_->size_pipe(flow, nominal, design_velocity, smallest)
                                    : properties::SizePipe(flow, nominal, design_velocity, smallest);
    nominal = pipe.Nominal;
    Finite(nominal, "connection size");
    return Velocity(pipe.Velocity, "pipe velocity");
  }

 private:
  const TCDesignSeams* seams_;
};

design::EjectorStageModelResult Model(const design::EjectorStageModelInput& in,
                                     SteamLookups& steam) {
  design::EjectorStageModelResult out = design::EjectorStageModel(in, steam.Messages());
  steam.Note(out.Steam);
  if (out.Status != 0)
    throw TCFault{"the stage model found no motive-to-load ratio for the design efficiency"};
  return out;
}

// Where the outlet-velocity passes settled.
struct SettledPasses {
  float outlet_velocity = 0;    // V of the last pass, ft/s
  float ratio = 0;              // M/L of the last pass
  float throat_dia = 0;         // d, in
  float discharge_volume = 0;   // vd at the discharge, ft3/lb
  float design_velocity = 0;    // of the discharge connection, ft/s
  float discharge_nominal = 0;  // in
};

// The outlet-velocity iteration: the model's outlet velocity V must match
// the velocity in the discharge connection it leads to. Each pass starts
// from the motive and suction temperatures the model gave back the pass
// before (mi carries them, and the last pass's outlet velocity); every pass
// is kept in `passes`.
SettledPasses RunModelPasses(design::EjectorStageModelInput& mi, float load, float pd, SteamLookups& steam,
                             PipeSizer& pipes, std::vector<TCPass>& passes) {
  float v = kStartVelocity;
  SettledPasses at;
  for (int pass = 1; pass <= kTCMaxPasses; ++pass) {
    mi.ExitVelocity = v;
    const design::EjectorStageModelResult mo = Model(mi, steam);
    steam.Check();
    mi.MotiveT = mo.MotiveT;
    mi.SuctionT = mo.SuctionT;
    const float ml = Finite(mo.Ratio, "motive-to-load ratio");
    const float tt = Finite(mo.ThroatT, "throat temperature");
    const float motive_flow = F32(load * static_cast<double>(ml));
    const float w = F32(static_cast<double>(motive_flow) + load);
    const TCThroat throat = TCThroatSize(w, tt, mo.ThroatV, mo.MixVelocity);
    const float vt = Velocity(throat.velocity, "throat velocity");
    const float d = Finite(throat.dia, "throat diameter");

    float t_discharge = mo.DischargeT;
    const float vd = SpecificVolume(pd, t_discharge, steam);

    const float dv = pass == 1 ? F32(platform::MinOf(0.25 * vt, 250.0)) : F32(1.05 * v);
    float discharge_nominal = 0;
    const float va = pipes.Size(F32(vd * static_cast<double>(w) / 3600.0), discharge_nominal, dv,
                                kSmallestBody);
    passes.push_back(TCPass{v, ml, tt, mo.ThroatV, mo.MixVelocity, vt, w, d, dv, discharge_nominal, va});

    const float ratio = F32(std::fabs(static_cast<double>(v) / va));
    if (ratio - 0.95 >= 0.000001 && ratio - 1.05 <= 0.000001) {
      at.outlet_velocity = v;
      at.ratio = ml;
      at.throat_dia = d;
      at.discharge_volume = vd;
      at.design_velocity = dv;
      at.discharge_nominal = discharge_nominal;
      return at;
    }
    v = va;
  }
  throw TCFault{"the outlet velocity did not settle within " + std::to_string(kTCMaxPasses) + " passes"};
}

// The three connections, nominal sizes and the velocities in them.
struct TCConnections {
  float discharge_nominal = 0, discharge_velocity = 0;
  float suction_sized = 0;  // the suction as the flow sized it, before the 2 in rule
  float suction_nominal = 0, suction_velocity = 0;
  float motive_nominal = 0, motive_velocity = 0;
};

// Sizes the connections for the corrected flows: the discharge pipe of the
// settled passes stays, only its velocity follows the flow; the suction is
// at most 2 in below the discharge; the motive from 0.5 in.
TCConnections SizeConnections(PipeSizer& pipes, const SettledPasses& settled, float load, float motive_flow,
                              float suction_volume, float motive_volume) {
  TCConnections c;
  const float w = F32(static_cast<double>(motive_flow) + load);
  c.discharge_nominal = settled.discharge_nominal;
  c.discharge_velocity = pipes.Size(F32(settled.discharge_volume * static_cast<double>(w) / 3600.0),
                                    c.discharge_nominal, settled.design_velocity, kSmallestBody);
  const float va = c.discharge_velocity;
  const float suction_flow = F32(load * static_cast<double>(suction_volume) / 3600.0);
  c.suction_velocity = pipes.Size(suction_flow, c.suction_nominal, F32(1.05 * va), kSmallestBody);
  c.suction_sized = c.suction_nominal;
  if (c.suction_nominal + 2.0f < c.discharge_nominal) {
    c.suction_nominal = F32(c.discharge_nominal - 2.0);
    c.suction_velocity = pipes.Size(suction_flow, c.suction_nominal, F32(1.05 * va), kSmallestBody);
  }
  c.motive_velocity = pipes.Size(F32(motive_flow * static_cast<double>(motive_volume) / 3600.0),
                                 c.motive_nominal, F32(kMotiveDesignVelocity), kSmallestMotive);
  return c;
}

// What the design settled on: the figures its row records.
struct TCFinalDesign {
  float suction_psia = 0, discharge_psia = 0;  // as accepted
  float suction_temp = 0;                      // deg F, as accepted
  float motive_flow = 0;                       // lb/h
  float ratio = 0;                             // corrected M/L'
  float throat_dia = 0;                        // in
  float compression_ratio = 0;                 // of the final model run
  float efficiency = 0, target_efficiency = 0; // %
  float discharge_temp = 0;                    // deg F
  TCConnections connections;
};

// The outline dimensions of body type `body` for a throat of diameter d:
// the ejector's where its outline table or formula serves (body 1, or a
// size up to 130), reworked for the bodies 8 and 9.
TCOutline TCBodyOutline(Int16 body, float size, float d, const TCConnections& con) {
  const float dr = F32(d / 1.1);
  TCOutline o;
  const bool tc_body = body == 8 || body == 9;
  if (!(size > 130 && tc_body))
    o = TCEjectorDimensions(size, dr, dr, con.suction_nominal, con.discharge_nominal, con.motive_nominal);
  if (tc_body)
    CalcTCDimensions(body, size, dr, con.suction_nominal, con.discharge_nominal, con.motive_nominal, o.A, o.B,
                     o.C);
  return o;
}

// Fills the row of the results from what the design settled on, with the
// size number, the body type and the outline dimensions.
void FillTCRow(const TCFinalDesign& f, TCDesignResult& res) {
  const TCConnections& con = f.connections;
  TCStageResRow& row = res.row;
  row(kTCSuctionPressure) = f.suction_psia;
  row(kTCDischargePressure) = f.discharge_psia;
  row(kTCMotiveFlow) = f.motive_flow;
  row(kTCMotiveRatio) = f.ratio;
  const float size = Finite(TCSizeFromDia(f.throat_dia), "size number");
  row(kTCSize) = size;
  row(kTCThroatDia) = f.throat_dia;
  row(kTCSuctionConnection) = con.suction_nominal;
  row(kTCSuctionVelocity) = con.suction_velocity;
  row(kTCDischargeConnection) = con.discharge_nominal;
  row(kTCDischargeVelocity) = con.discharge_velocity;
  row(kTCSuctionTemp) = f.suction_temp;
  row(kTCDischargeTemp) = f.discharge_temp;
  row(kTCMotiveConnection) = con.motive_nominal;
  row(kTCEfficiency) = f.efficiency;
  row(kTCThroatDia2) = f.throat_dia;
  row(kTCTargetEfficiency) = f.target_efficiency;
  row(kTCMotiveVelocity) = con.motive_velocity;

  res.body_type = TCBodyType(TCBodyRatio(f.compression_ratio, f.suction_psia, f.discharge_psia));
  const TCOutline o = TCBodyOutline(res.body_type, size, f.throat_dia, con);
  row(kTCDimA) = Finite(o.A, "dimension A");
  row(kTCDimB) = Finite(o.B, "dimension B");
  row(kTCDimC) = Finite(o.C, "dimension C");
  for (int col = 1; col <= 60; ++col) Finite(row(col), "result");
}

}  // namespace

Int16 TCBodyType(float R) {
  if (R >= 1.8f) return 1;
  if (R >= 1.2f) return 9;
  return 8;
}

float TCBodyRatio(float R, float SuctionPsia, float DischargePsia) {
  // Each pressure is held to 32 bits, whether typed in psia or converted
  // from bar: the quotient of the two lies within two such roundings of the
  // ratio typed. The quotient of the pressures in mmHgA (R) has two more.
  constexpr double kTwoRoundings = 0x1p-22;
  const double typed = static_cast<double>(DischargePsia) / SuctionPsia;
  for (const double breakpoint : {1.2, 1.8})
    if (std::fabs(typed - breakpoint) <= kTwoRoundings * breakpoint) return F32(breakpoint);
  return R;
}

void CalcTCDimensions(Int16 BodyType, float Size, float T, float Ns, float Nd, float Nm,
                      float& A, float& B, float& C) {
  C = 0;
  const properties::PipeSize discharge = properties::StandardPipe(0.0, Nd);
  const float dd = F32(static_cast<double>(discharge.OD) - 2.0 * discharge.Wall);

  if (!(Size <= 130 && (A > 0 || B > 0))) {
    A = F32((Ns + 4.0) * 0.5 + 6.0);
    B = F32(Ns * 0.5 + 4.0 + 2.0);
    if (Nm >= 3) B = F32(B + 4.0);
  }
  const double t = T;
  float l1 = 0, l2 = 0, l3 = 0;
  if (BodyType == 8) {
    l1 = F32((2.33 * t - t) / 13.856 * 12.0);
    l2 = 0;
    l3 = F32(2.0 * t);
  } else {
    l1 = F32((1.774 * t - 1.204 * t) / 7.2 * 12.0);
    l2 = F32((1.204 * t - t) / 0.664 * 12.0);
    l3 = F32(0.2245 * t);
  }
  const float l4 = F32((static_cast<double>(dd) - t) / 1.36 * 12.0);
  float c = F32(static_cast<double>(l2) + l1 + l3 + l4 + (Ns * 0.5 + 3.0) + B);
  platform::RoundToStep(c, 1);
  C = F32(static_cast<double>(c) - B);
}

std::string TCDesignation(float SuctionSize, float DischargeSize) {
  return platform::GeneralTextTrim(SuctionSize) + "x" + platform::GeneralTextTrim(DischargeSize) +
         "TC";
}

TCDesignResult RunTCDesign(const TCInputValues& input, platform::RunReporter& messages,
                           const TCDesignSeams* seams) {
  SteamLookups steam(messages);
  TCDesignResult res;
  PipeSizer pipes(seams);
  try {
    TCFinalDesign f;
    f.suction_psia = input(kSuctionPressure);
    f.discharge_psia = input(kDischargePressure);
    f.suction_temp = input(kSuctionTemperature);
    const float load = input(kLoad);

    const float ps = F32(f.suction_psia * kTCMmHgPerPsi);
    const float pd = F32(f.discharge_psia * kTCMmHgPerPsi);
    const float pm = properties::PressUnitsToMmHgA(input(kMotivePressure), PressureUnit::kPsig);
    if (!(ps > 0.0f)) throw TCFault{"a suction pressure of 0"};
    const float r = Finite(static_cast<double>(pd) / ps, "compression ratio");
    res.compression_ratio = r;
    f.target_efficiency = Finite(properties::CurveFitByPressure(ps, r).Y, "design efficiency");

    // Every pressure goes to the model in mmHgA. The model gives back the
    // motive and suction temperatures it used (a 0 as the saturation
    // temperature): each pass starts from those of the one before.
    design::EjectorStageModelInput mi;
    mi.MotiveP = pm;
    mi.MotiveUnit = PressureUnit::kMmHgA;
    mi.MotiveT = input(kMotiveTemperature);
    mi.SuctionP = ps;
    mi.SuctionUnit = PressureUnit::kMmHgA;
    mi.SuctionT = f.suction_temp;
    mi.DischargeP = pd;
    mi.DischargeUnit = PressureUnit::kMmHgA;
    mi.Given = f.target_efficiency;
    mi.Mode = design::kModelEfficiencyGiven;

    // The motive and suction states do not change from pass to pass; taking
    // them first also stops a state outside the steam data before the model
    // runs on it.
    float t_motive = mi.MotiveT;
    const float vm = SpecificVolume(pm, t_motive, steam);
    float t_suction = mi.SuctionT;
    const float vs = SpecificVolume(ps, t_suction, steam);
    steam.Check();

    // The outlet velocity the passes settle on, and its discharge connection.
    const SettledPasses settled = RunModelPasses(mi, load, pd, steam, pipes, res.passes);
    f.throat_dia = settled.throat_dia;

    // The ratio corrected for the nozzle size, and the model evaluated at it.
    res.ratio_uncorrected = settled.ratio;
    res.nozzle_factor = Finite(TCNozzleCorrection(f.throat_dia), "nozzle correction");
    f.ratio = Finite(static_cast<double>(res.nozzle_factor) * settled.ratio * 1.075, "corrected ratio");
    mi.ExitVelocity = settled.outlet_velocity;
    mi.Given = f.ratio;
    mi.Mode = design::kModelRatioGiven;
    const design::EjectorStageModelResult fin = Model(mi, steam);
    steam.Check();
    f.efficiency = Finite(fin.Efficiency, "compression efficiency");
    f.discharge_temp = Finite(fin.DischargeT, "discharge temperature");
    f.compression_ratio = Finite(fin.PressureRatio, "compression ratio");

    // The flows at the corrected ratio, their connections, and the row.
    f.motive_flow = F32(load * static_cast<double>(f.ratio));
    if (!(f.motive_flow > 0.0f)) throw TCFault{"a motive flow that is not above 0"};
    f.connections = SizeConnections(pipes, settled, load, f.motive_flow, vs, vm);
    res.suction_sized = f.connections.suction_sized;
    FillTCRow(f, res);
    res.motive_volume = vm;
    res.suction_volume = vs;
    res.discharge_volume = settled.discharge_volume;
    steam.Check();
    res.ok = true;
  } catch (const TCFault& fault) {
    res.ok = false;
    res.row = TCStageResRow{};
    res.steam_limit = steam.Hit();
    res.failure = std::string(kTCDesignFailed) +
                  (res.steam_limit ? std::string(kTCSteamLimitCause) : fault.cause);
    if (!res.steam_limit) messages.Show(res.failure, platform::Buttons::OK);
  }
  return res;
}

}  // namespace thermocompressor
