#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/formatting.h"

namespace platform {
namespace {

struct FormatCase {
  double value;
  double spec;
  std::string text;
};

TEST(FormatFixed, WidthAndDecimalsFromTheSpec) {
  const std::vector<FormatCase> cases = {
      {3.14159, 8.2, "    3.14"},
      {0.5, 6.2, "  0.50"},
      {-0.5, 6.2, "  -.50"},   // a negative text keeps no 0 before the point
      {2.5, 4, "   3"},        // halves away from zero
      {-2.5, 4, "  -3"},
      {42, 5, "   42"},
      {1234.567, 6.1, "1234.6"},
      {123456.7, 6.1, "123456.7"},  // never cut
      {3.14159, 0.2, "3.14"},       // width below 1: the bare number
      {0.5, 0, "1"},
      {0, 6.2, "  0.00"},
      {0.004, 6.2, "  0.00"},
      {-0.004, 6.2, "  0.00"},  // rounds to zero: no sign
      {-0.05, 0.2, "-.05"},
      {12.34, 10.12, "      12.3"},  // only the first decimal digit counts
      {1.0, 12.4, "      1.0000"},
      {1.0, 12.6, "    1.000000"},
      {1.0, 20.9f, "         1.000000000"},  // spec held as a 32-bit float
      {2.675, 0.2, "2.68"},      // the half judged on 15 significant digits
      {99.995, 7.2, " 100.00"},  // carry into a new digit
      {999.5, 3, "1000"},
      {1e20, 0.1, "100000000000000000000.0"},
      {-1234.5, 0.1, "-1234.5"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(platform::FormatFixed(c.value, c.spec), c.text) << c.value << " spec " << c.spec;
}

// A value above 0 that the format's decimals would show as 0 takes the decimals of its
// first digit; anything else is FormatFixed's.
TEST(FormatFixed, NonZeroShowsTheFirstDigitOfASmallValue) {
  const std::vector<FormatCase> cases = {
      {0.0213, 6.1, "  0.02"},
      {0.094, 6.1, "   0.1"},  // one decimal shows it
      {0.094, 8, "     0.1"},
      {0.3, 6, "   0.3"},
      {0.5, 6, "     1"},  // a whole number shows it
      {0.0000004, 0.1, "0.0000004"},
      {1e-12, 6.1, "0.000000000"},  // at most nine decimals
      {0, 6.1, "   0.0"},    // none is none
      {-0.01, 6.1, "   0.0"},
      {1087655, 6.0, "1087655"},
      {44834.1, 6.1, "44834.1"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(platform::FormatFixedNonZero(c.value, c.spec), c.text) << c.value << " spec " << c.spec;
}

TEST(FormatAuto, DecimalsFollowTheMagnitude) {
  const std::vector<FormatCase> cases = {
      {1234.5, 8, "    1235"},
      {999.94, 8, "   999.9"},
      {12.3456, 8, "   12.35"},
      {5.55555, 8, "   5.556"},
      {0.5, 8, "  0.5000"},
      {0.05, 8, " 0.05000"},
      {0.005, 9, " 0.005000"},
      {0, 8, "     0.0"},
      {-2.5, 8, "-2.500000"},  // a negative value takes six decimals
      {0.005, 6, "0.00500"},   // decimals limited by the width
      {5, 3, "5.00"},
      {0.05, 2, "0.1"},
      {7.6, 1, "8"},
      {7.6, 8.9, "   7.600"},  // the whole part of the width counts
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(platform::FormatAuto(c.value, c.spec), c.text) << c.value << " width " << c.spec;
}

TEST(PlaceText, OverlaysWithoutChangingTheLength) {
  const std::string dots(20, '.');
  struct Case {
    int align;
    std::string text;
    int column;
    std::string line;
  };
  const std::vector<Case> cases = {
      {1, "123", 10, ".......123.........."},     // ends at column 10
      {1, "  123 ", 10, ".......123.........."},  // trimmed first
      {0, "abcd", 10, ".......abcd........."},    // centred: 10 - 2
      {0, "abc", 10, "........abc........."},     // 10 - 1
      {-1, "xyz", 1, "xyz................."},
      {-1, "abcdef", 18, ".................abc"},  // cut at the end
      {-1, "   ", 5, dots},                        // blank text: nothing
      {-1, "", 5, dots},
      {1, "abcd", 2, dots},  // start before column 1: nothing
      {2, "abc", 5, dots},   // unknown alignment: nothing
      {-1, "x", 21, dots},   // start past the end: nothing
      {-1, "x", 20, "...................x"},
  };
  for (const Case& c : cases) {
    std::string line = dots;
    platform::PlaceText(c.align, line, c.text, c.column);
    EXPECT_EQ(line, c.line) << c.align << " '" << c.text << "' " << c.column;
  }

  // Columns count characters: a two-byte letter before a placement does not
  // move it, and the line keeps its length in characters.
  std::string accented = "\xc3\xa9" + dots.substr(1);
  platform::PlaceText(1, accented, "ab\xc3\xa9", 10);
  EXPECT_EQ(accented, "\xc3\xa9......ab\xc3\xa9" + std::string(10, '.'));
  platform::PlaceText(0, accented, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 15);
  EXPECT_EQ(accented, "\xc3\xa9......ab\xc3\xa9..\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9....");
  platform::PlaceText(-1, accented, "xyz", 19);
  EXPECT_EQ(accented, "\xc3\xa9......ab\xc3\xa9..\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9..xy");

  std::string line80(80, ' ');
  platform::PlaceText(-1, line80, "  x  ", 80);
  EXPECT_EQ(line80.size(), 80u);
  EXPECT_EQ(line80[79], 'x');
}

// A text as it stands: its blanks overwrite what they stand on, so a
// setting's line that starts with blanks keeps them.
TEST(PutText, OverlaysTheTextWithItsBlanksFromTheColumn) {
  const std::string dots(10, '.');
  struct Case {
    std::string text;
    int column;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"  ab ", 3, "..  ab ..."},
      {"___", 1, "___......."},
      {"abcdef", 8, ".......abc"},  // cut at the end
      {"\xc3\xa9x", 9, "........\xc3\xa9x"},  // one column a character
      {"", 3, dots},
      {"x", 0, dots},   // before column 1: nothing
      {"x", 11, dots},  // past the end: nothing
  };
  for (const Case& c : cases) {
    std::string line = dots;
    platform::PutText(line, c.text, c.column);
    EXPECT_EQ(line, c.line) << "'" << c.text << "' " << c.column;
  }
}

TEST(PlaceTextBefore, StopsTwoBlanksShortOfTheLabel) {
  const std::string dots(20, '.');
  struct Case {
    std::string text;
    int column, label;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"abc", 3, 10, "..abc..............."},         // room enough: as PlaceText
      {"abcde", 3, 10, "..abcde............."},       // exactly fits: column 7, blanks at 8 and 9
      {"abcdefgh", 3, 10, "..abcde............."},    // cut at column 7
      {"  abcdefgh", 3, 10, "..abcde............."},  // trimmed before it is cut
      {"abcd efgh", 3, 10, "..abcd.............."},   // a cut that leaves a blank last
      {"abc", 3, 5, dots},                            // no room: nothing
      // A character takes one column, whatever its bytes: "xéy" fits in 3.
      {"x\xc3\xa9y", 3, 8, "..x\xc3\xa9y" + std::string(15, '.')},
      {"xy\xc3\xa9z", 3, 8, "..xy\xc3\xa9" + std::string(15, '.')},  // "é" is not cut in two
      // A word's end within the last ten columns of the room takes the cut;
      // one further back does not.
      {"abcdef ghijklmnop", 1, 16, "abcdef.............."},
      {"ab cdefghijklmn", 1, 16, "ab cdefghijkl......."},
      {"abcdefghijklm nop", 1, 16, "abcdefghijklm......."},  // the cut falls on the blank
  };
  for (const Case& c : cases) {
    std::string line = dots;
    platform::PlaceTextBefore(line, c.text, c.column, c.label);
    EXPECT_EQ(line, c.line) << "'" << c.text << "' " << c.column << " " << c.label;
  }
}

// Typed texts in their fields: whole on their line where they fit; what
// does not goes on in lines inserted below, each field's parts in its own
// column, as many lines as the longest text needs; nothing of a text is
// lost.
TEST(PlaceLineFields, WhatDoesNotFitGoesOnInTheLinesBelow) {
  using platform::LineField;
  struct Case {
    const char* name;
    std::vector<LineField> fields;
    std::vector<std::string> lines;  // the line and those inserted below it
  };
  const std::string line(24, '.');
  const Case cases[] = {
      {"fits", {{"ab cd", 3, 5}}, {"..ab cd................."}},
      // A "-" ends a line as a blank does.
      {"two_columns",
       {{"one two three", 1, 7}, {"A-B-C", 12, 3}},
       {"one two....A-...........", "three      B-C          "}},
      // An underscored field keeps its fill where the text ends, never
      // between its parts: before the first of a text that ends at its
      // column, after the last of one from its column.
      {"right_aligned_underscored",
       {{"four five six", 20, 10, 1, true}},
       {"...........four five....", "                 six    "}},
      {"left_aligned_underscored",
       {{"revised on Dec 02, 2026", 3, 14, -1, true}},
       {"..revised on    ........", "  Dec 02, 2026__        "}},
      {"wider_below", {{"alpha beta gamma delta", 3, 6, -1, false, 20}},
       {"..alpha.................", "  beta gamma delta      "}},
      // An address cut on its first line is still one on the lines below.
      {"address_below", {{"vacuum-desk@plant-nord-west.de", 1, 12, -1, false, 10}},
       {"vacuum-desk@............", "plant-nord              ", "-west.de                "}},
      {"accented", {{"caf\xc3\xa9 \xc3\xa9t\xc3\xa9", 1, 5}},
       {"caf\xc3\xa9" + std::string(20, '.'), "\xc3\xa9t\xc3\xa9" + std::string(21, ' ')}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> page = {"first", line, "last"};
    const int inserted = platform::PlaceLineFields(page, 1, c.fields);
    EXPECT_EQ(inserted, static_cast<int>(c.lines.size()) - 1) << c.name;
    std::vector<std::string> want = {"first"};
    want.insert(want.end(), c.lines.begin(), c.lines.end());
    want.push_back("last");
    EXPECT_EQ(page, want) << c.name;
  }
}

// The lines of a text longer than its field: each ends after its last "-"
// or before its last blank within the room, else at the room's width. A word
// is judged as it stands in the whole text: an e-mail address or a path
// breaks after its last ".", "@", "_" or folder mark within the room, else
// where the room forces it, never at its "-" (nor just after one at the
// room's end), on every line it takes; a "-" beside a digit (a tag, a phone
// number, an EG number, a negative figure) is no place to break unless the
// word is longer than the room; an ordinary hyphenated word still breaks
// after its "-"; a date in words goes on whole. No line opens with a mark
// that closes the piece before it. A tab parts words as a blank does;
// without room a text stands whole on one line.
TEST(WrapText, BreaksAfterADashOrAtABlank) {
  const std::string address =
      "procurement.vacuum-systems.department-nord-west@ludwigshafen-vakuum-verfahrenstechnik-anlagenbau.de";
  const struct {
    std::string text;
    int room;
    std::vector<std::string> lines;
  } cases[] = {
      {"8B-10x6BEM-12C-12x8BEM", 48, {"8B-10x6BEM-12C-12x8BEM"}},                 // fits
      {"  8B-10x6BEM  ", 10, {"8B-10x6BEM"}},                                     // trimmed, exactly fits
      // Its "-" all stand beside digits: the blank breaks it.
      {"10159460AA-5063920A-Not designed-6B-6x6BEM-1C-6x6BEM", 48,
       {"10159460AA-5063920A-Not", "designed-6B-6x6BEM-1C-6x6BEM"}},
      {"AAAA-BBBB CCCC", 12, {"AAAA-BBBB", "CCCC"}},                               // a blank after the last "-"
      {"AAAA BBBB-CCCC", 12, {"AAAA BBBB-", "CCCC"}},                              // a "-" after the last blank
      {"AAAAAAAAAABBBBBBBBBB", 8, {"AAAAAAAA", "AABBBBBB", "BBBB"}},               // neither: cut at the width
      {"AB-CD-EF-GH", 3, {"AB-", "CD-", "EF-", "GH"}},
      {"vacuum-tight seal", 10, {"vacuum-", "tight seal"}},
      {"x\xc3\xa9\xc3\xa9y-z", 4, {"x\xc3\xa9\xc3\xa9y", "-z"}},                  // a column a character
      {"", 10, {""}},
      // A tab parts words as a blank does.
      {"word\tB-101", 6, {"word", "B-101"}},
      {"aa\tbbbb", 5, {"aa", "bbbb"}},
      {"vacuum-systems\tdesk@plant.de", 10, {"vacuum-", "systems", "desk@", "plant.de"}},
      // No room: the text whole on its one line.
      {" AB-CD EF ", 0, {"AB-CD EF"}},
      {"AB-CD EF", -5, {"AB-CD EF"}},
      // An e-mail address or a path breaks after its last ".", "@", "_" or
      // folder mark within the room, never at its "-", wherever it stands in
      // the text and however many lines it takes; other words as ever.
      {"procurement.vacuum-systems.department@ludwigshafen-vakuum.de", 48,
       {"procurement.vacuum-systems.department@", "ludwigshafen-vakuum.de"}},
      {"j.abernathy@consolidated-gulfport-refining.example.com copy purchasing@gulfport-refining.example.com", 48,
       {"j.abernathy@consolidated-gulfport-refining.", "example.com copy", "purchasing@gulfport-refining.example.com"}},
      // Where the room holds none of them, the room forces the break: not
      // before the "." of ".de", which goes on with the piece before it.
      {address, 48,
       {"procurement.vacuum-systems.department-nord-west@", "ludwigshafen-vakuum-verfahrenstechnik-anlagenba",
        "u.de"}},
      {address, 60,
       {"procurement.vacuum-systems.department-nord-west@", "ludwigshafen-vakuum-verfahrenstechnik-anlagenbau.de"}},
      {address, 100, {address}},
      {"Email: " + address, 48,
       {"Email:", "procurement.vacuum-systems.department-nord-west@", "ludwigshafen-vakuum-verfahrenstechnik-anlagenba",
        "u.de"}},
      {"Mail vacuum-systems at sales-desk@plant-3.example", 24,
       {"Mail vacuum-systems at", "sales-desk@plant-3.", "example"}},
      {"pump_data_sheet_rev4@plant.example", 16, {"pump_data_sheet_", "rev4@plant.", "example"}},
      // An address with only "-" in the room, and one with nothing to break
      // at: the room's width; a room that ends just after a "-" leaves it to
      // open the next line, so that no line reads as a whole address.
      {"vacuum-desk-nord-west-ost@plant.de", 20, {"vacuum-desk-nord-wes", "t-ost@plant.de"}},
      {"nord-west-vakuum-anlagen@x.de", 10, {"nord-west", "-vakuum-an", "lagen@x.de"}},
      {"averyveryverylongmailboxname@x.de", 12, {"averyveryver", "ylongmailbox", "name@x.de"}},
      {"saved as /folder/my-cases/x.pdf", 20, {"saved as", "/folder/my-cases/x.", "pdf"}},
      {"C:\\my-cases\\long-name.jet", 16, {"C:\\my-cases\\", "long-name.jet"}},
      {"/srv/x/very-long-file-name-for-vacuum.pdf", 12, {"/srv/x/", "very-long-fi", "le-name-for", "-vacuum.pdf"}},
      // A "-" beside a digit: the word goes to the next line whole; one
      // longer than the room breaks after such a "-".
      {"for system B-101 dryer overhead", 14, {"for system", "B-101 dryer", "overhead"}},
      {"B-101", 3, {"B-", "101"}},
      {"Phone 010-2000 ext 7", 10, {"Phone", "010-2000", "ext 7"}},
      {"010-2000", 6, {"010-", "2000"}},
      {"Quote EG-2025-0117 today", 12, {"Quote", "EG-2025-0117", "today"}},
      {"EG-2025-000123456789-LONGNUMBER-GCP", 18, {"EG-2025-", "000123456789-", "LONGNUMBER-GCP"}},
      {"down to -40 degC", 10, {"down to", "-40 degC"}},
      // A word longer than the room is never broken before the mark after
      // it: the mark goes on with the word's last letter.
      {"Featherstonehaugh, P.Eng.", 17, {"Featherstonehaug", "h, P.Eng."}},
      {"Richardson, P.Eng.", 10, {"Richardso", "n, P.Eng."}},
      {"Smith; Jones", 5, {"Smit", "h;", "Jones"}},
      {"Abernathy. Next", 9, {"Abernath", "y. Next"}},
      {",,,,,,", 3, {",,,", ",,,"}},
      // A date in words goes on whole; one longer than the room breaks at
      // its blanks. Not every month's name is a date.
      {"revised on Dec 02, 2026 by phone", 22, {"revised on", "Dec 02, 2026 by phone"}},
      {"Nov 30, 2026, confirmed in writing on Dec 02, 2026", 23,
       {"Nov 30, 2026, confirmed", "in writing on", "Dec 02, 2026"}},
      {"due 2 December 2026 at the latest", 16, {"due", "2 December 2026", "at the latest"}},
      {"ship in December 2026 or later", 14, {"ship in", "December 2026", "or later"}},
      {"Dec 02, 2026", 8, {"Dec 02,", "2026"}},
      {"in may be sent", 6, {"in may", "be", "sent"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.room), c.lines) << c.text << " in " << c.room;
  // A later line without room takes the rest whole.
  EXPECT_EQ(WrapTextInRooms("alpha beta gamma", {6, 0}), (std::vector<std::string>{"alpha", "beta gamma"}));
}

// The first characters of a text (a vapor's name in the request's load
// table): a column a character, never a UTF-8 character cut in two.
TEST(FirstColumns, ACharacterIsNeverCutInTwo) {
  const std::string e = "\xc3\xa9";  // "e acute": two bytes, one column
  const struct {
    std::string text;
    int columns;
    std::string first;
  } cases[] = {
      {"HEAVY AROMATIC CUT", 8, "HEAVY AR"},
      {"CAF" + e + " M" + e + "THYL", 8, "CAF" + e + " M" + e + "T"},
      {"CAF" + e, 4, "CAF" + e},
      {"SHORT", 8, "SHORT"},
      {"SHORT", 0, ""},
      {"SHORT", -1, ""},
      {"", 8, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FirstColumns(c.text, c.columns), c.first) << c.text << " " << c.columns;
}

// The name a printout gives a design file: up to its first ".", trimmed.
TEST(FileTitleStem, UpToTheFirstDot) {
  const std::pair<std::string, std::string> cases[] = {
      {"TWO_STAGE_HS.JET", "TWO_STAGE_HS"}, {"case1.jet", "case1"},   {"a.b.JET", "a"},
      {" Two words .JET", "Two words"},     {".JET", ".JET"},         {"NOEXTENSION", "NOEXTENSION"},
      {"", ""},
  };
  for (const auto& [title, stem] : cases) EXPECT_EQ(platform::FileTitleStem(title), stem) << title;
}

// The name a page shows for a design file in its room: whole where it fits;
// a longer one keeps as much as the room holds and ends with the cut mark, so
// that two revisions cut alike still show that they are cut.
TEST(PageFileName, WholeWhereItFitsElseCutWithItsMark) {
  const std::string e = "\xc3\xa9";  // "e acute": two bytes, one column
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Case {
    std::string title;
    int room;
    std::string name;
  };
  const Case cases[] = {
      {"TWO_STAGE_HS.JET", 30, "TWO_STAGE_HS"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234.JET", 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"},  // exactly the room
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345.JET", 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123~"},  // one more
      // Two revisions: whole where the page has room, each cut with its mark
      // where it has not.
      {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS1.JET", 48, "REFINERY_VACUUM_TOWER_OVERHEAD_SYS1"},
      {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS2.JET", 35, "REFINERY_VACUUM_TOWER_OVERHEAD_SYS2"},
      {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS1.JET", 32, "REFINERY_VACUUM_TOWER_OVERHEAD_~"},
      {"REFINERY_VACUUM_TOWER_OVERHEAD_SYS1.JET", 30, "REFINERY_VACUUM_TOWER_OVERHEA~"},
      {"CRUDE VACUUM TOWER OVERHEAD EJECTORS.JET", 29, "CRUDE VACUUM TOWER OVERHEAD~"},  // no blank before the mark
      {" Two words .JET", 9, "Two words"},
      {std::string(40, 'X'), 30, std::string(29, 'X') + "~"},
      {"AB.JET", 1, "~"},
      {"AB.JET", 0, ""},
      {"", 30, ""},
      // A column a character: thirty "e acute" are whole, never cut in two.
      {times(e, 30), 30, times(e, 30)},
      {times(e, 32), 30, times(e, 29) + "~"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PageFileName(c.title, c.room), c.name) << c.title << " " << c.room;
  // A name as a page shows it, without the stem's cut at the first ".".
  EXPECT_EQ(platform::CutName("  WATER.DTA ", 9), "WATER.DTA");
  EXPECT_EQ(platform::CutName("WATER.DTA", 8), "WATER.D~");
}

TEST(PrintDate, MonthNameTwoDigitDayAndYear) {
  EXPECT_EQ(platform::FormatPrintDate(2026, 12, 3), "Dec 03, 2026");
  EXPECT_EQ(platform::FormatPrintDate(2024, 1, 31), "Jan 31, 2024");
  EXPECT_EQ(platform::FormatPrintDate(2025, 6, 15), "Jun 15, 2025");
  EXPECT_TRUE(std::regex_match(platform::TodayPrintDate(),
                               std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                          "[0-3][0-9], [0-9]{4}")))
      << platform::TodayPrintDate();
}

}  // namespace
}  // namespace platform
