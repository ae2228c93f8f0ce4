#include "shell/print_seam.h"

#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "platform/qt_page_device.h"

namespace shell {

void PrintSeam::SetPrintDeviceFactory(DeviceFactory factory) {
  if (!factory) {
    job_opener_ = nullptr;
    return;
  }
  job_opener_ = [factory = std::move(factory)](const std::string&) { return factory(); };
}

std::unique_ptr<platform::PageDevice> PrintSeam::OpenPrintDevice(const std::string& job) const {
  return job_opener_ ? job_opener_(job) : platform::OpenPrinterDevice(UserFilesFolder(), job);
}

std::string PrintSeam::PrintDate() const { return print_date_ ? print_date_() : TodayPrintDate(); }

platform::PrintContext PrintSeam::PrintingContext() const {
  platform::PrintContext context;
  context.user_folder = UserFilesFolder();
  context.open = job_opener_;
  if (!context.open) {
    context.open = [folder = context.user_folder](const std::string& job) {
      return platform::OpenPrinterDevice(folder, job);
    };
  }
  context.date = PrintDate();
  return context;
}

void PrintSeam::HandPrintSeamOn(PrintSeam& other) const {
  if (job_opener_) other.job_opener_ = job_opener_;
  if (print_date_) other.print_date_ = print_date_;
}

std::string PrintoutFailureMessage(const platform::PageDevice* device, const std::string& otherwise) {
  const std::string sentence = device ? device->Failure().Sentence() : std::string();
  return sentence.empty() ? otherwise : sentence;
}

}  // namespace shell
