#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinterInfo>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../common/full_disk.h"
#include "../common/scratch_folder.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "qt_test_app.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class QtPageDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    dir_ = fixture::ScratchPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }

  static std::string Head(const fs::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
  }
  // A small page: text in the fixed font, a line, a circle, a second page.
  static void PrintSample(PageDevice& dev) {
    dev.SetFont("Courier New", 12, true);
    dev.Print("     ");
    dev.Print("Sample heading");
    dev.SetFontBold(false);
    dev.Print("x = 12.5  y = .25", false);
    dev.Print(" continued");
    dev.SetFont("Arial", 9);
    dev.Print("Caf\xC3\xA9 in another font");
    dev.Line(0, 2000, 11520, 2000);
    dev.Circle(5760, 7000, 720);
    dev.NewPage();
    dev.SetScale(0, 100, 100, 0);
    dev.Line(0, 0, 100, 100);
  }

  fs::path dir_;
};

TEST_F(QtPageDeviceTest, WritesAPdfFile) {
  const fs::path pdf = dir_ / "sample.pdf";
  auto dev = OpenPdfDevice(pdf);
  ASSERT_TRUE(dev->Ok());
  // US Letter less quarter-inch margins: the model's 8 by 10.5 inches.
  EXPECT_NEAR(dev->PageWidthTwips(), 11520, 0.5);
  EXPECT_NEAR(dev->PageHeightTwips(), 15120, 0.5);
  EXPECT_EQ(dev->OutputDescription(), pdf.string());
  PrintSample(*dev);
  ASSERT_TRUE(dev->EndDoc());
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_GT(fs::file_size(pdf), 500u);
  EXPECT_EQ(Head(pdf, 5), "%PDF-");
}

TEST_F(QtPageDeviceTest, LandscapeJobAndFurtherJobsGetTheirOwnFiles) {
  const fs::path pdf = dir_ / "report.pdf";
  auto dev = OpenPdfDevice(pdf);
  dev->SetOrientation(2);
  EXPECT_NEAR(dev->PageWidthTwips(), 15120, 0.5);
  dev->Print("landscape page");
  ASSERT_TRUE(dev->EndDoc());

  // Ending a document with nothing printed makes no file.
  dev->SetOrientation(1);
  ASSERT_TRUE(dev->EndDoc());
  dev->Print("second job");
  ASSERT_TRUE(dev->EndDoc());
  EXPECT_EQ(Head(pdf, 5), "%PDF-");
  EXPECT_EQ(Head(dir_ / "report-2.pdf", 5), "%PDF-");
  EXPECT_FALSE(fs::exists(dir_ / "report-3.pdf"));
  EXPECT_EQ(dev->OutputDescription(), pdf.string() + "\r\n" + (dir_ / "report-2.pdf").string());
}

// A PDF that cannot be written: where the device refuses it (at once, or when
// the job ends on a full disk), no part of a file is left, no message is shown
// (the printout tells), and Failure() names the file and the cause as the old
// platform's file routines numbered it. A device whose job failed at its end
// writes its next job to a file of its own.
TEST_F(QtPageDeviceTest, APdfThatCannotBeWrittenNamesItsFileAndCause) {
  struct Case {
    const char* name;
    const char* file;        // under the test's folder
    bool write_protected;    // an existing file without write permission
    bool full_disk;          // the disk fills while the job ends
    bool ok;                 // the device opens
    FileErrorCode cause;
  };
  const Case cases[] = {
      {"full disk at the end of the job", "chart.pdf", false, true, true, kErrDiskFull},
      {"write-protected file", "kept.pdf", true, false, false, kErrPermission},
      {"folder that does not exist", "no_such_folder/x.pdf", false, false, false, kErrPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / std::to_string(&c - cases);
    fs::create_directories(folder);
    const fs::path pdf = folder / c.file;
    if (c.write_protected) {
      std::ofstream(pdf) << "kept";
      fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    RecordingSink sink;
    ScopedSink scope(&sink);
    auto dev = OpenPdfDevice(pdf);
    EXPECT_EQ(dev->Ok(), c.ok);
    PrintSample(*dev);
    bool ended = true;
    {
      std::optional<fixture::FullDisk> full;
      if (c.full_disk) full.emplace(4096);
      ended = dev->EndDoc();
    }
    EXPECT_FALSE(ended);
    EXPECT_TRUE(sink.messages.empty());
    const OutputFailure f = dev->Failure();
    EXPECT_EQ(f.cause.number, c.cause.number);
    EXPECT_EQ(f.file, pdf.string());
    EXPECT_EQ(f.SavedAsLines(), "The printout could not be saved as\r\n" + pdf.string());
    EXPECT_EQ(dev->OutputDescription(), "");
    if (c.write_protected) {
      fs::permissions(pdf, fs::perms::owner_write, fs::perm_options::add);
      std::ifstream in(pdf);
      std::string kept;
      in >> kept;
      EXPECT_EQ(kept, "kept");
      fs::remove(pdf);
    }
    EXPECT_TRUE(fs::is_empty(folder));
    if (!c.ok) continue;
    dev->Print("next job");
    EXPECT_TRUE(dev->EndDoc());
    EXPECT_EQ(dev->Failure().file, "");
    const fs::path next = folder / (pdf.stem().string() + "-2.pdf");
    EXPECT_EQ(dev->OutputDescription(), next.string());
    EXPECT_EQ(Head(next, 5), "%PDF-");
  }
}

// A printer's failure is a printer error without a file.
TEST(OutputFailures, APrinterHasNoFile) {
  const OutputFailure printer;
  EXPECT_EQ(printer.cause.number, 482);
  EXPECT_EQ(ErrorNumberText(printer.cause), "482 Printer error");
  EXPECT_EQ(printer.SavedAsLines(), "");
  EXPECT_EQ(ErrorNumberText({-1, "Odd"}), "-1 Odd");
}

TEST_F(QtPageDeviceTest, OpenPdfDeviceLeavesNoFileUntilSomethingIsPrinted) {
  const fs::path pdf = dir_ / "later.pdf";
  auto dev = OpenPdfDevice(pdf);
  ASSERT_TRUE(dev->Ok());
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(QtPageDeviceTest, PrinterWithoutAnyPrinterFallsBackToAPdf) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
  const fs::path folder = dir_ / "usrfiles";
  auto dev = OpenPrinterDevice(folder, "Vapor Pressure / Table");
  ASSERT_TRUE(dev->Ok());
  const fs::path out = dev->OutputDescription();
  EXPECT_EQ(out.parent_path(), folder);
  EXPECT_EQ(out.extension(), ".pdf");
  EXPECT_EQ(out.filename().string().rfind("Vapor_Pressure_Table-", 0), 0u) << out;
  PrintSample(*dev);
  ASSERT_TRUE(dev->EndDoc());
  EXPECT_EQ(Head(out, 5), "%PDF-");

  // A second device in the same second gets a name of its own.
  auto dev2 = OpenPrinterDevice(folder, "Vapor Pressure / Table");
  EXPECT_NE(dev2->OutputDescription(), out.string());
}

TEST_F(QtPageDeviceTest, FixedPitchRequestsGetAnInstalledFixedFont) {
  const std::string family = PrinterFontFamily("Courier New");
  EXPECT_TRUE(family == "Courier New" || family == "Liberation Mono") << family;
  EXPECT_TRUE(QFontDatabase::families().contains(QString::fromStdString(family)));
  EXPECT_TRUE(QFontDatabase::isFixedPitch(QString::fromStdString(family)));
  EXPECT_EQ(PrinterFontFamily("courier"), family);
  EXPECT_EQ(PrinterFontFamily("Arial"), "Arial");
}

// Each family reaches the PDF or the printer as the kind of font it is (the
// charts' "Arial" proportional, as on the screen; "Courier New" fixed pitch)
// and each text as wide as the page model measures it, so that a centred or
// right-aligned text stands where the page put it.
TEST_F(QtPageDeviceTest, EachFamilyPrintsAsWideAsThePageModelHasIt) {
  QPdfWriter pdf(QString::fromStdString((dir_ / "metrics.pdf").string()));
  pdf.setResolution(1200);
  const struct {
    FontSpec font;
    bool fixed;
  } fonts[] = {{{"Courier New", 12, false}, true},
               {{"Courier New", 12, true}, true},
               {{kSansFontFamily, 9, false}, false},
               {{kSansFontFamily, 12, true}, false},
               {{"liberation sans", 10, false}, false}};
  const char* const texts[] = {"Vapor Pressure (mmHgA)", " ID# 1: WATER (H2O) (MW: 18.01528)",
                               "T-min= 32\u00B0F    T-max= 705.2\u00B0F", "-459.675", "110 iiii WWWW"};
  for (const auto& f : fonts) {
    const QFont font = PrinterFont(f.font);
    SCOPED_TRACE(f.font.name + " " + std::to_string(f.font.size) + (f.font.bold ? " bold" : ""));
    EXPECT_EQ(QFontInfo(font).fixedPitch(), f.fixed) << QFontInfo(font).family().toStdString();
    const QFontMetricsF metrics(font, &pdf);
    for (const char* text : texts) {
      const double printed = metrics.horizontalAdvance(QString::fromUtf8(text)) * 1440 / pdf.resolution();
      const double model = TextWidthTwips(text, f.font);
      EXPECT_NEAR(printed, model, 0.005 * model) << text;
    }
  }
}

}  // namespace
}  // namespace platform
