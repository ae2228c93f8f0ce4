// The .QDP files: the layout as written, round trips, items read one a line
// (a comma stays in its box), and files refused whole.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "calculators/dp_file.h"
#include "platform/message_sink.h"

namespace calculators {
namespace {

namespace fs = std::filesystem;

DpCase FullCase(int method, bool standard) {
  DpCase c;
  c.method = method;
  c.standard_units = standard;
  for (int i = 1; i <= kDpBoxes; ++i) c.txtEV(i) = std::to_string(i * 3) + "." + std::to_string(i);
  c.txtEV(4) = "";         // an empty box gives an empty line
  c.txtEV(9) = " 2 ";      // blanks are kept as typed
  c.txtEV(12) = "1e3";
  c.txtEV(13) = "25\xC2\xB0";  // a character outside ASCII (°)
  return c;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

TEST(DpFile, LayoutAsWritten) {
  DpCase c;
  c.method = kMethodPowerLaw;
  c.standard_units = false;
  c.txtEV(1) = "450";
  c.txtEV(19) = "3";
  std::string expected = "1.00\r\nFalse\r\nFalse\r\n450\r\n";
  for (int i = 2; i <= 18; ++i) expected += "\r\n";
  expected += "3\r\n";
  EXPECT_EQ(DpFileText(c), expected);
  c.method = kMethodHEI;
  c.standard_units = true;
  EXPECT_EQ(DpFileText(c).substr(0, 16), "1.00\r\nTrue\r\nTrue");
}

TEST(DpFile, RoundTripOfEveryBoxBothMethodsBothUnitSystems) {
  QTemporaryDir dir;
  const fs::path path = fs::path(dir.path().toStdString()) / "case.QDP";
  for (int method : {kMethodHEI, kMethodPowerLaw}) {
    for (bool standard : {true, false}) {
      const DpCase c = FullCase(method, standard);
      std::string error;
      ASSERT_TRUE(WriteDpFile(path, c, &error)) << error;
      const auto back = ReadDpFile(path, &error);
      ASSERT_TRUE(back) << error;
      EXPECT_EQ(*back, c) << method << standard;
      // The degree sign is stored as one Windows-1252 byte.
      EXPECT_NE(Read(path).find("25\xB0\r\n"), std::string::npos);
    }
  }
}

TEST(DpFile, ItemsAreReadOneALineSoACommaStaysInItsBox) {
  std::string text = "1.00\r\ntrue\r\nFALSE\r\n1,000\r\n70\r\n";
  for (int i = 3; i <= 19; ++i) text += std::to_string(i) + "\r\n";
  const auto c = ParseDpFile(text);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->method, kMethodHEI);
  EXPECT_FALSE(c->standard_units);
  EXPECT_EQ(c->txtEV(1), "1,000");
  EXPECT_EQ(c->txtEV(2), "70");
  for (int i = 3; i <= 19; ++i) EXPECT_EQ(c->txtEV(i), std::to_string(i));
}

TEST(DpFile, BadFilesAreRefusedWhole) {
  const std::string good = DpFileText(FullCase(kMethodHEI, true));
  auto lines_of = [](int n) {
    std::string t = "1.00\r\nTrue\r\nTrue\r\n";
    for (int i = 4; i <= n; ++i) t += "1\r\n";
    return t;
  };
  struct Bad {
    const char* what;
    std::string text;
  };
  const Bad bad[] = {
      {"empty", ""},
      {"three lines", lines_of(3)},
      {"21 lines", lines_of(21)},
      {"line 2", "1.00\r\nYes\r\nTrue\r\n" + good.substr(16)},
      {"line 3", "1.00\r\nTrue\r\n1\r\n" + good.substr(16)},
      {"23 lines", lines_of(22) + "extra\r\n"},
  };
  for (const Bad& b : bad) {
    std::string error;
    EXPECT_FALSE(ParseDpFile(b.text, &error)) << b.what;
    EXPECT_FALSE(error.empty()) << b.what;
  }
  // Exactly 22 lines, also without the last line end, or with empty lines after.
  EXPECT_TRUE(ParseDpFile(lines_of(22)));
  EXPECT_TRUE(ParseDpFile(lines_of(22).substr(0, lines_of(22).size() - 2)));
  EXPECT_TRUE(ParseDpFile(lines_of(22) + "\r\n\r\n"));
  // A UTF-8 byte-order mark before the first line is skipped, as in every
  // user file.
  EXPECT_EQ(ParseDpFile("\xEF\xBB\xBF" + good), ParseDpFile(good));

  std::string error;
  EXPECT_FALSE(ReadDpFile("/nonexistent/folder/missing.QDP", &error));
  EXPECT_EQ(error, "the file cannot be read");
  QTemporaryDir dir;
  const fs::path folder = fs::path(dir.path().toStdString()) / "folder.QDP";
  fs::create_directory(folder);
  EXPECT_FALSE(ReadDpFile(folder, &error));
  EXPECT_EQ(error, "it is a folder, not a file");
}

// The bad values on every kind of line of a file. The version line is not
// read and the method and units lines are "True" or "False", so a number
// there refuses the file. A box line is read whole, as written, and
// Calculate refuses the box with its range: in a count of fittings every
// one of them (1e-400 is a fraction, however it reads), in a box of the
// fluid or the pipe as the value it reads as (1e-400 as 0, a length the
// straight pipe takes).
TEST(DpFile, BadValuesOnEveryKindOfLine) {
  const std::string too_long = "5" + std::string(40000, ' ') + "abc";
  const struct {
    std::string value;
    const char* measure_same_as;  // what a box of the fluid or the pipe reads it as
  } rows[] = {{"1e999", "inf"}, {"-1e999", "inf"}, {"1e-400", "0"}, {too_long, "5abc"}};
  DpCase good;
  const char* fluid_and_pipe[] = {"1000", "70", "0", "", "50", "6", "100"};
  for (int i = 1; i <= 7; ++i) good.txtEV(i) = fluid_and_pipe[i - 1];
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> ls;
    const std::string text = DpFileText(good);
    for (std::size_t at = 0; at < text.size(); at = text.find("\r\n", at) + 2)
      ls.push_back(text.substr(at, text.find("\r\n", at) - at));
    return ls;
  }();
  const auto with_line = [&](int n, const std::string& value) {
    std::string t;
    for (std::size_t i = 0; i < lines.size(); ++i) t += (static_cast<int>(i) + 1 == n ? value : lines[i]) + "\r\n";
    return t;
  };
  for (const auto& row : rows) {
    const std::string shown = row.value.substr(0, 12);
    // The version line is not read; a number is no "True" or "False".
    EXPECT_EQ(ParseDpFile(with_line(1, row.value)), good) << shown;
    EXPECT_FALSE(ParseDpFile(with_line(2, row.value))) << shown;
    EXPECT_FALSE(ParseDpFile(with_line(3, row.value))) << shown;
    for (const int box : {1, 2, 5, 6, 7, kBoxFirstFitting, kBoxSwingCheck, kDpBoxes}) {
      SCOPED_TRACE("box " + std::to_string(box) + ": " + shown);
      const std::optional<DpCase> c = ParseDpFile(with_line(3 + box, row.value));
      ASSERT_TRUE(c);
      EXPECT_TRUE(c->txtEV(box) == row.value) << "read whole";
      DpCase as = good;
      as.txtEV(box) = box >= kBoxFirstFitting ? "1.5" : row.measure_same_as;
      const bool refused = !DpBoxTaken(as, box);
      EXPECT_EQ(RefusedDpBox(*c), refused ? box : 0);
      if (box >= kBoxFirstFitting) {
        EXPECT_TRUE(refused);
      }
      platform::RecordingSink sink;
      const DpResult result = Calculate_DP(*c, 0, sink);
      if (!refused) {
        EXPECT_NE(result.status, DpStatus::kRefused);
        continue;
      }
      EXPECT_EQ(result.status, DpStatus::kRefused);
      EXPECT_EQ(result.refused_box, box);
      EXPECT_EQ(result.messages, std::vector<std::string>{DpBoxMessage(*c, box)});
    }
  }
}

TEST(DpFile, FailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const fs::path path = fs::path(dir.path().toStdString()) / "keep.QDP";
  const std::string old = DpFileText(FullCase(kMethodHEI, true));
  Write(path, old);
  DpCase c = FullCase(kMethodPowerLaw, false);
  c.txtEV(5) = "1\r\n2";  // would shift every later box
  std::string error;
  EXPECT_FALSE(WriteDpFile(path, c, &error));
  EXPECT_NE(error.find("box 5"), std::string::npos) << error;
  EXPECT_EQ(Read(path), old);
  // A folder that does not exist.
  EXPECT_FALSE(WriteDpFile(fs::path(dir.path().toStdString()) / "no" / "x.QDP", FullCase(0, true), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace calculators
