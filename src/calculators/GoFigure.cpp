/*
 * Runs the expression evaluator window. The editable combo box holds the expression and its
 * history. An expression typed to end in "=", the Calculate button, or Enter in the expression or
 * a value box runs PreCalc, which rewrites the history and the expression, and then Evaluate,
 * which appends the outcome to the result log. Record and ShowRecord carry the whole state to and
 * from GFR files and the printout. The Changed flag is set by edits to value boxes and the log,
 * and by expression text containing "=". It drives the save question that New, Open and every way
 * of closing ask first.
 */
#include "calculators/GoFigure.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "calculators/gofigure_print.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/qt_page_device.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cp1252_guard.h"
#include "shell/document_window.h"
#include "shell/file_dialog.h"
#include "platform/formatting.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace calculators {

// Also the start of every caption: SetFileCaption and New append the nine-blank gap and the file
// title to it.
const QString GoFigure::kCaption = QStringLiteral("\"Ro Vazoru\"  Expression Evaluator");

namespace {

// Title of the message box that asks the save question.
constexpr const char* kPromptTitle = "Ro Vazoru";
// The filter is handed, with the extension GFR, to the shared document dialog request.
constexpr const char* kFilter = "GoFigure Files (*.GFR)|*.GFR";
// Nine blanks between the caption and the file title.
const QString kCaptionGap(9, ' ');

// Qt's std::string conversions read and write UTF-8, so records and file routines hold UTF-8 text;
// AppendEntry shows where byte offsets and QString positions part.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// True for Save As and false for Open, as mnuSaveAs_Click and mnuOpen_Click pass it.
GoFigureDialogRequest DialogRequest(bool save) { return shell::DocumentDialogRequest(save, kFilter, "GFR"); }

}  // namespace

GoFigureFileDialog NativeGoFigureFileDialog(QWidget* parent) {
  return shell::NativeFileDialog<GoFigureDialogRequest>(parent);
}

// ---------------------------------------------------------------------------
// Building the window

GoFigure::GoFigure() : DocumentWindow(Placement::kNone) {
  // The kNone placement keeps this window out of the shared placement; it is centred on the screen
  // below instead.
  SetIdentity("GoFigure", kCaption, shell::kHelpEvaluator);
  BuildControls();
  // When dialog_ is empty, Open and Save As pass std::nullopt to the shared file helpers.
  dialog_ = NativeGoFigureFileDialog(this);
  // The boxes go to an 8-bit file: keep out what it cannot hold.
  shell::GuardCp1252Boxes(this);

  // The load state: degrees, no file, nothing changed; centred on the screen.
  OptionDegrees[0]->setChecked(true);
  FilePath.clear();
  FileTitle.clear();
  // Reset once the controls are filled, since the textChanged handlers set up in BuildControls may
  // already have set it.
  Changed = 0;
  // The window is at least 640 by 600 pixels, or larger if the layout needs it, and is then
  // centred on the primary screen. With no screen it keeps its default position.
  resize(sizeHint().expandedTo(QSize(640, 600)));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

GoFigure::~GoFigure() = default;

void GoFigure::BuildControls() {
  MakeMenuBar();
  // The File menu's Exit goes through CloseWindow, so it asks the same save question as every
  // other way out.
  shell::BuildFileMenu(this, [this] { CloseWindow(); });
  mnuPrint = menuBar->addAction("&Print");
  mnuHelp = menuBar->addAction("&Help");
  mnuPrint->setObjectName("mnuPrint");
  mnuHelp->setObjectName("mnuHelp");
  connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
  connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });

  Label2 = new QLabel("Type the expression here followed by an \"=\" or hit enter.", this);
  cmboExprText = new QComboBox(this);
  cmboExprText->setObjectName("cmboExprText");
  cmboExprText->setEditable(true);
  // With NoInsert, Enter never adds the typed text as an item; only the history given to
  // SetHistory fills the list.
  cmboExprText->setInsertPolicy(QComboBox::NoInsert);
  // The history is offered in the list only: completing a typed text from
  // it would have Enter evaluate an earlier expression in place of the one
  // typed ("10" taken for "10%3").
  cmboExprText->setCompleter(nullptr);
  cmboExprText->setMaxVisibleItems(static_cast<int>(kHistoryMax));
  cmboExprText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(cmboExprText, &QComboBox::editTextChanged, this, [this] { ExpressionTextChanged(); });

  auto button = [this](const char* name, const char* text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Not auto-default, so Enter never presses a focused button; PreviewKey alone decides what
    // Enter does.
    b->setAutoDefault(false);
    return b;
  };
  cmdCalculate = button("cmdCalculate", "&Calculate");
  cmdGrab = button("cmdGrab", "&Grab Result");
  cmdCLR = button("cmdCLR", "CL&R");
  cmdClearResultBox = button("cmdClearResultBox", "C&LR Results");
  cmdExit = button("cmdExit", "E&xit");
  connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
  connect(cmdGrab, &QPushButton::clicked, this, [this] { cmdGrab_Click(); });
  connect(cmdCLR, &QPushButton::clicked, this, [this] { cmdCLR_Click(); });
  connect(cmdClearResultBox, &QPushButton::clicked, this, [this] { cmdClearResultBox_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { CloseWindow(); });

  frameAngle = new QGroupBox(this);
  frameAngle->setObjectName("frameAngle");
  OptionDegrees[0] = new QRadioButton("Degrees", frameAngle);
  OptionDegrees[1] = new QRadioButton("Radians", frameAngle);
  auto* angle = new QVBoxLayout(frameAngle);
  for (int i = 0; i < 2; ++i) {
    OptionDegrees[static_cast<std::size_t>(i)]->setObjectName(QString("OptionDegrees_%1").arg(i));
    angle->addWidget(OptionDegrees[static_cast<std::size_t>(i)]);
  }

  Frame1 = new QGroupBox("Variables", this);
  Frame1->setObjectName("Frame1");
  Label4 = new QLabel("Assign variable names and values.  (PI is assigned )", Frame1);
  Label1[0] = new QLabel("Name", Frame1);
  Label1[1] = new QLabel("Value", Frame1);
  auto* rows = new QGridLayout(Frame1);
  rows->addWidget(Label4, 0, 0, 1, 2);
  rows->addWidget(Label1[0], 1, 0);
  rows->addWidget(Label1[1], 1, 1);
  // kRows pairs of boxes are made, but only the first kVariableRows value boxes mark the window
  // changed; the last row is the fixed PI row filled below.
  for (int i = 0; i < kRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    NameText[k] = new QLineEdit(Frame1);
    ValueText[k] = new QLineEdit(Frame1);
    NameText[k]->setObjectName(QString("NameText_%1").arg(i));
    ValueText[k]->setObjectName(QString("ValueText_%1").arg(i));
    rows->addWidget(NameText[k], i + 2, 0);
    rows->addWidget(ValueText[k], i + 2, 1);
    if (i < kVariableRows) {
      connect(ValueText[k], &QLineEdit::textChanged, this, [this] { Changed = 1; });
    }
  }
  // The PI row is for information only.
  NameText[5]->setText("PI");
  ValueText[5]->setText("3.1415926");
  // Read-only and without focus, so Tab skips this row and Enter is never typed in it; Record and
  // Evaluate read only the variable rows.
  NameText[5]->setReadOnly(true);
  ValueText[5]->setReadOnly(true);
  NameText[5]->setFocusPolicy(Qt::NoFocus);
  ValueText[5]->setFocusPolicy(Qt::NoFocus);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setPlainText(
      "The following are valid for use in expressions: +, -, *, /, ^, sin, tan, cos, atn, asn, ln, log, exp, (, ). \n"
      "For example, to calculate the square root of 6.5, type:  6.5^.5=\n");
  // Fixed at five text lines, so the layout gives any spare height to the result box.
  Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 5);

  Label5 = new QLabel("Result box:", this);
  ETEXT = new QTextEdit(this);
  ETEXT->setObjectName("ETEXT");
  ETEXT->setAcceptRichText(false);
  ETEXT->setMinimumHeight(ETEXT->fontMetrics().lineSpacing() * 12);
  // Every change to the log marks the window changed, including each appended entry and CLR
  // Results.
  connect(ETEXT, &QTextEdit::textChanged, this, [this] { Changed = 1; });

  // Layout: the expression across the top, the buttons to its right, then
  // the angle choice and the variables, the help text, the result box.
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdCalculate, cmdGrab, cmdCLR, cmdClearResultBox, cmdExit}) buttons->addWidget(b);
  buttons->addWidget(frameAngle);
  buttons->addStretch(1);

  auto* left = new QVBoxLayout;
  left->addWidget(Label2);
  left->addWidget(cmboExprText);
  left->addWidget(Frame1);
  left->addWidget(Text1);

  auto* top = new QHBoxLayout;
  // With stretch 1 the left column takes the width the buttons leave; the result box, also stretch
  // 1 below, takes the spare height.
  top->addLayout(left, 1);
  top->addLayout(buttons);

  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  root->addLayout(top);
  root->addWidget(Label5);
  root->addWidget(ETEXT, 1);

  // Tab runs from the expression through each variable row's name and value in turn.
  setTabOrder(cmboExprText, NameText[0]);
  for (int i = 0; i < kVariableRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    setTabOrder(NameText[k], ValueText[k]);
    if (i + 1 < kVariableRows) setTabOrder(ValueText[k], NameText[k + 1]);
  }
}

// ---------------------------------------------------------------------------
// The window's state

std::vector<std::string> GoFigure::History() const {
  std::vector<std::string> items;
  for (int i = 0; i < cmboExprText->count(); ++i) items.push_back(S(cmboExprText->itemText(i)));
  return items;
}

// Rebuilding the list would replace the edit text, so the typed text is saved first and put back
// with no item selected. Signals are blocked and updating_ is set, so none of this reaches
// ExpressionTextChanged. updating_ is restored rather than cleared, so a call made inside another
// guarded step keeps that step guarded.
void GoFigure::SetHistory(const std::vector<std::string>& items) {
  const QString text = cmboExprText->currentText();
  const bool was = updating_;
  updating_ = true;
  cmboExprText->blockSignals(true);
  cmboExprText->clear();
  for (const std::string& item : items) cmboExprText->addItem(Q(item));
  cmboExprText->setCurrentIndex(-1);
  cmboExprText->setEditText(text);
  cmboExprText->blockSignals(false);
  updating_ = was;
}

// updating_ keeps the new text from being taken as typing; without it, a text containing "=" would
// mark the window changed or be evaluated again.
void GoFigure::SetExpressionText(const QString& text) {
  const bool was = updating_;
  updating_ = true;
  cmboExprText->setEditText(text);
  // The cursor moves to the end with no selection, so typing goes on after the text.
  if (QLineEdit* edit = cmboExprText->lineEdit()) edit->end(false);
  updating_ = was;
}

GoFigureRecord GoFigure::Record() const {
  GoFigureRecord r;
  // Stored as the opposite of the Degrees button.
  r.Radians = !OptionDegrees[0]->isChecked();
  for (int i = 0; i < kVariableRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    r.Rows[k] = {S(NameText[k]->text()), S(ValueText[k]->text())};
  }
  r.Expression = S(cmboExprText->currentText());
  r.History = History();
  r.Log = S(ETEXT->toPlainText());
  return r;
}

void GoFigure::ShowRecord(const GoFigureRecord& r) {
  OptionDegrees[r.Radians ? 1 : 0]->setChecked(true);
  for (int i = 0; i < kVariableRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    NameText[k]->setText(Q(r.Rows[k].Name));
    ValueText[k]->setText(Q(r.Rows[k].Value));
  }
  // History first and expression second, so the record's expression replaces the text that
  // SetHistory puts back.
  SetHistory(r.History);
  SetExpressionText(Q(r.Expression));
  // A plain format is set first, so the restored log does not take the bold colour left from the
  // last entry.
  ETEXT->setCurrentCharFormat(QTextCharFormat());
  // This fires ETEXT's textChanged and marks the window changed; callers that load a record reset
  // Changed afterwards.
  ETEXT->setPlainText(Q(r.Log));
}

// With the file title "a.GFR", the caption is kCaption, nine blanks, then a.GFR.
void GoFigure::SetFileCaption() { setWindowTitle(kCaption + kCaptionGap + Q(FileTitle)); }

// ---------------------------------------------------------------------------
// Evaluation

void GoFigure::PreCalc() {
  // calculators::PreCalc may change the history items in place and returns the expression to show;
  // both are written back under the signal guards of SetHistory and SetExpressionText.
  std::vector<std::string> items = History();
  const std::string expr = calculators::PreCalc(items, S(cmboExprText->currentText()));
  SetHistory(items);
  SetExpressionText(Q(expr));
}

void GoFigure::Evaluate() {
  EvaluateInput in;
  in.Degrees = OptionDegrees[0]->isChecked();
  for (int i = 0; i < kVariableRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    in.Rows[k] = {S(NameText[k]->text()), S(ValueText[k]->text())};
  }
  in.Expression = S(cmboExprText->currentText());
  // Eval is passed along and keeps the last result, which Grab Result reads.
  const EvaluateOutcome out = calculators::Evaluate(Eval, in);
  using Status = EvaluateOutcome::Status;
  // Only kOk and kError reach the result log; every other outcome leaves the log as it was.
  switch (out.status) {
    case Status::kEmpty:
      platform::Beep();
      return;
    case Status::kNumericName:
      platform::ShowMessage(out.Message);
      return;
    case Status::kRowError:
      platform::Beep();
      platform::ShowMessage(out.Message);
      return;
    case Status::kError:
      AppendEntry(out);
      platform::Beep();
      platform::ShowMessage(out.Message);
      return;
    case Status::kOk:
      AppendEntry(out);
      return;
  }
}

void GoFigure::AppendEntry(const EvaluateOutcome& out) {
  // The whole text is set anew, which drops the colouring of the earlier
  // entries: only the newest one is shown coloured and bold.
  QString text = ETEXT->toPlainText() + "\n";
  // start is the QString position where the entry begins, after the old log and the added newline.
  // With an empty log the text starts with "\n", so the first line of the log is blank.
  const int start = static_cast<int>(text.size());
  text += Q(out.Entry);
  ETEXT->setCurrentCharFormat(QTextCharFormat());
  ETEXT->setPlainText(text);
  if (out.status == EvaluateOutcome::Status::kOk) {
    // The outcome's offsets count bytes of the UTF-8 entry, while QTextCursor counts UTF-16 units,
    // so each byte prefix is converted and measured. An expression "é+1" is 4 bytes but 3
    // positions. Example: with an old log of "abc", start is 4, and a ResultStart of 6 over ASCII
    // text colours the result from position 10.
    const int expr_len = static_cast<int>(Q(out.Entry.substr(0, out.ExpressionLength)).size());
    const int result_start = start + static_cast<int>(Q(out.Entry.substr(0, out.ResultStart)).size());
    const int result_len = static_cast<int>(Q(out.Entry.substr(out.ResultStart, out.ResultLength)).size());
    // The selection end is clamped below characterCount(), which counts the document's closing
    // paragraph separator, so the range never passes the last real character; palette entries 1
    // and 12 colour the expression and the result.
    auto colour = [this](int from, int length, int palette) {
      if (length <= 0) return;
      QTextCursor c(ETEXT->document());
      c.setPosition(from);
      c.setPosition(std::min(from + length, static_cast<int>(ETEXT->document()->characterCount()) - 1),
                    QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(shell::PaletteColour(palette));
      f.setFontWeight(QFont::Bold);
      c.mergeCharFormat(f);
    };
    colour(start, expr_len, 1);
    colour(result_start, result_len, 12);
  }
  // The cursor is left at the end of the log, so further typing goes after the new entry.
  QTextCursor end(ETEXT->document());
  end.movePosition(QTextCursor::End);
  ETEXT->setTextCursor(end);
  // What is typed after the entry is plain again.
  ETEXT->setCurrentCharFormat(QTextCharFormat());
}

// Runs on each edit of the expression except while updating_. When the trimmed text ends in "=",
// its first "=" is blanked and the text trimmed, so "6.5^.5=" is evaluated as "6.5^.5". Text
// containing "=" anywhere marks the window changed; text without it does not.
void GoFigure::ExpressionTextChanged() {
  if (updating_) return;
  QString text = cmboExprText->currentText().trimmed();
  if (!text.contains('=')) return;
  if (text.endsWith('=')) {
    text[text.indexOf('=')] = ' ';
    SetExpressionText(text.trimmed());
    PreCalc();
    Evaluate();
  }
  Changed = 1;
}

// ---------------------------------------------------------------------------
// Buttons

void GoFigure::cmdCalculate_Click() {
  PreCalc();
  Evaluate();
}

void GoFigure::cmdGrab_Click() {
  // A last result of exactly zero grabs nothing.
  if (Eval.LastResult == 0.0f) return;
  // ResultText gives the same text to the expression box and to the clipboard.
  const QString text = Q(ResultText(Eval.LastResult));
  SetExpressionText(text);
  cmboExprText->setFocus(Qt::OtherFocusReason);
  if (QLineEdit* edit = cmboExprText->lineEdit()) edit->end(false);
  QClipboard* clip = QGuiApplication::clipboard();
  clip->clear();
  clip->setText(text);
}

void GoFigure::cmdCLR_Click() {
  // Only the expression is cleared; the history and the log stay.
  SetExpressionText(QString());
  cmboExprText->setFocus(Qt::OtherFocusReason);
}

// Clearing the log marks the window changed through ETEXT's textChanged.
void GoFigure::cmdClearResultBox_Click() { ETEXT->clear(); }

// ---------------------------------------------------------------------------
// Files

bool GoFigure::ReadGoFigure() {
  // The file is read into a separate record, so a failed read leaves the window as it was.
  GoFigureRecord staged;
  std::string error;
  if (!ReadGoFigureFile(FilePath, staged, &error)) {
    platform::Beep();
    platform::ShowMessage(error);
    return false;
  }
  // The file's history goes in front of the items already there.
  staged.History = MergeHistory(staged.History, History());
  ShowRecord(staged);
  // ShowRecord marked the window changed, but a freshly read file is not.
  Changed = 0;
  return true;
}

bool GoFigure::WriteGoFigure() {
  std::string error;
  if (!WriteGoFigureFile(FilePath, Record(), &error)) {
    platform::Beep();
    platform::ShowMessage(error);
    return false;
  }
  Changed = 0;
  return true;
}

bool GoFigure::CheckToStoreGoFigureFile() {
  // With nothing unsaved there is no question, and the caller goes on.
  if (Changed != 1) return true;
  const bool has_file = !FilePath.empty();
  const std::string question =
      has_file ? "The file \"" + FileTitle + "\" has been changed!\r\n\r\nDo you want to save changes?"
               : "Save file?";
  switch (platform::ShowMessage(question, platform::Buttons::YesNoCancel, kPromptTitle)) {
    // Yes on a window without a file runs Save As, and a cancelled or failed Save As stops the
    // caller; Cancel and any other answer stop it too.
    case platform::Answer::Yes: return has_file ? WriteGoFigure() : mnuSaveAs_Click();
    case platform::Answer::No: return true;
    default: return false;
  }
}

void GoFigure::mnuNew_Click() {
  if (!CheckToStoreGoFigureFile()) return;
  // The caption keeps the gap but loses the title, and the empty record clears the rows, history,
  // expression and log.
  setWindowTitle(kCaption + kCaptionGap);
  GoFigureRecord empty;
  ShowRecord(empty);
  FilePath.clear();
  FileTitle.clear();
  // Cleared after ShowRecord, which marked the window changed.
  Changed = 0;
}

void GoFigure::mnuOpen_Click() {
  if (!CheckToStoreGoFigureFile()) return;
  // The window takes the file, its name and the caption only when the whole
  // file has been read.
  shell::TakeDocumentFile(dialog_ ? dialog_(DialogRequest(false)) : std::nullopt, {FilePath, FileTitle},
                          [this] { return ReadGoFigure(); }, [this] { SetFileCaption(); });
}

bool GoFigure::mnuSave_Click() {
  // A path made only of blanks counts as no file, so a name is asked for.
  if (platform::Trim(FilePath).empty()) return mnuSaveAs_Click();
  return WriteGoFigure();
}

bool GoFigure::mnuSaveAs_Click() {
  return shell::SaveDocumentAs(dialog_ ? dialog_(DialogRequest(true)) : std::nullopt, {FilePath, FileTitle},
                               [this] { return WriteGoFigure(); }, [this] { SetFileCaption(); });
}

// ---------------------------------------------------------------------------
// Printout, help, keys and leaving

void GoFigure::mnuPrint_Click() {
  // The record is taken inside the callback, so the printout shows the window as it stands then.
  shell::PrintDocument(kGoFigurePrintoutName, *this, [this](const platform::PrintContext& context) {
    return PrintGoFigure(Record(), FileTitle, context);
  });
}

void GoFigure::mnuHelp_Click() { shell::PressHelpKey(this); }

bool GoFigure::CloseWindow() {
  if (!CheckToStoreGoFigureFile()) return false;
  // Discarded: the next opening starts from the load state.
  shell::ReturnToMainWindowForGood(this, shell::OpenedFrom::kOverMain);
  return true;
}

void GoFigure::FormActivate() {
  KWindow::FormActivate();
  // A minimized window is restored when it is activated.
  if (isMinimized()) showNormal();
}

// The close box asks the same save question as Exit.
void GoFigure::FormCloseRequest() { CloseWindow(); }

bool GoFigure::PreviewKey(QKeyEvent* event) {
  const int key = event->key();
  // Escape alone closes the window; with a modifier held, the key goes on to normal handling.
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CloseWindow();
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  QWidget* focus = QApplication::focusWidget();
  // isAncestorOf covers the combo box's own line edit, which holds the focus while the user types.
  bool evaluates = focus && (focus == cmboExprText || cmboExprText->isAncestorOf(focus));
  for (QLineEdit* box : ValueText) evaluates = evaluates || focus == box;
  if (evaluates) {
    PreCalc();
    Evaluate();
  }
  return true;  // Enter is swallowed wherever the focus is
}

// Each call makes a new window, in line with CloseWindow discarding the old one.
shell::MainForm::ButtonTarget EvaluatorButton() { return {[] { return new GoFigure(); }}; }

}  // namespace calculators
