/*
 * Builds the pricing input window: four text boxes, two editable lead-time combos and an agent
 * list read from the program folder. On Done it returns to the results window and prints pricing
 * output built from the attached design document and these entries. PricingWindow has the main
 * window create the window once and keep it, attaching the current document on each call. Leaving
 * the EG # box selects the agent that AgentRowForEG finds for the typed number. Closing without
 * Done returns without a pricing run and keeps the entries.
 */
#include "reports/KSPrice.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "jetui/results_display.h"
#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/help_topics.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace reports {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kShipmentItems[5] = {"6-8 weeks AAD.", "8-10 weeks AAD.", "10-12 weeks AAD.",
                                           "12-14 weeks AAD.", "14-16 weeks AAD."};
constexpr const char* kDrawingsItems[5] = {"1-2 weeks ARO.", "2-3 weeks ARO.", "3-4 weeks ARO.",
                                           "4-5 weeks ARO.", "6-8 weeks ARO."};

// The list index of a combo as the old platform's drop-down combo kept it: the
// selected entry while the text is that entry's, -1 once another text was
// typed.
int ListIndex(const QComboBox* combo) {
  const int i = combo->currentIndex();
  return i >= 0 && combo->itemText(i) == combo->currentText() ? i : -1;
}

// The entry at the list index when that index is above 0, otherwise the
// combo's text.
std::string ComboText(const QComboBox* combo) {
  // ListIndex only gives an index above 0 when that entry's text equals the combo's text, so the
  // result is the text the combo shows.
  const int i = ListIndex(combo);
  return (i > 0 ? combo->itemText(i) : combo->currentText()).toStdString();
}

// The name the main window keeps the pricing window under.
const QString kPricingWindowName = "KSPrice";

}  // namespace

KSPrice::KSPrice(const std::filesystem::path& program_folder)
    : KWindow(Placement::kShared), program_folder_(program_folder) {
  setObjectName("KSPrice");
  setWindowTitle(kCaption);
  shell::SetHelpTopic(this, shell::kHelpPricingInput);
  SetKeyboardConventions(true);
  BuildControls();
  // Load: the lead-time lists, then the agents after the blank choice.
  for (const char* item : kShipmentItems) cmboShipment->addItem(item);
  cmboShipment->setCurrentIndex(0);
  for (const char* item : kDrawingsItems) cmboDrawings->addItem(item);
  cmboDrawings->setCurrentIndex(0);
  // The agent combo is filled in AgentTable's order, so a combo index is a table row.
  // SelectAgentByEG relies on this when it sets the index straight from AgentRowForEG.
  ReadAgentData();
  for (const AgentRow& row : agents_.AgentTable) cmboAgent->addItem(Q(row.Name));
  cmboAgent->setCurrentIndex(0);
}

KSPrice::~KSPrice() = default;

void KSPrice::BuildControls() {
  Frame9 = new QGroupBox(this);
  Frame9->setObjectName("Frame9");
  auto* grid = new QGridLayout(Frame9);
  grid->setHorizontalSpacing(12);
  const char* const captions[4] = {"Company Name", "User Name", "EG #", "Date of KS Inquiry"};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(captions[i], Frame9);
    label->setObjectName(QString("lblKSPrice_%1").arg(i));
    auto* box = new QLineEdit(Frame9);
    box->setObjectName(QString("txtKSPrice_%1").arg(i));
    box->setMinimumWidth(300);
    // No more than the pricing documents print whole.
    box->setMaxLength(kPricingTextLength);
    shell::UseFocusColours(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    lblKSPrice[static_cast<std::size_t>(i)] = label;
    txtKSPrice[static_cast<std::size_t>(i)] = box;
  }
  // Only the EG # box is watched, so eventFilter picks the agent when that box loses focus.
  txtKSPrice[2]->installEventFilter(this);
  grid->setRowMinimumHeight(4, 12);

  auto combo = [this, grid](const char* caption, const char* label_name, const char* name, bool editable, int row,
                            QLabel*& label, QComboBox*& box) {
    label = new QLabel(caption, Frame9);
    label->setObjectName(label_name);
    box = new QComboBox(Frame9);
    box->setObjectName(name);
    box->setEditable(editable);
    // Editable combos take typed text without adding it to their list, and their line edit has the
    // same length limit as the text boxes.
    if (editable) {
      box->setInsertPolicy(QComboBox::NoInsert);
      box->lineEdit()->setMaxLength(kPricingTextLength);
    }
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  };
  combo("Shipment:", "lblShip", "cmboShipment", true, 5, lblShip, cmboShipment);
  combo("Drawings:", "lblDrawings", "cmboDrawings", true, 6, lblDrawings, cmboDrawings);
  grid->setRowMinimumHeight(7, 12);
  // The agent combo is not editable: it can only show an entry of AgentTable.
  combo("Agent:", "lblAgent", "cmboAgent", false, 8, lblAgent, cmboAgent);

  cmdDone = new QPushButton("&Done", Frame9);
  cmdDone->setObjectName("cmdDone");
  cmdDone->setMinimumSize(90, 34);
  cmdDone->setStyleSheet("QPushButton { background-color: #C0C0C0; }");
  connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdDone);
  grid->addLayout(buttons, 9, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(40, 12, 40, 12);
  outer->addWidget(Frame9);

  // Tab order: the four boxes, the two lead times, the agent, Done.
  QWidget* order[] = {txtKSPrice[0], txtKSPrice[1], txtKSPrice[2], txtKSPrice[3],
                      cmboShipment,  cmboDrawings,  cmboAgent,     cmdDone};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void KSPrice::ReadAgentData() {
  // Replaces the agent data whole. A Problem text is shown at once, but the window still opens
  // with whatever table came back.
  agents_ = reports::ReadAgentData(program_folder_);
  if (!agents_.Problem.empty()) platform::ShowMessage(AgentProblemMessage(agents_));
}

PricingInputs KSPrice::Inputs() const {
  PricingInputs in;
  in.CompanyName = txtKSPrice[0]->text().toStdString();
  in.UserName = txtKSPrice[1]->text().toStdString();
  in.EGNumber = txtKSPrice[2]->text().toStdString();
  in.InquiryDate = txtKSPrice[3]->text().toStdString();
  in.Shipment = ComboText(cmboShipment);
  in.Drawings = ComboText(cmboDrawings);
  return in;
}

std::string KSPrice::AgentText() const {
  const int i = cmboAgent->currentIndex();
  // Indexes the combo directly rather than through ListIndex, since the agent combo is not
  // editable and its text is always an entry's.
  return (i > 0 ? cmboAgent->itemText(i) : cmboAgent->currentText()).toStdString();
}

void KSPrice::SelectAgentByEG() {
  cmboAgent->setCurrentIndex(AgentRowForEG(agents_, txtKSPrice[2]->text().toStdString()));
}

bool KSPrice::eventFilter(QObject* watched, QEvent* event) {
  // Every event is passed on, so the focus change itself still takes place.
  if (watched == txtKSPrice[2] && event->type() == QEvent::FocusOut) SelectAgentByEG();
  return KWindow::eventFilter(watched, event);
}

void KSPrice::FormActivate() {
  KWindow::FormActivate();
  txtKSPrice[0]->setFocus(Qt::OtherFocusReason);
}

void KSPrice::ReturnToResults() {
  QWidget* results = return_to_.data();
  // When there is no results window to return to, the window only hides and disables itself.
  if (results) {
    shell::SwitchForm(this, results);
  } else {
    hide();
    setEnabled(false);
  }
}

void KSPrice::FormCloseRequest() {
  // Back to the results window without a pricing run; the entries stay.
  ReturnToResults();
}

void KSPrice::cmdDone_Click() {
  // Returns first, then prints. PrintPricingOutput reads the entries from this window, which stay
  // as they were typed.
  ReturnToResults();
  PrintPricingOutput(*this);
}

void PrintPricingOutput(KSPrice& window) {
  const Int16 level = window.PriceLevel();
  // Only price levels 1 and 2 print. Any other level, or a window with no document attached, does
  // nothing.
  if (level != 1 && level != 2) return;
  const jetui::JetDocument* doc = window.Document();
  if (!doc) return;
  shell::PrintDocuments("Print Price", window, {}, {"pricing output", false},
                        [&window, doc, level](const platform::PrintContext& context) {
                          return RunPricing(level, PricingCaseFromDesign(*doc, context), window.Inputs(),
                                            window.AgentText(), context)
                              .Documents;
                        });
}

KSPrice* PricingWindow(jetui::JetDocument& doc) {
  shell::MainForm* main = shell::MainForm::Instance();
  // Without a main window there is no pricing window, and the caller gets nullptr.
  if (!main) return nullptr;
  // The main window keeps it for the run.
  auto* w = static_cast<KSPrice*>(
      main->OpenedWindow(kPricingWindowName, [] { return new KSPrice(platform::ProgramFolder()); }));
  // The document is attached on every call, so a kept window prints the current design.
  w->SetDocument(doc);
  return w;
}

}  // namespace reports
