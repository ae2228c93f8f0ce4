// The results window's print commands of a designed reference case, on
// recording devices: the vacuum system data sheet and the quotation request
// carry the design's own figures (checked against the case's reference
// output), the request's text copy lands beside the design file, Print All
// Output prints the four documents in their order, and without a printer
// the printouts become PDF files in usrfiles/ named in messages.
#include <QAction>
#include <QLabel>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "../common/full_disk.h"
#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "../jetwin/test_frmJET0_fixture.h"
#include "design/design_model.h"
#include "drawing/drawing_panel.h"
#include "drawing/pfd_print.h"
#include "drawing/render.h"
#include "jetui/component_strip.h"
#include "jetui/results_display.h"
#include "platform/page_device.h"
#include "platform/qt_page_device.h"
#include "reports/quotation_request.h"
#include "reports/report_print.h"
#include "shell/user_info.h"
#include "platform/formatting.h"

namespace jetwin::test {
namespace {

namespace fs = std::filesystem;

// A recording device that hands its pages to the test when the printout
// lets it go, with the name of the printout that opened it.
class KeptPage : public platform::RecordingDevice {
 public:
  struct Log {
    std::vector<std::string> order;
    std::vector<std::vector<Page>> jobs;
  };
  KeptPage(Log* log, std::string what) : log_(log) { log_->order.push_back(std::move(what)); }
  ~KeptPage() override { log_->jobs.push_back(pages); }

 private:
  Log* log_;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

class ReportPrint : public ResultsWindowTest {
 protected:
  void SetUp() override {
    ResultsWindowTest::SetUp();
    devices_ = [this] { return std::make_unique<KeptPage>(&log_, "page"); };
    // The sender, as the main window holds it for the windows it opens.
    shell::UserInfoFields sender;
    sender[0] = "Acme Process Co.";
    sender[7] = "J. Smith";
    main_->SetUserInformation(sender);
  }
  frmJET0* Design(const std::string& file) {
    frmJetInput* input = OpenInput();
    EXPECT_NE(input, nullptr);
    if (!input) return nullptr;
    LoadCase(file);
    // The case as if opened from usrfiles/.
    Doc().JetFileName = (usrfiles_ / "case1.jet").string();
    Doc().JetFileTitle = "case1.jet";
    input->mnuDesignSystem->trigger();
    Pump();
    frmJET0* w = JetResultsWindow(Doc());
    EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
    // The window's printer: the devices of the test, or (none) the system's.
    w->SetPrintDeviceFactory(devices_);
    return w;
  }
  void Run(QAction* item) {
    sink_.messages.clear();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    Pump();
  }
  // The printed lines of job j, without the blanks in front.
  std::vector<std::string> Lines(std::size_t job) const {
    std::vector<std::string> out;
    if (job >= log_.jobs.size() || log_.jobs[job].empty()) return out;
    for (const std::string& l : log_.jobs[job][0].Lines()) out.push_back(platform::Trim(l));
    return out;
  }
  KeptPage::Log log_;
  shell::DocumentWindow::DeviceFactory devices_;
};

TEST_F(ReportPrint, DataSheetCarriesTheDesignsFigures) {
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  Run(w->mnuPrintDataSheet);
  EXPECT_EQ(Messages(), "");
  ASSERT_EQ(log_.jobs.size(), 1u);
  ASSERT_EQ(log_.jobs[0].size(), 1u);  // one page
  const std::vector<std::string> L = Lines(0);
  ASSERT_EQ(L.size(), 60u);  // lines 2 to 60, and the description's second line
  // Sheet line n is L[n - 2] up to line 8, L[n - 1] below it (the
  // description goes on in one line below line 8). Figures of the reference
  // output TWO_STAGE_HS.out: stages 22B and 3C, 421 lb/h of motive steam,
  // 51.5 gpm of water, $29650 a year.
  EXPECT_EQ(L[4 - 2], "VACUUM SYSTEM SPECIFICATION SHEET");
  // The file title from column 61, after the description's first line; the
  // rest of the description in the line below, in its column.
  EXPECT_EQ(L[8 - 2].substr(57, 5), "case1") << L[8 - 2];
  EXPECT_EQ(L[8 - 2].substr(0, 43), "Description: Two stages, horizontal surface") << L[8 - 2];
  EXPECT_EQ(L[8 - 1], "condensers, automatic stages");
  EXPECT_EQ(L[10 - 1], "Two Stage Vacuum System Performance");
  EXPECT_TRUE(Has(L[13 - 1], "inlet_____50.0 mmHgA")) << L[13 - 1];
  EXPECT_TRUE(Has(L[27 - 1], "1st") && Has(L[27 - 1], "22B")) << L[27 - 1];
  EXPECT_TRUE(Has(L[34 - 1], "2nd") && Has(L[34 - 1], "3C")) << L[34 - 1];
  EXPECT_TRUE(Has(L[37 - 1], Doc().CondenserModel(1))) << L[37 - 1];
  EXPECT_TRUE(Has(L[52 - 1], "Oxbrin Designation: 22B-")) << L[52 - 1];
  EXPECT_TRUE(Has(L[53 - 1], "Steam_____421 #/hr, Water_____52  gpm")) << L[53 - 1];
  EXPECT_TRUE(Has(L[54 - 1], "$29650_")) << L[54 - 1];
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
}

TEST_F(ReportPrint, QuotationRequestAndItsTextCopy) {
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  Run(w->mnuPrintQuotationRequest);
  EXPECT_EQ(Messages(), "");
  ASSERT_EQ(log_.jobs.size(), 1u);
  ASSERT_EQ(log_.jobs[0].size(), 1u);
  const std::vector<std::string> L = Lines(0);
  // A blank line, then lines 1 to 66 and the description's second line
  // below line 15: page line n is L[n] up to line 15, L[n + 1] below it.
  ASSERT_EQ(L.size(), 68u);
  EXPECT_EQ(L[2], "VACUUM SYSTEM DESIGN PROGRAM DATA");
  EXPECT_TRUE(Has(L[7], "From:  Acme Process Co.")) << L[7];
  EXPECT_TRUE(Has(L[9], "Name: J. Smith")) << L[9];
  EXPECT_TRUE(Has(L[15], "Description: Two stages, horizontal surface")) << L[15];
  EXPECT_EQ(L[16], "condensers, automatic stages");
  EXPECT_TRUE(Has(L[18 + 1], "Suction Pressure") && Has(L[18 + 1], "50.00")) << L[18 + 1];
  EXPECT_TRUE(Has(L[64 + 1], "Oxbrin Designation: 22B-")) << L[64 + 1];
  EXPECT_TRUE(Has(L[65 + 1], "Steam_____421 #/hr, Water_____52 gpm")) << L[65 + 1];
  // The text copy beside the design file, the page's lines behind three
  // blanks, CR LF.
  const std::string copy = ReadAll(usrfiles_ / "case1.TXT");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(copy.rfind(" \r\n   ", 0), 0u);
  EXPECT_NE(copy.find("   VACUUM SYSTEM DESIGN PROGRAM DATA"), std::string::npos);
  EXPECT_NE(copy.find("Steam_____421 #/hr"), std::string::npos);
}

TEST_F(ReportPrint, PrintAllOutputPrintsTheFourDocumentsInOrder) {
  frmJET0* w = Design("FOUR_STAGE_HS10.JET");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Doc().LastComponentIndex, 6);  // seven components: the drawings take two jobs
  Run(w->mnuPrintAllOutput);
  EXPECT_EQ(Messages(), "");
  // The sheet, the request, the drawings, the diagram.
  ASSERT_EQ(log_.order.size(), 4u);
  ASSERT_EQ(log_.jobs.size(), 4u);
  EXPECT_EQ(Lines(0)[4 - 2], "VACUUM SYSTEM SPECIFICATION SHEET");
  EXPECT_EQ(Lines(1)[2], "VACUUM SYSTEM DESIGN PROGRAM DATA");
  ASSERT_EQ(log_.jobs[2].size(), 2u);  // the drawings: six, then the seventh
  EXPECT_EQ(Lines(2)[2], "Preliminary Drawings");
  EXPECT_EQ(log_.jobs[3].size(), 1u);  // the flow diagram
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_EQ(ViewerPanel(w)->Target().MonoPrint, 0);
  EXPECT_EQ(ViewerPanel(w)->Target().DrawingDevice, nullptr);
}

// Every document carries the date of the window's print seam (a fixed one
// here), the pricing documents the results window hands on included.
TEST_F(ReportPrint, EveryDocumentCarriesTheWindowsPrintDate) {
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  const std::string date = "Feb 29, 2028";
  w->SetPrintDate([date] { return date; });
  Run(w->mnuPrintAllOutput);
  EXPECT_EQ(Messages(), "");
  ASSERT_EQ(log_.jobs.size(), 4u);
  for (std::size_t j = 0; j < log_.jobs.size(); ++j) {
    bool dated = false;
    for (const platform::RecordingDevice::Page& page : log_.jobs[j]) {
      for (const auto& t : page.texts) dated = dated || Has(t.text, date);
      for (const auto& t : page.stroke_texts) dated = dated || Has(t.Text, date);
    }
    EXPECT_TRUE(dated) << "document " << j + 1;
  }
}

TEST_F(ReportPrint, AFailingPrinterIsReportedWithTheSheetsMessage) {
  devices_ = [this] {
    auto page = std::make_unique<KeptPage>(&log_, "page");
    page->fail_on_end = true;
    return page;
  };
  frmJET0* w = Design("ONE_STAGE_LRVP.JET");
  ASSERT_NE(w, nullptr);
  Run(w->mnuPrintDataSheet);
  EXPECT_EQ(Messages(), std::string(reports::kDataSheetError) + "482 Printer error\n");
  Run(w->mnuPrintQuotationRequest);
  EXPECT_EQ(Messages(), "Error printing input data!  482 Printer error\n");
  // The copy was written whole all the same.
  EXPECT_NE(ReadAll(usrfiles_ / "case1.TXT").find("Total annual utility cost"), std::string::npos);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
}

// One rule for a missing printer in every printout of the results window:
// nothing is thrown and nothing told; the outcome names the document with
// the printer's error. The request's text copy is written all the same.
TEST_F(ReportPrint, EveryPrintoutNamesAMissingPrinterInItsOutcome) {
  ASSERT_NE(Design("TWO_STAGE_HS.JET"), nullptr);
  test_support::RecordedPrints prints;
  prints.no_device = true;
  const platform::PrintContext context = prints.Context("Dec 14, 2026", usrfiles_);
  using Printout = platform::PrintoutOutcome (*)(const JetDocument&, const platform::PrintContext&);
  const struct {
    const char* heading;
    Printout print;
  } rows[] = {{reports::kDataSheetError, &reports::PrintDataSheet},
              {reports::kRequestError, &reports::PrintQuotationRequest},
              {drawing::kDrawingsError, &drawing::PrintDrawings},
              {drawing::kProcessFlowDiagramError, &drawing::PrintProcessFlowDiagram}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.heading);
    sink_.messages.clear();
    platform::PrintoutOutcome out;
    EXPECT_NO_THROW(out = r.print(Doc(), context));
    EXPECT_FALSE(out.printed);
    EXPECT_FALSE(out.untrapped);
    EXPECT_EQ(out.failure, std::string(r.heading) + "482 Printer error");
    EXPECT_TRUE(sink_.messages.empty()) << Messages();
  }
  EXPECT_EQ(prints.opened, 4);
  EXPECT_TRUE(prints.jobs.empty());
  EXPECT_NE(ReadAll(usrfiles_ / "case1.TXT").find("Total annual utility cost"), std::string::npos);
}

// A device that stands for the PDF file written where no printer is
// installed: it keeps its pages and names the file.
class SavedPage : public platform::RecordingDevice {
 public:
  explicit SavedPage(std::string file) : file_(std::move(file)) {}
  std::string OutputDescription() const override { return file_; }

 private:
  std::string file_;
};

// Print All Output without a printer, the k-th document failing: every
// document is tried, the outcome names the document that failed and the
// files the others went to (the request's text copy after its PDF), and the
// user reads one message: the failure, then the files.
TEST_F(ReportPrint, PrintAllOutputNamesTheFailedDocumentAndWhatWasSaved) {
  using Item = frmJET0::PrintItem;
  struct Row {
    int k;  // the device that fails, counted from 1 in the order they open
    Item failed;
    std::vector<Item> printed;
    std::string message;  // what the user reads of the failure
  };
  const Row rows[] = {
      {1, Item::DataSheet, {Item::QuotationRequest, Item::Drawings, Item::ProcessFlowDiagram},
       std::string(reports::kDataSheetError) + "482 Printer error"},
      {2, Item::QuotationRequest, {Item::DataSheet, Item::Drawings, Item::ProcessFlowDiagram},
       "Error printing input data!  482 Printer error"},
      // The drawings' failure is theirs: the diagram is printed after them.
      {3, Item::Drawings, {Item::DataSheet, Item::QuotationRequest, Item::ProcessFlowDiagram},
       "Error printing drawings! 482 Printer error"},
      {4, Item::ProcessFlowDiagram, {Item::DataSheet, Item::QuotationRequest, Item::Drawings},
       "Error printing process flow diagram! 482 Printer error"},
  };
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  ASSERT_LE(Doc().LastComponentIndex, 5);  // the drawings take one job: one device per document
  for (const Row& r : rows) {
    SCOPED_TRACE(r.k);
    int opened = 0;
    w->SetPrintDeviceFactory([&]() -> std::unique_ptr<platform::PageDevice> {
      ++opened;
      auto page = std::make_unique<SavedPage>("printout" + std::to_string(opened) + ".pdf");
      page->fail_on_end = opened == r.k;
      return page;
    });
    sink_.messages.clear();
    const frmJET0::PrintOutcome out = w->mnuPrintAllOutput_Click();
    EXPECT_EQ(out.failed, std::vector<Item>{r.failed});
    EXPECT_EQ(out.printed, r.printed);
    EXPECT_EQ(out.failure, "");
    std::vector<std::string> saved;
    for (const frmJET0::SavedPrintout& s : out.saved) saved.push_back(s.files);
    std::vector<std::string> expected;
    std::string listed = "No printer is installed.  The printouts were saved as";
    for (Item item : r.printed) {
      expected.push_back("printout" + std::to_string(static_cast<int>(item) + 1) + ".pdf");
      if (item == Item::QuotationRequest) expected.back() += "\r\n" + (usrfiles_ / "case1.TXT").string();
      listed += "\r\n" + expected.back();
    }
    EXPECT_EQ(saved, expected);
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text, r.message + "\r\n\r\n" + listed);
    EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
    EXPECT_TRUE(w->menuBar->isEnabled());
  }
}

// Without a printer, PDFs that cannot be written (the files write-protected,
// or the disk full): one message for the whole command, which names every
// document that failed with its error, the file it could not write (the PDF,
// and the request's text copy) on a line of its own, and the files that were
// saved, the request's text copy with its PDF. Every document is tried, the
// ones after a failed one too. Nothing is left of a file that could not be
// written.
TEST_F(ReportPrint, UnwritablePdfsAreNamedWithTheirCauseInOneMessage) {
  const fs::path dir = fixture::ScratchPath("unwritable_pdfs");
  // Each document's PDF, by its job.
  const std::map<std::string, std::string> pdfs = {{reports::kDataSheetJob, "sheet.pdf"},
                                                   {reports::kQuotationRequestJob, "request.pdf"},
                                                   {drawing::kDrawingsJob, "drawings.pdf"},
                                                   {drawing::kProcessFlowDiagramJob, "pfd.pdf"}};
  const std::string sheet_fails =
      "Error creating specification sheet! {cause}\r\nThe printout could not be saved as\r\n{dir}/sheet.pdf";
  const std::string copy_fails =
      "Error printing input data!  {cause}\r\nThe text copy could not be saved as\r\n{usr}/case1.TXT";
  const std::string request_fails =
      "Error printing input data!  {cause}\r\nThe printout could not be saved as\r\n{dir}/request.pdf";
  const std::string drawings_fail =
      "Error printing drawings! {cause}\r\nThe printout could not be saved as\r\n{dir}/drawings.pdf";
  const std::string pfd_fails =
      "Error printing process flow diagram! {cause}\r\nThe printout could not be saved as\r\n{dir}/pfd.pdf";
  const std::string all_fail = sheet_fails + "\r\n\r\n" + copy_fails + "\r\n" + request_fails + "\r\n\r\n" +
                               drawings_fail + "\r\n\r\n" + pfd_fails;
  struct Row {
    const char* name;
    QAction* frmJET0::*command;
    std::vector<std::string> write_protected;  // files there already, without write permission
    bool full_disk;
    platform::FileErrorCode cause;
    std::string message;
  };
  const Row rows[] = {
      {"every file write-protected", &frmJET0::mnuPrintAllOutput,
       {"sheet.pdf", "request.pdf", "drawings.pdf", "pfd.pdf", "case1.TXT"}, false, platform::kErrPermission,
       all_fail},
      {"a full disk", &frmJET0::mnuPrintAllOutput, {}, true, platform::kErrDiskFull, all_fail},
      {"a full disk, the sheet alone", &frmJET0::mnuPrintDataSheet, {}, true, platform::kErrDiskFull, sheet_fails},
      {"the request's PDF write-protected", &frmJET0::mnuPrintAllOutput, {"request.pdf"}, false,
       platform::kErrPermission,
       request_fails + "\r\n\r\nNo printer is installed.  The printouts were saved as\r\n"
                       "{dir}/sheet.pdf\r\n{dir}/drawings.pdf\r\n{dir}/pfd.pdf"},
      {"the drawings' PDF write-protected", &frmJET0::mnuPrintAllOutput, {"drawings.pdf"}, false,
       platform::kErrPermission,
       drawings_fail + "\r\n\r\nNo printer is installed.  The printouts were saved as\r\n"
                       "{dir}/sheet.pdf\r\n{dir}/request.pdf\r\n{usr}/case1.TXT\r\n{dir}/pfd.pdf"},
      {"the diagram's PDF write-protected", &frmJET0::mnuPrintAllOutput, {"pfd.pdf"}, false,
       platform::kErrPermission,
       pfd_fails + "\r\n\r\nNo printer is installed.  The printouts were saved as\r\n"
                   "{dir}/sheet.pdf\r\n{dir}/request.pdf\r\n{usr}/case1.TXT\r\n{dir}/drawings.pdf"},
      {"nothing in the way, the sheet alone", &frmJET0::mnuPrintDataSheet, {}, false, {},
       "No printer is installed.  The specification sheet was saved as {dir}/sheet.pdf"},
      {"nothing in the way, the request alone", &frmJET0::mnuPrintQuotationRequest, {}, false, {},
       "No printer is installed.  The quotation request was saved as {dir}/request.pdf\r\n"
       "Its text copy was saved as {usr}/case1.TXT"},
      {"the copy write-protected, the request alone", &frmJET0::mnuPrintQuotationRequest, {"case1.TXT"}, false,
       platform::kErrPermission,
       copy_fails + "\r\n\r\nNo printer is installed.  The quotation request was saved as {dir}/request.pdf"},
  };
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  ASSERT_LE(Doc().LastComponentIndex, 5);  // the drawings take one job
  w->SetPrintJobOpener([&](const std::string& job) { return platform::OpenPdfDevice(dir / pdfs.at(job)); });
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::remove(usrfiles_ / "case1.TXT");
    for (const std::string& name : r.write_protected) {
      const fs::path file = name == "case1.TXT" ? usrfiles_ / name : dir / name;
      std::ofstream(file) << "kept";
      fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    sink_.messages.clear();
    {
      std::optional<fixture::FullDisk> full;
      if (r.full_disk) full.emplace();
      (w->*r.command)->trigger();
      Pump();
    }
    std::string want = r.message;
    auto put = [&want](const std::string& mark, const std::string& text) {
      for (std::size_t at; (at = want.find(mark)) != std::string::npos;) want.replace(at, mark.size(), text);
    };
    put("{cause}", platform::ErrorNumberText(r.cause));
    put("{dir}", dir.string());
    put("{usr}", usrfiles_.string());
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text, want);
    EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
    // A file that could not be written is left as it was, or not there.
    for (const std::string& name : r.write_protected) {
      const fs::path file = name == "case1.TXT" ? usrfiles_ / name : dir / name;
      fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
      EXPECT_EQ(ReadAll(file), "kept") << name;
    }
    if (r.full_disk) {
      EXPECT_TRUE(fs::is_empty(dir));
    }
  }
  fs::remove_all(dir);
}

// Without a printer every document is a PDF file in usrfiles/. A single
// command names its file; Print All Output names all of them in one
// message at its end, with the request's text copy after its PDF, and leaves
// the window as it found it.
TEST_F(ReportPrint, WithoutAPrinterEveryDocumentIsAPdfNamedInOneMessage) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  devices_ = {};
  frmJET0* w = Design("TWO_STAGE_HS.JET");
  ASSERT_NE(w, nullptr);
  Pump();
  const QSize size = w->size();

  Run(w->mnuPrintDataSheet);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  const std::string& one = sink_.messages[0].text;
  const std::string prefix = "No printer is installed.  The specification sheet was saved as ";
  ASSERT_EQ(one.rfind(prefix, 0), 0u) << one;
  EXPECT_EQ(fs::path(one.substr(prefix.size())).parent_path(), usrfiles_) << one;

  Run(w->mnuPrintAllOutput);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  const std::string& text = sink_.messages[0].text;
  const std::string head = "No printer is installed.  The printouts were saved as\r\n";
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  std::vector<fs::path> files;
  for (std::size_t at = head.size(); at < text.size();) {
    const std::size_t end = std::min(text.find("\r\n", at), text.size());
    files.emplace_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(files.size(), 5u) << text;  // sheet, request and its copy, drawings, diagram
  EXPECT_EQ(files[2], usrfiles_ / "case1.TXT") << text;
  for (const fs::path& file : files) {
    EXPECT_EQ(file.parent_path(), usrfiles_) << text;
    EXPECT_GT(fs::file_size(file), 1000u) << text;
  }
  Pump();
  EXPECT_EQ(w->size(), size);
  EXPECT_FALSE(w->lblMessage->isVisible());
}

}  // namespace
}  // namespace jetwin::test
