#include "tools/frmUDV.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/qt_page_device.h"
#include "properties/udv_database.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cell_grid.h"
#include "shell/document_window.h"
#include "platform/formatting.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"
#include "tools/frmGraph.h"
#include "tools/udv_editor.h"

namespace tools {

using namespace properties;
using platform::GeneralTextTrim;

namespace {

constexpr int kGridCols = 10;

const char* const kGridHeads[kGridCols] = {"ID#",      "Name",           "MW",       "T1 \u00B0C",
                                           "P1 mmHgA", "T2 \u00B0C",     "P2 mmHgA", "T3 \u00B0C",
                                           "P3 mmHgA", "Alcohol=1"};
const double kGridShares[kGridCols] = {0.05, 0.25, 0.07, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.1};

const char* const kRangeLabels[3] = {"(lowest temperature)", "(middle temperature)",
                                     "(highest temperature)"};

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// A box that only shows a value: read-only, in the window's colour rather
// than the white of a box to type into, and no tab stop. A click puts the
// keys in it (to select and copy its text), where Enter does nothing.
void ShowOnly(QLineEdit* box) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  QPalette p = box->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    p.setColor(group, QPalette::Base, p.color(group, QPalette::Window));
  box->setPalette(p);
}

QLineEdit* MakeShowBox(QWidget* parent, const char* name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  ShowOnly(box);
  box->setFixedWidth(width);
  return box;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A box that shows a vapor's name whole: the longest name in capitals.
int NameBoxWidth(const QLineEdit* box) {
  const QMargins m = box->textMargins();
  return box->fontMetrics().horizontalAdvance(QString(kUDVNameWidth, QLatin1Char('N'))) + m.left() + m.right() +
         12;
}

std::string TrimmedName(int row) { return platform::Trim(UDVName(row)); }

}  // namespace

frmUDV::frmUDV() : KWindow(Placement::kShared) {
  SetIdentity("frmUDV", "User Defined Vapor Pressure Data ", shell::kHelpUserDefinedVapors);
  SetKeyboardConventions(true);
  BuildControls();

  // The grid's heads and widths, and the first vapor selected.
  TextUnits->setText(Celsius() ? "\u00B0C" : "\u00B0F");
  UDVGrid->SetCurrentCell(0, 0);
  for (int c = 0; c < kGridCols; ++c) UDVGrid->SetTextMatrix(0, c, kGridHeads[c]);
  UDVGrid->SetColumnShares(std::vector<double>(std::begin(kGridShares), std::end(kGridShares)));
  UDVGrid->SetRows(UDVCount + 1);
  if (UDVCount >= 1) UDVGrid->SetCurrentCell(1, 0);
}

void frmUDV::BuildControls() {
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menuBar");
  auto action = [this, menu](const char* text, const char* name, void (frmUDV::*slot)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    return a;
  };
  mnuAddVapor = action("&Add Vapor", "mnuAddVapor", &frmUDV::mnuAddVapor_Click);
  mnuEditVapor = action("&Edit Vapor", "mnuEditVapor", &frmUDV::mnuEditVapor_Click);
  mnuDeleteVapor = action("&Delete Vapor", "mnuDeleteVapor", &frmUDV::mnuDeleteVapor_Click);
  mnuGraph = action("&Graph Vapor", "mnuGraph", &frmUDV::mnuGraph_Click);

  QMenu* print = menu->addMenu("&Print");
  print->setObjectName("mnuPrintMenu");
  mnuPrint = print->menuAction();
  mnuPrint->setObjectName("mnuPrint");
  mnuPrintCurrent = print->addAction("Print &Current Vapor (with graph)");
  mnuPrintCurrent->setObjectName("mnuPrintCurrent");
  mnuPrintAll = print->addAction("Print &Table of all vapors");
  mnuPrintAll->setObjectName("mnuPrintAll");
  connect(mnuPrintCurrent, &QAction::triggered, this, [this] { mnuPrintCurrent_Click(); });
  connect(mnuPrintAll, &QAction::triggered, this, [this] { mnuPrintAll_Click(); });

  QMenu* units = menu->addMenu("&Units");
  units->setObjectName("mnuUnitsMenu");
  mnuUnits = units->menuAction();
  mnuUnits->setObjectName("mnuUnits");
  mnudegF = units->addAction("\u00B0&F");
  mnudegF->setObjectName("mnudegF");
  mnudegC = units->addAction("\u00B0&C");
  mnudegC->setObjectName("mnudegC");
  for (QAction* a : {mnudegF, mnudegC}) a->setCheckable(true);
  mnudegF->setChecked(true);
  connect(mnudegF, &QAction::triggered, this, [this] { mnudegF_Click(); });
  connect(mnudegC, &QAction::triggered, this, [this] { mnudegC_Click(); });

  mnuHelp = menu->addAction("&Help");
  mnuHelp->setObjectName("mnuHelp");
  connect(mnuHelp, &QAction::triggered, this, [] {
    if (shell::MainForm* main = shell::MainForm::Instance()) main->ShowHelp(shell::kHelpUserDefinedVapors);
  });

  // The selected vapor and the unit, always in view.
  Label5 = MakeLabel("ID#: ", this, "Label5");
  TextID = MakeShowBox(this, "TextID", 60);
  Label6 = MakeLabel("Vapor:", this, "Label6");
  TextVapor = MakeShowBox(this, "TextVapor", 0);
  TextVapor->setFixedWidth(NameBoxWidth(TextVapor));
  Label7 = MakeLabel("Units:", this, "Label7");
  TextUnits = MakeShowBox(this, "TextUnits", 40);
  auto* top = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, TextID, Label6, TextVapor, Label7, TextUnits})
    top->addWidget(w);
  top->addStretch(1);

  Label3 = MakeLabel("Up to 50 vapors can be defined for use in  the vacuum system design calculations.",
                     this, "Label3");
  Label4 = MakeLabel(
      "Note: Negative IDs are used to distinguish user defined vapors from the supplied data base vapors.",
      this, "Label4");
  Label2 = MakeLabel(
      "Note: Temperature can be entered as \u00B0F or \u00B0C.  However, the data file stores the "
      "temperature in \u00B0C only.",
      this, "Label2");
  for (QLabel* l : {Label3, Label4, Label2}) l->setWordWrap(true);

  // The grid view.
  UDVGrid = new shell::CellGrid(kGridCols, this);
  UDVGrid->setObjectName("UDVGrid");
  UDVGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every head and value is shown whole (UDVGridFiller gives the grid the
  // width they need); should the window still be narrower, the grid scrolls
  // sideways.
  UDVGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(UDVGrid, &QTableWidget::cellClicked, this, [this](int, int) { GridClick(); });
  // However a row is chosen (a click, the arrows, Page Up and Page Down,
  // Home and End), the boxes show its vapor at once.
  connect(UDVGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && !showing_ && row >= 0 && UDVGrid->Row() >= 1) GridClick();
  });
  // The chosen vapor's name is its selection, also where the grid's own
  // keys select the cell they move to after the boxes have been filled.
  connect(UDVGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const int R = UDVGrid->Row();
    if (filling_ || showing_ || R < 1 || R > UDVCount) return;
    if (UDVGrid->Selection() == shell::CellGrid::CellRange{R, 1, R, 1}) return;
    showing_ = true;
    UDVGrid->SetSelection(R, 1, R, 1);
    showing_ = false;
  });
  connect(UDVGrid, &shell::CellGrid::DblClick, this, [this] { UDVGrid_DblClick(); });

  // The edit view.
  frameUDV = new QGroupBox("Vapor Data", this);
  frameUDV->setObjectName("frameUDV");
  // The edit view fits the window at the size the grid view has: rows close
  // together, and the name box reaching under the range labels.
  auto* boxes = new QGridLayout;
  boxes->setVerticalSpacing(1);
  for (int i = 0; i < 9; ++i) {
    const auto k = static_cast<std::size_t>(i);
    TextUDV[k] = new QLineEdit(frameUDV);
    TextUDV[k]->setObjectName(QString("TextUDV_%1").arg(i));
    TextUDV[k]->setFixedWidth(i == 8 ? NameBoxWidth(TextUDV[k]) : 110);
    if (i > 0) shell::UseFocusColours(TextUDV[k]);
    TextUDV[k]->installEventFilter(this);
    lbl1UDV[k] = MakeLabel(kUDVBoxLabels[i], frameUDV, QString("lbl1UDV_%1").arg(i));
    lbl1UDV[k]->setBuddy(TextUDV[k]);
    boxes->addWidget(lbl1UDV[k], i, 0);
    boxes->addWidget(TextUDV[k], i, 1, 1, i == 8 ? 2 : 1);
  }
  // The ID is the data base's to give.
  ShowOnly(TextUDV[0]);
  TextUDV[8]->setMaxLength(kUDVNameWidth);
  for (int j = 0; j < 3; ++j) {
    Label1[static_cast<std::size_t>(j)] = MakeLabel(kRangeLabels[j], frameUDV, QString("Label1_%1").arg(j));
    boxes->addWidget(Label1[static_cast<std::size_t>(j)], 1 + 2 * j, 2);
  }
  frameVaporType = new QGroupBox("Vapor Type", frameUDV);
  frameVaporType->setObjectName("frameVaporType");
  OptionAlcohol[0] = new QRadioButton("Non-alcohol", frameVaporType);
  OptionAlcohol[0]->setObjectName("OptionAlcohol_0");
  OptionAlcohol[1] = new QRadioButton("Alcohol", frameVaporType);
  OptionAlcohol[1]->setObjectName("OptionAlcohol_1");
  OptionAlcohol[0]->setChecked(true);
  auto* type = new QVBoxLayout(frameVaporType);
  type->addWidget(OptionAlcohol[0]);
  type->addWidget(OptionAlcohol[1]);
  // Alt+U opens the Units menu; the update takes the T.
  cmdUpDate = new QPushButton("Upda&te  Database", frameUDV);
  cmdUpDate->setObjectName("cmdUpDate");
  cmdAbortChange = new QPushButton("A&bort Change", frameUDV);
  cmdAbortChange->setObjectName("cmdAbortChange");
  connect(cmdUpDate, &QPushButton::clicked, this, [this] { cmdUpDate_Click(); });
  connect(cmdAbortChange, &QPushButton::clicked, this, [this] { cmdAbortChange_Click(); });
  auto* side = new QVBoxLayout;
  side->addWidget(frameVaporType);
  side->addStretch(1);
  side->addWidget(cmdUpDate);
  side->addWidget(cmdAbortChange);
  auto* frame = new QHBoxLayout(frameUDV);
  frame->setContentsMargins(8, 4, 8, 4);
  frame->addLayout(boxes);
  frame->addSpacing(16);
  frame->addLayout(side);
  frame->addStretch(1);

  cmdExit = new QPushButton("E&xit", this);
  cmdExit->setObjectName("cmdExit");
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label2, 1);
  bottom->addWidget(cmdExit);

  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menu);
  root->setContentsMargins(10, 6, 10, 10);
  root->addLayout(top);
  root->addWidget(Label3);
  root->addWidget(Label4);
  root->addWidget(UDVGrid, 1);
  root->addWidget(frameUDV, 1);
  root->addLayout(bottom);

  for (int i = 1; i < 8; ++i)
    setTabOrder(TextUDV[static_cast<std::size_t>(i)], TextUDV[static_cast<std::size_t>(i + 1)]);
  setTabOrder(TextUDV[8], OptionAlcohol[0]);
  setTabOrder(OptionAlcohol[0], cmdUpDate);
  setTabOrder(cmdUpDate, cmdAbortChange);
  frameUDV->hide();
  resize(980, 560);
}

bool frmUDV::Celsius() const { return celsius_; }
bool frmUDV::Editing() const { return !frameUDV->isHidden(); }

// ---------------------------------------------------------------------------
// The data base's file

bool frmUDV::WriteUDV() { return SaveUDV(platform::Sink()); }
bool frmUDV::ReadUDV() { return LoadUDV(platform::Sink()); }

// ---------------------------------------------------------------------------
// Views

void frmUDV::FormActivate() {
  KWindow::FormActivate();
  UDVGridFiller();
  DisableInput();
}

void frmUDV::FormCloseRequest() {
  // The edit view's boxes go with the window: an Add that was never stored
  // leaves nothing behind.
  shell::ReturnToMainWindowForGood(this);
}

void frmUDV::UDVGridFiller() {
  int S = UDVGrid->Row();
  // The rows change under the current cell; the boxes follow at the end.
  filling_ = true;
  UDVGrid->SetRows(UDVCount + 1);
  for (int r = 1; r <= UDVCount; ++r) {
    const auto cell = [&](int c, const std::string& text) {
      UDVGrid->SetTextMatrix(r, c, Q(text));
      if (QTableWidgetItem* it = UDVGrid->item(r - 1, c))
        it->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    };
    cell(0, GeneralTextTrim(UDVData(r, kUDVId)));
    cell(1, TrimmedName(r));
    cell(2, GeneralTextTrim(UDVData(r, kUDVMW)));
    for (int c = kUDVT1; c <= kUDVT3; c += 2) {
      cell(c + 2, platform::Trim(platform::FormatFixed(UDVData(r, c), 10.2)));
      cell(c + 3, GeneralTextTrim(UDVData(r, c + 1)));
    }
    cell(9, UDVData(r, kUDVAlcohol) != 0.0f ? "1" : "0");
  }
  UDVGrid->FitColumnsToTexts();
  // Every column in view, the last head whole: the grid is never narrower
  // than its columns' texts, and the window widens where they need it.
  int columns = 0;
  for (int c = 0; c < kGridCols; ++c) columns += UDVGrid->ColumnTextWidth(c);
  UDVGrid->setMinimumWidth(columns + 1 + 2 * UDVGrid->frameWidth() + UDVGrid->verticalScrollBar()->sizeHint().width());
  if (S > UDVGrid->Rows() - 1) S = UDVGrid->Rows() - 1;
  UDVGrid->SetCurrentCell(S, 0);
  filling_ = false;
  GridClick();
}

void frmUDV::UDVGrid_DblClick() { GridClick(); }

void frmUDV::GridClick() {
  const int R = UDVGrid->Row();
  if (R < 1 || R > UDVCount) {
    // Nothing selected: the boxes that name the selected vapor say so.
    TextID->clear();
    TextVapor->clear();
    platform::Beep();
    return;
  }
  showing_ = true;
  UDVGrid->SetSelection(R, 1, R, 1);
  UDVGrid->SetCurrentCell(R, 0);
  showing_ = false;
  const UDVBoxes shown = UDVRowBoxes(R, celsius_);
  for (std::size_t i = 0; i < shown.text.size(); ++i) TextUDV[i]->setText(Q(shown.text[i]));
  OptionAlcohol[shown.alcohol ? 1 : 0]->setChecked(true);
  TextID->setText(Q(GeneralTextTrim(UDVData(R, kUDVId))));
  TextVapor->setText(Q(TrimmedName(R)));
}

void frmUDV::EnableInput() {
  told_box_ = 0;
  frameUDV->show();
  UDVGrid->hide();
  for (QAction* a : {mnuAddVapor, mnuEditVapor, mnuDeleteVapor, mnuGraph, mnuPrint}) a->setEnabled(false);
  cmdExit->setEnabled(false);
}

void frmUDV::DisableInput() {
  frameUDV->hide();
  UDVGrid->show();
  for (QAction* a : {mnuAddVapor, mnuEditVapor, mnuDeleteVapor, mnuGraph, mnuPrint}) a->setEnabled(true);
  cmdExit->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Add, edit, store, abort, delete

void frmUDV::mnuAddVapor_Click() {
  // The new vapor takes an ID that no vapor has and no saved case may name
  // for another vapor.
  const int id = NewUDVID();
  if (UDVCount >= kUDVMax || id == 0) {
    platform::Beep();
    return;
  }
  // The new vapor lives in the boxes until Update Database stores it; the
  // count rises only then.
  EnableInput();
  TextUDV[0]->setText(Q(GeneralTextTrim(id)));
  TextUDV[1]->setFocus(Qt::OtherFocusReason);
}

int frmUDV::SelectedRow() const {
  const std::string id = TextID->text().toStdString();
  return platform::Trim(id).empty() ? 0 : UDVRowOfID(platform::LeadingNumber(id));
}

void frmUDV::mnuEditVapor_Click() {
  if (SelectedRow() < 1) {
    platform::Beep();
    return;
  }
  EnableInput();
  TextUDV[1]->setFocus(Qt::OtherFocusReason);
}

void frmUDV::cmdUpDate_Click() {
  int flag = 0;
  ValidateInfo(flag);
  if (flag != 0) {
    TextUDV[1]->setFocus(Qt::OtherFocusReason);
    return;
  }
  UDVGridFiller();
  DisableInput();
}

void frmUDV::ValidateInfo(int& Flag) {
  Flag = 0;
  // The vapor is stored under the ID its box shows: the one edited, or the
  // one Add gave.
  const int id = platform::ToInt16(platform::LeadingNumber(TextUDV[0]->text().toStdString()));
  UDVBoxes boxes;
  for (std::size_t i = 0; i < 9; ++i) boxes.text[i] = TextUDV[i]->text().toStdString();
  boxes.alcohol = OptionAlcohol[1]->isChecked();
  // The boxes show the selected vapor's values until the user changes them
  // (for an Add too): what is left as shown is stored as it was read.
  UDVVapor vapor;
  if (const char* message = CheckUDVInput(boxes, celsius_, vapor, SelectedRow())) {
    platform::ShowMessage(message);
    Flag = 1;
    return;
  }
  if (!StoreUDV(id, vapor)) {
    // The ID box names no vapor that can be stored (it is not typed into).
    platform::Beep();
    Flag = 1;
    return;
  }
  // A failed write has said so; the vapor stays in memory for this run.
  WriteUDV();
}

void frmUDV::cmdAbortChange_Click() {
  // Memory holds everything stored: the boxes are simply shown afresh.
  UDVGridFiller();
  DisableInput();
}

void frmUDV::mnuDeleteVapor_Click() {
  const int R = SelectedRow();
  if (R < 1 || R > UDVCount) {
    platform::Beep();
    return;
  }
  const platform::Answer answer =
      platform::ShowMessage("You are about to delete the data for " + TrimmedName(R) + "\r\n\r\n" +
                                "  Confirm Delete?",
                            platform::Buttons::YesNoDefaultNo);
  if (answer != platform::Answer::Yes) {
    platform::Beep();
    return;
  }
  DeleteUDV(R);
  WriteUDV();
  UDVGridFiller();
  UDVGrid->SetCurrentCell(UDVCount, 0);
  GridClick();
}

// ---------------------------------------------------------------------------
// Units

void frmUDV::mnudegF_Click() { SetUnit(!celsius_); }
void frmUDV::mnudegC_Click() { SetUnit(!celsius_); }

void frmUDV::SetUnit(bool celsius) {
  celsius_ = celsius;
  mnudegF->setChecked(!celsius);
  mnudegC->setChecked(celsius);
  TextUnits->setText(celsius ? "\u00B0C" : "\u00B0F");
  if (Editing()) {
    // The vapor being edited or added keeps its ID and boxes; only its
    // temperatures change unit.
    for (std::size_t i : {1u, 3u, 5u})
      TextUDV[i]->setText(Q(ConvertUDVTemperatureText(TextUDV[i]->text().toStdString(), celsius)));
    return;
  }
  GridClick();
}

// ---------------------------------------------------------------------------
// Chart and printouts

void frmUDV::mnuGraph_Click() { GraphVapor(1); }

void frmUDV::GraphVapor(int mode) {
  // The vapor the boxes name, which is the grid's chosen row.
  const UDVGraph graph = GraphVaporPoints(SelectedRow(), celsius_);
  for (const std::string& note : graph.notes) platform::ShowMessage(note);
  if (graph.beep) platform::Beep();
  if (!graph.plotted) return;
  if (mode == 1) GraphWindow()->ShowChart(graph.chart, this);
}

void frmUDV::mnuPrintAll_Click() {
  if (UDVCount < 1) {
    platform::Beep();
    return;
  }
  shell::PrintDocument(kUDVPrintTitle, *this,
                       [](const platform::PrintContext& context) { return PrintUDVTable(context); });
}

void frmUDV::mnuPrintCurrent_Click() {
  const int R = SelectedRow();
  if (R < 1 || R > UDVCount) {
    platform::Beep();
    return;
  }
  shell::PrintDocument(kUDVPrintTitle, *this, [this, R](const platform::PrintContext& context) {
    return PrintUDVCurrent(R, celsius_, GraphWindowAspect(), context);
  });
}

void frmUDV::cmdExit_Click() { shell::ReturnToMainWindow(this); }

// ---------------------------------------------------------------------------
// Keys and leaving a box

bool frmUDV::PreviewKey(QKeyEvent* event) {
  const QWidget* focus = QApplication::focusWidget();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A box that only shows a value has nothing to enter and nowhere to go.
    for (const QLineEdit* box : {TextID, TextVapor, TextUnits, TextUDV[0]}) {
      if (focus == box) return true;
    }
  }
  if (focus == UDVGrid) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
        // In the grid the arrows move through its vapors, as Page Up and
        // Page Down do; Tab and Enter leave it.
        return false;
      case Qt::Key_Home:
      case Qt::Key_End:
        // The first and the last vapor (on their own the grid would go to
        // the first and last column of the row).
        if (UDVCount >= 1 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
          const int row = event->key() == Qt::Key_Home ? 1 : static_cast<int>(UDVCount);
          UDVGrid->SetCurrentCell(row, 0);
          UDVGrid->scrollToItem(UDVGrid->item(row - 1, 0));
          GridClick();
          return true;
        }
        return false;
      default:
        break;
    }
  }
  return KWindow::PreviewKey(event);
}

void frmUDV::RefuseBox(int index) {
  QLineEdit* box = TextUDV[static_cast<std::size_t>(index)];
  box->setFocus(Qt::OtherFocusReason);
  // Why, once: trying again with the same text is refused without a word.
  if (told_box_ == index && told_text_ == box->text()) return;
  told_box_ = index;
  told_text_ = box->text();
  platform::ShowMessage(UDVBoxMessage(index));
}

bool frmUDV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (int i = 1; i <= 7; ++i) {
      QLineEdit* box = TextUDV[static_cast<std::size_t>(i)];
      if (watched != box) continue;
      // Only the user leaves a box: by Tab, Enter or an arrow, a click or an
      // access key. Leaving the window is not leaving the box, and nor is
      // the focus the window moves itself.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      const bool by_user = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
      if (!by_user) continue;
      if (UDVBoxPasses(i, box->text().toStdString())) {
        if (told_box_ == i) told_box_ = 0;
        continue;
      }
      // A box that fails its check takes the focus back and says why. Update
      // Database and Abort Change decide for themselves: the one refuses
      // the vapor with its own message (which names the same range), the
      // other drops the edit.
      const QWidget* to = QApplication::focusWidget();
      if (to == cmdUpDate || to == cmdAbortChange) continue;
      QPointer<QLineEdit> back(box);
      QTimer::singleShot(0, this, [this, back, i] {
        if (back && back->isVisible()) RefuseBox(i);
      });
    }
  }
  return KWindow::eventFilter(watched, event);
}

shell::MainForm::ButtonTarget UDVButton() { return {[] { return new frmUDV(); }}; }

}  // namespace tools
