#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPrinterInfo>

#include <filesystem>
#include <fstream>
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

// A document that runs out of disk leaves no part of its file and says so;
// the device's next document still gets its own file.
TEST_F(QtPageDeviceTest, FullDiskLeavesNoPartialPdfAndSaysSo) {
  const fs::path pdf = dir_ / "chart.pdf";
  RecordingSink sink;
  ScopedSink scope(&sink);
  auto dev = OpenPdfDevice(pdf);
  ASSERT_TRUE(dev->Ok());
  PrintSample(*dev);
  bool ended = true;
  {
    fixture::FullDisk full(4096);
    ended = dev->EndDoc();
  }
  EXPECT_FALSE(ended);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text.rfind("The printout could not be saved as " + pdf.string() + ": 61 Disk full. ", 0),
            0u)
      << sink.messages[0].text;
  EXPECT_EQ(dev->OutputDescription(), "");
  EXPECT_TRUE(fs::is_empty(dir_));

  dev->Print("next job");
  EXPECT_TRUE(dev->EndDoc());
  EXPECT_EQ(dev->OutputDescription(), (dir_ / "chart-2.pdf").string());
  EXPECT_EQ(Head(dir_ / "chart-2.pdf", 5), "%PDF-");
}

TEST_F(QtPageDeviceTest, UnwritablePathIsNotOk) {
  auto dev = OpenPdfDevice(dir_ / "no_such_folder" / "x.pdf");
  EXPECT_FALSE(dev->Ok());
  dev->Print("lost");
  EXPECT_FALSE(dev->EndDoc());
  EXPECT_FALSE(fs::exists(dir_ / "no_such_folder"));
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

}  // namespace
}  // namespace platform
