/*
 * Start-up hook running the handed-in pump catalogue reader, if any.
 */
#include "properties/program_constants.h"

namespace properties {

bool SetProgramConstants(const std::function<bool()>& ReadVPX) { return !ReadVPX || ReadVPX(); }

}  // namespace properties
