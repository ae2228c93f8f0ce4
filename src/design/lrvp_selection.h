#pragma once
// Selection of the liquid ring vacuum pump that forms the last stage: the
// capacity the pump must have, the evaluation of every suitable catalogue
// pump (or of one given pump) with its seal water temperature rise and the
// ratio of the actual suction volume to the catalogue's rating volume, and
// the ranking of the accepted pumps by brake horsepower in LRVPRes.
//
// Units: suction pressure mmHgA, discharge pressure psig, temperatures
// deg F, loads lb/h, capacities ACFM, power hp, seal water gpm.
#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// Statuses of SelectLRVP.
inline constexpr Int16 kLRVPFound = 0;        // row 1 of LRVPRes is the selection
inline constexpr Int16 kLRVPNoPump = 1;       // no pump accepted (Count 0)
inline constexpr Int16 kLRVPOverCapacity = 2;  // required capacity above 5000 ACFM

// Largest required capacity the catalogue serves, ACFM.
inline constexpr float kLRVPMaxRequiredACFM = 5000.0f;
// Highest discharge pressure the catalogue serves, psig.
inline constexpr float kLRVPMaxDischargePsig = 10.0f;
// Passes of the seal temperature iteration.
inline constexpr int kSealRisePasses = 100;
// The capacity ratio of a failed duty calculation.
inline constexpr float kLRVPFailedCapRatio = 0.01f;

// What SelectLRVP reports: its status, the pump it evaluated (Pump as
// passed, or 0 for the whole catalogue) and the number of rows of LRVPRes it
// wrote.
struct SelectLRVPResult {
  Int16 Status = kLRVPFound;
  Int16 Pump = 0;
  Int16 Count = 0;
};

// Chooses the pump for the suction pressure SuctionP (mmHgA), the discharge
// pressure DischargeP (psig) and the component loads Loads (not changed),
// with the pump settings and components of model. Pump 0 evaluates the
// whole catalogue; 1..89 evaluates that pump alone (single-pump mode: it is
// kept even when it is too small, the caller judges it by the over-size
// ratio); any other value counts as 0. A pump whose row would hold a figure
// that is not a finite number is skipped in either mode, as a pump that does
// not fit. Writes model's LRVPRes (cleared first), LRVPSuctionTemp,
// RequiredACFM and SealFactor. Status kLRVPFound, kLRVPNoPump (also above
// 10 psig, and when no component carries a load) or kLRVPOverCapacity (no
// rows written, Count 0). Progress texts go to the sink of messages.
SelectLRVPResult SelectLRVP(DesignModel& model, platform::RunReporter& messages,
                            const float& SuctionP, const float& DischargeP, const LoadVector& Loads,
                            Int16 Pump);

// Temperature rise Rise (deg F) of the seal water of SealGPM gpm entering at
// SealInT, from the pump's power BHP and the heat of what condenses from
// Loads at the discharge pressure DischargeP (psig); components 1..NComp
// count, with the seal liquid and components of model. NotConverged 1 when
// 100 passes did not settle the rise to 0.1 deg F (Rise is then the last
// averaged value).
struct CalcSealTempRiseResult {
  Int16 NotConverged = 0;
  float Rise = 0;
};
CalcSealTempRiseResult CalcSealTempRise(DesignModel& model, const float& DischargeP,
                                        const float& BHP, const float& SealGPM,
                                        const float& SealInT, const Int16& NComp,
                                        const LoadVector& Loads, platform::RunReporter& messages);

// What CalcLRVPDuty needs: the suction state, the seal water and the pump's
// power.
struct CalcLRVPDutyInput {
  float SuctionP = 0;  // mmHgA
  float SuctionT = 0;  // deg F
  float SealInT = 0;   // seal water inlet temperature, deg F
  float BHP = 0;       // the pump's power, hp
  float SealGPM = 0;   // seal water flow, gpm
  LoadVector Loads;    // the component loads entering the pump, lb/h
};

// Statuses of CalcLRVPDuty.
inline constexpr Int16 kLRVPDutyDone = 0;
// The seal rise did not settle in 100 passes, fell below -25 deg F, or the
// suction pressure equals the vapour pressure of water at 59 deg F.
inline constexpr Int16 kLRVPDutyFailed = 1;

// What CalcLRVPDuty reports. On failure CapRatio is kLRVPFailedCapRatio and
// Rise and RatingACFM are not computed (0).
struct CalcLRVPDutyResult {
  Int16 Status = kLRVPDutyDone;
  float Rise = 0;        // seal water temperature rise, deg F
  float CapRatio = 0;    // actual suction volume / rating volume, 0.5..3.0
  float RatingACFM = 0;  // the pump's rating volume, ACFM
};

// Ratio CapRatio (0.5..3.0) of the actual suction volume of In.Loads at
// SuctionP and SuctionT to the pump's rating volume RatingACFM (the gas left
// after the seal water has condensed what it can, at the seal outlet
// temperature, referred to saturated air at 59 deg F), with the seal rise
// Rise from the power BHP. Components 1..NumComponents of model count. When nothing is left to
// pump, RatingACFM is 0 and CapRatio 3.0.
CalcLRVPDutyResult CalcLRVPDuty(DesignModel& model, const CalcLRVPDutyInput& In,
                                platform::RunReporter& messages);

}  // namespace design
