#pragma once
// The help topics: each is an anchor "topic-N" of pgmfiles/help/index.html.
// A window gives its controls their topic with SetHelpTopic (HelpWindow.h).
// The topics of whole windows are numbered from 1001 on, so that the
// numbers that single fields carry (the design input window uses 3 to 45)
// never meet them.

namespace shell {

enum HelpTopic : int {
  kHelpContents = 0,
  kHelpMainWindow = 1001,
  kHelpSystemDesignInput = 1002,
  kHelpSystemDesignResults = 1003,
  kHelpThermoCompressor = 1004,
  kHelpVaporPressures = 1005,
  kHelpMollier = 1006,
  kHelpConversions = 1007,
  kHelpUserDefinedVapors = 1008,
  kHelpTailLeg = 1009,
  kHelpGasVolumeMass = 1010,
  kHelpGasPressureLoss = 1011,
  kHelpEvaluator = 1012,
  kHelpUserInformation = 1013,
  kHelpAbout = 1014,
  kHelpKeyboard = 1015,
  kHelpFiles = 1016,
  kHelpThermoCompressorResults = 1040,
  kHelpPricingInput = 1026,
};

}  // namespace shell
