/*
 * Shows the program's HTML help in a top-level window of its own, whose text browser loads the
 * help file and jumps to a numbered anchor. ShowHelpTopic checks that the file exists and sets the
 * browser's source. Only when the window is hidden and has a caller in another window does it size
 * and place itself beside that caller through PlaceBeside, before it shows and activates itself.
 * Topics live as a dynamic property on widgets: SetHelpTopic writes it and HelpTopicOf reads it up
 * the parent chain.
 */
#include "shell/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "platform/message_sink.h"
#include "shell/focus_marks.h"
#include "shell/window_switching.h"

namespace shell {

namespace {
// The one property name both SetHelpTopic and HelpTopicOf use; they only meet if they read and
// write the same name.
constexpr const char* kTopicProperty = "kestrovaHelpTopic";
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Kestrova Help");
  setObjectName("HelpWindow");
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  browser_->setOpenExternalLinks(false);
  // Each button has its own access key, and Esc closes the window too, so
  // that the keyboard alone can leave the help.
  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("cmdContents");
  auto* close = new QPushButton("C&lose", this);
  close->setObjectName("cmdClose");
  // No caller is passed, so Contents never moves the window; topic 0 loads the index page at its
  // top.
  connect(contents, &QPushButton::clicked, this, [this] { ShowHelpTopic(0); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_, 1);
  layout->addLayout(buttons);
  resize(640, 560);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (PressFocusedButton(event)) return;
  QWidget::keyPressEvent(event);
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only shows the program asks for, not the ones the window system sends on its own.
  if (!event->spontaneous()) PrepareFocusMarks(this);
}

QRect PlaceBeside(const QRect& caller, const QSize& size, const QRect& screen) {
  const int w = std::min(size.width(), screen.width());
  const int h = std::min(size.height(), screen.height());
  // Example: a screen 0..1919 wide, a caller spanning 100..899 and w 640. Then 900 + 640 = 1540
  // fits, so x is 900. With the caller at 1300..1899 the right side fails, and 1300 - 640 = 660
  // puts it on the left.
  int x = screen.right() + 1 - w;  // against the right edge
  if (caller.right() + 1 + w <= screen.right() + 1)
    x = caller.right() + 1;
  else if (caller.left() - w >= screen.left())
    x = caller.left() - w;
  // h is at most the screen's height, so the clamp's range is never empty; the top follows the
  // caller's unless the bottom would leave the screen.
  const int y = std::clamp(caller.top(), screen.top(), screen.bottom() + 1 - h);
  return QRect(x, y, w, h);
}

bool HelpWindow::ShowHelpTopic(int topic, const QWidget* caller) {
  if (help_file_.isEmpty() || !QFileInfo(help_file_).isFile()) {
    platform::ShowMessage("The help file " + help_file_.toStdString() +
                          " cannot be found.  Check that the 'pgmfiles' folder of Kestrova holds "
                          "the folder 'help'.");
    return false;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(help_file_).absoluteFilePath());
  // Topic N becomes the fragment "topic-N"; 0 or a negative topic loads the page with no fragment.
  if (topic > 0) url.setFragment(QString("topic-%1").arg(topic));
  browser_->setSource(url);
  // An anchorless load gets an explicit scroll to the top, even if the browser was left scrolled
  // down.
  if (topic <= 0) browser_->verticalScrollBar()->setValue(0);
  // A visible window stays where the user put it. A caller inside this window is not used for
  // placement either.
  if (!isVisible() && caller && caller->window() != this) {
    const QWidget* from = caller->window();
    QScreen* s = from->screen() ? from->screen() : QGuiApplication::primaryScreen();
    if (s) {
      // A window not shown yet has no frame to measure: it will have one
      // like its caller's.
      const QWidget* framed = testAttribute(Qt::WA_WState_Created) ? this : from;
      const QRect outer = framed->frameGeometry();
      const QRect inner = framed->geometry();
      const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
      // PlaceBeside works on frame rectangles, so the client size is grown by the frame margins.
      // The result is shrunk back because setGeometry takes the client rectangle.
      const QRect place = PlaceBeside(from->frameGeometry(), size().grownBy(frame),
                                      s->availableGeometry());
      setGeometry(place - frame);
    }
  }
  show();
  raise();
  activateWindow();
  return true;
}

void SetHelpTopic(QWidget* w, int topic) { w->setProperty(kTopicProperty, topic); }

int HelpTopicOf(const QWidget* w) {
  // The first widget with the property set wins, even when its value is 0; a widget with none
  // passes the search to its parent.
  for (; w; w = w->parentWidget()) {
    const QVariant v = w->property(kTopicProperty);
    if (v.isValid()) return v.toInt();
  }
  return 0;
}

}  // namespace shell
