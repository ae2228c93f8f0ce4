#pragma once
// One working window at a time: SwitchForm opens a window in place of
// another, and every window shares one placement record, FormPosition, so
// that the application keeps its position, size and window state while its
// windows change. Also the keys of the windows (Enter presses a focused
// button), the keyboard conventions of the input windows (Enter and the
// arrow keys move between fields, the focused box turns light green) and the
// mouse pointer of long work.
#include <QColor>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace shell {

// The shared placement: window state (0 normal, 1 minimised, 2 maximised),
// then left, top, width and height of the window's frame in twips.
struct FormPositionRecord {
  float WindowState = 0;
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool operator==(const FormPositionRecord&) const = default;
};
extern FormPositionRecord FormPosition;

// How a window takes part in the shared placement: it saves and applies it
// (the working windows), applies it only (the chart window), or neither (the
// expression evaluator, and a window that was never told).
enum class WindowPlacement { kShared, kApplyOnly, kNone };
// Tells how `w` takes part (the window kit tells each of its windows as it
// is made); SwitchForm reads it.
void SetWindowPlacement(QWidget* w, WindowPlacement placement);
WindowPlacement WindowPlacementOf(const QWidget* w);

// Opens ToForm in place of FromForm: the placement is handed over (FromForm's
// is saved, ToForm takes it), then ToForm is enabled, shown and given the
// focus, and FromForm is hidden and disabled.
void SwitchForm(QWidget* FromForm, QWidget* ToForm);

// Copy the window's state, frame position and size into FormPosition (the
// geometry it holds as shared while the program has sized it for itself).
// The first is called when a window is deactivated, the second when it is
// resized. What the window has for itself stays out: a size it takes only
// for its own least size (of whichever view it showed) and a position it
// was moved to so that it stands wholly on the screen keep the shared
// values, until the user moves or sizes the window in that direction.
void SaveFormPosition(const QWidget* frm);
void SaveFormPositionOnResize(const QWidget* frm);
// The resize handler's call, told the client size the window had before:
// a growth to exactly the window's least size is a view needing more room
// (the user can never size a window below its least size, so never grow it
// to that) and the size in that direction becomes the window's own; any
// other change in a direction is the user's, and passes on. A window grown
// so moves left and up as far as it must to stay wholly on the screen.
void SaveFormPositionOnResize(QWidget* frm, const QSize& old_size);

// A geometry the program gives a window for itself (room for a drawing,
// and giving that room back) is none of the user's placement: while the
// window holds it, the window shares the geometry (client area, as
// QWidget::geometry gives it) it had before. An empty rectangle ends the
// hold; so does the shared placement applied to the window, which puts it
// back at a shared geometry.
void HoldSharedGeometry(QWidget* w, const QRect& before);
// The geometry the window shares while it holds one of its own; an empty
// rectangle when it holds none.
QRect HeldSharedGeometry(const QWidget* w);

// Applies FormPosition: the window state when it differs, then, unless the
// saved state is maximised, the frame position and size in one step when
// any of them differs. A saved minimised state opens the window normal.
// A window that cannot be as small as the shared size takes its least size
// and, where that would reach past the screen's free area, moves left and
// up into it: both are the window's own (see SaveFormPosition).
// Returns whether the window was moved or sized.
bool RestoreFormPosition(QWidget* frm);
// Applies the placement of `caller` as it stands (its window state, frame
// position and size, its own sizes included) to `frm` the same way, so that
// a window shown over its caller without a switch covers it.
bool TakePlaceOf(QWidget* frm, const QWidget* caller);

// A window that grew to its least size for a view (a long result, a box
// shown) gives the room back once its views need less: it takes the shared
// size again, or its least size where that is more, and the shared position
// where it had moved only to stay on the screen. A window the user has
// sized or moved since keeps the user's size and position. Lets the layouts
// take in what was just shown, hidden or changed first.
void GiveBackViewRoom(QWidget* frm);

// How many pixels wider the window can grow and still stand wholly on the
// free area of its screen: where the program put it, it moves left as far
// as it must when it grows, so all the free width it does not take yet;
// where the user put it, it stays, so the room to the free area's right
// edge. None for a window that is not shown or not in its normal state.
int RoomToGrow(const QWidget* frm);

// Twips per device-independent pixel on the widget's screen (1440 twips to
// the logical inch).
double TwipsPerPixelX(const QWidget* w);
double TwipsPerPixelY(const QWidget* w);
// The window's frame rectangle (position and size including the frame) in
// pixels, and a setter that moves and sizes the frame in one step.
// A window not framed yet (not shown, or shown but not yet decorated by the
// window manager) is measured with the frame of the windows framed before
// it.
QRect FrameRect(const QWidget* w);
void SetFrameRect(QWidget* w, const QRect& frame);

// How far the frame of a window reaches around its client area, once the
// window manager has framed it; nothing while it has not, or when there is
// no frame. The platform's measurement unless another probe is set (a test
// stands in for a window manager); setting one forgets the frame known.
using FrameMarginsProbe = std::function<std::optional<QMargins>(const QWidget*)>;
void SetFrameMarginsProbe(FrameMarginsProbe probe);

// The old 16-colour palette (0 black ... 7 light grey, 8 dark grey ... 10
// bright green ... 15 white).
QColor PaletteColour(int index);

// Focus colours: the box's background becomes palette colour 10 and its
// whole text is selected.
void HighlightText(QWidget* ctl);
// Gives a box the focus colours: palette colour 10 with its text selected
// while it has the focus, palette colour 15 when it loses it.
void UseFocusColours(QWidget* box);

// Whether `w` is an option button: a checkable button that excludes the
// others of its group (a radio button, or a button of an exclusive button
// group).
bool IsOptionButton(const QWidget* w);

// Which fields Enter and the Up and Down arrows move between: every field
// (an option group is one field, reached at its chosen option, as Tab
// reaches it), or every field but the option buttons, for a window whose
// unit options stand between its boxes: the keys then go from box to box,
// and Tab still reaches the options.
enum class FieldWalk { kEveryField, kPassOverOptions };

// Gives `w` the focus as the keyboard does: its window shows where the
// focus is (the style's focus mark on a button or an option).
void GiveKeyboardFocus(QWidget* w, Qt::FocusReason reason = Qt::TabFocusReason);

// The field after (before) `from` in its window's tab order, going round
// at the ends; nullptr when there is none but `from`.
QWidget* NextField(QWidget* from, bool next, FieldWalk walk = FieldWalk::kEveryField);
// Moves the focus to the next (previous) field of the focused window in tab
// order. Returns whether the focus moved.
bool FocusNextField(bool next, FieldWalk walk = FieldWalk::kEveryField);

// A field that does something of its own with Enter (a search box
// searches): the keyboard conventions leave Enter to it.
void KeepEnter(QWidget* field);
bool KeepsEnter(const QWidget* field);

// Enter (13) moves the focus to the next field and is swallowed (KeyAscii
// becomes 0); any other key passes unchanged.
void EnterToTab(int& KeyAscii, FieldWalk walk = FieldWalk::kEveryField);
// Down arrow (40) moves to the next field, Up arrow (38) to the previous
// one; every other key (Page Up 33, Page Down 34 ...) does nothing. The key
// is not consumed.
void ArrowToTab(int KeyCode, FieldWalk walk = FieldWalk::kEveryField);
// The old platform's key code of a Qt key (Up 38, Down 40, Page Up 33, Page
// Down 34, Enter 13); 0 for keys the conventions do not use.
int OldKeyCode(int qt_key);
// Both conventions for one key press; returns true when the key is
// swallowed (Enter, but on a field that keeps Enter).
bool ApplyKeyboardConventions(const QKeyEvent* event, FieldWalk walk = FieldWalk::kEveryField);

// Enter on a focused push button or tool button of a window presses the
// button, as Space does, whatever the window does with Enter elsewhere (an
// input window's boxes move on to the next box); held down, it presses the
// button once. A dialog keeps its own rule (Enter presses its default
// button). Returns whether the key was a press of a button: it is then used
// up.
bool PressFocusedButton(const QKeyEvent* event);

// The busy mouse pointer of long work, on or off (not counted: one call
// undoes any number of earlier ones).
void SetBusyPointer(bool busy);

}  // namespace shell
