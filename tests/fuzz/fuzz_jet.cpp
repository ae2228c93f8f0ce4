// Design files (.JET): a file that reads is written and read again to the
// same case and the same bytes; a case that passes the input check is
// designed, the design ends (a hang is a finding of the fuzzer's time limit)
// and, when it completes, holds only finite figures.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = (fuzz::LoadProgramData(), true);
  (void)loaded;

  jetui::JetInputRecord rec;
  if (jetui::ParseJetFile(fuzz::Text(data, size), rec)) return 0;

  const std::string image = jetui::JetFileImage(rec);
  jetui::JetInputRecord again;
  FUZZ_CHECK(!jetui::ParseJetFile(image, again));
  FUZZ_CHECK(again == rec);
  FUZZ_CHECK(jetui::JetFileImage(again) == image);

  fuzz::CheckAndDesign(rec);
  return 0;
}
