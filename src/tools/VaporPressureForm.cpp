#include "tools/VaporPressureForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/qt_page_device.h"
#include "properties/vapor_database.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cell_grid.h"
#include "shell/document_window.h"
#include "shell/vapor_search.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "shell/help_topics.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"
#include "tools/frmGraph.h"
#include "tools/vapor_pressure.h"

namespace tools {

namespace {

constexpr int kGridCols = 6;
// The grid's columns always in view: ID#, name and formula.
constexpr int kShownColumns = 3;
// The widest line of the result table that has to be shown whole, in
// characters: the heading of the two columns, 5 + 16 ("Temp" right-aligned
// over the temperatures) + 2 (the unit) + 28 (the pressure's heading). The
// rows, with their mark, are 46.
constexpr int kTableWidthChars = 51;

const char* const kBoxDefaults[4] = {"1", "50", "150", "5"};

QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

bool BoxTextIsNumber(const QLineEdit* box) {
  const std::string t = platform::Trim(box->text().toStdString());
  return !t.empty() && platform::IsNumber(t);
}

}  // namespace

VaporPressureForm::VaporPressureForm() : KWindow(Placement::kShared) {
  SetIdentity("VaporPressureForm", "Kestrova-Vapor Pressures", shell::kHelpVaporPressures);
  SetKeyboardConventions(true);
  BuildControls();
  shell::SetBusyPointer(true);
  for (int i = 0; i < 4; ++i) Text1[static_cast<std::size_t>(i)]->setText(kBoxDefaults[i]);
  FillGrid();
  shell::SetBusyPointer(false);
}

void VaporPressureForm::BuildControls() {
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menuBar");
  QAction* help = menu->addAction("&Help");
  help->setObjectName("mnuHelp");
  connect(help, &QAction::triggered, this, [] {
    if (shell::MainForm* main = shell::MainForm::Instance()) main->ShowHelp(shell::kHelpVaporPressures);
  });

  // The calculation: the four boxes, the unit, Calculate and the table.
  Frame1 = new QGroupBox("Vapor Pressure Calculations", this);
  Frame1->setObjectName("Frame1");
  auto* explanation = MakeLabel(
      "Enter the vapor ID, a temperature range, and then a temperature step to calculate the vapor "
      "pressures over a range of temperatures.",
      Frame1, "Label2");
  explanation->setWordWrap(true);
  auto* boxes = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Text1[k] = new QLineEdit(Frame1);
    Text1[k]->setObjectName(QString("Text1_%1").arg(i));
    Text1[k]->setMaximumWidth(110);
    shell::UseFocusColours(Text1[k]);
    Text1[k]->installEventFilter(this);
    Label1[k] = MakeLabel(kVaporPressureBoxLabels[i], Frame1, "Label1");
    Label1[k]->setObjectName(QString("Label1_%1").arg(i));
    Label1[k]->setBuddy(Text1[k]);
    boxes->addWidget(Label1[k], i, 0);
    boxes->addWidget(Text1[k], i, 1);
  }
  OptionDegrees[0] = new QRadioButton("\u00B0F", Frame1);
  OptionDegrees[0]->setObjectName("OptionDegrees_0");
  OptionDegrees[1] = new QRadioButton("\u00B0C", Frame1);
  OptionDegrees[1]->setObjectName("OptionDegrees_1");
  OptionDegrees[0]->setChecked(true);
  cmdCalculate = new QPushButton("&Calculate", Frame1);
  cmdCalculate->setObjectName("cmdCalculate");
  auto* units = new QVBoxLayout;
  units->addWidget(OptionDegrees[0]);
  units->addWidget(OptionDegrees[1]);
  units->addStretch(1);
  units->addWidget(cmdCalculate);
  boxes->addLayout(units, 0, 2, 4, 1);
  boxes->setColumnStretch(3, 1);

  Text2 = new QPlainTextEdit(Frame1);
  Text2->setObjectName("Text2");
  Text2->setReadOnly(true);
  // A small fixed-pitch font, so that the table beside the data base fits
  // the size the program gives its windows.
  QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  courier.setPointSize(8);
  Text2->setFont(courier);
  // The table's columns are shown whole: the box is as wide as its widest
  // fixed line, the heading of the temperature and pressure columns. A
  // longer line (a long vapor name, the note) wraps rather than being cut.
  Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const QFontMetrics fixed(courier);
  const int margin = static_cast<int>(std::ceil(Text2->document()->documentMargin()));
  Text2->setMinimumWidth(fixed.horizontalAdvance(QString(kTableWidthChars, QLatin1Char('0'))) + 2 * margin +
                         2 * Text2->frameWidth() + Text2->verticalScrollBar()->sizeHint().width() + 2);
  auto* f1 = new QVBoxLayout(Frame1);
  f1->addWidget(explanation);
  f1->addLayout(boxes);
  f1->addWidget(Text2, 1);

  // The data base and its search.
  framePropertyData = new QGroupBox("Vapor Property Data Base", this);
  framePropertyData->setObjectName("framePropertyData");
  Grid1 = new shell::CellGrid(kGridCols, framePropertyData);
  Grid1->setObjectName("Grid1");
  // The columns are wider than the grid together: it scrolls sideways.
  Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Names and formulas are blank-padded to their fields: no ellipsis.
  Grid1->setTextElideMode(Qt::ElideNone);
  auto* note = MakeLabel("* indicates estimated vapor properties", framePropertyData, "Label6");
  note->setWordWrap(true);
  txtSearch = new QLineEdit(framePropertyData);
  txtSearch->setObjectName("txtSearch");
  search_ = new shell::VaporSearchControls(framePropertyData, txtSearch);
  Image1 = search_->back;
  Image2 = search_->forward;
  lblSrchMessage = search_->message;
  auto* search = new QGridLayout;
  search->addWidget(MakeLabel("Search", framePropertyData, "Label3_0"), 0, 0, Qt::AlignCenter);
  search->addWidget(Image1, 1, 0, Qt::AlignCenter);
  search->addWidget(MakeLabel("Backward", framePropertyData, "Label4_0"), 2, 0, Qt::AlignCenter);
  search->addWidget(MakeLabel("Search String", framePropertyData, "Label3_1"), 0, 1, Qt::AlignCenter);
  search->addWidget(txtSearch, 1, 1);
  search->addWidget(lblSrchMessage, 2, 1);
  search->addWidget(MakeLabel("Search", framePropertyData, "Label3_2"), 0, 2, Qt::AlignCenter);
  search->addWidget(Image2, 1, 2, Qt::AlignCenter);
  search->addWidget(MakeLabel("Forward", framePropertyData, "Label4_1"), 2, 2, Qt::AlignCenter);
  search->setColumnStretch(1, 1);
  auto* fp = new QVBoxLayout(framePropertyData);
  fp->addWidget(Grid1, 1);
  fp->addWidget(note);
  fp->addLayout(search);

  cmdGraph = new QPushButton("Graph", this);
  cmdGraph->setObjectName("cmdGraph");
  cmdPrint = new QPushButton("&Print", this);
  cmdPrint->setObjectName("cmdPrint");
  cmdExit = new QPushButton("E&xit", this);
  cmdExit->setObjectName("cmdExit");

  connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
  connect(cmdGraph, &QPushButton::clicked, this, [this] { cmdGraph_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(Grid1, &shell::CellGrid::DblClick, this, [this] { Grid1_DblClick(); });
  connect(Image1, &QToolButton::clicked, this, [this] { Image1_Click(); });
  connect(Image2, &QToolButton::clicked, this, [this] { Image2_Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdGraph);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdExit);
  auto* panes = new QHBoxLayout;
  panes->addWidget(Frame1, 1);
  panes->addWidget(framePropertyData, 1);
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menu);
  root->setContentsMargins(10, 6, 10, 10);
  root->addLayout(panes, 1);
  root->addLayout(buttons);

  setTabOrder(Text1[0], Text1[1]);
  setTabOrder(Text1[1], Text1[2]);
  setTabOrder(Text1[2], Text1[3]);
  setTabOrder(Text1[3], OptionDegrees[0]);
  // The search string, then its arrows as they stand, left to right.
  setTabOrder(txtSearch, Image1);
  setTabOrder(Image1, Image2);
  resize(1000, 640);
}

void VaporPressureForm::FillGrid() {
  using namespace properties;
  Grid1->ClearTexts();
  // Every vapor of the data base has its row.
  Grid1->SetRows(PsatCount + 1);
  const char* titles[kGridCols] = {"ID#", "Name", "Formula", "MW", "Tmin(\u00B0C)", "Tmax(\u00B0C)"};
  for (int c = 0; c < kGridCols; ++c) Grid1->SetTextMatrix(0, c, titles[c]);
  for (int k = 1; k <= PsatCount; ++k) {
    Grid1->SetTextMatrix(k, 0, QString::fromStdString(platform::GeneralTextTrim(PsatID(k))));
    Grid1->SetTextMatrix(k, 1, QString::fromStdString(PsatName(k)));
    Grid1->SetTextMatrix(k, 2, QString::fromStdString(PsatFormula(k)));
    Grid1->SetTextMatrix(k, 3, QString::fromStdString(platform::FormatFixed(PsatData(k, kPsatMW), 0.2)));
    Grid1->SetTextMatrix(k, 4, QString::fromStdString(platform::FormatFixed(PsatData(k, kPsatTmin), 0.2)));
    Grid1->SetTextMatrix(k, 5, QString::fromStdString(platform::FormatFixed(PsatData(k, kPsatTmax), 0.2)));
  }
  // Names and formulas are shown whole: no column is narrower than its
  // texts.
  Grid1->FitColumnsToTexts();
  const std::vector<double> shares = {0.09, 0.54, 0.19, 0.18, 0.2, 0.2};
  Grid1->SetColumnShares(shares);
  // The ID, the longest name and the formula are in view at the least width
  // of the window (the width it opens at from a smaller placement); the
  // columns after them scroll. A column is as wide as its share of the
  // view or its texts, whichever is more; the least view that holds the
  // first three follows from that, step by step (the shares of the three
  // add up to less than the whole, so the steps settle).
  double view = 0;
  for (int c = 0; c < kShownColumns; ++c) view += Grid1->ColumnTextWidth(c);
  for (int i = 0; i < 100; ++i) {
    double next = 0;
    for (int c = 0; c < kShownColumns; ++c)
      next += std::max(shares[static_cast<std::size_t>(c)] * view, static_cast<double>(Grid1->ColumnTextWidth(c)));
    const bool settled = next - view < 0.01;
    view = next;
    if (settled) break;
  }
  Grid1->setMinimumWidth(static_cast<int>(std::ceil(view)) + 1 + 2 * Grid1->frameWidth() +
                         Grid1->verticalScrollBar()->sizeHint().width());
  Grid1->SetCurrentCell(0, 0);
}

void VaporPressureForm::FormActivate() {
  KWindow::FormActivate();
  Grid1->SetCurrentCell(0, 0);
  Grid1->SetTopRow(1);
  Grid1->SetSelection(1, 0, 1, 0);
  // The search starts again from the top: what it said before is gone.
  search_->ClearMessage();
  Text1[0]->setFocus(Qt::OtherFocusReason);
}

void VaporPressureForm::FormCloseRequest() {
  // Discarded: the next opening makes the window afresh.
  shell::ReturnToMainWindowForGood(this);
}

bool VaporPressureForm::PreviewKey(QKeyEvent* event) {
  // Enter moves from box to box; after the last box it goes on to the
  // button that calculates, passing the unit by, and on the unit it goes
  // there too. Tab and the arrows still reach the unit.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
  const QWidget* focus = QApplication::focusWidget();
  if (enter && (focus == Text1[3] || focus == OptionDegrees[0] || focus == OptionDegrees[1])) {
    // A move by the keyboard: the button shows that it has the keys.
    shell::GiveKeyboardFocus(cmdCalculate);
    return true;
  }
  return KWindow::PreviewKey(event);
}

bool VaporPressureForm::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 4; ++i) {
    QLineEdit* box = Text1[static_cast<std::size_t>(i)];
    if (watched != box) continue;
    if (event->type() == QEvent::MouseButtonDblClick) {
      Text1_DblClick(i);
    } else if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // A box left empty or not numeric takes the focus back, without a
      // message; leaving the window is not leaving the box.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          !BoxTextIsNumber(box)) {
        QPointer<QLineEdit> back(box);
        QTimer::singleShot(0, this, [back] {
          if (back && back->isVisible()) back->setFocus(Qt::OtherFocusReason);
        });
      }
    }
  }
  return KWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Commands

void VaporPressureForm::cmdCalculate_Click() {
  // The previous table goes first: a refusal or a note of this calculation
  // is never shown over another vapor's table.
  Text2->clear();
  lines_.clear();
  VaporPressureInput in;
  in.id = Text1[0]->text().toStdString();
  in.start = Text1[1]->text().toStdString();
  in.end = Text1[2]->text().toStdString();
  in.step = Text1[3]->text().toStdString();
  in.celsius = OptionDegrees[1]->isChecked();
  VaporPressureTable table = CalculateVaporPressures(in, platform::Sink());
  lines_ = std::move(table.lines);
  chart_ = std::move(table.chart);
  Text2->setPlainText(QString::fromStdString(TableText(lines_)).replace("\r\n", "\n"));
  for (int i = 0; i < table.beeps; ++i) platform::Beep();
}

void VaporPressureForm::cmdGraph_Click() {
  if (chart_.RowCount() < 2) {
    platform::Beep();
    return;
  }
  GraphWindow()->ShowChart(chart_, this);
}

void VaporPressureForm::cmdPrint_Click() {
  if (lines_.empty()) {
    platform::Beep();
    return;
  }
  shell::PrintDocument(kVaporPressurePrintTitle, *this, [this](const platform::PrintContext& context) {
    return PrintVaporPressureTable(lines_, chart_, GraphWindowAspect(), context);
  });
}

void VaporPressureForm::cmdExit_Click() { shell::ReturnToMainWindow(this); }

void VaporPressureForm::Grid1_DblClick() {
  if (Grid1->Row() < 1) return;
  Grid1->SetCurrentCell(Grid1->Row(), 0);
  const double id = platform::LeadingNumber(Grid1->TextMatrix(Grid1->Row(), 0).toStdString());
  Text1[0]->setText(QString::fromStdString(platform::GeneralTextTrim(id)));
  cmdCalculate_Click();
}

void VaporPressureForm::Text1_DblClick(int Index) {
  if (Index != 0) return;
  const int n = platform::ToInt32(platform::LeadingNumber(Text1[0]->text().toStdString()));
  if (n < 1 || n > properties::PsatCount) return;
  Grid1->SetCurrentCell(n, 0);
  Grid1->SetSelection(n, 0, n, 3);
  Grid1->SetTopRow(std::max(n - 1, 1));
}

void VaporPressureForm::Image1_Click() { Search(false); }
void VaporPressureForm::Image2_Click() { Search(true); }

void VaporPressureForm::Search(bool forward) {
  // The name, formula, ID and molecular weight are searched, never the
  // temperature columns; the found row shows second from the top.
  shell::SearchVaporGrid(*Grid1, forward ? *Image2 : *Image1, *search_, txtSearch->text(),
                         {.last_row = properties::PsatCount, .last_col = 3, .rows_above = 1},
                         forward, searching_);
}

shell::MainForm::ButtonTarget VaporPressureButton() { return {[] { return new VaporPressureForm(); }}; }

}  // namespace tools
