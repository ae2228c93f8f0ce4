/*
 * Builds and runs the steam-data window: four input boxes (pressure, temperature, enthalpy,
 * entropy), a pressure-unit list, a standard/metric choice and nine result labels. Calculate
 * copies the box texts, the unit index and the metric flag into a MollierInput, passes it to
 * tools::CALCIT, and writes the returned strings into the result labels. Every change of unit, and
 * each activation, blanks the results so that values worked in one unit are never shown under
 * another's captions. An event filter on the input boxes hands the focus back to a box whose text
 * CheckNumeric flags.
 */
#include "tools/frmMollier.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "platform/common_routines.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"

namespace tools {

namespace {


QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

frmMollier::frmMollier() : KWindow(Placement::kShared) {
  SetIdentity("frmMollier", "Kestrova-Mollier (Steam Data)", shell::kHelpMollier);
  SetKeyboardConventions(true);

  auto* menu = new QMenuBar(this);
  QAction* help = menu->addAction("&Help");
  help->setObjectName("mnuHelp");
  connect(help, &QAction::triggered, this, [] {
    if (shell::MainForm* main = shell::MainForm::Instance()) main->ShowHelp(shell::kHelpMollier);
  });

  auto* frame = new QGroupBox("Steam Data", this);
  frame->setObjectName("Frame1");
  auto* intro = MakeLabel(
      "This program will extract / interpolate and extrapolate mollier data.  The program will, by "
      "default calculate the saturated steam conditions.  Pressure and another input parameter can be "
      "entered and the other data will be calculated.  The order of priority is temperature, enthalpy, "
      "and entropy.",
      frame, "Label4");
  intro->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel("Input Parameters", frame, "Label2"), 0, 0, 1, 3);
  grid->addWidget(MakeLabel("Results", frame, "Label3"), 0, 4, 1, 3);
  const char* inputs[4] = {"Pressure", "Temperature", "h (enthalpy)", "s (entropy)"};
  // One pass per input row: the label sits in column 0 and the box in column 1; the box is
  // filtered so that leaving it runs the numeric check in eventFilter.
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Text1[k] = new QLineEdit(frame);
    Text1[k]->setObjectName(QString("Text1_%1").arg(i));
    Text1[k]->setMaximumWidth(110);
    shell::UseFocusColours(Text1[k]);
    Text1[k]->installEventFilter(this);
    grid->addWidget(MakeLabel(inputs[i], frame, QString("lblInput_%1").arg(i)), i + 1, 0);
    grid->addWidget(Text1[k], i + 1, 1);
  }
  // Only the pressure box starts with a value; the other three start empty.
  Text1[0]->setText("100");
  cmboUnits = new QComboBox(frame);
  cmboUnits->setObjectName("cmboUnits");
  for (const char* e : kPressureUnitEntries) cmboUnits->addItem(e);
  cmboUnits->setCurrentIndex(kDefaultPressureUnitIndex);
  Label1 = MakeLabel(QString(), frame, "Label1");
  Label11 = MakeLabel(QString(), frame, "Label11");
  Label12 = MakeLabel(QString(), frame, "Label12");
  grid->addWidget(cmboUnits, 1, 2);
  grid->addWidget(Label1, 2, 2);
  grid->addWidget(Label11, 3, 2);
  grid->addWidget(Label12, 4, 2);

  // Rows 4 and 6 have no fixed caption here: their names come from Label6 and Label8, whose texts
  // depend on the unit and are set in SetLabels.
  const char* names[9] = {"Pressure", "Temperature", "h (enthalpy)", "s (entropy)", "", "% wet", "", "hliquid",
                          "hfg (sat to liq)"};
  Label6 = MakeLabel(QString(), frame, "Label6");
  Label8 = MakeLabel(QString(), frame, "Label8");
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The index text is only a placeholder: the SetLabels call that ends the constructor blanks
    // every result label.
    lblResults[k] = MakeLabel(QString::number(i), frame, QString("lblResults_%1").arg(i));
    lblResults[k]->setMinimumWidth(110);
    lblResults[k]->setFixedHeight(26);
    lblResults[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblResults[k]->setFrameShape(QFrame::Panel);
    lblResults[k]->setFrameShadow(QFrame::Sunken);
    QLabel* name = i == 4 ? Label6 : i == 6 ? Label8 : MakeLabel(names[i], frame, QString("lblResultName_%1").arg(i));
    grid->addWidget(lblResults[k], i + 1, 4);
    grid->addWidget(name, i + 1, 5);
  }
  grid->setColumnMinimumWidth(3, 30);
  grid->setColumnStretch(6, 1);

  auto* units = new QGroupBox("Units", frame);
  units->setObjectName("Frame2");
  OptionUnits[0] = new QRadioButton("Standard Units", units);
  OptionUnits[0]->setObjectName("OptionUnits_0");
  OptionUnits[1] = new QRadioButton("Metric Units", units);
  OptionUnits[1]->setObjectName("OptionUnits_1");
  OptionUnits[0]->setChecked(true);
  auto* ul = new QVBoxLayout(units);
  ul->addWidget(OptionUnits[0]);
  ul->addWidget(OptionUnits[1]);
  grid->addWidget(units, 6, 0, 3, 2);

  auto* fl = new QVBoxLayout(frame);
  fl->addWidget(intro);
  fl->addLayout(grid);

  cmdCalc = new QPushButton("&Calculate", this);
  cmdCalc->setObjectName("cmdCalc");
  cmdExit = new QPushButton("E&xit", this);
  cmdExit->setObjectName("cmdExit");
  connect(cmdCalc, &QPushButton::clicked, this, [this] { CALCIT(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  // A new pressure unit makes the shown results stale, so they are blanked but not worked out
  // again.
  connect(cmboUnits, &QComboBox::currentIndexChanged, this, [this] { clearoutput(); });
  // Both radio buttons re-caption the unit labels, which also blanks the results.
  for (QRadioButton* b : OptionUnits) connect(b, &QRadioButton::clicked, this, [this] { SetLabels(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdCalc);
  buttons->addWidget(cmdExit);
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menu);
  root->addWidget(frame);
  root->addStretch(1);
  root->addLayout(buttons);
  resize(760, 460);
  // Gives the unit labels their standard-unit captions, since the standard option was checked
  // above.
  SetLabels();
}

// Each activation starts with blank results and captions that match the checked option, with the
// keys in the pressure box.
void frmMollier::FormActivate() {
  KWindow::FormActivate();
  clearoutput();
  SetLabels();
  Text1[0]->setFocus(Qt::OtherFocusReason);
}

// The close box goes back through ReturnToMainWindowForGood, while Exit uses ReturnToMainWindow.
void frmMollier::FormCloseRequest() {
  shell::ReturnToMainWindowForGood(this);
}

bool frmMollier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (QLineEdit* box : Text1) {
      if (watched != box) continue;
      // Losing the focus because the window stopped being active or a popup opened does not count
      // as leaving the box.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      std::string copy = box->text().toStdString();
      const platform::Int16 err = platform::CheckNumeric(copy).ErrFlag;
      // A box CheckNumeric refuses (a comma, a text) takes the focus back.
      if (err != 0 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        // The focus is handed back on a zero-delay timer, after the focus change under way is
        // done; the QPointer and the visibility check skip a box that is gone or hidden by then.
        QPointer<QLineEdit> back(box);
        QTimer::singleShot(0, this, [back] {
          if (back && back->isVisible()) back->setFocus(Qt::OtherFocusReason);
        });
      }
    }
  }
  // The event is never consumed here: it always goes on to KWindow's filter.
  return KWindow::eventFilter(watched, event);
}

void frmMollier::clearoutput() {
  for (QLabel* l : lblResults) l->setText(" ");
}

void frmMollier::SetLabels() {
  clearoutput();
  // Metric is whatever the standard option is not, so exactly one set of captions applies.
  const bool metric = !OptionUnits[0]->isChecked();
  // On the old platform the caption doubled its ampersand to show one.
  Label1->setText(metric ? "\u00B0C (0 = D&S)" : "\u00B0F (0 = D&S)");
  Label11->setText(metric ? "j/gram" : "Btu/lb");
  Label12->setText(metric ? "j/gram-C " : "Btu/\u00B0F/lb");
  Label6->setText(metric ? "m3/kg " : "ft3/lb");
  Label8->setText(metric ? "superheat (\u00B0C)" : "superheat (\u00B0F)");
}

void frmMollier::CALCIT() {
  clearoutput();
  MollierInput in;
  in.pressure = Text1[0]->text().toStdString();
  in.temperature = Text1[1]->text().toStdString();
  in.enthalpy = Text1[2]->text().toStdString();
  in.entropy = Text1[3]->text().toStdString();
  in.unit_index = cmboUnits->currentIndex();
  in.metric = !OptionUnits[0]->isChecked();
  const MollierResult r = tools::CALCIT(in, platform::Sink());
  // Each returned string fills the result label at the same position; labels past the returned
  // count keep the blank from clearoutput.
  for (std::size_t i = 0; i < r.results.size(); ++i) lblResults[i]->setText(QString::fromStdString(r.results[i]));
  // A message that is only blanks is not shown.
  if (!platform::Trim(r.message).empty()) platform::ShowMessage(r.message, platform::Buttons::OK, "Mollier");
}

void frmMollier::cmdExit_Click() { shell::ReturnToMainWindow(this); }

// The target's function makes a new frmMollier each time it is called.
shell::MainForm::ButtonTarget MollierButton() { return {[] { return new frmMollier(); }}; }

}  // namespace tools
