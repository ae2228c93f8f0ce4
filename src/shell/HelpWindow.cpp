#include "shell/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

#include "platform/message_sink.h"

namespace shell {

namespace {
constexpr const char* kTopicProperty = "kestrovaHelpTopic";
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Kestrova Help");
  setObjectName("HelpWindow");
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  browser_->setOpenExternalLinks(false);
  auto* contents = new QPushButton("&Contents", this);
  auto* close = new QPushButton("&Close", this);
  connect(contents, &QPushButton::clicked, this, [this] { ShowHelpTopic(0); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_, 1);
  layout->addLayout(buttons);
  resize(640, 560);
}

bool HelpWindow::ShowHelpTopic(int topic) {
  if (help_file_.isEmpty() || !QFileInfo(help_file_).isFile()) {
    platform::ShowMessage("The help file " + help_file_.toStdString() +
                          " cannot be found.  Check that the 'pgmfiles' folder of Kestrova holds "
                          "the folder 'help'.");
    return false;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(help_file_).absoluteFilePath());
  if (topic > 0) url.setFragment(QString("topic-%1").arg(topic));
  browser_->setSource(url);
  if (topic <= 0) browser_->verticalScrollBar()->setValue(0);
  show();
  raise();
  activateWindow();
  return true;
}

void SetHelpTopic(QWidget* w, int topic) { w->setProperty(kTopicProperty, topic); }

int HelpTopicOf(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const QVariant v = w->property(kTopicProperty);
    if (v.isValid()) return v.toInt();
  }
  return 0;
}

}  // namespace shell
