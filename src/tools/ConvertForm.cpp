#include "tools/ConvertForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/help_topics.h"
#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "shell/whole_text_box.h"
#include "shell/window_switching.h"

namespace tools {

namespace {


// The box that shows a chosen unit. It is read-only, but a field of the
// window: Tab reaches it, and the arrows, Page Up and Down, Home and End
// step its unit through its stepper (Down to the next unit, as the
// stepper's lower arrow).
class UnitBox : public QLineEdit {
 public:
  UnitBox(QScrollBar* stepper, QWidget* parent) : QLineEdit(parent), stepper_(stepper) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    if (mods == Qt::NoModifier) {
      switch (event->key()) {
        case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
        case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
        default: break;
      }
    }
    if (action == QAbstractSlider::SliderNoAction) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    stepper_->triggerAction(action);
    event->accept();
  }

 private:
  QScrollBar* stepper_;
};

}  // namespace

ConvertForm::ConvertForm() : KWindow(Placement::kShared) {
  SetIdentity("ConvertForm", "Kestrova-Conversions", shell::kHelpConversions);

  auto* menu = new QMenuBar(this);
  QAction* help = menu->addAction("&Help");
  help->setObjectName("mnuHelp");
  connect(help, &QAction::triggered, this, [] {
    if (shell::MainForm* main = shell::MainForm::Instance()) main->ShowHelp(shell::kHelpConversions);
  });

  SSTab1 = new QTabBar(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setExpanding(false);
  SSTab1->setUsesScrollButtons(true);
  for (const char* caption : kCategoryCaptions) SSTab1->addTab(caption);
  // Tab goes round the value, the two units and Exit only; the category
  // is a click on its tab, or Ctrl+Tab and Ctrl+Shift+Tab from any field
  // (PreviewKey), which leave the keys where they were.
  SSTab1->setFocusPolicy(Qt::NoFocus);
  for (QToolButton* scroll : SSTab1->findChildren<QToolButton*>()) scroll->setFocusPolicy(Qt::NoFocus);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  Label2 = new QLabel("Enter Value to Convert Here", frame);
  Label2->setObjectName("Label2");
  Text1[0] = new QLineEdit(frame);
  Text1[0]->setObjectName("Text1_0");
  shell::UseFocusColours(Text1[0]);
  // The result: as wide as kCvrtResultWidth figures at the least, and wider
  // where a result needs it, so that its whole text shows, as far as the
  // screen has room for the window (beyond that the text scrolls).
  const QFontMetrics metrics = Text1[0]->fontMetrics();
  auto* result_box = new shell::WholeTextBox(
      frame, metrics.horizontalAdvance(QString(static_cast<int>(kCvrtResultWidth), QChar('0'))) + 12);
  result_box->KeepWindowOnScreen();
  Text1[1] = result_box;
  Text1[1]->setObjectName("Text1_1");
  Text1[1]->setReadOnly(true);
  Text1[1]->setFocusPolicy(Qt::NoFocus);
  const char* captions[2] = {"Convert From", "Convert To"};
  auto* grid = new QGridLayout(frame);
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(Text1[0], 1, 0);
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Label1[k] = new QLabel(captions[i], frame);
    Label1[k]->setObjectName(QString("Label1_%1").arg(i));
    VScroll[k] = new QScrollBar(Qt::Vertical, frame);
    VScroll[k]->setObjectName(QString("VScroll_%1").arg(i));
    VScroll[k]->setFixedHeight(Text1[0]->sizeHint().height() + 8);
    txtUnits[k] = new UnitBox(VScroll[k], frame);
    txtUnits[k]->setObjectName(QString("txtUnits_%1").arg(i));
    txtUnits[k]->setReadOnly(true);
    shell::UseFocusColours(txtUnits[k]);
    // The stepper is no field of its own (Tab passes it by): a click on it
    // leaves the keys with its unit box.
    VScroll[k]->setFocusPolicy(Qt::NoFocus);
    connect(VScroll[k], &QScrollBar::actionTriggered, txtUnits[k],
            [box = txtUnits[k]] { box->setFocus(Qt::MouseFocusReason); });
    auto* row = new QHBoxLayout;
    row->addWidget(txtUnits[k], 1);
    row->addWidget(VScroll[k]);
    grid->addWidget(Label1[k], 0, 1 + i);
    grid->addLayout(row, 1, 1 + i);
    connect(VScroll[k], &QScrollBar::valueChanged, this, [this, i] { VScroll_Change(i); });
  }
  auto* result = new QLabel("Result", frame);
  result->setObjectName("lblResult");
  grid->addWidget(result, 2, 2);
  grid->addWidget(Text1[1], 3, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  cmdExit = new QPushButton("E&xit", this);
  cmdExit->setObjectName("cmdExit");
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(Text1[0], &QLineEdit::textChanged, this, [this] { CVRT(); });
  connect(SSTab1, &QTabBar::currentChanged, this, [this] { SSTab1_Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdExit);
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menu);
  root->addWidget(SSTab1);
  root->addWidget(frame);
  root->addStretch(1);
  root->addLayout(buttons);
  setTabOrder(Text1[0], txtUnits[0]);
  setTabOrder(txtUnits[0], txtUnits[1]);
  setTabOrder(txtUnits[1], cmdExit);
  resize(860, 250);

  ReadCvrt();
}

bool ConvertForm::PreviewKey(QKeyEvent* event) {
  // The keys are read from the key press itself, not matched as shortcuts:
  // under X11 Ctrl+Shift+Tab arrives as Backtab with Ctrl and Shift, which
  // the shortcut map offers only as Ctrl+Shift+Tab and Ctrl+Backtab, so the
  // platform's own binding for the previous child (Ctrl+Shift+Backtab)
  // never matches it.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  int by = 0;
  if (event->key() == Qt::Key_Tab && mods == Qt::ControlModifier) by = 1;
  if ((event->key() == Qt::Key_Backtab && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) ||
      (event->key() == Qt::Key_Tab && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
    by = -1;
  if (by == 0) return KWindow::PreviewKey(event);
  StepCategory(by);
  return true;
}

void ConvertForm::StepCategory(int by) {
  const int count = SSTab1->count();
  if (count > 0) SSTab1->setCurrentIndex((SSTab1->currentIndex() + by + count) % count);
}

void ConvertForm::ReadCvrt() { tools::ReadCvrt(platform::PgmFile("CVRT.DTA"), tables_, platform::Sink()); }

void ConvertForm::FormActivate() {
  KWindow::FormActivate();
  // Every visit starts at the first category; the typed value stays.
  if (SSTab1->currentIndex() != 0) {
    SSTab1->setCurrentIndex(0);  // runs SSTab1_Click
  } else {
    SSTab1_Click();
  }
  Text1[0]->setFocus(Qt::OtherFocusReason);
}

void ConvertForm::FormCloseRequest() {
  // Discarded: the next opening reads the table again.
  shell::ReturnToMainWindowForGood(this);
}

void ConvertForm::SSTab1_Click() {
  CvrtCategory = static_cast<Int16>(std::max(SSTab1->currentIndex(), 0) + 1);
  const int count = std::max<int>(tables_.CvrtCount(CvrtCategory), 1);
  for (int i = 0; i < 2; ++i) {
    QScrollBar* bar = VScroll[static_cast<std::size_t>(i)];
    const QSignalBlocker block(bar);
    bar->setRange(1, count);
    bar->setValue(1);
    txtUnits[static_cast<std::size_t>(i)]->setText(QString::fromStdString(tables_.CvrtUnit(CvrtCategory, 1).display));
  }
  CVRT();
}

void ConvertForm::VScroll_Change(int Index) {
  const auto k = static_cast<std::size_t>(Index);
  txtUnits[k]->setText(QString::fromStdString(tables_.CvrtUnit(CvrtCategory, VScroll[k]->value()).display));
  CVRT();
}

void ConvertForm::CVRT() {
  Text1[1]->setText(QString::fromStdString(
      tools::CVRT(tables_, CvrtCategory, VScroll[0]->value(), VScroll[1]->value(), Text1[0]->text().toStdString())));
  // A window widened for a long result takes its size again for a short one.
  shell::GiveBackViewRoom(this);
}

void ConvertForm::cmdExit_Click() { shell::ReturnToMainWindow(this); }

shell::MainForm::ButtonTarget ConversionsButton() { return {[] { return new ConvertForm(); }}; }

}  // namespace tools
