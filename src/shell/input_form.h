#pragma once
// The pieces of the input forms (the design and thermo-compressor input
// windows and the calculators): box colours, captions, the help box, lists,
// quiet writes into a box and the Help command.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

class QComboBox;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace shell {

// Palette colours of the boxes: light green with the focus, white when left
// with an accepted or empty value, light red for a refused value.
inline constexpr int kFocusColour = 10;
inline constexpr int kLeftColour = 15;
inline constexpr int kRejectedColour = 12;

// A text of the program (UTF-8) for a control.
inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
// A caption for a toolkit that reads "&" as the mark of an access key.
inline QString Caption(std::string_view s) { return Q(s).replace("&", "&&"); }

// The read-only box that shows the help of the field in use, four lines
// high. It is never a stop of the Tab key, Shift+Tab or the arrows: the
// keys go from field to field. `clickable` lets a click give it the focus
// (to select its text, or for F1 on it); false keeps clicks out too.
QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent, bool clickable);
// Shows a help paragraph in a help box.
void SetHelp(QPlainTextEdit* box, std::string_view text);
// A drop-down list as wide as its longest item.
QComboBox* MakeList(const char* name, QWidget* parent);

// The font of the input forms: Arial, 9 points.
void SetFormFont(QWidget* window);
// The pages of an input form in the tab strip "SStabInput": each page is
// built (in the order given) and added under its title.
using PageBuilder = std::pair<const char*, std::function<QWidget*()>>;
QTabWidget* MakeInputPages(QWidget* window, std::initializer_list<PageBuilder> pages);
// A push button named `name` that runs `click`.
QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent, std::function<void()> click);
// A layout with the same margin on every side and the given spacing.
void Tight(QLayout* layout, int margin = 4, int spacing = 2);

// Writes `text` into `box` with `updating` set, so that the window's change
// handler knows the program wrote it. A box that already holds the text is
// left alone: writing it again would move its cursor and drop its selection.
void SetBoxTextQuietly(QLineEdit* box, const QString& text, bool& updating);
// Writes `text` whole into `box`: a box cuts a text longer than its length
// (32767 characters unless set), so a longer one, as a file may hold it,
// lengthens the box first. What the box shows is then what a command reads.
void SetWholeText(QLineEdit* box, const QString& text);

// The Help command of a window: as if F1 were pressed on the field in use
// (on the window when the focus is elsewhere).
void PressHelpKey(QWidget* window);

}  // namespace shell
