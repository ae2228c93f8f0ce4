#pragma once
// The help topics: each is an anchor "topic-N" of pgmfiles/help/index.html.
// A window gives its controls their topic with SetHelpTopic (HelpWindow.h).

namespace shell {

enum HelpTopic : int {
  kHelpContents = 0,
  kHelpMainWindow = 1,
  kHelpSystemDesignInput = 2,
  kHelpSystemDesignResults = 3,
  kHelpThermoCompressor = 4,
  kHelpVaporPressures = 5,
  kHelpMollier = 6,
  kHelpConversions = 7,
  kHelpUserDefinedVapors = 8,
  kHelpTailLeg = 9,
  kHelpGasVolumeMass = 10,
  kHelpGasPressureLoss = 11,
  kHelpEvaluator = 12,
  kHelpUserInformation = 13,
  kHelpAbout = 14,
  kHelpKeyboard = 15,
  kHelpFiles = 16,
};

}  // namespace shell
