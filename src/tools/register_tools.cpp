#include "tools/register_tools.h"

#include "tools/VaporPressureForm.h"

namespace tools {

void RegisterToolWindows() { RegisterVaporPressureWindow(); }

}  // namespace tools
