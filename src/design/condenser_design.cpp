#include "design/condenser_design.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/condenser_connections.h"
#include "design/condenser_work.h"
#include "design/condenser_fault.h"
#include "design/condensing_curve.h"
#include "design/design_model.h"
#include "design/direct_contact.h"
#include "design/flash.h"
#include "design/shell_tube_sizing.h"
#include "platform/conversion_constants.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/water_pipe.h"

namespace design {

void ClearCondDesignStatus(DesignModel& model) { model.CondDesignStatus.Clear(); }

namespace {

using platform::F32;

using platform::kMmHgPerPsi;
using platform::kPi;
constexpr float kTraceLoad = 0.0001f;
constexpr float kMinApproach = 5;

// What a step of the water balance decided.
enum class Flow { Continue, Restart, Failed };

using platform::D;

// Adds to a running 32-bit total.
void Add(float& total, double v) { total = F32(D(total) + v); }

// ---------------------------------------------------------------------------
// Step 1: tube construction and the derived codes.

void TubeConstruction(DesignModel& model, CondenserWork& w) {
  const float steps = model.CondDesignParams(kParamZones);
  w.STEPS = (steps >= 5 && steps <= 50) ? steps : 50.0f;

  w.GaugeIndex = CheckedInt16(D(model.CondDesignParams(kParamBWG)) - 6.0);
  if (w.GaugeIndex < 1 || w.GaugeIndex > 18) {
    w.GaugeIndex = 12;
    model.CondDesignParams(kParamBWG) = 18;
  }
  w.WALL = properties::BWGThickness(w.GaugeIndex);
  const int material = CheckedIndex(CheckedInt16(model.CondDesignParams(kParamTubeMaterial)), 1,
                                    properties::kTubeMaterials);
  w.WallK = properties::TubeMaterialK(material);

  w.ConstructionCode =
      static_cast<Int16>(CheckedInt16(model.CondDesignParams(kParamConstruction)) - 1);
  if (w.ConstructionCode < 1 || w.ConstructionCode > 6) w.ConstructionCode = 1;
  w.LayoutCode = CheckedInt16(model.CondDesignParams(kParamLayout));
  if (w.LayoutCode < 1 || w.LayoutCode > 4) w.LayoutCode = 1;

  w.TOD = model.CondDesignParams(kParamTubeOD);
  w.Pitch = model.CondDesignParams(kParamPitch);
  w.TubeID = F32(D(w.TOD) - 2.0 * w.WALL);
  w.WALL_RESIST =
      F32(CheckedDiv(D(w.TOD) * CheckedLog(CheckedDiv(w.TOD, w.TubeID)), 2.0 * w.WallK * 12.0));
  w.SurfacePerFoot = F32(D(w.TOD) / 12.0 * kPi);
  const double idFt = D(w.TubeID) / 12.0;
  w.GpmPerTube = F32(kPi / 4.0 * idFt * idFt * 7.48 * 60.0);
  w.TubeFlowArea = F32(kPi / 4.0 * D(w.TubeID) * w.TubeID);
}

// ---------------------------------------------------------------------------
// Steps 2 to 6: loads, molecular weights, volumes, vapour velocity, heats.

void LoadAnalysis(const DesignModel& model, CondenserWork& w) {
  const int slot = w.Slot;
  w.Win = model.CondComp(slot, 1, 1);
  w.Wout = model.CondComp(slot, 2, 1);
  w.Pin = model.CondRes(slot, kCondInletPressure);
  w.Pout = model.CondRes(slot, kCondOutletPressure);
  w.Tsat = model.CondRes(slot, kCondTemp);

  // A component with a vapour pressure at the slot's condensing temperature
  // condenses in this slot.
  const int vpColumn = CompVpColumnOfSlot(slot);
  for (int i = 2; i <= model.NumComponents; ++i) {
    const float in = model.CondComp(slot, 1, i);
    const float out = model.CondComp(slot, 2, i);
    const float mw = model.CompTable(i, kCompMW);
    if (in > 0) Add(w.MolesIn, CheckedDiv(in, mw));
    if (out > 0) Add(w.MolesOut, CheckedDiv(out, mw));
    if (model.CompTable(i, vpColumn) > 0) {
      Add(w.PPH_CVIN, in);
      Add(w.CondensableMoles, CheckedDiv(in, mw));
      Add(w.PPH_CVOUT, out);
    } else {
      Add(w.PPH_NC, in);
      if (in > 0) Add(w.NonCondensableMoles, CheckedDiv(in, mw));
    }
  }

  w.Lc = F32((D(w.Win) - w.Wout) + w.PPH_CVIN - w.PPH_CVOUT);
  w.NC_MOL_WGT = F32(CheckedDiv(w.PPH_NC, w.NonCondensableMoles));
  // Water always counts with 18.
  w.MWin = F32(CheckedDiv(D(w.PPH_NC) + w.PPH_CVIN + w.Win, D(w.Win) / 18.0 + w.MolesIn));
  w.MWout = F32(CheckedDiv(D(w.PPH_NC) + w.PPH_CVOUT + w.Wout, D(w.Wout) / 18.0 + w.MolesOut));
  w.MW_CV = w.PPH_CVIN > 0 ? F32(CheckedDiv(w.PPH_CVIN, w.CondensableMoles)) : 0.0f;

  // A precondenser sees the suction; any other condenser the discharge of
  // the stage before it.
  w.T1 = slot <= w.NStages ? model.StageRes(slot, kStageDischargeTemp) : model.SuctionTemp;
  w.ACFSin = F32(CheckedDiv(CheckedDiv(D(w.Win) + w.PPH_NC + w.PPH_CVIN, w.MWin) *
                                (D(w.T1) + platform::kRankineOffset) * platform::kGasConstant,
                            (D(w.Pin) / kMmHgPerPsi) * 3600.0));
  w.ACFSout = F32(CheckedDiv(CheckedDiv(D(w.Wout) + w.PPH_NC + w.PPH_CVOUT, w.MWout) *
                                 (D(w.Tsat) + platform::kRankineOffset) * platform::kGasConstant,
                             (D(w.Pout) / kMmHgPerPsi) * 3600.0));

  w.DOMEVMAX = properties::DesignVaporVelocity(w.Pin, w.T1, w.MWin);
  w.VELSLOT = F32(0.8 * w.DOMEVMAX);

  for (int i = 1; i <= model.NumComponents; ++i) {
    const float d = F32(D(model.CondComp(slot, 1, i)) - model.CondComp(slot, 2, i));
    if (d >= kTraceLoad) {
      const double heat = D(d) * model.CompLatent(i);
      Add(w.Q_TOTAL, heat);
      if (i == 1) w.QSTEAM = F32(heat);
    }
  }
  w.QVAP = F32(D(w.Q_TOTAL) - w.QSTEAM);
}

// The heat the slot's loads give up between inlet and outlet, every
// component counted with its sign (water that the gas takes up counts
// against what condenses).
double NetCondensingHeat(const DesignModel& model, int slot) {
  double q = 0;
  for (int i = 1; i <= model.NumComponents; ++i) {
    const float in = model.CondComp(slot, 1, i), out = model.CondComp(slot, 2, i);
    if (in >= kTraceLoad || out >= kTraceLoad) q += (D(in) - out) * model.CompLatent(i);
  }
  return q;
}

// ---------------------------------------------------------------------------
// Step 9: the cooling water.

// Ends the slot's design after a water message.
Flow WaterMessage(platform::RunReporter& messages, const std::string& text) {
  messages.Show(text);
  return Flow::Failed;
}

Flow CoolingWater(const DesignModel& model, platform::RunReporter& messages, CondenserWork& w,
                  const VentNozzleSizes& VentNozzles) {
  const int slot = w.Slot;
  const bool direct = !w.ShellTube;
  w.RNFA = 0;
  w.PCTCUT = 0;
  w.BSP = 0;
  w.BAFFLES = 0;
  w.Tin = model.CondInput(slot, kCondInWaterIn);
  w.Tout = w.WaterOutTarget;
  w.GivenFlow = model.CondInput(slot, kCondInWaterFlow);
  w.FF = model.CondInput(slot, kCondInFouling);
  w.ShellFlowCode = CheckedInt16(model.CondInput(slot, kCondInShellFlow));
  if (w.Vertical || w.ShellFlowCode < 0 || w.ShellFlowCode > 2) w.ShellFlowCode = 0;
  w.SurfaceFactor = model.CondInput(slot, kCondInSurfaceFactor);
  w.VIF = w.Vertical ? 1.0f : (w.ShellFlowCode == 0 ? 0.8f : 0.4f);

  const CondInletSizes vapour = CondInletSize(model, w.NStages, w.Slot, VentNozzles, w.ShellFlowCode);
  w.DIAVI = vapour.DIAVI;
  w.DIAVO = vapour.DIAVO;

  const bool flowGiven = CheckedInt16(w.GivenFlow) > 0;
  if (CheckedInt16(w.Tin) == 0) return WaterMessage(messages, "Inlet liquid temp must be input........");
  if (CheckedInt16(w.Tout) == 0 && !flowGiven) {
    return WaterMessage(messages, "Outlet liquid temp or GPM must be input");
  }
  if (CheckedInt16(w.Tout) != 0 && w.Tout <= w.Tin) {
    return WaterMessage(messages, "Outlet liquid temp <= Inlet temp? why?.");
  }

  // With a given flow and no outlet temperature the balance runs twice: the
  // second time with the properties at the mean of the inlet and the
  // computed outlet.
  w.Tp = w.Tin;
  bool lastPass = false;
  for (;;) {
    if (w.Tout != 0 && w.Tin != 0) {
      w.Tp = F32((D(w.Tin) + w.Tout) * 0.5);
      lastPass = true;
    }
    // Out of range the properties of the pass before stand.
    if (const std::optional<properties::WaterState> water = properties::WaterPropsNoFlag(w.Tp)) {
      w.Cp = water->Cp;
      w.SG = water->SG;
      w.K = water->K;
      w.Visc = water->Visc;
    }

    w.QL = 0;
    if (flowGiven) {
      const double W = D(w.GivenFlow) * 500.0 * w.SG * w.Cp;
      if (CheckedInt16(w.Tout) != 0) {
        w.QL = F32(W * (D(w.Tout) - w.Tin));
        if (direct) w.QSUB = F32(D(w.Lc) * (D(w.TCOND) - w.Tout));
        const float ratio = F32(CheckedDiv(w.QL, D(w.Q_TOTAL) + w.QSUB));
        if (ratio < 0.98f || ratio > 1.02f) {
          return WaterMessage(messages, 
              "Qliquid vs Qvapor differs by > 2% !!!..QLIQUID=" + platform::GeneralText(w.QL) +
              "   QVAPOR=" + platform::GeneralText(F32(D(w.Q_TOTAL) + w.QSUB)));
        }
      } else {
        w.Tout =
            F32(CheckedDiv(D(w.Q_TOTAL) + w.QSUB, D(w.GivenFlow) * 500.0 * w.Cp * w.SG) + w.Tin);
        if (direct) {
          // The condensate leaves with the water, at the water outlet
          // temperature.
          w.Tout = F32(CheckedDiv(D(w.TCOND) * w.Lc + w.Q_TOTAL + D(w.Tin) * W, W + w.Lc));
          w.QSUB = F32(D(w.Lc) * (D(w.TCOND) - w.Tout));
        }
      }
    }

    if (w.Tin > w.Tsat) {
      return WaterMessage(messages, 
          "The water inlet is hotter that the saturation temp!\r\n"
          "Its hard to do certain things....this is too hard...");
    }

    // Approach of the water outlet to the steam dew point (to that of the
    // other vapours when no steam condenses).
    const float dew = w.CTSTEAM != 0 ? w.CTSTEAM : w.CTOTHER;
    const float approach = F32(D(dew) - w.Tout);
    if (dew >= w.Tsat && approach < kMinApproach) {
      const float lowered = F32(D(w.WaterOutTarget) - (D(kMinApproach) - approach));
      // A lowering too small to change the temperature would repeat the
      // same design.
      if (lowered != w.WaterOutTarget) {
        w.WaterOutTarget = lowered;
        return Flow::Restart;
      }
    }

    w.Greq = F32(CheckedDiv(D(w.Q_TOTAL) + w.QSUB, (D(w.Tout) - w.Tin) * 500.0 * w.Cp * w.SG));
    if (direct && !flowGiven) {
      w.QSUB = F32(D(w.Lc) * (D(w.TCOND) - w.Tout));
      w.Greq = F32(CheckedDiv(D(w.Q_TOTAL) + w.QSUB, (D(w.Tout) - w.Tin) * 500.0 * w.Cp * w.SG));
    }

    w.QUSE = F32(D(w.Q_TOTAL) + w.QSUB);
    w.GPMUSE = w.Greq;
    if (D(w.Greq) / 1.02 < w.GivenFlow) {
      w.GPMUSE = w.GivenFlow;
      if (w.WaterOutTarget > 1) w.QUSE = w.QL;
    }

    if (lastPass) break;
  }
  return Flow::Continue;
}

// The smallest difference between the vapour and the cooling water kept at
// every zone boundary of a surface condenser.
constexpr float kMinZoneApproach = 1;  // deg F
// Each lowering brings the water closer to a profile without a crossing;
// the design goes on (to the trap, should one remain) after this many.
constexpr int kMaxCrossingRestarts = 50;

// How far the water outlet must come down so that the water, running back
// through the zones from the vapour inlet, stays kMinZoneApproach below the
// vapour at every zone boundary (0 when it does). A crossing would leave a
// zone without a temperature difference to transfer its heat.
float ZoneCrossing(const DesignModel& model, const CondenserWork& w) {
  const int slot = w.Slot;
  const int zones = model.ZoneCount(slot);
  const double perDegree = 500.0 * D(w.Greq) * w.Cp * w.SG;
  if (!(perDegree > 0) || zones < 1 || zones > kMaxZones) return 0;
  double tw = w.Tout;
  double worst = 0;
  for (int z = 0; z <= zones; ++z) {
    const double shortfall = D(kMinZoneApproach) - (D(model.ZoneTemp(z, slot)) - tw);
    if (shortfall > worst) worst = shortfall;
    if (z == zones) break;
    double qz = 0;
    for (int k = 1; k <= kMaxComponents + 1; ++k) qz += model.ZoneHeat(z + 1, k, slot);
    tw -= qz / perDegree;
  }
  return F32(worst);
}

// ---------------------------------------------------------------------------
// Steps 11 to 14: connections.

void SizeBy(double flow, float& nominal, float velocity, float& fps, double minimum) {
  const properties::PipeSize pipe =
      properties::SizePipe(CheckedFinite(flow), nominal, velocity, minimum);
  nominal = pipe.Nominal;
  fps = pipe.Velocity;
}

void ShellTubeWaterConnections(const DesignModel& model, CondenserWork& w) {
  double velocity = 8.0;
  if (w.Vertical) {
    const Int16 rule = CheckedInt16(model.CondDesignParams(kParamNozzleRule));
    if (rule >= 3 && rule <= 5) velocity = std::sqrt(CheckedDiv(1500.0, 62.4 * w.SG));
  }
  SizeBy(D(w.GPMUSE) / 7.48 / 60.0, w.DIAWI, F32(velocity), w.FPSWI, 1.5);
  w.DIAWO = w.DIAWI;
  w.FPSWO = w.FPSWI;
}

void CondensateAndVapourConnections(CondenserWork& w) {
  const double condensate = D(w.Lc) / 500.0 / 7.48 / 60.0;
  w.DIACOUT = 0;
  if (condensate > 0) {
    float fps = 0;
    SizeBy(condensate, w.DIACOUT, 1.5f, fps, 1.5);
  }
  const ConnectionVelocityResult in = ConnectionVelocity(w.ACFSin, w.DIAVI);
  w.DIAVI = in.Nominal;
  w.FPSVI = in.FPS;
  const double outletShare = w.ShellFlowCode == 2 ? 0.5 : 1.0;
  const ConnectionVelocityResult out = ConnectionVelocity(D(w.ACFSout) * outletShare, w.DIAVO);
  w.DIAVO = out.Nominal;
  w.FPSVO = out.FPS;
}

// ---------------------------------------------------------------------------
// Step 16: the results.

std::vector<std::pair<int, float>> ResultColumns(const DesignModel& model, const CondenserWork& w) {
  // clang-format off
  return {
      {kCondWLMTD, w.WLMTD},             {kCondOD, w.OD},                   {kCondTL, w.TL},
      {kCondAREA, w.AREA},               {kCondGPMUSE, w.GPMUSE},           {kCondWaterIn, w.Tin},
      {kCondWaterOut, w.Tout},           {kCondDELTAP, w.DELTAP},           {kCondUD, w.UD},
      {kCondUSTM, w.USTM},               {kCondUVAP, w.UVAP},               {kCondHT, w.HT},
      {kCondHSTM, w.HSTM},               {kCondHVAP, w.HVAP},               {kCondAREQSTM, w.AREQSTM},
      {kCondAREQVAP, w.AREQVAP},         {kCondVEL, w.VEL},                 {kCondFPSWI, w.FPSWI},
      {kCondFFACT, w.FFACT},             {kCondDOME, w.DOME},               {kCondDOMECALC, w.DOMECALC},
      {kCondDIAVI, w.DIAVI},             {kCondDIAVO, w.DIAVO},             {kCondDIAWI, w.DIAWI},
      {kCondDIAWO, w.DIAWO},             {kCondPASS, w.PASS},               {kCondDIACOUT, w.DIACOUT},
      {kCondISTANDARD, 0},               {kCondAREQSUB, w.AREQSUB},         {kCondBAFFLES, w.BAFFLES},
      {kCondBSP, w.BSP},                 {kCondCTOTHER, w.CTOTHER},         {kCondCTSTEAM, w.CTSTEAM},
      {kCondDOMEOUT, w.DOMEOUT},         {kCondDOMEVMAX, w.DOMEVMAX},       {kCondFF, w.FF},
      {kCondWALL, w.WALL},               {kCondIVERT, model.VerticalCondenser},   {kCondMWCV, w.MW_CV},
      {kCondNCMolWgt, w.NC_MOL_WGT},     {kCondPCTCUT, w.PCTCUT},           {kCondPCTQ, w.PCTQ},
      {kCondPphCVIn, w.PPH_CVIN},        {kCondPphCVOut, w.PPH_CVOUT},      {kCondPphNC, w.PPH_NC},
      {kCondQTotal, w.Q_TOTAL},          {kCondQSTEAM, w.QSTEAM},           {kCondQSUB, w.QSUB},
      {kCondQUSE, w.QUSE},               {kCondQVAP, w.QVAP},               {kCondRNFA, w.RNFA},
      {kCondIHFLOW, w.ShellTube ? 0.0f : 4.0f}, {kCondMODEL, 0},                   {kCondSTEPS, w.STEPS},
      {kCondT1, w.T1},                   {kCondT1F, w.T1F},                 {kCondT2F, w.T2F},
      {kCondTCOND, w.TCOND},             {kCondTMSHL, 0},                   {kCondTMTUBE, 0},
      {kCondTOD, w.TOD},                 {kCondTUBES, w.TUBES},             {kCondVELSLOT, w.VELSLOT},
      {kCondVIF, w.VIF},                 {kCondVTUBES, w.VTUBES},           {kCondWALL2, w.WALL},
      {kCondWallResist, w.WALL_RESIST},  {kCondWLMTDSTM, w.WLMTDSTM},       {kCondWLMTDVAP, w.WLMTDVAP},
      {kCondFPSVI, w.FPSVI},             {kCondFPSVO, w.FPSVO},             {kCondFPSWI2, w.FPSWI},
      {kCondFPSWO, w.FPSWO},
  };
  // clang-format on
}

void WriteResults(DesignModel& model, const CondenserWork& w) {
  const auto columns = ResultColumns(model, w);
  // A value that is not finite would be an arithmetic fault that slipped
  // past the checked operations: nothing is written then.
  for (const auto& [column, value] : columns) CheckedFinite(value);
  for (const auto& [column, value] : columns) model.CondRes(w.Slot, column) = value;
  if (w.ShellTube) {
    for (int c = kCondBaroA; c <= kCondResColumns; ++c) model.CondRes(w.Slot, c) = 0;
  }
}

std::string TrapMessage(const CondenserFault& fault) {
  return "Error during Condenser Calculation: Error # " + platform::GeneralText(fault.Number()) +
         " was generated by " + platform::kAppTitle + "\r\n" + fault.what();
}

}  // namespace

CondenserDesignResult CondenserDesign(DesignModel& model, platform::RunReporter& messages,
                                      const Int16& NStages, const Int16& Slot,
                                      const VentNozzleSizes& VentNozzles) {
  if (Slot < 1 || Slot > 3) {
    messages.Show(TrapMessage(CondenserFault(kFaultSubscript, "Subscript out of range")));
    return {1, kCondErrorTrap};
  }
  // Records the slot's outcome in the model and returns it.
  auto outcome = [&](Int16 errFlag, CondStatusCode status) {
    model.CondDesignStatus(Slot) = status;
    return CondenserDesignResult{errFlag, status};
  };
  model.CondDesignStatus(Slot) = kCondDesigned;

  // The direct-contact dimensions are written before the other results; a
  // fault after them must leave the slot as it was.
  platform::Vec1<float, 9> dimensionsBefore;
  for (int c = kCondBaroA; c <= kCondResColumns; ++c)
    dimensionsBefore(c - kCondBaroA + 1) = model.CondRes(Slot, c);

  try {
    CondenserWork w;
    int crossingRestarts = 0;
    // The water outlet the design aims at: the case's, lowered by each
    // restart. The case's own value stays as it was given.
    float waterOut = model.CondInput(Slot, kCondInWaterOut);
    for (;;) {
      w = CondenserWork{};
      w.WaterOutTarget = waterOut;
      w.Slot = Slot;
      w.NStages = NStages;
      w.ShellTube = model.CondenserType != 2;
      w.Vertical = w.ShellTube && model.VerticalCondenser == 1;

      TubeConstruction(model, w);
      LoadAnalysis(model, w);
      // No heat to take out (the gas leaves as it came, or takes up more
      // water than it gives), or a mere trace condensing (behind a stage
      // with next to no motive steam): there is nothing to design a
      // condenser for.
      if (!(w.Q_TOTAL > 0) || !(NetCondensingHeat(model, Slot) > 0) ||
          !(w.Lc >= kLeastCondensed)) {
        messages.ShowOnce(kNothingCondensingMessage);
        return outcome(0, kCondNothingCondenses);
      }

      const CondensingCurveResult curve =
          CondensingCurve(model, messages, {w.Q_TOTAL, w.QSTEAM, w.Pin, w.Pout, w.Tsat, w.STEPS, w.T1, w.Slot,
                                  model.CondTemp3, model.CondTemp2, model.CondTemp1});
      w.T1F = curve.T1F;
      w.T2F = curve.T2F;
      if (curve.Failure == 1) return outcome(0, kCondNothingCondenses);
      w.CTSTEAM = curve.CTSTEAM;
      w.CTOTHER = curve.CTOTHER;
      w.TCOND = curve.TCOND;

      // Condensate subcooled to the mean condensing temperature in the
      // tubes of a vertical unit.
      w.QSUB = 0;
      w.AREQSUB = 0;
      if (w.Vertical) w.QSUB = F32((D(w.TCOND) - w.Tsat) * w.Lc);

      const Flow flow = CoolingWater(model, messages, w, VentNozzles);
      if (flow == Flow::Restart) {
        waterOut = w.WaterOutTarget;
        continue;
      }
      if (flow == Flow::Failed) return outcome(1, kCondWaterInput);
      // The duty with the condensate's cooling leaves no water to heat, or
      // less than shows on the results (0.0 gpm).
      if (!(w.GPMUSE >= kLeastWaterFlow)) {
        messages.ShowOnce(kNothingCondensingMessage);
        return outcome(0, kCondNothingCondenses);
      }
      // A surface condenser whose water would cross the vapour temperature
      // inside the zones: the water leaves cooler, as with the approach to
      // the dew point.
      if (w.ShellTube && crossingRestarts < kMaxCrossingRestarts) {
        const float crossing = ZoneCrossing(model, w);
        if (crossing > 0) {
          ++crossingRestarts;
          const float lowered = F32(D(waterOut) - crossing);
          if (lowered != waterOut) {
            waterOut = lowered;
            continue;
          }
        }
      }
      break;
    }

    if (w.ShellTube) {
      ShellTubeSurface(model, messages, w);
      ShellTubeWaterConnections(model, w);
      if (!w.Vertical) ShellTubeWaterDrop(w);
    } else {
      DirectContactWater(w);
      w.DELTAP = model.CondDesignParams(kParamDCDeltaP);
    }
    CondensateAndVapourConnections(w);
    if (w.ShellTube) {
      ShellTubeFinish(model, w);
    } else {
      DirectContactSize(model, messages, w);
    }

    WriteResults(model, w);
    return outcome(0, w.SizeLimit ? kCondSizeLimit : kCondDesigned);
  } catch (const CondenserFault& fault) {
    for (int c = kCondBaroA; c <= kCondResColumns; ++c)
      model.CondRes(Slot, c) = dimensionsBefore(c - kCondBaroA + 1);
    const CondenserDesignResult failed = outcome(1, kCondErrorTrap);
    messages.Show(TrapMessage(fault));
    return failed;
  }
}

}  // namespace design
