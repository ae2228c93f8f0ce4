/*
 * Shows a look-up's message through the run's reporter, once per run, by handing its text to
 * ShowOnce.
 */
#include "design/lookup_messages.h"

namespace design {

void ShowSteamMessage(platform::RunReporter& messages, const properties::SteamMessage& message) {
  messages.ShowOnce(message.Text());
}

void ShowVaporMessage(platform::RunReporter& messages, const properties::VaporPressure& vp) {
  messages.ShowOnce(vp.Message());
}

}  // namespace design
