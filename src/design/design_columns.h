#pragma once
// Names of the numbered columns of the design data model's tables. Each
// name's value is the column's number, so that StageRes(s, kStageMotiveFlow)
// reads the same column the tables below describe; units are those of the
// design data model (mmHgA, deg F, lb/h, gpm, in, Btu/h).

namespace design {

// CompTable, rows 1..60 (one per load component), columns 0..7.
enum CompTableColumn : int {
  kCompRecord = 0,   // vapour record: > 0 built-in vapour row, < 0 the ID of a user vapour, 0 water and gases
  kCompLoad = 1,     // load, lb/h
  kCompMW = 2,       // molecular weight
  kCompVpSlot3 = 3,  // vapour pressure at CondTemp3 (slot 3), mmHgA
  kCompVpSlot2 = 4,  // vapour pressure at CondTemp2 (slot 2), mmHgA
  kCompVpSlot1 = 5,  // vapour pressure at CondTemp1 (slot 1), mmHgA
};

// The CompTable column of the vapour pressures at the condensing
// temperature of condenser slot 1, 2 or 3.
constexpr int CompVpColumnOfSlot(int Slot) { return 6 - Slot; }

// StageRes, rows 1..5 (stage numbers from the discharge end), columns 1..60.
enum StageResColumn : int {
  kStageSuctionPressure = 1,     // mmHgA
  kStageDischargePressure = 2,   // mmHgA
  kStageMotiveFlow = 3,          // motive steam with its margin, lb/h; 0 for a pump
  kStageML = 4,                  // motive per equivalent load; pump: over-size ratio
  kStageSize = 5,                // ejector size number; pump: catalogue number
  kStageThroat = 6,              // throat diameter, in
  kStageEquivLoad = 7,           // equivalent load entering the stage, lb/h
  kStageDimA = 8,                // outline dimensions A, B, C, in
  kStageDimB = 9,
  kStageDimC = 10,
  kStageSuctionConn = 45,        // suction connection nominal size, in
  kStageSuctionVel = 46,         // ft/s
  kStageDischargeConn = 47,      // discharge connection nominal size, in
  kStageDischargeVel = 48,       // ft/s
  kStageSuctionTemp = 49,        // deg F
  kStageDischargeTemp = 50,      // deg F; 0 for a pump
  kStageMaxSuctionVel = 51,      // ft/s
  kStageMaxDischargeVel = 52,    // ft/s
  kStageMotiveConn = 53,         // motive connection nominal size, in
  kStageEfficiency = 54,         // compression efficiency at the design M/L, %
  kStageModelThroat = 55,        // throat diameter from the stage model, in
  kStageCurveEfficiency = 56,    // compression efficiency at the design-curve M/L, %
  kStageCurveML = 57,            // design-curve M/L
  kStageMotiveVel = 58,          // motive connection velocity, ft/s
  kStageResColumns = 60,
};

// CondRes, rows 1..3 (condenser slots), columns 1..160. Columns 78 and up
// carry the labels of the results window's diagnostic grid.
enum CondResColumn : int {
  kCondInletPressure = 1,     // mmHgA
  kCondOutletPressure = 2,    // mmHgA
  kCondTemp = 3,              // design condensing temperature, deg F
  kCondDimA = 17,             // outline dimensions A to G, in
  kCondDimG = 23,
  kCondDimVapourIn = 24,      // copies of the connection sizes
  kCondDimVapourOut = 25,
  kCondDimCondensate = 26,
  kCondDimWater = 27,
  kCondWLMTD = 78,
  kCondOD = 79,
  kCondTL = 80,
  kCondAREA = 81,
  kCondGPMUSE = 82,
  kCondWaterIn = 83,
  kCondWaterOut = 84,
  kCondDELTAP = 85,
  kCondUD = 86,
  kCondUSTM = 87,
  kCondUVAP = 88,
  kCondHT = 89,
  kCondHSTM = 90,
  kCondHVAP = 91,
  kCondAREQSTM = 92,
  kCondAREQVAP = 93,
  kCondVEL = 94,
  kCondFPSWI = 95,
  kCondFFACT = 96,
  kCondDOME = 97,
  kCondDOMECALC = 98,
  kCondDIAVI = 99,
  kCondDIAVO = 100,
  kCondDIAWI = 101,
  kCondDIAWO = 102,
  kCondPASS = 103,
  kCondDIACOUT = 104,
  kCondQNoSub = 105,
  kCondISTANDARD = 106,
  kCondAREQSUB = 107,
  kCondBAFFLES = 108,
  kCondBSP = 109,
  kCondCTOTHER = 110,
  kCondCTSTEAM = 111,
  kCondDOMEOUT = 112,
  kCondDOMEVMAX = 113,
  kCondFF = 114,
  kCondWALL = 115,
  kCondIVERT = 116,
  kCondMWCV = 117,
  kCondNCMolWgt = 118,
  kCondPCTCUT = 119,
  kCondPCTQ = 120,
  kCondPphCVIn = 121,
  kCondPphCVOut = 122,
  kCondPphNC = 123,
  kCondQTotal = 124,
  kCondQSTEAM = 125,
  kCondQSUB = 126,
  kCondQUSE = 127,
  kCondQVAP = 128,
  kCondRNFA = 129,
  kCondIHFLOW = 130,  // 0 shell-and-tube, 4 direct contact
  kCondMODEL = 131,
  kCondSTEPS = 132,
  kCondT1 = 133,
  kCondT1F = 134,
  kCondT2F = 135,
  kCondTCOND = 136,
  kCondTMSHL = 137,
  kCondTMTUBE = 138,
  kCondTOD = 139,
  kCondTUBES = 140,
  kCondVELSLOT = 141,
  kCondVIF = 142,
  kCondVTUBES = 143,
  kCondWALL2 = 144,     // the tube wall thickness once more
  kCondWallResist = 145,
  kCondWLMTDSTM = 146,
  kCondWLMTDVAP = 147,
  kCondFPSVI = 148,
  kCondFPSVO = 149,
  kCondFPSWI2 = 150,    // the water inlet velocity once more
  kCondFPSWO = 151,
  kCondBaroA = 152,     // direct-contact outline dimensions A to G, in
  kCondBaroB = 153,
  kCondBaroC = 154,
  kCondBaroD = 155,
  kCondBaroE = 156,
  kCondBaroF = 157,
  kCondBaroG = 158,
  kCondResColumns = 160,
};

// CondInput, rows 1..3 (condenser slots), columns 1..11.
enum CondInputColumn : int {
  kCondInUnused = 1,
  kCondInLengthFixed = 2,    // tube length fixed flag
  kCondInShellFixed = 3,     // shell fixed flag
  kCondInPasses = 4,         // given number of tube passes
  kCondInWaterIn = 5,        // cooling water inlet temperature, deg F
  kCondInWaterOut = 6,       // cooling water outlet temperature, deg F
  kCondInWaterFlow = 7,      // given cooling water flow, gpm (0 = computed)
  kCondInFouling = 8,        // overall fouling factor, h ft2 F/Btu
  kCondInShellFlow = 9,      // shell flow code 0, 1, 2
  kCondInVerticalVel = 10,   // design water velocity of vertical units, ft/s
  kCondInSurfaceFactor = 11, // divides the overall coefficients
  kCondInputColumns = 11,
};

// CondDesignParams, elements 1..25.
enum CondDesignParam : int {
  kParamTubeOD = 3,          // in
  kParamBWG = 4,             // tube wall gauge
  kParamPitch = 5,           // in
  kParamLayout = 6,          // tube layout code 1 to 4
  kParamTubeMaterial = 7,    // row of TubeMaterial
  kParamConstruction = 15,   // construction code + 1
  kParamNozzleRule = 16,     // water nozzle rule of vertical units
  kParamDCMaterial = 17,     // material of a direct-contact condenser
  kParamKindMark = 23,       // 0 shell-and-tube, 4 direct contact
  kParamZones = 24,          // number of condensing zones
  kParamDCDeltaP = 25,       // water-side pressure drop of a direct-contact condenser, psi
  kCondDesignParamCount = 25,
};

// SealLiquidProps, elements 1..11: the pump's seal liquid.
enum SealLiquidProp : int {
  kSealFactor1 = 1,
  kSealIsWater = 2,
  kSealCp = 3,       // specific heat, Btu/lb F
  kSealSG = 4,       // specific gravity
  kSealK = 5,        // thermal conductivity, Btu/h ft F
  kSealLiquidPropCount = 11,
};

// UtilSummary, rows 0..3 by columns 0..2.
enum UtilSummaryRow : int {
  kUtilTotalRow = 0,  // (0, 0) total annual utility cost
  kUtilSteam = 1,     // motive steam
  kUtilWater = 2,     // cooling water
  kUtilPower = 3,     // pump motor power
};
enum UtilSummaryColumn : int {
  kUtilTotalCost = 0,  // (0, 0)
  kUtilAmount = 1,     // lb/h, gpm or kW
  kUtilCost = 2,       // $ per year
};

// LRVPRes, one row per accepted candidate pump (row 1 the selection),
// columns 1..68 as the pump selection writes them.
inline constexpr int kLRVPResPump = 1;         // catalogue number
inline constexpr int kLRVPResCapacity = 2;     // ACFM after the capacity factor
inline constexpr int kLRVPResBHP = 3;          // hp after the power factor (sort key)
inline constexpr int kLRVPResSealFlow = 4;     // gpm
inline constexpr int kLRVPResRequired = 5;     // RequiredACFM
inline constexpr int kLRVPResCapRatio = 6;     // ratio X of CalcLRVPDuty
inline constexpr int kLRVPResSealOutTemp = 7;  // deg F
inline constexpr int kLRVPResNearVapor = 8;    // 1: suction within 10 mmHg of Pw
inline constexpr int kLRVPResHighRise = 9;     // 1: seal rise above 20 deg F
inline constexpr int kLRVPResOverSize = 10;    // capacity over-size ratio
inline constexpr int kLRVPResPowCorr = 11;
inline constexpr int kLRVPResCapCorr = 12;
inline constexpr int kLRVPResSealVaporP = 13;  // mmHgA at column 7
inline constexpr int kLRVPResSpare14 = 14;     // written 0
inline constexpr int kLRVPResAltHP = 15;       // hp
// 1 when the seal water temperature rise did not settle within its passes
// (the rise of column 7 is then the last averaged one).
inline constexpr int kLRVPResRiseNotConverged = 16;
inline constexpr int kLRVPResCapRatio2 = 18;  // same as column 6
inline constexpr int kLRVPResColumns = 68;

}  // namespace design
