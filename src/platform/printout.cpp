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

PrintoutOutcome DocumentFailed(const std::string& heading, const PageDevice* device) {
  PrintoutOutcome out;
  out.failure = DeviceFailureMessage(heading, device);
  return out;
}

PrintoutOutcome EndDocument(PageDevice& device, const std::string& heading, const std::string& what) {
  if (!device.EndDoc()) return DocumentFailed(heading, &device);
  return PrintedOn(device, what);
}

PrintoutOutcome PrintDocumentJob(const PrintContext& context, const std::string& job, const std::string& heading,
                                 const std::string& what, const std::function<void(PageDevice&)>& draw) {
  const std::unique_ptr<PageDevice> device = context.open ? context.open(job) : nullptr;
  if (!device || !device->Ok()) return DocumentFailed(heading, device.get());
  draw(*device);
  return EndDocument(*device, heading, what);
}

std::string CopyFailureMessage(const std::string& heading, const FileErrorCode& cause,
                               const std::filesystem::path& file) {
  return heading + ErrorNumberText(cause) + "\r\nThe text copy could not be saved as\r\n" + file.string();
}

std::string PrintoutFailureMessage(const PageDevice* device, const std::string& otherwise) {
  const std::string sentence = device ? device->Failure().Sentence() : std::string();
  return sentence.empty() ? otherwise : sentence;
}

PrintoutTexts NamedPrintout(const std::string& what) { return {what, "The " + what + " could not be printed."}; }

PrintoutOutcome PrintOn(PageDevice& device, const PrintoutTexts& texts, const std::function<void(PageDevice&)>& draw) {
  if (device.Ok()) {
    draw(device);
    if (device.EndDoc()) return PrintedOn(device, texts.what);
  }
  PrintoutOutcome out;
  out.failure = PrintoutFailureMessage(&device, texts.failure);
  return out;
}

PrintoutOutcome PrintOnPage(PageDevice* page, const PrintoutTexts& texts, const std::function<void(PageDevice&)>& draw) {
  if (page) return PrintOn(*page, texts, draw);
  PrintoutOutcome out;
  out.failure = texts.failure;
  return out;
}

PrintoutOutcome PrintJob(const PrintContext& context, const std::string& job, const PrintoutTexts& texts,
                         const std::function<void(PageDevice&)>& draw) {
  std::unique_ptr<PageDevice> device = context.open ? context.open(job) : nullptr;
  return PrintOnPage(device.get(), texts, draw);
}

PageOpener JobPageOpener(const PrintContext& context, const std::string& job, std::unique_ptr<PageDevice>& device) {
  return [&context, job, &device]() -> PageDevice* {
    device = context.open ? context.open(job) : nullptr;
    return device.get();
  };
}

std::string JoinLines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\r\n" + second;
}

}  // namespace platform
