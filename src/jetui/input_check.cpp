#include "jetui/input_check.h"

#include <cmath>
#include <string_view>

#include "design/design_model.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "properties/water_pipe.h"
#include "shell/common_routines.h"

namespace jetui {

namespace {

constexpr const char* kBreak = "\r\n";

// The value of a numeric box: the number at the start of its text (0 when
// there is none), in single precision.
float BoxValue(const std::string& text) { return platform::F32(platform::LeadingNumber(text)); }

// Whether a box holds a number as a whole: an empty box counts as 0, a comma
// or anything after the number refuses it.
bool IsNumericBox(const std::string& text) {
  std::string copy = text;
  Int16 err = 0;
  shell::CheckNumeric(copy, err);
  return err != 1;
}

std::string RowText(int row) { return "row " + std::to_string(row + 1); }

std::string NotANumber(std::string_view field, const std::string& text) {
  return std::string(field) + ": \"" + text + "\" is not a valid number.";
}

// The range messages of the main inputs, shared by the full check and the
// check on leaving a box.
constexpr const char* kSuctionPressureMsg = "Suction pressure outside the range: (1 - 500 mmHga)";
constexpr const char* kSuctionTempMsg = "Suction temperature outside the range: (35 - 500 degF)";
constexpr const char* kDischargeMsg = "Discharge pressure outside the range: (760 - 900 mmHga)";
constexpr const char* kMotivePressureMsg = "Motive pressure outside the range: (50 - 250 psig)";
constexpr const char* kCoolingWaterMsg =
    "Cooling Water Temperature outside the range: (35 - 125 degF)";
constexpr const char* kFoulingMsg = "Overall fouling factor outside the range.";

bool SuctionPressureOk(float v) { return v >= 1.0f && v <= 500.0f; }
bool SuctionTempOk(float v) { return v >= 35.0f && v <= 500.0f; }
bool DischargeOk(float v) { return v >= 759.9f && v <= 900.1f; }
bool MotivePressureOk(float v) { return v >= 50.0f && v <= 250.0f; }
bool CoolingWaterOk(float v) { return v >= 35.0f && v <= 125.0f; }
// 0 (or below) means that no maximum outlet temperature is given.
bool OutletOk(float v, float tw) { return v <= 0.0f || v >= platform::F32(tw + 15.0f); }
// The fouling factor is tested with shell-and-tube condensers only.
bool FoulingOk(float v) {
  return design::Model().CondenserType != 1 || (v >= 0.001f && v <= 0.004f);
}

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
        refusal = "Suction pressure outside the range of four stage system.... program will "
                  "select the number of stages!!!";
        break;
      case 3:
        fits = Ps >= 5.0f && Ps <= 50.0f;
        refusal = "Suction pressure outside the range of three stage system.... program will "
                  "select the number of stages!!!";
        break;
      case 2:
        fits = Ps >= 10.0f && Ps <= 200.0f;
        refusal = "Suction pressure outside the range of two stage system.... program will "
                  "select the number of stages!!!";
        break;
      case 1:
        fits = Ps >= 80.0f || (design::Model().LRVPLastStage == 1 && Ps >= 25.0f);
        refusal = "Suction pressure outside the range of single stage system.... program will "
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

// Field names of the boxes the full check refuses when they hold no number.
constexpr std::string_view kCostNames[3] = {"Cost of steam", "Cost of electricity",
                                            "Cost of water"};
constexpr std::string_view kDesignNames[4] = {
    "Tube Side Design Pressure", "Tube Side Design Temperature", "Shell Side Design Pressure",
    "Shell Side Design Temperature"};

// The numeric checks of every box the design reads apart from the main
// inputs, in the order of the window's pages.
void CheckOtherBoxes(const JetInputRecord& rec, std::string& msg) {
  auto check = [&](const std::string& text, const std::string& field) {
    if (!IsNumericBox(text)) msg += NotANumber(field, text) + kBreak;
  };
  for (int i = 0; i <= 2; ++i) check(rec.txtCost(i), std::string(kCostNames[i]));
  for (int r = 0; r <= 9; ++r) {
    if (r >= 1) {
      const std::string field = "Vapor ID #, condensible loads " + RowText(r);
      if (!IsNumericBox(rec.txtCID(r))) {
        msg += NotANumber(field, rec.txtCID(r)) + kBreak;
      } else if (auto problem = VaporIDProblem(rec.txtCID(r), r)) {
        msg += *problem + kBreak;
      }
    }
    check(rec.txtCpph(r), "Condensible load (lbs/hr), " + RowText(r));
  }
  for (int r = 0; r <= 9; ++r) {
    check(rec.txtNCpph(r), "Non-condensible load (lbs/hr), " + RowText(r));
    check(rec.txtNCMW(r), "Molecular weight, non-condensible loads " + RowText(r));
  }
  for (int i = 0; i <= 3; ++i) check(rec.txtDesign(i), std::string(kDesignNames[i]));
}

}  // namespace

void SetCondenserTypeFromOption(Int16 OptionCondenserType) {
  design::Model().CondenserType = 1;
  design::Model().VerticalCondenser = 0;
  if (OptionCondenserType == 1) design::Model().VerticalCondenser = 1;
  if (OptionCondenserType == 2) design::Model().CondenserType = 2;
  if (OptionCondenserType == 3) design::Model().CondenserType = 0;
}

std::optional<std::string> VaporIDProblem(const std::string& text, int row) {
  if (platform::Trim(text).empty() || !IsNumericBox(text)) return std::nullopt;
  const double id = platform::LeadingNumber(text);
  const int psat = properties::PsatCount;
  const int udv = properties::UDVCount;
  const bool whole = id == std::floor(id);
  if (whole && (id == 0 || (id >= 1 && id <= psat) || (id <= -1 && id >= -udv)))
    return std::nullopt;
  std::string msg = "Vapor ID # " + platform::Trim(text) + " in " + RowText(row) +
                    " of the condensible loads names no vapor: use 1 to " +
                    std::to_string(psat) + " (built-in vapors)";
  if (udv > 0) msg += " or -1 to -" + std::to_string(udv) + " (user-defined vapors)";
  msg += ".";
  return msg;
}

bool txtCID_LostFocus(const JetInputRecord& rec, int row) {
  if (row < 0 || row > 9) return true;
  if (!IsNumericBox(rec.txtCID(row))) return false;
  if (auto problem = VaporIDProblem(rec.txtCID(row), row)) {
    platform::ShowMessage(*problem);
    return false;
  }
  return true;
}

void CheckRc(float Ps, float Tw, Int16& Err) {
  Err = 0;
  if (Ps == 0.0f) return;
  float p1 = 0;
  Int16 flag = 0;
  properties::SatPress(platform::F32(Tw + 16.0f), p1, flag);
  const float r = platform::F32(std::pow(static_cast<double>(p1) / Ps, 0.5));
  if (r > 12.0f) {
    platform::ShowMessage(
        "Error: The compression range of the first stage ejector exceeds the capability of "
        "this program. Consult Oxbrin Corporation.  To avoid this error, either increase the "
        "suction pressure or decrease the cooling water temperature.");
    Err = 1;
  }
}

void ChkTxtInput(const JetInputRecord& rec, int Index, int Mode, Int16& Err) {
  Err = 0;
  if (Index < 0 || Index > 7) return;
  std::string msg;
  const float v = BoxValue(rec.txtInput(Index));
  auto fail = [&](const char* text) {
    Err = 1;
    msg = std::string(text) + kBreak;
  };
  switch (Index) {
    case 0:
      if (!SuctionPressureOk(v)) fail(kSuctionPressureMsg);
      break;
    case 1:
      if (!SuctionTempOk(v)) fail(kSuctionTempMsg);
      break;
    case 2:
      if (!DischargeOk(v)) fail(kDischargeMsg);
      break;
    case 3:
      if (!MotivePressureOk(v)) fail(kMotivePressureMsg);
      break;
    case 4: {
      // A motive temperature is compared with saturation at the motive
      // pressure; 0 asks for saturated steam.
      const float p = BoxValue(rec.txtInput(3));
      if (v > 0.0f && p > 0.0f) {
        const float pabs = platform::F32((static_cast<double>(p) + 14.696) * 51.7144);
        float t = 0, h = 0, s = 0, vol = 0, wet = 0;
        properties::SteamPropsPT(pabs, t, h, s, vol, wet, Err);
        if (v < t)
          fail("Motive temperature must be greater than or equal to the saturation "
               "temperature.  If you leave the temperature as 0, the program will use the "
               "saturation temperature.");
      }
      break;
    }
    case 5:
      if (!CoolingWaterOk(v)) {
        fail(kCoolingWaterMsg);
      } else {
        SetCondenserTypeFromOption(rec.OptionCondenserType);
        const float ps = BoxValue(rec.txtInput(0));
        if (ps < 13.0f && design::Model().CondenserType > 0) {
          Int16 rc = 0;
          CheckRc(ps, v, rc);
        }
      }
      break;
    case 6:
      if (!OutletOk(v, BoxValue(rec.txtInput(5))))
        fail("Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet "
             "temperature!");
      break;
    case 7:
      SetCondenserTypeFromOption(rec.OptionCondenserType);
      if (!FoulingOk(v)) fail(kFoulingMsg);
      break;
  }
  if (Err > 0 && Mode == 0 && !platform::Trim(msg).empty()) platform::ShowMessage(msg);
}

void ChkTxtInput(int Index, int Mode, Int16& Err) { ChkTxtInput(JetInput, Index, Mode, Err); }

void CheckInput(JetInputRecord& rec, Int16& Err) {
  using namespace design;
  Err = 0;
  std::string msg;

  // Operating conditions: each value is stored into its design input, then
  // tested. A box that holds no number is refused by name instead.
  bool numeric[8];
  for (int i = 0; i <= 7; ++i) numeric[i] = IsNumericBox(rec.txtInput(i));
  auto test = [&](int i, bool ok, const char* failure) {
    if (!numeric[i]) {
      msg += NotANumber(kMainInputCaptions[static_cast<std::size_t>(i)], rec.txtInput(i)) + kBreak;
      Err = 1;
    } else if (!ok) {
      msg += std::string(failure) + kBreak;
      Err = 1;
    }
  };
  Model().SuctionPressure = BoxValue(rec.txtInput(0));
  test(0, SuctionPressureOk(Model().SuctionPressure), kSuctionPressureMsg);
  Model().SuctionTemp = BoxValue(rec.txtInput(1));
  test(1, SuctionTempOk(Model().SuctionTemp), kSuctionTempMsg);
  Model().DischargePressure = BoxValue(rec.txtInput(2));
  test(2, DischargeOk(Model().DischargePressure), kDischargeMsg);
  Model().MotivePressure = BoxValue(rec.txtInput(3));
  test(3, MotivePressureOk(Model().MotivePressure), kMotivePressureMsg);
  Model().MotiveTemp = BoxValue(rec.txtInput(4));
  test(4, true, "");
  Model().CoolingWaterTemp = BoxValue(rec.txtInput(5));
  const float Tw = Model().CoolingWaterTemp;
  test(5, CoolingWaterOk(Tw), kCoolingWaterMsg);
  const float max_outlet = BoxValue(rec.txtInput(6));
  test(6, OutletOk(max_outlet, Tw), "Cooling Water Outlet Temperature is outside allowed range");
  SetCondenserTypeFromOption(rec.OptionCondenserType);
  const float fouling = BoxValue(rec.txtInput(7));
  test(7, FoulingOk(fouling), kFoulingMsg);

  // The other boxes the design reads must hold numbers, and the vapor IDs
  // must name vapors.
  const std::size_t before = msg.size();
  CheckOtherBoxes(rec, msg);
  if (msg.size() != before) Err = 1;

  if (Err == 1) {
    if (!platform::Trim(msg).empty()) platform::ShowMessage(msg);
    return;
  }

  Model().PrecondenserOption = rec.chkboxPreCondenser == 1 ? -1 : 0;
  if (Model().PrecondenserOption == -1 && Model().CondenserType == 0)
    platform::ShowMessage(
        "Warning: Precondenser option cannot be used unless type of condenser (S&T or Direct "
        "Contact) is selected.");

  if (Model().SuctionPressure < 13.0f && Model().CondenserType > 0) {
    Int16 rc = 0;
    CheckRc(Model().SuctionPressure, Tw, rc);
    if (rc == 1) Err = 1;
  }

  Model().LRVPLastStage = rec.chkboxLRVP == 1 ? 1 : 0;
  Model().CyclesOption = rec.OptionCycles == 0 ? 0 : 1;
  switch (rec.OptionStages) {
    case 1:
      Model().NStagesOption = 4;
      break;
    case 2:
      Model().NStagesOption = 3;
      break;
    case 3:
      Model().NStagesOption = 2;
      break;
    case 4:
      Model().NStagesOption = 1;
      break;
    default:
      Model().NStagesOption = 0;
      break;
  }

  // The load table and every result of the previous design are cleared
  // before the new case is loaded.
  Model().ClearRunResults();

  // Condensing temperatures, condenser slots and water outlet temperatures.
  Model().CondTemp3 = platform::F32(Tw + (rec.OptionOptimize == 0 ? 10.0f : 15.0f));
  Model().CondTemp2 = platform::F32(Tw + 20.0f);
  Model().CondTemp1 = platform::F32(Tw + 30.0f);
  Model().CondPresent1 = Model().CondPresent2 = Model().CondPresent3 = 1;
  const float outlet[4] = {0, platform::F32(Tw + 30.0f), platform::F32(Tw + 20.0f),
                           platform::F32(Tw + (Model().SuctionPressure < 13.0f ? 10.0f : 15.0f))};
  for (int slot = 1; slot <= 3; ++slot) {
    float t = outlet[slot];
    if (max_outlet > 0.0f && max_outlet < t) t = max_outlet;
    Model().CondInput(slot, kCondInWaterOut) = t;
  }
  if (Model().LRVPLastStage == 1) Model().CondPresent1 = 0;
  if (Model().CondenserType == 0)
    Model().CondPresent1 = Model().CondPresent2 = Model().CondPresent3 = 0;

  // Water is always row 1.
  const float temps[4] = {0, Model().CondTemp3, Model().CondTemp2, Model().CondTemp1};
  Model().CompTable(1, kCompRecord) = 0;
  Model().CompTable(1, kCompLoad) = BoxValue(rec.txtCpph(0));
  Model().CompTable(1, kCompMW) = 18;
  for (int k = 1; k <= 3; ++k)
    properties::SatPress(temps[k], Model().CompTable(1, kCompVpSlot3 + k - 1),
                         Model().CompVpFlag(1, k));
  Model().CompVpSource(1) = kVpSourceWater;
  Model().CompLatent(1) = 1100;
  Model().NumComponents = 1;

  // Condensible vapors by their IDs: built-in vapors by their row, user
  // defined vapors by minus theirs.
  for (int r = 1; r <= 9; ++r) {
    const float load = BoxValue(rec.txtCpph(r));
    const float id = BoxValue(rec.txtCID(r));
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
    const float load = BoxValue(rec.txtNCpph(r));
    const float mw = BoxValue(rec.txtNCMW(r));
    if (!(load > 0.0f && mw > 0.0f)) continue;
    const int n = ++Model().NumComponents;
    Model().CompTable(n, kCompLoad) = load;
    Model().CompTable(n, kCompMW) = mw;
    any_gas = true;
  }
  if (!any_gas) {
    Err = 1;
    msg += std::string("NOTE: A minimum of 1 non-condensible load is required!") + kBreak;
  }
  if (Err == 1 && !platform::Trim(msg).empty()) platform::ShowMessage(msg);

  // Fixed condenser construction parameters.
  static constexpr float kCondDesignParams[26] = {0,   0,    0,   0.75f, 18.0f, 0.9375f, 1.0f,
                                                  3.0f, 75.0f, 250.0f, 0,  75.0f, 250.0f, 0,
                                                  2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0,
                                                  0,    0,    0,    50.0f, 7.0f};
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
    Model().CondInput(slot, kCondInFouling) = fouling;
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
    Int16 flag = 0;
    properties::SatPress(platform::F32(Model().CondTemp3 + 15.0f), Model().MinInterstagePressure,
                         flag);
  }

  // Empty condenser design boxes read as 0 on the data sheet.
  for (int i = 0; i <= 3; ++i)
    if (platform::Trim(rec.txtDesign(i)).empty()) rec.txtDesign(i) = "0";

  // The values the design run takes from the window: costs, units, heads.
  for (int i = 0; i <= 2; ++i)
    Model().DesignWindow.txtCost[static_cast<std::size_t>(i)] = rec.txtCost(i);
  Model().DesignWindow.OptionUnits = rec.OptionUnits;
  Model().DesignWindow.cmboInletHead = rec.cmboInletHead;
  Model().DesignWindow.cmboReturnHead = rec.cmboReturnHead;
}

void CheckInput(Int16& Err) { CheckInput(JetInput, Err); }

}  // namespace jetui
