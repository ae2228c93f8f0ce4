#include "tools/register_tools.h"

#include "tools/ConvertForm.h"
#include "tools/VaporPressureForm.h"
#include "tools/frmMollier.h"

namespace tools {

void RegisterToolWindows() {
  RegisterVaporPressureWindow();
  RegisterMollierWindow();
  RegisterConvertWindow();
}

}  // namespace tools
