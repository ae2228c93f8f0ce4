#include "platform/printout.h"

namespace platform {

namespace {

// The document made whole on `device`, and where it went when that is not a
// printer.
PrintoutOutcome PrintedOn(const PageDevice& device, const PrintoutNames& names) {
  PrintoutOutcome out;
  out.printed = true;
  out.saved = device.OutputDescription();
  if (!out.saved.empty()) out.saved_message = NoPrinterMessage(names.what, names.plural, out.saved);
  return out;
}

// The failure of a document whose device is missing (null), cannot be used
// or failed at the end of a job: the heading and the device's error, then
// for a PDF the file it could not write.
PrintoutOutcome DeviceFailed(const std::string& heading, const PageDevice* device) {
  const OutputFailure failure = device ? device->Failure() : OutputFailure{};
  PrintoutOutcome out;
  out.failure = JoinLines(heading + ErrorNumberText(failure.cause), failure.SavedAsLines());
  return out;
}

}  // namespace

PrintoutOutcome RunPrintout(const PrintContext& context, const PrintoutNames& names, const DrawPages& draw) {
  const std::unique_ptr<PageDevice> device = context.open ? context.open(names.job) : nullptr;
  if (!device || !device->Ok()) return DeviceFailed(names.heading, device.get());
  try {
    draw(*device);
  } catch (const PrintoutError& e) {
    PrintoutOutcome out;
    out.failure = names.heading + ErrorNumberText(e.cause);
    return out;
  }
  if (!device->EndDoc()) return DeviceFailed(names.heading, device.get());
  return PrintedOn(*device, names);
}

std::string CopyFailureMessage(const std::string& heading, const FileErrorCode& cause,
                               const std::filesystem::path& file) {
  return heading + ErrorNumberText(cause) + "\r\nThe text copy could not be saved as\r\n" + file.string();
}

std::string NoPrinterMessage(const std::string& what, bool plural, const std::string& files, bool listed) {
  return "No printer is installed.  The " + what + (plural ? " were" : " was") + " saved as" +
         (listed ? "\r\n" : " ") + files;
}

std::string JoinLines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\r\n" + second;
}

}  // namespace platform
