// The printed preliminary drawings on the recording page device: the header
// and its columns, one job for up to six strip entries and a second for the
// seventh, each sheet framed in its own cell of the two-by-three grid, the
// cells of drawings that could not be prepared left empty, and the drawing
// state restored after a print and after a printer failure, which the
// printout names in its outcome.
#include <gtest/gtest.h>

#include "../common/page_checks.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "design/design_model.h"
#include "drawing/drawing_file.h"
#include "drawing/drawing_model.h"
#include "drawing/pfd_print.h"
#include "drawing/preliminary_drawings.h"
#include "drawing/render.h"
#include "drawing_fixture.h"
#include "jetui/component_strip.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "platform/page_device.h"
#include "platform/printout.h"
#include "platform/formatting.h"
#include "platform/program_paths.h"

namespace {

using namespace drawing;
namespace fs = std::filesystem;
using platform::RecordingDevice;
// The date the printouts of the tests are given.
constexpr const char* kPrintDate = "Dec 14, 2026";

std::string Cols(std::initializer_list<std::pair<int, std::string>> parts, int width = 80) {
  std::string line(static_cast<std::size_t>(width), ' ');
  for (const auto& [col, text] : parts) line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  line.resize(static_cast<std::size_t>(width));
  return line;
}

TEST(DrawingsHeader, ColumnsAndCuts) {
  DrawingsHeader h{"Oxbrin Corporation", "  Item 7 ", "Two stages", "ABC", "Dec 14, 2026"};
  const std::vector<std::string> lines = DrawingsHeaderLines(h);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], std::string(32, ' ') + "OXBRIN CORPORATION");
  EXPECT_EQ(lines[2], std::string(31, ' ') + "Preliminary Drawings");
  EXPECT_EQ(lines[3], Cols({{1, "Item:"}, {7, "Item 7"}, {61, "Date:"}, {67, "Dec 14, 2026"}}));
  EXPECT_EQ(lines[4], Cols({{1, "Description:"}, {14, "Two stages"}, {61, "Engineer:"}, {71, "ABC"}}));

  // A text stops two blanks short of the label after it, or at column 80;
  // what is longer goes on in lines inserted below its own, in its column,
  // nothing of it lost (a word longer than its room alone is broken inside);
  // a text of exactly its room stays whole; an accented letter ('@' below)
  // takes one column.
  struct Case {
    std::string item, description, engineer;
    std::vector<std::string> lines;  // from the item's line on
  };
  const Case cases[] = {
      {"PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C", "Two stages", "J. Q. Featherstonehaugh",
       {Cols({{1, "Item:"}, {7, "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT"}, {61, "Date:"},
              {67, "Dec 14, 2026"}}),
        Cols({{7, "42 REV C"}}),
        Cols({{1, "Description:"}, {14, "Two stages"}, {61, "Engineer:"}, {71, "J. Q."}}),
        Cols({{71, "Feathersto"}}), Cols({{71, "nehaugh"}})}},
      {"Item 7", "Two stages, horizontal surface condensers, automatic stages", "ABC",
       {Cols({{1, "Item:"}, {7, "Item 7"}, {61, "Date:"}, {67, "Dec 14, 2026"}}),
        Cols({{1, "Description:"}, {14, "Two stages, horizontal surface condensers,"}, {61, "Engineer:"},
              {71, "ABC"}}),
        Cols({{14, "automatic stages"}})}},
      {std::string(52, 'x'), std::string(45, 'y'), "ABCDEFGHIJ",
       {Cols({{1, "Item:"}, {7, std::string(52, 'x')}, {61, "Date:"}, {67, "Dec 14, 2026"}}),
        Cols({{1, "Description:"}, {14, std::string(45, 'y')}, {61, "Engineer:"}, {71, "ABCDEFGHIJ"}})}},
      {"Item 7", "Caf\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "Ren\xc3\xa9",
       {Cols({{1, "Item:"}, {7, "Item 7"}, {61, "Date:"}, {67, "Dec 14, 2026"}}),
        Cols({{1, "Description:"}, {14, "Caf@ @@@@@@@@@"}, {61, "Engineer:"}, {71, "Ren@"}})}},
  };
  auto accented = [](const std::string& line) {
    std::string out;
    for (char ch : line) out += ch == '@' ? std::string("\xc3\xa9") : std::string(1, ch);
    return out;
  };
  for (const Case& c : cases) {
    h.Item = c.item;
    h.Description = c.description;
    h.Engineer = c.engineer;
    const std::vector<std::string> got = DrawingsHeaderLines(h);
    std::vector<std::string> want;
    for (const std::string& line : c.lines) want.push_back(accented(line));
    EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.end()), want) << c.description;
  }
}

TEST(DrawingsGrid, SlotsTakeTheirCells) {
  const std::pair<int, int> want[8] = {{0, 0}, {1, 3}, {2, 3}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 3}};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(DrawingsGridCell(k).col, want[k].first) << k;
    EXPECT_EQ(DrawingsGridCell(k).row, want[k].second) << k;
  }
}

TEST(DrawingsGrid, TallAndWideSheetsInTheirCells) {
  const double A = 8.0 / 7.0;  // a cell of a letter page: 4 in by 3.5 in
  // A wide sheet 20 x 10 fills its cell's width: the window is 20 x 17.5,
  // centred up and down; top left, lowered a fifth of a cell.
  const PrintWindow wide = DrawingsPageWindow(20, 10, A, {1, 3});
  EXPECT_NEAR(wide.x0, 0, 1e-9);
  EXPECT_NEAR(wide.x1, 40, 1e-9);
  EXPECT_NEAR(wide.y0, -3.75 - 35 + 3.5, 1e-9);
  EXPECT_NEAR(wide.y1, 13.75 + 3.5, 1e-9);
  // A tall sheet 10 x 20 fills its cell's height: the window is 160/7 x 20,
  // centred across; bottom right, not shifted.
  const PrintWindow tall = DrawingsPageWindow(10, 20, A, {2, 1});
  const double W = A * 20;
  EXPECT_NEAR(tall.x0, 5 - W / 2 - W, 1e-9);
  EXPECT_NEAR(tall.x1, 5 + W / 2, 1e-9);
  EXPECT_NEAR(tall.y0, 0, 1e-9);
  EXPECT_NEAR(tall.y1, 60, 1e-9);
  // The middle row is lowered by a tenth of a cell height.
  const PrintWindow middle = DrawingsPageWindow(20, 10, A, {2, 2});
  EXPECT_NEAR(middle.x0, -20, 1e-9);
  EXPECT_NEAR(middle.y0, -3.75 - 17.5 + 1.75, 1e-9);
  EXPECT_NEAR(middle.y1, 13.75 + 17.5 + 1.75, 1e-9);
}

class PrintDrawings : public drawingtest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
    platform::SetProgramFolders(fs::path(KESTROVA_PGMFILES_DIR).parent_path(), {});
    doc_.Design().StageRes.Clear();
    doc_.Design().CondRes.Clear();
    for (int s = 1; s <= 4; ++s) {
      doc_.Design().StageRes(s, 8) = 20.0f + s;
      doc_.Design().StageRes(s, 9) = 6;
      doc_.Design().StageRes(s, 10) = 12;
      doc_.StageModel(s) = std::to_string(s) + "C";
    }
    doc_.JetInput = jetui::JetInputRecord();
    doc_.JetInput.txtHeadingInput(0) = "Item 7";
    doc_.JetInput.txtHeadingInput(1) = "Drawings test";
    doc_.JetInput.txtHeadingInput(2) = "ABC";
    doc_.LastComponentIndex = -1;
  }
  void TearDown() override {
    doc_.LastComponentIndex = -1;
    scoped_.reset();
    DrawingTest::TearDown();
  }
  // n strip entries, every one an ejector stage.
  void Strip(int n) {
    for (int i = 0; i < n; ++i) {
      doc_.ComponentImageState(i, 1) = jetui::kEjectorStage;
      doc_.ComponentImageState(i, 2) = static_cast<Int16>(1 + i % 4);
    }
    doc_.LastComponentIndex = static_cast<Int16>(n - 1);
  }
  // Prints the drawings as the print command does, through a print context
  // over a recording device (failing at the end of a job with fail_on_end_):
  // that device is page_ afterwards (its pages, its ended jobs and the state
  // the printout left it in), opened_ how many devices the printout asked
  // for, and out_ its outcome. Returns the number of jobs ended.
  int Print() {
    test_support::RecordedPrints prints;
    prints.fail_on_end = fail_on_end_;
    out_ = drawing::PrintDrawings(doc_, prints.Context(kPrintDate));
    opened_ = prints.opened;
    if (!prints.jobs.empty()) page_ = prints.jobs.back().device;
    return prints.jobs.empty() ? 0 : page_.documents_ended;
  }
  // Whether the page holds the sheet border of the NJET drawing in slot k:
  // its bottom edge from (0, 0) to (w, 0) in the page's twips.
  bool HasBorder(const RecordingDevice::Page& page, int slot) const {
    // The printout draws in a drawing of its own: the template's sheet is
    // read here alike.
    const auto njet = std::make_unique<Drawing>();
    const DrawingModelRec& m = njet->DrawingModel;
    platform::RecordingSink reader;
    ReadDrawingFile(njet->DrawingModel, platform::PgmFile("NJET.CAD"), 0, reader);
    const double w = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Width;
    const double h = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
    const double A = (11520.0 / 2) / (15120.0 / 3);
    const PrintWindow win = DrawingsPageWindow(w, h, A, DrawingsGridCell(slot));
    auto tx = [&](double x) { return (x - win.x0) / (win.x1 - win.x0) * 11520.0; };
    auto ty = [&](double y) { return (win.y1 - y) / (win.y1 - win.y0) * 15120.0; };
    for (const auto& s : page.strokes) {
      const bool same = std::abs(s.x1 - tx(0)) < 1 && std::abs(s.y1 - ty(0)) < 1 &&
                        std::abs(s.x2 - tx(w)) < 1 && std::abs(s.y2 - ty(0)) < 1;
      const bool reversed = std::abs(s.x2 - tx(0)) < 1 && std::abs(s.y2 - ty(0)) < 1 &&
                            std::abs(s.x1 - tx(w)) < 1 && std::abs(s.y1 - ty(0)) < 1;
      if (same || reversed) return true;
    }
    return false;
  }
  std::vector<std::string> Header() const {
    DrawingsHeader h{"Oxbrin Corporation", "Item 7", "Drawings test", "ABC", kPrintDate};
    return DrawingsHeaderLines(h);
  }
  static std::vector<std::string> FirstLines(const RecordingDevice::Page& page, std::size_t n) {
    std::vector<std::string> lines = page.Lines();
    if (lines.size() > n) lines.resize(n);
    return lines;
  }

  platform::RecordingSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  RecordingDevice page_;
  int opened_ = 0;
  bool fail_on_end_ = false;
  platform::PrintoutOutcome out_;

  jetui::JetDocument doc_;
};

TEST_F(PrintDrawings, OneEntryOnePageTopLeft) {
  Strip(1);
  EXPECT_EQ(Print(), 1);
  ASSERT_EQ(page_.pages.size(), 1u);
  EXPECT_EQ(page_.documents_ended, 1);
  EXPECT_EQ(FirstLines(page_.pages[0], 5), Header());
  EXPECT_TRUE(HasBorder(page_.pages[0], 1));
  EXPECT_FALSE(HasBorder(page_.pages[0], 2));
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, &device_);  // the printout has its own target
  EXPECT_EQ(sink_.messages.size(), 0u);
}

// The drawings' strokes of a printout against those of the same strip under
// the template's header: each drawing at its size, every row of the grid
// (slots 1-2, 3-4, 5-6, and 7) whole on one page, moved only up or down.
struct GridRows {
  // Per row: the page it stands on and how far it stands below its place.
  std::vector<int> page;
  std::vector<double> down;
  std::string fault;  // empty when every stroke is its reference moved so
};
GridRows RowsOf(const std::vector<RecordingDevice::Page>& pages,
                const std::vector<std::vector<RecordingDevice::Stroke>>& reference_rows) {
  GridRows out;
  std::size_t p = 0, k = 0;
  for (const auto& row : reference_rows) {
    // A row starts on the page its first stroke stands on.
    while (p < pages.size() && k >= pages[p].strokes.size()) {
      ++p;
      k = 0;
    }
    if (p >= pages.size()) {
      out.fault += "a row is missing\n";
      return out;
    }
    const double down = pages[p].strokes[k].y1 - row.front().y1;
    for (const auto& ref : row) {
      if (k >= pages[p].strokes.size()) {
        out.fault += "a row goes on over a page\n";
        return out;
      }
      const auto& s = pages[p].strokes[k++];
      if (std::abs(s.x1 - ref.x1) > 1e-6 || std::abs(s.x2 - ref.x2) > 1e-6 || std::abs(s.y1 - ref.y1 - down) > 1e-6 ||
          std::abs(s.y2 - ref.y2 - down) > 1e-6 || s.width != ref.width)
        out.fault += "a stroke not its reference's moved with its row\n";
    }
    out.page.push_back(static_cast<int>(p));
    out.down.push_back(down);
  }
  for (; p < pages.size(); ++p, k = 0)
    if (k < pages[p].strokes.size()) out.fault += "strokes beyond the grid\n";
  return out;
}

// A header longer than the template's goes on in lines below its own, and
// the grid stands under its last line at its size: its rows at their places
// where the header ends above them, else lower, and a row that does not fit
// goes on to the next page under the repeated header (the whole header where
// it is short, else the company line, the title and the item line: every
// page names the job), whole. A two-sheet set's seventh drawing follows the
// first six in the same job, on the next page. No page holds texts alone
// unless the header itself runs over a page, and every word typed is
// printed.
TEST_F(PrintDrawings, TheGridStandsUnderTheHeaderRowByRow) {
  // The reference: the template's header over six drawings, and the seventh
  // under it on a second page, each row at its place.
  Strip(7);
  ASSERT_EQ(Print(), 1);
  ASSERT_EQ(page_.pages.size(), 2u);
  EXPECT_EQ(FirstLines(page_.pages[1], 5), Header());
  const RecordingDevice reference = page_;
  // Row k of the first sheet holds the strokes from the top band of the page
  // down (each sheet's border first), the seventh drawing a row of its own.
  std::vector<std::vector<RecordingDevice::Stroke>> rows(3);
  const double band = 15120.0 / 3;
  for (const auto& st : reference.pages[0].strokes) {
    const double y = std::max(st.y1, st.y2);
    rows[y < 1.15 * band ? 0 : y < 2.05 * band ? 1 : 2].push_back(st);
  }
  rows.push_back(reference.pages[1].strokes);
  for (const auto& r : rows) ASSERT_FALSE(r.empty());
  EXPECT_EQ(RowsOf(reference.pages, rows).down, (std::vector<double>{0, 0, 0, 0}));
  auto top_of = [&](std::size_t row) {
    double y = 1e9;
    for (const auto& st : rows[row]) y = std::min({y, st.y1, st.y2});
    return y;
  };
  auto bottom_of = [&](std::size_t row) {
    double y = 0;
    for (const auto& st : rows[row]) y = std::max({y, st.y1, st.y2});
    return y;
  };
  const double line = test_support::NaturalHeight(12);

  const std::string plant = "PLANT 7 CRUDE VACUUM TOWER EJECTOR PACKAGE FOR UNIT 42 REV C, RE-RATED FOR 2027";
  const std::string stages = "One stage, direct-contact after-condenser, automatic stages";
  const std::string reuse = ", with the precondenser of the old unit to be re-used where it still serves";
  // Words of their own: each text's letter and the word's number.
  auto words = [](char field, std::size_t n) {
    std::string text;
    for (int w = 0; text.size() < n; ++w) text += std::string(w ? " " : "") + field + std::to_string(w);
    return text.substr(0, text.rfind(' ', n));
  };
  struct Case {
    std::string item, description, engineer;
    int entries;
    std::vector<int> pages;  // of each row
  } cases[] = {
      // An engineer's name of 21 characters, or a description of two
      // lines: the rows keep their places.
      {"Item 7", "Drawings test", "J. Q. Abernathy, P.E.", 6, {0, 0, 0}},
      {"Item 7", stages, "ABC", 7, {0, 0, 0, 1}},
      // Three lines more: the top row stands lower, the others at their
      // spacing from it, or sharing the room left evenly.
      {plant, stages + reuse, "ABC", 6, {0, 0, 0}},
      {plant, stages + reuse, "ABC", 7, {0, 0, 0, 1}},
      // A header too long for a row under it (the engineer's name of 300
      // characters goes on in 35 lines): the rows on the next page under
      // the company line, the title and the item.
      {words('i', 300), words('d', 300), words('e', 300), 6, {1, 1, 1}},
      {words('i', 300), words('d', 300), words('e', 300), 7, {1, 1, 1, 2}},
      // Headers that run over a page: the rows follow their end.
      {words('i', 500), words('d', 500), words('e', 500), 7, {1, 1, 2, 3}},
      {words('i', 20000), words('d', 500), words('e', 500), 7, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item.size() << " " << c.description.size() << " " << c.entries);
    doc_.JetInput.txtHeadingInput(0) = c.item;
    doc_.JetInput.txtHeadingInput(1) = c.description;
    doc_.JetInput.txtHeadingInput(2) = c.engineer;
    Strip(c.entries);
    page_ = RecordingDevice();
    ASSERT_EQ(Print(), 1);
    EXPECT_EQ(test_support::PastThePaper(page_), "");
    const std::vector<std::vector<RecordingDevice::Stroke>> want(rows.begin(), rows.begin() + (c.entries + 1) / 2);
    const GridRows got = RowsOf(page_.pages, want);
    ASSERT_EQ(got.fault, "");
    const int first_page = got.page.front();
    if (c.pages.front() >= 0) {
      EXPECT_EQ(got.page, c.pages);
    } else {
      EXPECT_GT(first_page, 1);  // the header's own lines fill the pages before
    }
    EXPECT_EQ(static_cast<int>(page_.pages.size()), got.page.back() + 1);
    for (std::size_t k = 0; k < got.page.size(); ++k) {
      const auto& page = page_.pages[static_cast<std::size_t>(got.page[k])];
      const double top = top_of(k) + got.down[k];
      EXPECT_LE(bottom_of(k) + got.down[k], 15120.0 + 0.5) << k;
      // Under every text of its page and the row above it, a quarter of a
      // line apart at least, and no lower than it needs: on the first page
      // at its place or right under what stands above it; first on a
      // following page, in the top cells or under the header there.
      double text_end = 0;
      for (const auto& t : page.texts) text_end = std::max(text_end, t.y + line);
      EXPECT_GE(top, text_end + line / 4 - 1e-6) << k;
      const bool first_on_page = k == 0 || got.page[k - 1] != got.page[k];
      const double above = first_on_page ? text_end : bottom_of(k - 1) + got.down[k - 1];
      if (!first_on_page) {
        EXPECT_GE(top, above + line / 4 - 1e-6) << k;
      }
      if (got.page[k] == 0 && first_on_page) {
        EXPECT_NEAR(top, std::max(top_of(k), above + line / 4), 1) << k;
      } else if (first_on_page) {
        EXPECT_NEAR(top, std::max(top_of(k == 3 ? 3 : 0), above + line / 4), 1) << k;
      } else {
        // The row's spacing from the row above as the template has it, or
        // less where the page has not room for that: then the rows of the
        // page share the room evenly (one width for every gap cut).
        const double gap = top - above;
        const double own = top_of(k) - bottom_of(k - 1);
        EXPECT_LE(gap, own + 1) << k;
        if (gap < own - 1) {
          std::size_t last = k;
          while (last + 1 < got.page.size() && got.page[last + 1] == got.page[k]) ++last;
          EXPECT_NEAR(bottom_of(last) + got.down[last], 15120.0, 1) << k;
          for (std::size_t j = 1; j < got.page.size(); ++j) {
            if (got.page[j] != got.page[k] || got.page[j - 1] != got.page[k]) continue;
            const double other = top_of(j) + got.down[j] - bottom_of(j - 1) - got.down[j - 1];
            EXPECT_TRUE(std::abs(other - gap) <= 1 || other > gap) << k << " " << j;
          }
        }
      }
      // Every page names the job.
      const auto lines = page.Lines();
      ASSERT_GE(lines.size(), 4u);
      EXPECT_EQ(lines[3].substr(0, 5), "Item:") << k;
    }
    // A page without drawings only where the header's own lines go on over
    // it.
    for (int p = 0; p < first_page; ++p) {
      const auto lines = page_.pages[static_cast<std::size_t>(p)].Lines();
      EXPECT_GT(lines.size() * line, 15120.0 * 2 / 3) << p;
    }
    // Every word of the long texts (words of their own) printed once.
    if (c.item.size() < 300) continue;
    const auto printed = test_support::Words(test_support::TextsWithoutRepeats(page_));
    for (const std::string& text : {c.item, c.description, c.engineer})
      for (const std::string& word : test_support::Words({text})) EXPECT_EQ(test_support::Count(printed, word), 1) << word;
  }
}

TEST_F(PrintDrawings, SixEntriesOnePageSevenTwoPagesOfOneJob) {
  Strip(6);
  EXPECT_EQ(Print(), 1);
  ASSERT_EQ(page_.pages.size(), 1u);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(HasBorder(page_.pages[0], k)) << k;

  page_ = RecordingDevice();
  Strip(7);
  EXPECT_EQ(Print(), 1);
  EXPECT_EQ(opened_, 1);
  ASSERT_EQ(page_.pages.size(), 2u);
  EXPECT_EQ(page_.documents_ended, 1);
  EXPECT_EQ(FirstLines(page_.pages[0], 5), Header());
  EXPECT_EQ(FirstLines(page_.pages[1], 5), Header());
  EXPECT_TRUE(HasBorder(page_.pages[1], 7));
  // The second page holds the seventh drawing alone: one sheet border.
  int borders = 0;
  for (int k = 1; k <= 6; ++k) borders += HasBorder(page_.pages[1], k) ? 1 : 0;
  EXPECT_EQ(borders, 1);  // slot 1's cell is slot 7's
}

TEST_F(PrintDrawings, ACellWithoutADrawingStaysEmpty) {
  Strip(3);
  doc_.ComponentImageState(1, 1) = 9;  // a kind without a drawing
  EXPECT_EQ(Print(), 1);
  EXPECT_TRUE(HasBorder(page_.pages[0], 1));
  EXPECT_FALSE(HasBorder(page_.pages[0], 2));
  EXPECT_TRUE(HasBorder(page_.pages[0], 3));
}

TEST_F(PrintDrawings, AFailingTemplateLeavesItsCellEmpty) {
  // A program folder whose pgmfiles/ holds the ejector template only.
  const fs::path root = fixture::ScratchPath("drawings");
  fs::remove_all(root);
  fs::create_directories(root / "pgmfiles");
  fs::copy_file(fs::path(KESTROVA_PGMFILES_DIR) / "NJET.CAD", root / "pgmfiles" / "NJET.CAD");
  platform::SetProgramFolders(root, {});
  Strip(3);
  doc_.ComponentImageState(1, 1) = jetui::kBarometricCondenser;
  doc_.ComponentImageState(1, 2) = 1;
  EXPECT_EQ(Print(), 1);
  EXPECT_TRUE(HasBorder(page_.pages[0], 1));
  EXPECT_FALSE(HasBorder(page_.pages[0], 2));
  EXPECT_TRUE(HasBorder(page_.pages[0], 3));
  // The printout shows nothing itself: the reader's message goes with its
  // outcome.
  EXPECT_TRUE(out_.printed);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(out_.failure.rfind("Drawing file read failed...ERROR: ", 0), 0u) << out_.failure;

  // Once however many cells it empties.
  doc_.ComponentImageState(2, 1) = jetui::kBarometricCondenser;
  doc_.ComponentImageState(2, 2) = 2;
  EXPECT_EQ(Print(), 1);
  EXPECT_FALSE(HasBorder(page_.pages[0], 3));
  EXPECT_TRUE(out_.printed);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(out_.failure.rfind("Drawing file read failed...ERROR: ", 0), 0u) << out_.failure;
  EXPECT_EQ(out_.failure.find("Drawing file read failed", 1), std::string::npos) << out_.failure;
  fs::remove_all(root);
}

TEST_F(PrintDrawings, NothingWithoutStripEntries) {
  EXPECT_EQ(Print(), 0);
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(page_.documents_ended, 0);
}

TEST_F(PrintDrawings, StateRestoredAfterAPrinterFailure) {
  Strip(2);
  fail_on_end_ = true;
  Print();
  EXPECT_FALSE(out_.printed);
  EXPECT_EQ(out_.failure, std::string(drawing::kDrawingsError) + "482 Printer error");
  EXPECT_EQ(target_.MonoPrint, 0);
  EXPECT_EQ(target_.DrawingDevice, &device_);  // the printout has its own target
  // The printer is back in twips with its whole page as the window.
  EXPECT_DOUBLE_EQ(page_.ScaleWidth(), 11520.0);
  EXPECT_EQ(page_.DrawWidth(), 1);
}

}  // namespace
