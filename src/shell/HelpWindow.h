#pragma once
// The program's help: HTML pages in pgmfiles/help/ shown in a window of the
// program's own. Each topic is an anchor "topic-N" of the index page; a
// control names its topic with SetHelpTopic, and F1 opens the topic of the
// focused control (or of the nearest parent that names one).
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace shell {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The help file: the index page of the help pages.
  void SetHelpFile(const QString& path) { help_file_ = path; }
  const QString& HelpFile() const { return help_file_; }

  // Shows the window at the topic's anchor (0: the top of the index page).
  // A window not on the screen yet opens beside `caller` (the window the
  // user asked from) on the caller's screen. Returns false, after a
  // message, when the help file cannot be found.
  bool ShowHelpTopic(int topic, const QWidget* caller = nullptr);

  QTextBrowser* Browser() const { return browser_; }

 protected:
  // Enter on a focused button presses it, as in the program's other windows.
  void keyPressEvent(QKeyEvent* event) override;
  // The focus shown, as in the program's other windows (PrepareFocusMarks).
  void showEvent(QShowEvent* event) override;

 private:
  QString help_file_;
  QTextBrowser* browser_;
};

// Where a window of frame size `size` opens beside the frame `caller` inside
// the screen's free area `screen`: on the right of the caller where it fits,
// else on its left, else against the screen's right edge; level with the
// caller's top; never partly off the screen (a window larger than the
// screen is made smaller).
QRect PlaceBeside(const QRect& caller, const QSize& size, const QRect& screen);

// The help topic of a control, kept as a property of the widget.
void SetHelpTopic(QWidget* w, int topic);
// The topic of the widget or of its nearest parent that has one; 0 for none.
int HelpTopicOf(const QWidget* w);

}  // namespace shell
