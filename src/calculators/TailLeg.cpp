/*
 * Shows the tail leg height window. Three input boxes sit on the left: condensate receiver
 * pressure, condenser pressure and specific gravity. A drawn sketch of the condenser, the leg and
 * the receiver sits on the right, with the two answer labels laid on it beside its height
 * dimension. Calculate hands the three box texts to TailLegHeight and shows the feet and meters
 * texts it returns, and any edit of an input clears both answers. Print recalculates when an
 * answer is missing and prints the sketch with the inputs and answers; Exit returns to the main
 * window, while the close box discards the window.
 */
#include "calculators/TailLeg.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/box_check.h"
#include "calculators/tail_leg.h"
#include "calculators/tail_leg_print.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/common_routines.h"
#include "platform/program_paths.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"

namespace calculators {

namespace {

// The fixed sketch: a vertical condenser, its leg down into a receiver whose
// outlet lies below the liquid level, and the height dimension from the
// liquid level to the condenser's outlet. Positions are in a 100 x 100 grid
// stretched over the widget; the labels are children placed on that grid.
class TailLegSketch : public QWidget {
 public:
  explicit TailLegSketch(QWidget* parent) : QWidget(parent) { setMinimumSize(380, 320); }

  // Places a label with its top-left corner at grid point (x, y).
  void Place(QLabel* label, double x, double y) { placed_.push_back({label, x, y}); }

 protected:
  // Maps grid to pixels: in a 400 by 300 widget, P(56, 34) is (224, 102).
  QPointF P(double x, double y) const { return {x * width() / 100.0, y * height() / 100.0}; }

  // Labels are moved only here. Each is sized to its text, then its top-left corner is set to its
  // grid point, so the labels follow the sketch as it stretches.
  void resizeEvent(QResizeEvent*) override {
    for (const auto& p : placed_) {
      p.label->adjustSize();
      p.label->move(P(p.x, p.y).toPoint());
    }
  }

  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    // Condenser: a vertical shell with domed ends and a vapor inlet.
    const QRectF shell(P(12, 8), P(30, 34));
    g.setBrush(QColor(220, 228, 238));
    g.drawRoundedRect(shell, 14, 14);
    g.drawLine(P(4, 14), P(12, 14));
    g.drawLine(P(4, 18), P(12, 18));
    g.setBrush(Qt::NoBrush);
    // The leg: a pipe from the condenser's bottom into the receiver.
    g.drawLine(P(19.5, 34), P(19.5, 88));
    g.drawLine(P(22.5, 34), P(22.5, 88));
    // Receiver: a horizontal tank with its liquid.
    const QRectF tank(P(6, 74), P(46, 96));
    g.setBrush(QColor(238, 238, 238));
    // The tank is outlined twice, because the liquid rectangle, drawn without a pen, would
    // otherwise cover the lower part of the first outline.
    g.drawRoundedRect(tank, 10, 10);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(150, 190, 230));
    g.drawRect(QRectF(P(7, 80), P(45, 95)));
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(tank, 10, 10);
    // Liquid in the leg, up to the balancing height, and the liquid level.
    g.fillRect(QRectF(P(19.8, 60), P(22.2, 88)), QColor(150, 190, 230));
    g.drawLine(P(19.5, 60), P(19.5, 88));
    g.drawLine(P(22.5, 60), P(22.5, 88));
    g.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed guides at the receiver level (y 80) and the condenser outlet (y 34) mark the two
    // ends of the dimension.
    g.drawLine(P(7, 80), P(60, 80));
    g.drawLine(P(22.5, 34), P(60, 34));
    // The height dimension with its arrows.
    g.setPen(QPen(Qt::black, 1.5));
    g.drawLine(P(56, 34), P(56, 80));
    auto arrow = [&](double y, double dir) {
      QPainterPath a;
      a.moveTo(P(56, y));
      a.lineTo(P(54.8, y + dir * 4));
      a.lineTo(P(57.2, y + dir * 4));
      a.closeSubpath();
      g.fillPath(a, Qt::black);
    };
    // arrow(34, 1) has its tip at y 34 and its base 4 units lower, so it points up to the outlet
    // line; arrow(80, -1) points down to the liquid level.
    arrow(34, 1);
    arrow(80, -1);
  }

 private:
  struct Placed {
    QLabel* label;
    double x, y;
  };
  std::vector<Placed> placed_;
};

}  // namespace

TailLeg::TailLeg() : KWindow(Placement::kShared) {
  SetIdentity("TailLeg", "Tail Leg Height", shell::kHelpTailLeg);
  SetKeyboardConventions(true);
  BuildControls();
}

TailLeg::~TailLeg() = default;

void TailLeg::BuildControls() {
  lblHeading = new QLabel(
      "Calculate the height required to ensure condensate receiver pressure does not cause the "
      "condenser to flood.",
      this);
  lblHeading->setWordWrap(true);

  frameTailLeg = new QGroupBox("Tail Leg Calculation Input Data", this);
  frameTailLeg->setObjectName("frameTailLeg");
  auto* inputs = new QGridLayout(frameTailLeg);
  const char* const kLabels[3] = {"Condensate Receiver Pressure", "Condenser Pressure", "Condensate S.G."};
  const char* const kUnits[3] = {"mmHgA", "mmHgA", ""};
  // Default texts: the receiver at 760 mmHgA, the condenser left empty, and a specific gravity of
  // 1.
  const char* const kTexts[3] = {"760", "", "1"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lblTailLeg[k] = new QLabel(kLabels[i], frameTailLeg);
    txtTailLeg[k] = new QLineEdit(kTexts[i], frameTailLeg);
    txtTailLeg[k]->setObjectName(QString("txtTailLeg_%1").arg(i));
    txtTailLeg[k]->setFixedWidth(90);
    txtTailLeg[k]->setAlignment(Qt::AlignRight);
    lblUnits[k] = new QLabel(kUnits[i], frameTailLeg);
    inputs->addWidget(lblTailLeg[k], i, 0);
    inputs->addWidget(txtTailLeg[k], i, 1);
    inputs->addWidget(lblUnits[k], i, 2);
    // Pressures from 0, the specific gravity above 0; an empty box reads 0.
    InstallBoxCheck(txtTailLeg[k], NumberWithin(i < 2 ? BoxRange::kFromZero : BoxRange::kAboveZero, true));
    // An answer always belongs to the inputs shown.
    connect(txtTailLeg[k], &QLineEdit::textChanged, this, [this] {
      // printout relies on this clearing: an empty answer tells it the inputs have changed since
      // the last Calculate.
      lblAns[0]->clear();
      lblAns[1]->clear();
    });
  }
  // Spare width goes to an empty fourth column, which keeps the boxes and units close to their
  // labels.
  inputs->setColumnStretch(3, 1);

  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto* sketch = new TailLegSketch(Frame1);
  lblCondenser = new QLabel("Vacuum Condenser", sketch);
  lblReceiver = new QLabel("Condensate Receiver", sketch);
  lblMinHeight = new QLabel("Min Height", sketch);
  for (int i = 0; i < 2; ++i) {
    // The answer labels are children of the sketch, so Place can position them on its grid.
    lblAns[static_cast<std::size_t>(i)] = new QLabel(sketch);
    lblAns[static_cast<std::size_t>(i)]->setObjectName(QString("lblAns_%1").arg(i));
    lblAns[static_cast<std::size_t>(i)]->setMinimumWidth(110);
    QFont bold = lblAns[static_cast<std::size_t>(i)]->font();
    bold.setBold(true);
    lblAns[static_cast<std::size_t>(i)]->setFont(bold);
  }
  // The three answer-side labels sit right of the dimension line at x 56: the heading at y 46,
  // feet at 53 and meters at 60. The name labels sit right of the shell and right of the tank.
  sketch->Place(lblCondenser, 32, 16);
  sketch->Place(lblReceiver, 48, 86);
  sketch->Place(lblMinHeight, 59, 46);
  sketch->Place(lblAns[0], 59, 53);
  sketch->Place(lblAns[1], 59, 60);
  lblBendsNote = new QLabel("Note: if there are bends in the leg, height must be increased!", Frame1);
  lblOutletNote = new QLabel(
      "Note: the outlet should be 12\" (.3m) below the liquid level to prevent air from being sucked "
      "into the system during startup.",
      Frame1);
  for (QLabel* l : {lblBendsNote, lblOutletNote}) l->setWordWrap(true);
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(sketch, 1);
  frameLayout->addWidget(lblBendsNote);
  frameLayout->addWidget(lblOutletNote);

  Label2 = new QLabel(
      "\"Oxbrin recommends vacuum condenser operating pressure is full vacuum (0 psia) to be "
      "conservative.  Vacuum condenser operating pressure varies based on cooling water temperature, "
      "fouling, and process loading.  It is best to err on the conservative side.\"",
      this);
  Label2->setWordWrap(true);

  cmdCalculate = new QPushButton("&Calculate", this);
  cmdCalculate->setObjectName("cmdCalculate");
  cmdPrint = new QPushButton("&Print", this);
  cmdPrint->setObjectName("cmdPrint");
  Command1 = new QPushButton("E&xit", this);
  Command1->setObjectName("Command1");
  connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { printout(); });

  auto* left = new QVBoxLayout;
  left->addWidget(frameTailLeg);
  left->addWidget(Label2);
  left->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCalculate);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(Command1);
  left->addLayout(buttons);
  auto* body = new QHBoxLayout;
  // The input column and the sketch share the width in the ratio 2 to 3.
  body->addLayout(left, 2);
  body->addWidget(Frame1, 3);
  auto* main = new QVBoxLayout(this);
  main->addWidget(lblHeading);
  main->addLayout(body, 1);
  // Tab runs through the three boxes in order and then to Calculate.
  setTabOrder(txtTailLeg[0], txtTailLeg[1]);
  setTabOrder(txtTailLeg[1], txtTailLeg[2]);
  setTabOrder(txtTailLeg[2], cmdCalculate);
}

void TailLeg::cmdCalculate_Click() {
  // TailLegHeight takes the raw box texts and a message sink, and returns the feet and meters
  // texts shown.
  const TailLegAnswer a = TailLegHeight(txtTailLeg[0]->text().toStdString(), txtTailLeg[1]->text().toStdString(),
                                        txtTailLeg[2]->text().toStdString(), platform::Sink());
  lblAns[0]->setText(QString::fromStdString(a.lblFeet));
  lblAns[1]->setText(QString::fromStdString(a.lblMeters));
  // Resized to the new text; the labels are outside any layout, so without this they keep the
  // width from the last resize.
  for (QLabel* l : lblAns) l->adjustSize();
}

void TailLeg::printout() {
  // The printed heights always belong to the printed inputs.
  if (lblAns[0]->text().isEmpty() || lblAns[1]->text().isEmpty()) cmdCalculate_Click();
  // When the calculation left no answer, nothing is printed.
  if (lblAns[0]->text().isEmpty()) return;
  // The printed texts are built from the boxes and answers as they stand, with PrintDate's text.
  const auto texts = TailLegSketchTexts(
      txtTailLeg[0]->text().toStdString(), txtTailLeg[1]->text().toStdString(), txtTailLeg[2]->text().toStdString(),
      lblAns[0]->text().toStdString(), lblAns[1]->text().toStdString(),
      PrintDate());
  shell::PrintDocument(kSketchPrintTitle, *this, [&texts](const platform::PrintContext& context) {
    // The drawing comes from the file PgmFile gives for ZUVA.CAD, filled with these texts.
    return PrintTailLegSketch(platform::PgmFile("ZUVA.CAD"), texts, context);
  });
}

void TailLeg::Command1_Click() {
  // Unlike the close box, this keeps the window, so its inputs and answers remain for the next
  // visit.
  shell::ReturnToMainWindow(this);
}

void TailLeg::FormActivate() {
  KWindow::FormActivate();
  // Focus goes to the condenser pressure, the only box that starts empty.
  txtTailLeg[1]->setFocus(Qt::OtherFocusReason);
}

void TailLeg::FormCloseRequest() {
  // The close box discards the window: the next visit starts from 760,
  // empty and 1.
  shell::ReturnToMainWindowForGood(this);
}

// Each call makes a fresh TailLeg, which starts from the default texts.
shell::MainForm::ButtonTarget TailLegButton() { return {[] { return new TailLeg(); }}; }

}  // namespace calculators
