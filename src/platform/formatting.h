#pragma once
// Number formatting for the fixed-pitch printouts and the results display,
// column placement of texts in printout lines, and the printout date form.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The value as right-justified text. Spec is width.decimals: the whole part
// is the field width, the first decimal digit the number of decimals (8.2:
// eight characters with two decimals; 6: six characters, whole number; 0.2:
// two decimals without padding). A text longer than the width is never cut.
std::string FormatFixed(double Value, double Spec);

// A bound of a range named in other units (the metric twin of a limit of
// the checks): Value to Decimals places (0 to 9), rounded inward, a lower
// bound up and an upper bound down, so that the figure named lies within
// the range; trailing zeros of the decimals dropped ("0.134", "260").
std::string InwardBoundText(double Value, bool Lower, int Decimals);

// FormatFixed, except that a value above 0 that Spec's decimals would show as
// 0 takes the decimals its first significant digit needs (0.0213 at 6.1
// gives "  0.02"; at most nine): a flow in use never reads as none.
std::string FormatFixedNonZero(double Value, double Spec);

// The value right-justified in the whole part of Width, with the number of
// decimals chosen by its magnitude (at most Width - 1).
std::string FormatAuto(double Value, double Width);

// The one way a text is set on a printout line at a column. Columns count
// printed characters from 1 (a UTF-8 character takes one column, however
// many bytes it has), and a line keeps its length in characters.
//
// Overlays Text, trimmed of blanks, on Line (PutText). Align -1 starts the
// text at Column, 1 ends it at Column, 0 centres it on Column. Any other
// Align, an empty text or a start before column 1 leaves the line as it is;
// what passes the line's end is cut.
void PlaceText(int Align, std::string& Line, const std::string& Text, int Column);
// Overlays Text as it stands, its blanks included, on Line from Column: a
// template's fixed text, a run of underscores, a setting's line. An empty
// text, or a column before 1 or past the line's end, leaves the line as it
// is; what passes its end is cut.
void PutText(std::string& Line, const std::string& Text, int Column);

// The number of columns Text takes on a printed line: one a character,
// however many bytes its UTF-8 form has.
int TextColumns(const std::string& Text);

// The first Columns characters of Text (all of it when it has fewer); a
// UTF-8 character is never cut in two.
std::string FirstColumns(const std::string& Text, int Columns);

// Text, trimmed, fitted into Room columns: whole where it fits; otherwise cut
// at the end of a word when one ends within the last ten columns of the room,
// else after Room characters. A UTF-8 character is never cut in two.
std::string FitText(const std::string& Text, int Room);

// Places Text as PlaceText does, fitted (FitText) so that it never passes
// Limit: with Align -1 the text runs from Column to at most Limit, with Align
// 1 it ends at Column and starts no earlier than Limit. A heading's field uses
// it to stop short of the label, date or rule that follows it.
void PlaceTextWithin(int Align, std::string& Line, const std::string& Text, int Column, int Limit);

// Places Text from Column, fitted so that at least two blanks stay before the
// label at LabelColumn: a long text (a heading's description, say) never runs
// into the label that follows it on its line, nor reads as one phrase with it.
void PlaceTextBefore(std::string& Line, const std::string& Text, int Column, int LabelColumn);

// A typed text of a page line and the room it takes there: from Column
// (Align -1) or ending at Column (Align 1), at most Room columns a line
// (RoomBelow on the lines below its first, where nothing stands after it;
// 0: Room). Underscored: its room is a field of underscores on the template.
struct LineField {
  std::string text;
  int column = 1;
  int room = 0;
  int align = -1;
  bool underscored = false;
  int room_below = 0;
};

// Places the fields' texts on Lines[Index] as PlaceText does, each in lines
// of at most its room (WrapText), so that nothing of a text is lost: what
// does not fit goes on in lines inserted below Lines[Index], as many as the
// longest text needs, each blank but for the fields' parts in their columns.
// An underscored field's text that goes on keeps the fill only where it
// ends: after its last part (before its first where it ends at its column),
// never between two parts. A text that fits its room is placed whole and
// inserts nothing. Returns the number of lines inserted.
int PlaceLineFields(std::vector<std::string>& Lines, std::size_t Index, const std::vector<LineField>& Fields);
// The number of lines `field` takes placed on `line` by PlaceLineFields: its
// own and those it goes on in.
std::size_t FieldLines(const std::string& line, const LineField& field);

// The name under which the printouts show a design file: its title up to the
// first "." (the whole title when the "." is its first character or there is
// none), trimmed. "TWO_STAGE_HS.JET" shows as "TWO_STAGE_HS".
std::string FileTitleStem(const std::string& Title);

// The text of a converted value in the twin box of a two-column input
// window: fixed-point with `decimals` decimals, blanks trimmed, "0" before a
// leading point; empty for a value that is not a number or too large for the
// box's twelve places (rather than "Inf" or a long row of digits).
std::string TwinText(double value, int decimals);

// Whether the two boxes of a pair (one quantity in a standard and in a
// metric column) are in step: one of them holds exactly the text the window
// writes beside the other, which is `twin(number, from_standard)` for the
// number the other box starts with (`from_standard`: the standard box holds
// it), and an empty text for a box that starts with no number. A pair the
// window left behind is in step whichever column was typed into and
// whichever units are chosen since; the design files keep such a pair as it
// stands, and put only a pair that is not in step (a file edited by hand)
// in step again from the column of the chosen units.
using TwinWriter = std::function<std::string(double number, bool from_standard)>;
bool PairInStep(const std::string& standard, const std::string& metric, const TwinWriter& twin);

// The mark that ends a name cut to its room.
inline constexpr char kCutMark = '~';

// A name (of a file) fitted into Room columns: whole when it fits; otherwise
// its first Room - 1 characters, without the blanks they end in, followed by
// kCutMark, so that a cut name never reads as another whole one. A UTF-8
// character is never cut in two; no room gives an empty text.
std::string CutName(const std::string& Name, int Room);

// The name a page shows for a design file in Room columns: FileTitleStem,
// whole where it fits, else cut as CutName cuts: "PLANT7_CRUDE_UNIT_VACUUM_
// SYSTEM.JET" shows whole in 31 columns and as "PLANT7_CRUDE_UNIT_VACUUM_SYST~"
// in 30.
std::string PageFileName(const std::string& Title, int Room);

// A text in lines of at most `Room` columns: whole where it fits; otherwise
// each line ends after its last "-" or before its last blank within the room
// (the blank dropped), or after `Room` characters where it has neither. A
// tab parts words as a blank does. A room of 0 or less gives the text whole
// on its one line. Each word is judged as it stands in the whole text,
// before any break:
//   - a word that is an e-mail address or a path (it holds an "@", a "/" or
//     a backslash) is never broken at its "-": where the rest of its line
//     has no room for it, it starts the next line, and only a word longer
//     than the room is broken, after its last ".", "@", "_" or folder mark
//     within the room, else after `Room` characters (one fewer where the
//     last would be a "-", which then opens the next line);
//   - a "-" beside a digit (a tag B-101, a phone number 010-2000, a
//     reference EG-2025-0117) is no place to break: such a word goes to the
//     next line whole, and only one longer than the room is broken, after
//     its last such "-" within the room (else after `Room` characters);
//   - a date in words ("Dec 02, 2026", "2 December 2026") is kept whole: it
//     goes to the next line as a word does, and only one longer than the
//     room is broken at its blanks.
// No line starts with a mark that closes what stands before it (",", ".",
// ";", ":", "!", "?"): where a break would leave one there, the line ends a
// character earlier, and the mark goes on with the piece before it.
// Nothing is ever cut off.
std::vector<std::string> WrapText(const std::string& Text, int Room);
// The same with a room for each line: line i takes Rooms[i], the lines past
// the last room that room (a field whose first line is shorter than the
// lines below it); a line whose room is 0 or less takes the rest whole. A
// page that sets a text's lines one by one in rooms of its own uses it, so
// that every word is judged whole.
std::vector<std::string> WrapTextInRooms(const std::string& Text, const std::vector<int>& Rooms);

// A printout date "MMM DD, YYYY" ("Dec 03, 2026"). Month 1..12; a month out
// of range gives "???".
std::string FormatPrintDate(int year, int month, int day);
// Today's date (local time) in the printout form.
std::string TodayPrintDate();

}  // namespace platform
