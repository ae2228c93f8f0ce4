#include "platform/printout.h"

namespace platform {

PrintoutOutcome PrintedOn(const PageDevice& device, const std::string& what) {
  PrintoutOutcome out;
  out.printed = true;
  out.saved = device.OutputDescription();
  if (!out.saved.empty()) out.saved_message = "No printer is installed.  The " + what + " was saved as " + out.saved;
  return out;
}

std::string DeviceFailureMessage(const std::string& heading, const PageDevice* device) {
  const OutputFailure failure = device ? device->Failure() : OutputFailure{};
  return JoinLines(heading + ErrorNumberText(failure.cause), failure.SavedAsLines());
}

std::string CopyFailureMessage(const std::string& heading, const FileErrorCode& cause,
                               const std::filesystem::path& file) {
  return heading + ErrorNumberText(cause) + "\r\nThe text copy could not be saved as\r\n" + file.string();
}

std::string JoinLines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\r\n" + second;
}

}  // namespace platform
