#pragma once
// The program's help: HTML pages in pgmfiles/help/ shown in a window of the
// program's own. Each topic is an anchor "topic-N" of the index page; a
// control names its topic with SetHelpTopic, and F1 opens the topic of the
// focused control (or of the nearest parent that names one).
#include <QString>
#include <QWidget>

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
  // Returns false, after a message, when the help file cannot be found.
  bool ShowHelpTopic(int topic);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QString help_file_;
  QTextBrowser* browser_;
};

// The help topic of a control, kept as a property of the widget.
void SetHelpTopic(QWidget* w, int topic);
// The topic of the widget or of its nearest parent that has one; 0 for none.
int HelpTopicOf(const QWidget* w);

}  // namespace shell
