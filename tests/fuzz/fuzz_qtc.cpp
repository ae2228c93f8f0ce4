// Thermo-compressor case files (.QTC): a file that reads is written and read
// again to the same case and the same bytes; a case that passes the input
// check is designed, and the design ends with a result or its failure (a
// hang is a finding of the fuzzer's time limit).
//
// The program data comes from the folder named by KESTROVA_PGMFILES (default:
// the pgmfiles folder of the source tree when built with
// KESTROVA_PGMFILES_DIR defined).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/program_data.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"

#define FUZZ_CHECK(cond)                                            \
  do {                                                              \
    if (!(cond)) {                                                  \
      std::fprintf(stderr, "fuzz_qtc: check failed: %s\n", #cond); \
      std::abort();                                                 \
    }                                                               \
  } while (0)

namespace {

bool LoadSteam() {
  const char* env = std::getenv("KESTROVA_PGMFILES");
#ifdef KESTROVA_PGMFILES_DIR
  const std::string dir = env ? env : KESTROVA_PGMFILES_DIR;
#else
  const std::string dir = env ? env : "pgmfiles";
#endif
  return design::LoadProgramData(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool steam = LoadSteam();

  namespace tc = thermocompressor;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tc::TCInputRecord rec;
  if (tc::ParseTCFile(bytes, rec)) return 0;

  const std::string image = tc::TCFileImage(rec);
  tc::TCInputRecord again;
  FUZZ_CHECK(!tc::ParseTCFile(image, again));
  FUZZ_CHECK(again == rec);
  FUZZ_CHECK(tc::TCFileImage(again) == image);

  if (!steam) return 0;
  // The Design command on the case, in the harness's one document.
  static tc::TCDocument doc;
  doc.TCInput = rec;
  platform::RecordingSink messages;
  const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, messages);
  if (outcome.Refused) return 0;
  const tc::TCDesignResult& r = outcome.Design;
  FUZZ_CHECK(r.ok || r.failure.rfind(tc::kTCDesignFailed, 0) == 0);
  FUZZ_CHECK(r.ok || r.row == tc::TCStageResRow{});
  return 0;
}
