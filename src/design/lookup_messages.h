#pragma once
// The property look-ups of a design run hand back what they have to tell the
// user with their results; these show it through the run's messages (once
// per run) and hand the result on.
#include "platform/run_reporter.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "properties/vapor_database.h"

namespace design {

// Shows a look-up's message once per run; out of line, as a look-up seldom
// has one, so that the look-ups below stay small enough to inline.
void ShowSteamMessage(platform::RunReporter& messages, const properties::SteamMessage& message);
void ShowVaporMessage(platform::RunReporter& messages, const properties::VaporPressure& vp);

inline properties::SteamState Reported(platform::RunReporter& messages,
                                       const properties::SteamState& state) {
  if (state.Message) [[unlikely]] ShowSteamMessage(messages, state.Message);
  return state;
}

inline properties::VaporPressure Reported(platform::RunReporter& messages,
                                          const properties::VaporPressure& vp) {
  if (vp.Note != properties::VaporNote::kNone) [[unlikely]] ShowVaporMessage(messages, vp);
  return vp;
}

inline properties::SaturationPressure Reported(platform::RunReporter& messages,
                                               const properties::SaturationPressure& sat) {
  if (sat.Message) [[unlikely]] ShowSteamMessage(messages, sat.Message);
  return sat;
}

// SatPress, with its message shown.
inline properties::SaturationPressure ReportedSatPress(platform::RunReporter& messages,
                                                       const float& T) {
  return Reported(messages, properties::SatPress(T));
}

}  // namespace design
