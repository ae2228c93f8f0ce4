#include "shell/print_seam.h"

#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "platform/qt_page_device.h"

namespace shell {

std::unique_ptr<platform::PageDevice> PrintSeam::OpenPrintDevice(const std::string& job) const {
  return device_factory_ ? device_factory_() : platform::OpenPrinterDevice(UserFilesFolder(), job);
}

std::string PrintSeam::PrintDate() const { return print_date_ ? print_date_() : TodayPrintDate(); }

}  // namespace shell
