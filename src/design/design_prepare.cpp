#include "design/design_prepare.h"

#include <cmath>

#include "design/lookup_messages.h"
#include "design/ejector_stage.h"
#include "platform/numbers.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "properties/water_pipe.h"

namespace design {

namespace {

// The suction pressure (mmHgA) below which a design with condensers gets the
// compression check and a first intercondenser 10 deg F above the water.
constexpr float kCompressionCheckBelow = 13.0f;

void Tell(platform::RunReporter& messages, const std::string& text) { messages.Show(text); }

// Stage choice for a suction pressure Ps: a chosen count when it fits,
// otherwise the automatic choice with its advice.
void ChooseStages(DesignModel& model, float Ps, platform::RunReporter& messages) {
  Int16& NStages = model.NStages;
  Int16& NStagesOption = model.NStagesOption;
  if (NStagesOption >= 1 && NStagesOption <= 4) {
    bool fits = false;
    const char* refusal = "";
    switch (NStagesOption) {
      case 4:
        fits = Ps >= 1.0f && Ps <= 5.0f;
        refusal =
            "Suction pressure outside the range of four stage system.... program will "
            "select the number of stages!!!";
        break;
      case 3:
        fits = Ps >= 5.0f && Ps <= 50.0f;
        refusal =
            "Suction pressure outside the range of three stage system.... program will "
            "select the number of stages!!!";
        break;
      case 2:
        fits = Ps >= 10.0f && Ps <= 200.0f;
        refusal =
            "Suction pressure outside the range of two stage system.... program will "
            "select the number of stages!!!";
        break;
      case 1:
        fits = Ps >= 80.0f || (model.LRVPLastStage == 1 && Ps >= 25.0f);
        refusal =
            "Suction pressure outside the range of single stage system.... program will "
            "select the number of stages!!!";
        break;
    }
    if (fits) {
      NStages = NStagesOption;
      return;
    }
    Tell(messages, refusal);
    NStagesOption = 0;
  }

  if (Ps < 5.0f) {
    NStages = 4;
  } else if (Ps <= 25.0f) {
    NStages = 3;
    if (Ps > 12.0f)
      Tell(messages,
           "Selecting 3 stage system automatically... but suggest 2 stage system be reviewed!");
  } else if (Ps <= 100.0f) {
    NStages = 2;
    if (Ps > 80.0f)
      Tell(messages,
           "Selecting 2 stage system automatically... but suggest 1 stage system be reviewed!");
  } else {
    NStages = 1;
    if (Ps <= 200.0f)
      Tell(messages,
           "Selecting 1 stage system automatically... but suggest 2 stage system be reviewed!");
  }
}

}  // namespace

bool CompressionCheckApplies(float Ps, Int16 CondenserType) {
  return Ps < kCompressionCheckBelow && CondenserType > 0;
}

CheckRcResult CheckRc(float Ps, float Tw, platform::RunReporter& messages) {
  CheckRcResult result;
  if (Ps == 0.0f) return result;
  // Beyond the steam table p1 is 0, and the range is not exceeded.
  const float p1 = ReportedSatPress(messages, platform::F32(Tw + 16.0f)).P;
  const float r = platform::F32(std::pow(static_cast<double>(p1) / Ps, 0.5));
  if (r > 12.0f) {
    result.Message =
        "Error: The compression range of the first stage ejector exceeds the capability of "
        "this program. Consult Oxbrin Corporation.  To avoid this error, either increase the "
        "suction pressure or decrease the cooling water temperature.";
    Tell(messages, result.Message);
    result.Err = 1;
  }
  return result;
}

PrepareDesignResult PrepareDesign(DesignModel& model, const CaseInputs& Case,
                                  platform::RunReporter& messages) {
  PrepareDesignResult result;
  const float Tw = Case.CoolingWaterTemp;
  model.SuctionPressure = Case.SuctionPressure;
  model.SuctionTemp = Case.SuctionTemp;
  model.DischargePressure = Case.DischargePressure;
  model.MotivePressure = Case.MotivePressure;
  model.MotiveTemp = Case.MotiveTemp;
  model.CoolingWaterTemp = Tw;
  model.CondenserType = Case.CondenserType;
  model.VerticalCondenser = Case.VerticalCondenser;
  model.PrecondenserOption = Case.PrecondenserOption;

  if (CompressionCheckApplies(model.SuctionPressure, model.CondenserType)) {
    const CheckRcResult rc = CheckRc(model.SuctionPressure, Tw, messages);
    if (rc.Err == 1) {
      result.Err = 1;
      result.Message = rc.Message;
    }
  }

  model.LRVPLastStage = Case.LRVPLastStage;
  model.CyclesOption = Case.CyclesOption;
  model.NStagesOption = Case.NStagesOption;

  // The load table and every result of the previous design are cleared
  // before the new case is loaded.
  model.ClearRunResults();

  // Condensing temperatures, condenser slots and water outlet temperatures.
  model.CondTemp3 = platform::F32(Tw + (Case.MinimizeUtilityCosts ? 10.0f : 15.0f));
  model.CondTemp2 = platform::F32(Tw + 20.0f);
  model.CondTemp1 = platform::F32(Tw + 30.0f);
  model.CondPresent1 = model.CondPresent2 = model.CondPresent3 = 1;
  const float outlet[4] = {0, platform::F32(Tw + 30.0f), platform::F32(Tw + 20.0f),
                           platform::F32(Tw + (model.SuctionPressure < kCompressionCheckBelow ? 10.0f : 15.0f))};
  for (int slot = 1; slot <= 3; ++slot) {
    float t = outlet[slot];
    if (Case.MaxOutletTemp > 0.0f && Case.MaxOutletTemp < t) t = Case.MaxOutletTemp;
    model.CondInput(slot, kCondInWaterOut) = t;
  }
  if (model.LRVPLastStage == 1) model.CondPresent1 = 0;
  if (model.CondenserType == 0)
    model.CondPresent1 = model.CondPresent2 = model.CondPresent3 = 0;

  // Water is always row 1.
  const float temps[4] = {0, model.CondTemp3, model.CondTemp2, model.CondTemp1};
  model.CompTable(1, kCompRecord) = 0;
  model.CompTable(1, kCompLoad) = Case.WaterLoad;
  model.CompTable(1, kCompMW) = 18;
  for (int k = 1; k <= 3; ++k) {
    const properties::SaturationPressure sat = ReportedSatPress(messages, temps[k]);
    model.CompTable(1, kCompVpSlot3 + k - 1) = sat.P;
    model.CompVpFlag(1, k) = properties::SteamStatusFlag(sat.Status);
  }
  model.CompVpSource(1) = kVpSourceWater;
  model.CompLatent(1) = 1100;
  model.NumComponents = 1;

  // Condensible vapors by their IDs: built-in vapors by their row, user
  // defined vapors by the ID each one has (whatever row it is kept in).
  for (int r = 1; r <= 9; ++r) {
    const float load = Case.CondensibleLoad[static_cast<std::size_t>(r)];
    const float id = Case.CondensibleID[static_cast<std::size_t>(r)];
    if (!(load > 0.0f) || id == 0.0f) continue;
    const int n = ++model.NumComponents;
    const Int16 index = platform::ToInt16(id);
    model.CompTable(n, kCompRecord) = id;
    model.CompTable(n, kCompLoad) = load;
    for (int k = 1; k <= 3; ++k) {
      const properties::VaporPressure vp = Reported(messages, properties::AntoineVP(index, temps[k]));
      if (vp.Computed()) model.CompTable(n, kCompVpSlot3 + k - 1) = vp.P;
      model.CompVpFlag(n, k) = vp.RangeFlag;
    }
    if (index > 0) {
      model.CompTable(n, kCompMW) = properties::PsatData(index, properties::kPsatMW);
      model.CompLatent(n) = properties::PsatData(index, properties::kPsatHcond);
    } else if (const int u = properties::UDVRowOfID(index)) {
      model.CompTable(n, kCompMW) = properties::UDVData(u, properties::kUDVMW);
      model.CompLatent(n) =
          properties::UDVData(u, properties::kUDVAlcohol) == 1.0f ? 500.0f : 250.0f;
    }
    model.CompVpSource(n) = kVpSourceAntoine;
  }

  // Non-condensible gases.
  bool any_gas = false;
  for (int r = 0; r <= 9; ++r) {
    const float load = Case.GasLoad[static_cast<std::size_t>(r)];
    const float mw = Case.GasMW[static_cast<std::size_t>(r)];
    if (!(load > 0.0f && mw > 0.0f)) continue;
    const int n = ++model.NumComponents;
    model.CompTable(n, kCompLoad) = load;
    model.CompTable(n, kCompMW) = mw;
    any_gas = true;
  }
  if (!any_gas) {
    result.Err = 1;
    result.Message = std::string("NOTE: A minimum of 1 non-condensible load is required!") + "\r\n";
    Tell(messages, result.Message);
  }

  // Fixed condenser construction parameters.
  static constexpr float kCondDesignParams[26] = {
      0, 0,    0,    0.75f, 18.0f, 0.9375f, 1.0f, 3.0f, 75.0f, 250.0f, 0, 75.0f, 250.0f,
      0, 2.0f, 1.0f, 1.0f,  1.0f,  1.0f,    1.0f, 0,    0,     0,      0, 50.0f, 7.0f};
  for (int e = 1; e <= kCondDesignParamCount; ++e)
    model.CondDesignParams(e) = kCondDesignParams[e];
  model.CondDesignParams(kParamKindMark) = model.CondenserType == 2 ? 4.0f : 0.0f;

  // The pump's seal liquid is water at the cooling water temperature.
  model.SealLiquidProps.Clear();
  model.SealLiquidProps(kSealFactor1) = 1.0f;
  model.SealLiquidProps(kSealIsWater) = 1.0f;
  {
    const properties::WaterState water =
        properties::WaterPropsNoFlag(Tw).value_or(properties::WaterState{});
    model.SealLiquidProps(kSealCp) = water.Cp;
    model.SealLiquidProps(kSealSG) = water.SG;
    model.SealLiquidProps(kSealK) = water.K;
  }

  for (int slot = 1; slot <= 3; ++slot) {
    for (int c = 1; c <= kCondInputColumns; ++c)
      if (c != kCondInWaterOut) model.CondInput(slot, c) = 0;
    model.CondInput(slot, kCondInWaterIn) = Tw;
    model.CondInput(slot, kCondInFouling) = Case.FoulingFactor;
    model.CondInput(slot, kCondInSurfaceFactor) = 1.0f;
  }

  model.DesignMargin = 1.1f;
  model.LRVPCapacityFactor = 1.0f;
  model.WaterSaturated = (model.CondenserType == 2 || model.LRVPLastStage == 1) ? 1 : 0;
  model.WaterSaturatedCond = model.CondenserType == 2 ? 1 : 0;
  model.WaterSaturatedLRVP = model.LRVPLastStage == 1 ? 1 : 0;
  model.LRVPError = 0;

  ChooseStages(model, model.SuctionPressure, messages);

  if (model.NStages == 2 && model.PrecondenserOption == 0) model.CondPresent3 = 0;
  if (model.NStages == 1) {
    model.CondPresent3 = 0;
    if (model.PrecondenserOption == 0) model.CondPresent2 = 0;
  }

  // Only a four-stage design has a minimum first interstage pressure; every
  // other count clears it so that no design depends on the one before it.
  model.MinInterstagePressure = 0;
  if (model.NStages == 4) {
    // Beyond the steam table the minimum is 0: none.
    model.MinInterstagePressure = ReportedSatPress(messages, platform::F32(model.CondTemp3 + 15.0f)).P;
  }
  model.DesignWindow = Case.Window;

  // Dry saturated motive steam is designed at the saturation temperature of
  // the motive pressure, which every ejector stage then reads. A design
  // whose only stage is the pump uses no motive steam and keeps the 0.
  const bool ejectors = model.NStages > (model.LRVPLastStage == 1 ? 1 : 0);
  if (ejectors) model.MotiveTemp = MotiveSteamTemp(model.MotivePressure, model.MotiveTemp, messages);
  return result;
}

}  // namespace design
