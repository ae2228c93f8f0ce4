// The calculator window's files and printout, headless: layout, round trips,
// refused files, the history after Open, and the printed lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/recorded_prints.h"
#include "../common/scratch_folder.h"
#include "calculators/gofigure_file.h"
#include "calculators/gofigure_print.h"
#include "platform/files.h"
#include "platform/page_device.h"
#include "platform/printout.h"

namespace calculators {
namespace {

namespace fs = std::filesystem;

GoFigureRecord Sample() {
  GoFigureRecord r;
  r.Radians = true;
  r.Rows[0] = {"x", "2*pi"};
  r.Rows[1] = {"y", "1,5"};
  r.Rows[4] = {"\"q\"", "3"};
  r.Expression = "max(\"a\", 2)";
  r.History = {"x^2+1", "1,2", "\"quoted\", text"};
  r.Log = "\nx^2+1 = \n3 ^ 2 + 1 = 10\n\n2+3 = 5\n";
  return r;
}

TEST(GoFigureFile, LayoutLineByLine) {
  const std::string bytes = GoFigureFileBytes(Sample());
  EXPECT_EQ(bytes,
            "1.00\r\n 1 \r\nx\r\n2*pi\r\ny\r\n1,5\r\n\r\n\r\n\r\n\r\n\"q\"\r\n3\r\n"
            "max(\"a\", 2)\r\n 3 \r\nx^2+1\r\n1,2\r\n\"quoted\", text\r\n"
            "\r\nx^2+1 = \r\n3 ^ 2 + 1 = 10\r\n\r\n2+3 = 5\r\n\r\n");
}

TEST(GoFigureFile, RoundTripsKeepEveryField) {
  std::vector<GoFigureRecord> records = {Sample(), GoFigureRecord{}};
  GoFigureRecord no_final_break = Sample();
  no_final_break.Log = "\n2 = 2";
  records.push_back(no_final_break);
  GoFigureRecord accents = Sample();
  accents.Rows[2] = {"T\xC3\xA9", "25 \xE2\x82\xAC"};  // é and € are in the Windows code page
  accents.Log = "\n\n\n";
  records.push_back(accents);
  for (const GoFigureRecord& original : records) {
    GoFigureRecord rec = original;
    // Three save and open cycles change nothing.
    for (int cycle = 0; cycle < 3; ++cycle) {
      GoFigureRecord read;
      std::string error;
      ASSERT_TRUE(ParseGoFigureFile(GoFigureFileBytes(rec), read, &error)) << error;
      rec = read;
    }
    EXPECT_EQ(rec, original);
  }
}

TEST(GoFigureFile, LineBreaksInSingleLineFieldsBecomeBlanks) {
  GoFigureRecord r;
  r.Rows[0] = {"a\r\nb", "1\n2"};
  r.Expression = "1+\r2";
  r.History = {"3\n4"};
  r.Log = "log";
  GoFigureRecord read;
  ASSERT_TRUE(ParseGoFigureFile(GoFigureFileBytes(r), read));
  EXPECT_EQ(read.Rows[0].Name, "a  b");
  EXPECT_EQ(read.Rows[0].Value, "1 2");
  EXPECT_EQ(read.Expression, "1+ 2");
  EXPECT_EQ(read.History, std::vector<std::string>{"3 4"});
  EXPECT_EQ(read.Log, "log");
}

TEST(GoFigureFile, OlderHandWrittenFileReadsItsLog) {
  // As the older program wrote it: LF-free CR LF lines, number lines with
  // blanks, the log with its final line break followed by one more.
  const std::string older =
      "1.00\r\n 0 \r\nx\r\n3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nx^2+1\r\n 1 \r\nx^2+1\r\n"
      "\r\nx^2+1 = \r\n3 ^ 2 + 1 = 10\r\n\r\n";
  GoFigureRecord read;
  ASSERT_TRUE(ParseGoFigureFile(older, read));
  EXPECT_FALSE(read.Radians);
  EXPECT_EQ(read.Rows[0].Value, "3");
  EXPECT_EQ(read.History, std::vector<std::string>{"x^2+1"});
  EXPECT_EQ(read.Log, "\nx^2+1 = \n3 ^ 2 + 1 = 10\n");
}

TEST(GoFigureFile, BrokenFilesAreRefusedWhole) {
  const std::string good = GoFigureFileBytes(Sample());
  const std::vector<std::string> lines = platform::SplitLines(good);
  auto join = [](const std::vector<std::string>& ls, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n && i < ls.size(); ++i) s += ls[i] + "\r\n";
    return s;
  };
  std::vector<std::string> bad_count = lines;
  bad_count[13] = "three";
  std::vector<std::string> bad_angle = lines;
  bad_angle[1] = "";
  std::vector<std::string> bad_version = lines;
  bad_version[0] = "1,00";
  struct Case {
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {"", "line 1 (the version) is missing: the file ends too early"},
      {join(lines, 1), "line 2 (the angle mode) is missing: the file ends too early"},
      {join(lines, 7), "line 8 (a variable row) is missing: the file ends too early"},
      {join(lines, 13), "line 14 (the history count) is missing: the file ends too early"},
      {join(lines, 16), "line 14 announces 3 history items, but the file ends after 2"},
      {join(bad_count, 99), "line 14 (the history count) is not a number"},
      {join(bad_angle, 99), "line 2 (the angle mode) is not a number"},
      {join(bad_version, 99), "line 1 (the version) is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    GoFigureRecord rec = Sample();
    rec.Expression = "kept";
    const GoFigureRecord before = rec;
    std::string error;
    EXPECT_FALSE(ParseGoFigureFile(c.bytes, rec, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(rec, before);
  }
  // A count of 0 or less reads no items; the rest is the log.
  std::vector<std::string> negative = lines;
  negative[13] = " -2 ";
  GoFigureRecord rec;
  ASSERT_TRUE(ParseGoFigureFile(join(negative, 99), rec));
  EXPECT_TRUE(rec.History.empty());
  EXPECT_EQ(rec.Log.substr(0, 5), "x^2+1");
}

TEST(GoFigureFile, FilesOnDiskAndTheirMessages) {
  const fs::path dir = fixture::ScratchPath("gofigure");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "CALC.GFR";
  std::string error;
  ASSERT_TRUE(WriteGoFigureFile(file, Sample(), &error)) << error;
  GoFigureRecord read;
  ASSERT_TRUE(ReadGoFigureFile(file, read, &error)) << error;
  EXPECT_EQ(read, Sample());

  // A UTF-8 byte-order mark before the first line is skipped, as in every
  // user file.
  {
    std::ofstream out(dir / "BOM.GFR", std::ios::binary);
    out << "\xEF\xBB\xBF" << GoFigureFileBytes(Sample());
  }
  read = GoFigureRecord{};
  ASSERT_TRUE(ReadGoFigureFile(dir / "BOM.GFR", read, &error)) << error;
  EXPECT_EQ(read, Sample());

  EXPECT_FALSE(ReadGoFigureFile(dir / "MISSING.GFR", read, &error));
  EXPECT_EQ(error, "The file " + (dir / "MISSING.GFR").string() + " cannot be read: the file cannot be opened.");
  fs::create_directory(dir / "FOLDER.GFR");
  EXPECT_FALSE(ReadGoFigureFile(dir / "FOLDER.GFR", read, &error));
  EXPECT_EQ(error, "The file " + (dir / "FOLDER.GFR").string() + " cannot be read: it is a folder, not a file.");
  // A write into a folder that does not exist fails, names the file, and
  // leaves nothing behind.
  EXPECT_FALSE(WriteGoFigureFile(dir / "none" / "X.GFR", Sample(), &error));
  EXPECT_EQ(error.rfind("The file " + (dir / "none" / "X.GFR").string() + " could not be saved: ", 0), 0u);
  fs::remove_all(dir);
}

TEST(GoFigureFile, HistoryAfterOpen) {
  auto items = [](const char* prefix, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
    return v;
  };
  const auto three_over_ten = MergeHistory(items("f", 3), items("w", 10));
  ASSERT_EQ(three_over_ten.size(), 13u);
  EXPECT_EQ(three_over_ten[0], "f0");
  EXPECT_EQ(three_over_ten[2], "f2");
  EXPECT_EQ(three_over_ten[3], "w0");
  const auto twenty_over_twenty = MergeHistory(items("f", 20), items("w", 20));
  EXPECT_EQ(twenty_over_twenty, items("f", 20));
}

// ---------------------------------------------------------------------------
// The printout

class GoFigurePrint : public ::testing::Test {
 protected:
  // The context of a page printed on `print` on Dec 14, 2026, with an
  // address block of the test's own.
  static platform::PrintContext Context(test_support::RecordedPrints& print) {
    platform::PrintContext context = print.Context("Dec 14, 2026");
    context.installation.CompanyAddressBlock = {"Address one", "Address two", "Address three"};
    return context;
  }

  static std::vector<std::string> Header(const std::string& file_line) {
    return {"     ",
            "     ",
            std::string(31, ' ') + platform::InstallationTexts{}.CompanyHeading,
            std::string(24, ' ') + "\"Ro Vazoru\" Expression Evaluator",
            "     ",
            file_line};
  }
  static std::string FileLine(const std::string& title) {
    std::string s = "     " + (title.empty() ? "" : "File: " + title);
    s += std::string(80, ' ');
    s.replace(56, 18, "Date: Dec 14, 2026");
    return s;
  }
};

TEST_F(GoFigurePrint, VariablesEquationsAndResults) {
  GoFigureRecord r;
  r.Rows[0] = {"x", "2*pi"};
  r.Rows[1] = {"a_long_variable_name", "3"};
  r.Expression = "x^2";
  r.History = {"x^2", "1+1"};
  r.Log = "\n2+3 = 5\n\nx^2 = \n39.47842 = 39.47842";  // the last line has no line break
  test_support::RecordedPrints print;
  ASSERT_TRUE(PrintGoFigure(r, "CALC.GFR", Context(print)).printed);
  EXPECT_EQ(print.Names(), std::vector<std::string>{kGoFigurePrintoutName});
  std::vector<std::string> expected = Header(FileLine("CALC.GFR"));
  const std::vector<std::string> body = {
      " ", " ", "     Variables:",
      "       Variable       Value",
      "       x              2*pi",
      "       a_long_variable_name 3",
      std::string(22, ' '), std::string(22, ' '), std::string(22, ' '),
      " ", " ", "     Equations:",
      "     x^2", "     x^2", "     1+1",
      " ", " ", "     Results:",
      "     ", "     2+3 = 5", "     ", "     x^2 = ", "     39.47842 = 39.47842",
      "Address one", "Address two", "Address three"};
  expected.insert(expected.end(), body.begin(), body.end());
  const auto pages = print.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Lines(), expected);
  EXPECT_EQ(print.DocumentsEnded(), 1);
  // The three headings are bold, nothing else of the body.
  for (const auto& t : pages[0].texts) {
    const bool heading = t.text == "     Variables:" || t.text == "     Equations:" || t.text == "     Results:";
    if (t.font.size == 12 && t.text.find("Ro Vazoru") == std::string::npos &&
        t.text.find(platform::InstallationTexts{}.CompanyHeading) == std::string::npos) {
      EXPECT_EQ(t.font.bold, heading) << t.text;
    }
  }
}

TEST_F(GoFigurePrint, WithoutAFileTheHeaderHasNoFileName) {
  test_support::RecordedPrints print;
  ASSERT_TRUE(PrintGoFigure(GoFigureRecord{}, "", Context(print)).printed);
  const auto lines = print.Pages()[0].Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[5], FileLine(""));
}

// On letter and on A4 paper: every page has the header at its top and the
// address block one inch above its bottom, with no line reaching below the
// block's top; a line wider than the page goes on in the lines below it;
// a title stands on a page with its first lines.
TEST_F(GoFigurePrint, LongLogBreaksPagesAndWideLinesWrap) {
  GoFigureRecord r;
  for (int i = 0; i < 150; ++i) r.Log += "\n" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  r.History.assign(20, std::string(200, 'h'));  // each wider than the page
  for (const auto& c : test_support::kLetterAndA4) {
    SCOPED_TRACE(c.what);
    test_support::RecordedPrints print;
    print.paper = c.paper;
    ASSERT_TRUE(PrintGoFigure(r, "LONG.GFR", Context(print)).printed);
    const auto pages = print.Pages();
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(print.DocumentsEnded(), 1);
    const double foot_top = c.paper.height - 1440;
    std::vector<std::string> all;
    for (const auto& page : pages) {
      const auto lines = page.Lines();
      // Every page starts with the header and ends with the address block.
      const auto header = Header(FileLine("LONG.GFR"));
      ASSERT_GE(lines.size(), header.size() + 3);
      EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), header);
      EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
                (std::vector<std::string>{"Address one", "Address two", "Address three"}));
      EXPECT_EQ(page.texts[page.texts.size() - 3].y, foot_top);
      for (const auto& t : page.texts) {
        const std::size_t shown = t.text.find_last_not_of(' ') + 1;  // trailing blanks print nothing
        EXPECT_LE(t.x + static_cast<double>(shown) * 144.0, c.paper.width + 0.5) << t.text;
        if (t.font.size == 12) {
          EXPECT_LE(t.y + 272, foot_top + 1e-6) << t.text;
        }
      }
      const std::vector<std::string> body(lines.begin() + 6, lines.end() - 3);
      for (const char* title : {"     Variables:", "     Equations:", "     Results:"}) {
        const auto at = std::find(body.begin(), body.end(), title);
        if (at != body.end()) {
          EXPECT_GE(body.end() - at, 3) << title;
        }
      }
      all.insert(all.end(), body.begin(), body.end());
    }
    // Nothing is lost: 200 characters after the margin take three printed lines.
    int h_chars = 0;
    for (const auto& l : all)
      if (l.rfind("     h", 0) == 0) h_chars += static_cast<int>(l.size()) - 5;
    EXPECT_EQ(h_chars, 20 * 200);
    for (int i = 0; i < 150; ++i)
      EXPECT_EQ(std::count(all.begin(), all.end(), "     " + std::to_string(i) + " = " + std::to_string(i)), 1) << i;
  }
}

}  // namespace
}  // namespace calculators
