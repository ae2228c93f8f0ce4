#pragma once
// The base of the program's windows. It gives every window the shared
// placement (applied when the window is activated, saved when it is
// deactivated or resized), the old platform's activation event, the focus
// shown from the moment it opens (PrepareFocusMarks), Enter on a focused
// button pressing it, the keys of its option groups, the keyboard
// conventions of the input windows (and the access key guard: an Alt chord
// that is no access key types nothing) and the rule that a window is hidden
// rather than destroyed when the user closes it.
#include <QWidget>

#include "shell/window_switching.h"

class QKeyEvent;

namespace shell {

class KWindow : public QWidget {
  Q_OBJECT

 public:
  // How the window takes part in the shared placement (WindowPlacement).
  using Placement = WindowPlacement;

  explicit KWindow(Placement placement = Placement::kShared, QWidget* parent = nullptr);

  Placement placement() const { return placement_; }

  // The window a close box returns to (the program's main window, which
  // names itself here); none: a closed window is only hidden.
  static void SetHomeWindow(QWidget* home);
  static QWidget* HomeWindow();

  // In every window Enter on a focused push button presses it
  // (PressFocusedButton). With the keyboard conventions on, the window sees
  // key presses before its controls: Enter elsewhere moves to the next field
  // and is swallowed, Down and Up move to the next and previous field.
  void SetKeyboardConventions(bool on) { keyboard_conventions_ = on; }
  // Which fields Enter and the Up and Down arrows move between (every
  // field unless told). In every window, on an option button Left and
  // Right choose the previous and next option of its group and Up and Down
  // move between the fields (ApplyOptionKeys).
  void SetFieldWalk(FieldWalk walk) { field_walk_ = walk; }

  // Names the window as its constructor does first: its object name (the
  // old form name), its caption and the help topic F1 opens in it.
  void SetIdentity(const char* name, const QString& caption, int help_topic);

 protected:
  // The activation of the old platform's windows: runs once each time the
  // window is opened (shown), before it is on the screen. The base applies the
  // shared placement; windows that override it call the base.
  virtual void FormActivate();
  // Runs when another window becomes active (not when a modal box opens
  // over this one); the base saves the placement.
  virtual void FormDeactivate();
  // A close request from the window's close box or the system. The base
  // returns to the home window.
  virtual void FormCloseRequest();
  // Key presses addressed to any control of the window, before the control
  // sees them. Return true to swallow the key. The base applies the keyboard
  // conventions when they are on.
  virtual bool PreviewKey(QKeyEvent* event);

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the window loses the activation to a modal box open over it.
  bool DeactivatedByModalBox() const;

  Placement placement_;
  bool keyboard_conventions_ = false;
  FieldWalk field_walk_ = FieldWalk::kEveryField;
};

// Back to the program's main window (the home window); a window that is the
// main window, or has none, hides.
void ReturnToMainWindow(QWidget* window);

}  // namespace shell
