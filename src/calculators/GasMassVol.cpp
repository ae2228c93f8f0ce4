#include "calculators/GasMassVol.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/box_check.h"
#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"
#include "shell/input_form.h"
#include "shell/whole_text_box.h"

namespace calculators {

namespace {


QString Q(const std::string& s) { return QString::fromStdString(s); }

// The selected unit of a group: the highest index whose option is selected,
// 0 when none is.
template <std::size_t N>
int Selected(const std::array<QRadioButton*, N>& options) {
  int selected = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (options[i]->isChecked()) selected = static_cast<int>(i);
  return selected;
}

}  // namespace

GasMassVol::GasMassVol() : KWindow(Placement::kShared) {
  SetIdentity("GasMassVol", "Gas Mass & Volume Calculation", shell::kHelpGasVolumeMass);
  // Enter and Down move to the next field, Up to the previous one, as in
  // every input window; from box to box, past the unit options beside the
  // boxes (Tab reaches those).
  SetKeyboardConventions(true);
  SetFieldWalk(shell::FieldWalk::kPassOverOptions);
  BuildControls();
  ShowRecord(GasFlowRecord{});
  EnableInputs();
}

GasMassVol::~GasMassVol() = default;

void GasMassVol::BuildControls() {
  // Every box is as wide as kGasBoxWidth figures, and wider where its text
  // needs it: a result longer than that shows whole, as far as the screen
  // has room for the window (beyond that the text scrolls).
  const int box_width =
      std::max(100, fontMetrics().horizontalAdvance(QString(static_cast<int>(kGasBoxWidth), QChar('0'))) + 12);
  auto make_box = [box_width](QWidget* parent) {
    auto* box = new shell::WholeTextBox(parent, box_width, box_width);
    box->KeepWindowOnScreen();
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    box->setAlignment(Qt::AlignRight);
    return box;
  };
  // One frame of a quantity: a row per unit with its option, box and label.
  auto frame = [this, make_box](const char* caption, const char* name, auto& options, auto& boxes, auto& labels,
                                std::initializer_list<const char*> units) {
    auto* g = new QGroupBox(caption, this);
    g->setObjectName(name);
    auto* grid = new QGridLayout(g);
    auto* group = new QButtonGroup(g);
    int i = 0;
    for (const char* unit : units) {
      auto* o = new QRadioButton(g);
      QLineEdit* box = make_box(g);
      auto* label = new QLabel(QString::fromUtf8(unit), g);
      group->addButton(o);
      grid->addWidget(o, i, 0);
      grid->addWidget(box, i, 1);
      grid->addWidget(label, i, 2);
      options[static_cast<std::size_t>(i)] = o;
      boxes[static_cast<std::size_t>(i)] = box;
      labels[static_cast<std::size_t>(i)] = label;
      connect(o, &QRadioButton::clicked, this, [this] { EnableInputs(); });
      ++i;
    }
    grid->setColumnStretch(3, 1);
    return g;
  };

  frameMolecularWeight = new QGroupBox("Molecular Weight", this);
  frameMolecularWeight->setObjectName("frameMolecularWeight");
  {
    auto* row = new QHBoxLayout(frameMolecularWeight);
    txtMW = make_box(frameMolecularWeight);
    lblMW = new QLabel("MW", frameMolecularWeight);
    row->addSpacing(22);
    row->addWidget(txtMW);
    row->addWidget(lblMW);
    row->addStretch();
  }
  framePressure = frame("Pressure", "framePressure", OptionPressure, txtPressure, lblPressure,
                        {"mmHgA", "psig", "psia", "bar A", "kPa"});
  frameTemperature = frame("Temperature", "frameTemperature", OptionTemperature, txtTemperature,
                           lblTemperature, {"\xC2\xB0" "F", "\xC2\xB0" "C"});
  frameMassFlow = frame("Mass Flow", "frameMassFlow", OptionMassFlow, txtMassFlow, lblMassFlow,
                        {"#/hr", "kg/hr"});
  frameVolumetricFlow = frame("Volumetric Flow", "frameVolumetricFlow", OptionVolFlow, txtVolFlow,
                              lblVolFlow, {"ACFM", "SCFM", "NCFM", "NM3/hr"});

  auto* modes = new QButtonGroup(this);
  const char* const kModes[2] = {"Enter Mass Flow", "Enter Volumetric Flow"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(kModes[i], this);
    o->setObjectName(QString("OptionMassVolume_%1").arg(i));
    modes->addButton(o);
    OptionMassVolume[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this] { EnableInputs(); });
  }

  Label1 = new QLabel(
      "This program will calculate either the mass flow or volumetric flow of a gas.  Simply enter the "
      "molecular weight, pressure, temperature and either the mass flow or the volumetric flow and then "
      "choose \"Calculate\".  Units of the input values can be selected by clicking the button next to the "
      "appropriate unit in each category.",
      this);
  Label1->setWordWrap(true);
  cmdCalculate = shell::MakeButton("&Calculate", "cmdCalculate", this, [this] { cmdCalculate_Click(); });
  cmdExit = shell::MakeButton("E&xit", "cmdExit", this, [this] { cmdExit_Click(); });

  // Every box: highlighted and the unselected boxes emptied when entered; a
  // text that is not a finite number in the quantity's range cannot be
  // left: the molecular weight and the flows above 0, the absolute
  // pressures from 0. An empty box can be left (the user may be on the way
  // to another box first); Calculate refuses it and says why.
  auto check = [this](QLineEdit* box, BoxRange range) {
    InstallBoxCheck(box, NumberWithin(range, true), [this] { ClearInputs(); });
  };
  check(txtMW, BoxRange::kAboveZero);
  for (std::size_t i = 0; i < txtPressure.size(); ++i)
    check(txtPressure[i], i == static_cast<std::size_t>(kPsig) ? BoxRange::kAny : BoxRange::kFromZero);
  for (auto* b : txtTemperature) check(b, BoxRange::kAny);
  for (auto* b : txtMassFlow) check(b, BoxRange::kAboveZero);
  for (auto* b : txtVolFlow) check(b, BoxRange::kAboveZero);
  // A value typed anew: the results of the values before are no longer
  // what the boxes give.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    connect(box, &QLineEdit::textEdited, this, [this] { ClearResults(); });
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 2);
  grid->addWidget(frameMolecularWeight, 1, 0);
  grid->addWidget(framePressure, 2, 0, 2, 1);
  grid->addWidget(frameTemperature, 1, 1);
  grid->addWidget(frameMassFlow, 2, 1);
  grid->addWidget(frameVolumetricFlow, 3, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(OptionMassVolume[0]);
  bottom->addWidget(OptionMassVolume[1]);
  bottom->addStretch();
  bottom->addWidget(cmdCalculate);
  bottom->addWidget(cmdExit);
  grid->addLayout(bottom, 4, 0, 1, 2);
  // At least 520 wide, through the layout, so that the window widens with a
  // box that widens to a long result.
  const QMargins margins = grid->contentsMargins();
  Label1->setMinimumWidth(520 - margins.left() - margins.right());
}

GasFlowRecord GasMassVol::Record() const {
  GasFlowRecord r;
  r.txtMW = txtMW->text().toStdString();
  for (std::size_t i = 0; i < 5; ++i) r.txtPressure[i] = txtPressure[i]->text().toStdString();
  for (std::size_t i = 0; i < 2; ++i) r.txtTemperature[i] = txtTemperature[i]->text().toStdString();
  for (std::size_t i = 0; i < 2; ++i) r.txtMassFlow[i] = txtMassFlow[i]->text().toStdString();
  for (std::size_t i = 0; i < 4; ++i) r.txtVolFlow[i] = txtVolFlow[i]->text().toStdString();
  r.OptionPressure = Selected(OptionPressure);
  r.OptionTemperature = Selected(OptionTemperature);
  r.OptionMassFlow = Selected(OptionMassFlow);
  r.OptionVolFlow = Selected(OptionVolFlow);
  r.OptionMassVolume = Selected(OptionMassVolume);
  return r;
}

void GasMassVol::ShowRecord(const GasFlowRecord& r) {
  // Only changed texts are set, so a box's selection survives.
  auto set = [](QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text)) box->setText(Q(text));
  };
  set(txtMW, r.txtMW);
  for (std::size_t i = 0; i < 5; ++i) set(txtPressure[i], r.txtPressure[i]);
  for (std::size_t i = 0; i < 2; ++i) set(txtTemperature[i], r.txtTemperature[i]);
  for (std::size_t i = 0; i < 2; ++i) set(txtMassFlow[i], r.txtMassFlow[i]);
  for (std::size_t i = 0; i < 4; ++i) set(txtVolFlow[i], r.txtVolFlow[i]);
  OptionPressure[static_cast<std::size_t>(r.OptionPressure)]->setChecked(true);
  OptionTemperature[static_cast<std::size_t>(r.OptionTemperature)]->setChecked(true);
  OptionMassFlow[static_cast<std::size_t>(r.OptionMassFlow)]->setChecked(true);
  OptionVolFlow[static_cast<std::size_t>(r.OptionVolFlow)]->setChecked(true);
  OptionMassVolume[static_cast<std::size_t>(r.OptionMassVolume)]->setChecked(true);
  // A window widened for a long result takes its size again for short ones.
  shell::GiveBackViewRoom(this);
}

void GasMassVol::EnableInputs() {
  for (std::size_t i = 0; i < 5; ++i) txtPressure[i]->setEnabled(OptionPressure[i]->isChecked());
  for (std::size_t i = 0; i < 2; ++i) txtTemperature[i]->setEnabled(OptionTemperature[i]->isChecked());
  const bool mass = OptionMassVolume[0]->isChecked();
  frameMassFlow->setEnabled(mass);
  frameVolumetricFlow->setEnabled(!mass);
  for (std::size_t i = 0; i < 2; ++i) txtMassFlow[i]->setEnabled(mass && OptionMassFlow[i]->isChecked());
  for (std::size_t i = 0; i < 4; ++i) txtVolFlow[i]->setEnabled(!mass && OptionVolFlow[i]->isChecked());
  txtMW->setEnabled(true);
}

void GasMassVol::ClearInputs() {
  GasFlowRecord r = Record();
  calculators::ClearInputs(r);
  ShowRecord(r);
}

void GasMassVol::ClearResults() {
  GasFlowRecord r = Record();
  calculators::ClearResults(r);
  ShowRecord(r);
}

QLineEdit* GasMassVol::TypedBox(GasQuantity q) const {
  const GasFlowRecord r = Record();
  switch (q) {
    case GasQuantity::kMolecularWeight: return txtMW;
    case GasQuantity::kPressure: return txtPressure[static_cast<std::size_t>(r.OptionPressure)];
    case GasQuantity::kTemperature: return txtTemperature[static_cast<std::size_t>(r.OptionTemperature)];
    case GasQuantity::kFlow: break;
  }
  return r.OptionMassVolume == kEnterMassFlow ? txtMassFlow[static_cast<std::size_t>(r.OptionMassFlow)]
                                              : txtVolFlow[static_cast<std::size_t>(r.OptionVolFlow)];
}

void GasMassVol::cmdCalculate_Click() {
  GasFlowRecord r = Record();
  // A refusal has emptied the results: the boxes show that before its
  // message does, so no earlier result stands beside it.
  const std::optional<GasFlowRefusal> refusal = RefuseGasFlow(r);
  ShowRecord(r);
  if (!refusal) return;
  // The user mends the value where the message points: the box has the
  // focus before the message shows, and again once it is closed.
  shell::GiveKeyboardFocus(TypedBox(refusal->named), Qt::OtherFocusReason);
  platform::ShowMessage(refusal->message);
}

void GasMassVol::cmdExit_Click() {
  shell::ReturnToMainWindow(this);
}

void GasMassVol::FormActivate() {
  KWindow::FormActivate();
  EnableInputs();
}

shell::MainForm::ButtonTarget GasFlowButton() { return {[] { return new GasMassVol(); }}; }

}  // namespace calculators
