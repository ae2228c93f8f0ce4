#include "tools/register_tools.h"

#include "tools/ConvertForm.h"
#include "tools/VaporPressureForm.h"

namespace tools {

void RegisterToolWindows() {
  RegisterVaporPressureWindow();
  RegisterConvertWindow();
}

}  // namespace tools
