#include "design/design_prepare.h"

#include <cmath>

#include "design/ejector_stage.h"
#include "platform/message_sink.h"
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

// Stage choice for a suction pressure Ps: a chosen count when it fits,
// otherwise the automatic choice with its advice.
void ChooseStages(float Ps) {
  Int16& NStages = design::Model().NStages;
  Int16& NStagesOption = design::Model().NStagesOption;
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
        fits = Ps >= 80.0f || (design::Model().LRVPLastStage == 1 && Ps >= 25.0f);
        refusal =
            "Suction pressure outside the range of single stage system.... program will "
            "select the number of stages!!!";
        break;
    }
    if (fits) {
      NStages = NStagesOption;
      return;
    }
    platform::ShowMessage(refusal);
    NStagesOption = 0;
  }

  if (Ps < 5.0f) {
    NStages = 4;
  } else if (Ps <= 25.0f) {
    NStages = 3;
    if (Ps > 12.0f)
      platform::ShowMessage(
          "Selecting 3 stage system automatically... but suggest 2 stage system be reviewed!");
  } else if (Ps <= 100.0f) {
    NStages = 2;
    if (Ps > 80.0f)
      platform::ShowMessage(
          "Selecting 2 stage system automatically... but suggest 1 stage system be reviewed!");
  } else {
    NStages = 1;
    if (Ps <= 200.0f)
      platform::ShowMessage(
          "Selecting 1 stage system automatically... but suggest 2 stage system be reviewed!");
  }
}

}  // namespace

bool CompressionCheckApplies(float Ps, Int16 CondenserType) {
  return Ps < kCompressionCheckBelow && CondenserType > 0;
}

void CheckRc(float Ps, float Tw, Int16& Err) {
  Err = 0;
  if (Ps == 0.0f) return;
  float p1 = 0;
  properties::SteamStatus steam{};
  steam |= properties::SatPress(platform::F32(Tw + 16.0f), p1);
  const float r = platform::F32(std::pow(static_cast<double>(p1) / Ps, 0.5));
  if (r > 12.0f) {
    platform::ShowMessage(
        "Error: The compression range of the first stage ejector exceeds the capability of "
        "this program. Consult Oxbrin Corporation.  To avoid this error, either increase the "
        "suction pressure or decrease the cooling water temperature.");
    Err = 1;
  }
}

void PrepareDesign(const CaseInputs& Case, Int16& Err) {
  Err = 0;
  const float Tw = Case.CoolingWaterTemp;
  Model().SuctionPressure = Case.SuctionPressure;
  Model().SuctionTemp = Case.SuctionTemp;
  Model().DischargePressure = Case.DischargePressure;
  Model().MotivePressure = Case.MotivePressure;
  Model().MotiveTemp = Case.MotiveTemp;
  Model().CoolingWaterTemp = Tw;
  Model().CondenserType = Case.CondenserType;
  Model().VerticalCondenser = Case.VerticalCondenser;
  Model().PrecondenserOption = Case.PrecondenserOption;

  if (CompressionCheckApplies(Model().SuctionPressure, Model().CondenserType)) {
    Int16 rc = 0;
    CheckRc(Model().SuctionPressure, Tw, rc);
    if (rc == 1) Err = 1;
  }

  Model().LRVPLastStage = Case.LRVPLastStage;
  Model().CyclesOption = Case.CyclesOption;
  Model().NStagesOption = Case.NStagesOption;

  // The load table and every result of the previous design are cleared
  // before the new case is loaded.
  Model().ClearRunResults();

  // Condensing temperatures, condenser slots and water outlet temperatures.
  Model().CondTemp3 = platform::F32(Tw + (Case.MinimizeUtilityCosts ? 10.0f : 15.0f));
  Model().CondTemp2 = platform::F32(Tw + 20.0f);
  Model().CondTemp1 = platform::F32(Tw + 30.0f);
  Model().CondPresent1 = Model().CondPresent2 = Model().CondPresent3 = 1;
  const float outlet[4] = {0, platform::F32(Tw + 30.0f), platform::F32(Tw + 20.0f),
                           platform::F32(Tw + (Model().SuctionPressure < kCompressionCheckBelow ? 10.0f : 15.0f))};
  for (int slot = 1; slot <= 3; ++slot) {
    float t = outlet[slot];
    if (Case.MaxOutletTemp > 0.0f && Case.MaxOutletTemp < t) t = Case.MaxOutletTemp;
    Model().CondInput(slot, kCondInWaterOut) = t;
  }
  if (Model().LRVPLastStage == 1) Model().CondPresent1 = 0;
  if (Model().CondenserType == 0)
    Model().CondPresent1 = Model().CondPresent2 = Model().CondPresent3 = 0;

  // Water is always row 1.
  const float temps[4] = {0, Model().CondTemp3, Model().CondTemp2, Model().CondTemp1};
  Model().CompTable(1, kCompRecord) = 0;
  Model().CompTable(1, kCompLoad) = Case.WaterLoad;
  Model().CompTable(1, kCompMW) = 18;
  for (int k = 1; k <= 3; ++k)
    Model().CompVpFlag(1, k) = properties::SteamStatusFlag(
        properties::SatPress(temps[k], Model().CompTable(1, kCompVpSlot3 + k - 1)));
  Model().CompVpSource(1) = kVpSourceWater;
  Model().CompLatent(1) = 1100;
  Model().NumComponents = 1;

  // Condensible vapors by their IDs: built-in vapors by their row, user
  // defined vapors by minus theirs.
  for (int r = 1; r <= 9; ++r) {
    const float load = Case.CondensibleLoad[static_cast<std::size_t>(r)];
    const float id = Case.CondensibleID[static_cast<std::size_t>(r)];
    if (!(load > 0.0f) || id == 0.0f) continue;
    const int n = ++Model().NumComponents;
    const Int16 index = platform::ToInt16(id);
    Model().CompTable(n, kCompRecord) = id;
    Model().CompTable(n, kCompLoad) = load;
    for (int k = 1; k <= 3; ++k)
      properties::AntoineVP(index, temps[k], Model().CompTable(n, kCompVpSlot3 + k - 1),
                            Model().CompVpFlag(n, k));
    if (index > 0) {
      Model().CompTable(n, kCompMW) = properties::PsatData(index, properties::kPsatMW);
      Model().CompLatent(n) = properties::PsatData(index, properties::kPsatHcond);
    } else {
      const int u = -index;
      Model().CompTable(n, kCompMW) = properties::UDVData(u, properties::kUDVMW);
      Model().CompLatent(n) =
          properties::UDVData(u, properties::kUDVAlcohol) == 1.0f ? 500.0f : 250.0f;
    }
    Model().CompVpSource(n) = kVpSourceAntoine;
  }

  // Non-condensible gases.
  bool any_gas = false;
  for (int r = 0; r <= 9; ++r) {
    const float load = Case.GasLoad[static_cast<std::size_t>(r)];
    const float mw = Case.GasMW[static_cast<std::size_t>(r)];
    if (!(load > 0.0f && mw > 0.0f)) continue;
    const int n = ++Model().NumComponents;
    Model().CompTable(n, kCompLoad) = load;
    Model().CompTable(n, kCompMW) = mw;
    any_gas = true;
  }
  if (!any_gas) {
    Err = 1;
    platform::ShowMessage(std::string("NOTE: A minimum of 1 non-condensible load is required!") +
                          "\r\n");
  }

  // Fixed condenser construction parameters.
  static constexpr float kCondDesignParams[26] = {
      0, 0,    0,    0.75f, 18.0f, 0.9375f, 1.0f, 3.0f, 75.0f, 250.0f, 0, 75.0f, 250.0f,
      0, 2.0f, 1.0f, 1.0f,  1.0f,  1.0f,    1.0f, 0,    0,     0,      0, 50.0f, 7.0f};
  for (int e = 1; e <= kCondDesignParamCount; ++e)
    Model().CondDesignParams(e) = kCondDesignParams[e];
  Model().CondDesignParams(kParamKindMark) = Model().CondenserType == 2 ? 4.0f : 0.0f;

  // The pump's seal liquid is water at the cooling water temperature.
  Model().SealLiquidProps.Clear();
  Model().SealLiquidProps(kSealFactor1) = 1.0f;
  Model().SealLiquidProps(kSealIsWater) = 1.0f;
  {
    float cp = 0, sg = 0, k = 0, visc = 0;
    properties::WaterPropsNoFlag(0, Tw, cp, sg, k, visc, 0);
    Model().SealLiquidProps(kSealCp) = cp;
    Model().SealLiquidProps(kSealSG) = sg;
    Model().SealLiquidProps(kSealK) = k;
  }

  for (int slot = 1; slot <= 3; ++slot) {
    for (int c = 1; c <= kCondInputColumns; ++c)
      if (c != kCondInWaterOut) Model().CondInput(slot, c) = 0;
    Model().CondInput(slot, kCondInWaterIn) = Tw;
    Model().CondInput(slot, kCondInFouling) = Case.FoulingFactor;
    Model().CondInput(slot, kCondInSurfaceFactor) = 1.0f;
  }

  Model().DesignMargin = 1.1f;
  Model().LRVPCapacityFactor = 1.0f;
  Model().WaterSaturated = (Model().CondenserType == 2 || Model().LRVPLastStage == 1) ? 1 : 0;
  Model().WaterSaturatedCond = Model().CondenserType == 2 ? 1 : 0;
  Model().WaterSaturatedLRVP = Model().LRVPLastStage == 1 ? 1 : 0;
  Model().LRVPError = 0;

  ChooseStages(Model().SuctionPressure);

  if (Model().NStages == 2 && Model().PrecondenserOption == 0) Model().CondPresent3 = 0;
  if (Model().NStages == 1) {
    Model().CondPresent3 = 0;
    if (Model().PrecondenserOption == 0) Model().CondPresent2 = 0;
  }

  // Only a four-stage design has a minimum first interstage pressure; every
  // other count clears it so that no design depends on the one before it.
  Model().MinInterstagePressure = 0;
  if (Model().NStages == 4) {
    properties::SteamStatus steam{};
    steam |=
        properties::SatPress(platform::F32(Model().CondTemp3 + 15.0f), Model().MinInterstagePressure);
  }
  Model().DesignWindow = Case.Window;

  // Dry saturated motive steam is designed at the saturation temperature of
  // the motive pressure, which every ejector stage then reads. A design
  // whose only stage is the pump uses no motive steam and keeps the 0.
  const bool ejectors = Model().NStages > (Model().LRVPLastStage == 1 ? 1 : 0);
  if (ejectors) Model().MotiveTemp = MotiveSteamTemp(Model().MotivePressure, Model().MotiveTemp);
}

}  // namespace design
