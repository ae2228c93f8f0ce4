/*
 * Registers each tool window in turn, one call apiece, so that the main window's buttons can open
 * them.
 */
#include "tools/register_tools.h"

#include "tools/ConvertForm.h"
#include "tools/VaporPressureForm.h"
#include "tools/frmMollier.h"
#include "tools/frmUDV.h"

namespace tools {

void RegisterToolWindows() {
  RegisterVaporPressureWindow();
  RegisterMollierWindow();
  RegisterConvertWindow();
  RegisterUDVWindow();
}

}  // namespace tools
