// The one way a printout prints: the device asked for by the job's name, the
// pages drawn, the job ended, and what became of it named in one style.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../common/recorded_prints.h"
#include "platform/file_errors.h"
#include "platform/printout.h"

namespace platform {
namespace {

constexpr const char* kHeading = "Error printing test sheet! ";

TEST(RunPrintout, OpensDrawsEndsAndNamesWhatBecameOfTheJob) {
  struct Case {
    const char* name = "";
    bool no_device = false, unusable = false, fail_on_end = false;
    std::string pdf = {};  // the devices stand for this PDF
    FileErrorCode pdf_cause = kErrDiskFull;
    bool raises = false;  // the drawing raises a PrintoutError
    // Expected:
    bool printed = false;
    std::vector<int> drawn = {};  // the jobs drawn
    int ended = 0;                // the jobs ended
    std::string failure = {};
    std::string saved_message = {};
  };
  const std::string pdf = "/u/usrfiles/test sheet.pdf";
  const Case cases[] = {
      {.name = "no device", .no_device = true, .printed = false, .drawn = {}, .ended = 0,
       .failure = "Error printing test sheet! 482 Printer error"},
      {.name = "a device that cannot be used", .unusable = true, .printed = false, .drawn = {}, .ended = 0,
       .failure = "Error printing test sheet! 482 Printer error"},
      {.name = "a device failing at the end of its job", .fail_on_end = true, .printed = false, .drawn = {1},
       .ended = 1, .failure = "Error printing test sheet! 482 Printer error"},
      {.name = "a PDF that cannot be written", .fail_on_end = true, .pdf = pdf, .printed = false, .drawn = {1},
       .ended = 1,
       .failure = "Error printing test sheet! 61 Disk full\r\nThe printout could not be saved as\r\n" + pdf},
      {.name = "a PDF that cannot be opened", .unusable = true, .pdf = pdf, .pdf_cause = kErrPermission,
       .printed = false, .drawn = {}, .ended = 0,
       .failure = "Error printing test sheet! 70 Permission denied\r\nThe printout could not be saved as\r\n" + pdf},
      {.name = "pages that cannot be laid out", .raises = true, .printed = false, .drawn = {1}, .ended = 0,
       .failure = "Error printing test sheet! 11 Division by zero"},
      {.name = "a printed job", .printed = true, .drawn = {1}, .ended = 1},
      {.name = "a job saved as a PDF", .pdf = pdf, .printed = true, .drawn = {1}, .ended = 1,
       .saved_message = "No printer is installed.  The test sheet was saved as " + pdf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::RecordedPrints prints;
    prints.no_device = c.no_device;
    prints.unusable = c.unusable;
    prints.fail_on_end = c.fail_on_end;
    prints.pdf = c.pdf;
    prints.pdf_cause = c.pdf_cause;
    const PrintoutNames names{"Kestrova Test Sheet", kHeading, "test sheet"};
    std::vector<int> drawn;
    const PrintoutOutcome out = RunPrintout(prints.Context(), names, [&](PageDevice& device) {
      drawn.push_back(1);
      device.Print("job 1");
      if (c.raises) throw PrintoutError(kErrDivisionByZero);
    });
    EXPECT_EQ(out.printed, c.printed);
    EXPECT_EQ(out.failure, c.failure);
    EXPECT_EQ(out.Failed(), !c.failure.empty());
    EXPECT_EQ(out.saved, c.printed ? c.pdf : std::string());
    EXPECT_EQ(out.saved_message, c.saved_message);
    EXPECT_FALSE(out.untrapped);
    EXPECT_EQ(drawn, c.drawn);
    // One device for the printout, asked for by the job's name.
    EXPECT_EQ(prints.opened, 1);
    EXPECT_EQ(prints.Names(), c.no_device ? std::vector<std::string>{} : std::vector<std::string>{names.job});
    EXPECT_EQ(prints.DocumentsEnded(), c.ended);
  }
}

// The drawings' message speaks of them as several; an error the printout
// does not raise as its own passes to the print command, which tells it as
// the command's.
TEST(RunPrintout, NamesDocumentsInThePluralAndLetsOtherErrorsPass) {
  test_support::RecordedPrints prints;
  prints.pdf = "/u/usrfiles/drawings.pdf";
  const PrintoutOutcome out =
      RunPrintout(prints.Context(), {"Kestrova Drawings", kHeading, "drawings", true}, [](PageDevice&) {});
  EXPECT_EQ(out.saved_message, "No printer is installed.  The drawings were saved as /u/usrfiles/drawings.pdf");
  EXPECT_THROW(RunPrintout(prints.Context(), {"Kestrova Test Sheet", kHeading, "test sheet"},
                           [](PageDevice&) { throw std::runtime_error("unexpected"); }),
               std::runtime_error);
}

}  // namespace
}  // namespace platform
