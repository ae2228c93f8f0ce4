#include "design/design_model.h"

namespace design {

float SuctionPressure = 0;
float SuctionTemp = 0;
float DischargePressure = 0;
float MotivePressure = 0;
float MotiveTemp = 0;
float CoolingWaterTemp = 0;

Int16 NStagesOption = 0;
Int16 NStages = 0;
Int16 CondenserType = 0;
Int16 VerticalCondenser = 0;
Int16 PrecondenserOption = 0;
Int16 LRVPLastStage = 0;
Int16 CyclesOption = 0;
Int16 CondPresent1 = 0;
Int16 CondPresent2 = 0;
Int16 CondPresent3 = 0;
Int16 WaterSaturated = 0;
Int16 WaterSaturatedCond = 0;
Int16 WaterSaturatedLRVP = 0;
Int16 LRVPError = 0;

float CondTemp1 = 0;
float CondTemp2 = 0;
float CondTemp3 = 0;
float MinInterstagePressure = 0;
float DesignMargin = 0;
float LRVPCapacityFactor = 0;

Int16 NumComponents = 0;
CompTableData CompTable;
platform::Vec1<Int16, kMaxComponents> CompVpSource;
platform::Array1<float, 0, kMaxComponents> CompLatent;
platform::Mat1<Int16, 10, 3> CompVpFlag;

platform::Mat1<float, 3, kCondInputColumns> CondInput;
platform::Vec1<float, kCondDesignParamCount> CondDesignParams;
platform::Vec1<float, kSealLiquidPropCount> SealLiquidProps;

StageResData StageRes;
platform::Mat1<float, kMaxStages, kMaxComponents> StageComp;

CondResData CondRes;
Array3<float, 1, 3, 1, 2, 1, kMaxComponents> CondComp;

platform::Array2<float, 0, 3, 0, 2> UtilSummary;

platform::Mat1<float, kLRVPResRows, kLRVPResColumns> LRVPRes;
float LRVPSuctionTemp = 0;
float RequiredACFM = 0;
float SealFactor = 0;

DesignWindowInputs DesignWindow;
bool PrintMenuEnabled = false;

void ClearRunResults() {
  CompTable.Clear();
  CompVpSource.Clear();
  CompLatent.Clear();
  CompVpFlag.Clear();
  StageComp.Clear();
  CondComp.Clear();
  StageRes.Clear();
  CondRes.Clear();
  LRVPRes.Clear();
  UtilSummary.Clear();
  LRVPError = 0;
}

}  // namespace design
