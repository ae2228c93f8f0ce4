#include "jetwin/frmJetInput.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <span>
#include <vector>

#include "design/design_model.h"
#include "jetui/input_check.h"
#include "jetui/jet_document.h"
#include "jetui/jet_help_texts.h"
#include "jetui/jet_input.h"
#include "jetwin/vapor_grids.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/MainForm.h"
#include "platform/common_routines.h"
#include "shell/file_dialog.h"
#include "shell/input_form.h"
#include "shell/vapor_search.h"
#include "shell/window_switching.h"

namespace jetwin {

using jetui::JetInputRecord;
using jetui::JetWindow;

namespace {

using platform::Int16;
using shell::Caption;
using shell::kLeftColour;
using shell::Q;
using shell::SetHelp;

template <std::size_t N>
void SetOptionGroup(const std::array<QRadioButton*, N>& group, int index) {
  // A group may have no button selected (a design file can say so); the
  // buttons then stop excluding each other for a moment to be cleared.
  if (index < 0 || index >= static_cast<int>(N)) {
    for (QRadioButton* b : group) b->setAutoExclusive(false);
    for (QRadioButton* b : group) b->setChecked(false);
    for (QRadioButton* b : group) b->setAutoExclusive(true);
    return;
  }
  group[static_cast<std::size_t>(index)]->setChecked(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation, activation, closing

void frmJetInput::FormLoad() {
  doc_.JetFileChanged = 0;
  shell::SetBusyPointer(true);

  // The thirteen lists and their items.
  form_.FillLists(jetui::JetFileLists());
  if (!lists_connected_) {
    lists_connected_ = true;
    form_.ConnectLists(jetui::JetFileLists(),
                       std::function<JetInputRecord&()>([this]() -> JetInputRecord& { return doc_.JetInput; }),
                       [this] { MarkChanged(); });
    ConnectOptions();
    // A box changes the case when the user changes its text (typing, Delete,
    // paste); keys that change no text (access keys, menu keys, moves
    // between fields, a key on the page tabs) do not.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
      const BoxId* id = form_.Find(box);
      if (id && KindOf(*id) != Box::Search) connect(box, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    }
  }

  ResetJetInput(doc_);
  ShowRecord();

  FillPsatGrid(*Grid1);
  FillUDVGrid(*GridUDV);
  shell::SetBusyPointer(false);
}

void frmJetInput::ConnectOptions() {
  auto group = [this](auto& buttons, Int16 JetInputRecord::*member, auto reaction) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      connect(buttons[i], &QRadioButton::toggled, this, [this, i, member, reaction](bool on) {
        if (form_.updating || !on) return;
        doc_.JetInput.*member = static_cast<Int16>(i);
        reaction();
      });
    }
  };
  group(OptionUnits, &JetInputRecord::OptionUnits, [this] { OptionUnits_Click(); });
  group(OptionCondenserType, &JetInputRecord::OptionCondenserType, [this] { MarkChanged(); });
  group(OptionStages, &JetInputRecord::OptionStages, [this] { MarkChanged(); });
  group(OptionCycles, &JetInputRecord::OptionCycles, [this] { MarkChanged(); });
  group(OptionOptimize, &JetInputRecord::OptionOptimize, [this] {
    SetHelp(txtboxMainInputDescription, jetui::kOptimizeHelp);
    MarkChanged();
  });
  // A click on the selected button selects nothing new but still shows
  // the paragraph.
  for (QRadioButton* b : OptionOptimize)
    connect(b, &QRadioButton::clicked, this,
            [this] { SetHelp(txtboxMainInputDescription, jetui::kOptimizeHelp); });

  connect(chkboxLRVP, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.updating) return;
    doc_.JetInput.chkboxLRVP = on ? 1 : 0;
    SetHelp(txtboxMainInputDescription, jetui::kLRVPHelp);
    MarkChanged();
  });
  connect(chkboxPreCondenser, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.updating) return;
    doc_.JetInput.chkboxPreCondenser = on ? 1 : 0;
    SetHelp(txtboxMainInputDescription, jetui::kPreCondenserHelp);
    MarkChanged();
  });
}

void frmJetInput::ResetControlStates() {
  setWindowTitle(kCaption);
  // Load and design columns are both open until their page is first shown;
  // the main input columns follow the units option at once.
  for (int r = 0; r <= 9; ++r) {
    const auto k = static_cast<std::size_t>(r);
    for (QLineEdit* b : {txtCpph[k], txtCpphA[k], txtNCpph[k], txtNCpphA[k]}) b->setEnabled(true);
  }
  for (int i = 0; i <= 3; ++i) {
    txtDesign[static_cast<std::size_t>(i)]->setEnabled(true);
    txtDesignA[static_cast<std::size_t>(i)]->setEnabled(true);
  }
  ApplyUnitsToMainInputs();
  form_.WhitenBoxes();
  for (QPlainTextEdit* help : {txtboxMainInputDescription, txtboxCondensibleInputDescription,
                               txtboxNCInputDescription, txtboxMaterialInputDescription})
    help->clear();
  for (QWidget* w : {static_cast<QWidget*>(FrameCondensers), static_cast<QWidget*>(FrameTubeSide),
                     static_cast<QWidget*>(FrameLRVP), static_cast<QWidget*>(cmboTubeMaterial),
                     static_cast<QWidget*>(cmboTubeSheetMaterial),
                     static_cast<QWidget*>(lblCondenserMaterial[0]),
                     static_cast<QWidget*>(lblCondenserMaterial[1])})
    w->setVisible(true);
  lblCondenserMaterial[2]->setText("Process Side (Shell) Material");
  lblCondenserMaterial[3]->setText("Water Side Material");
  form_.updating = true;
  txtSearch->clear();
  form_.updating = false;
  search_->ClearMessage();
  Grid1->SetTopRow(1);
  Grid1->clearSelection();
  SelectPageQuietly(0);
}

void frmJetInput::FormActivate() {
  if (needs_creation_) {
    // Closed by its close box: this opening is a new window with a new case.
    needs_creation_ = false;
    FormLoad();
    ResetControlStates();
  }
  KWindow::FormActivate();
  if (activation_hook_) activation_hook_();
  // The user-defined vapors may have been edited while the window was
  // hidden: show the ones that exist now, and the frame only when there
  // are any.
  FillUDVGrid(*GridUDV);
  frameUDV->setVisible(properties::UDVCount >= 1);
  // Back from the results (or opened anew), the keys go to a box at once.
  FocusDescribedBox();
}

void frmJetInput::FormCloseRequest() {
  if (!CheckToStoreJetFile(doc_, JetWindow::Input, dialog_, platform::Sink())) return;
  shell::ReturnToMainWindow(this);
  needs_creation_ = true;
}

// ---------------------------------------------------------------------------
// The record in the controls

std::string* frmJetInput::Field(BoxId id) {
  jetui::JetInputRecord& r = doc_.JetInput;
  switch (KindOf(id)) {
    case Box::Input: return &r.txtInput(id.index);
    case Box::InputA: return &r.txtInputA(id.index);
    case Box::Cost: return &r.txtCost(id.index);
    case Box::CID: return &r.txtCID(id.index);
    case Box::Cpph: return &r.txtCpph(id.index);
    case Box::CpphA: return &r.txtCpphA(id.index);
    case Box::NCpph: return &r.txtNCpph(id.index);
    case Box::NCpphA: return &r.txtNCpphA(id.index);
    case Box::NCMW: return &r.txtNCMW(id.index);
    case Box::Design: return &r.txtDesign(id.index);
    case Box::DesignA: return &r.txtDesignA(id.index);
    case Box::Heading: return &r.txtHeadingInput(id.index);
    case Box::Search: break;
  }
  return nullptr;
}

void frmJetInput::ShowRecord() {
  // A record loaded anew shows every box in its plain state: no red mark of
  // an earlier case, and green only for the box that has the focus; no
  // refusal stands against it.
  // A heading box takes the length its help names, but shows a longer text
  // read from a file whole: the box lengthens for it (SetWholeText), and
  // keeps the longer length until the next record.
  form_.ShowFields([this](BoxId id) {
    const std::string* field = Field(id);
    return field ? *field : std::string();
  });
  for (std::size_t i = 0; i < txtHeadingInput.size(); ++i)
    txtHeadingInput[i]->setMaxLength(
        std::max(jetui::kHeadingBoxLength[i], static_cast<int>(txtHeadingInput[i]->text().size())));
  ShowTextStarts();
  const bool was = form_.updating;
  form_.updating = true;
  const JetInputRecord& r = doc_.JetInput;
  SetOptionGroup(OptionUnits, r.OptionUnits);
  SetOptionGroup(OptionCondenserType, r.OptionCondenserType);
  SetOptionGroup(OptionStages, r.OptionStages);
  SetOptionGroup(OptionCycles, r.OptionCycles);
  SetOptionGroup(OptionOptimize, r.OptionOptimize);
  chkboxLRVP->setChecked(r.chkboxLRVP == 1);
  chkboxPreCondenser->setChecked(r.chkboxPreCondenser == 1);
  form_.ShowLists(jetui::JetFileLists(), r);
  form_.updating = was;
  ApplyUnitsToMainInputs();
}

void frmJetInput::ShowTextStarts() {
  // A text set into a box leaves the cursor at its end, and a text longer
  // than its box (a long description) would show only its end. The box
  // that has the focus keeps its whole text selected, the cursor at its
  // start.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    const BoxId* id = form_.Find(box);
    if (!id || KindOf(*id) == Box::Search) continue;
    const auto length = static_cast<int>(box->text().size());
    if (!box->hasFocus()) {
      box->setCursorPosition(0);
    } else if (box->selectedText() == box->text()) {
      box->setSelection(length, -length);
    }
  }
}

void frmJetInput::ShowCaption() {
  ShowDocumentCaption(doc_.JetWindowCaption, windowTitle());
}

void frmJetInput::ShowTwin(Box kind, int index) {
  switch (kind) {
    case Box::Input:
    case Box::InputA:
      form_.SetBoxText(txtInput[static_cast<std::size_t>(index)], doc_.JetInput.txtInput(index));
      form_.SetBoxText(txtInputA[static_cast<std::size_t>(index)], doc_.JetInput.txtInputA(index));
      break;
    case Box::Cpph:
    case Box::CpphA:
      form_.SetBoxText(txtCpph[static_cast<std::size_t>(index)], doc_.JetInput.txtCpph(index));
      form_.SetBoxText(txtCpphA[static_cast<std::size_t>(index)], doc_.JetInput.txtCpphA(index));
      break;
    case Box::NCpph:
    case Box::NCpphA:
      form_.SetBoxText(txtNCpph[static_cast<std::size_t>(index)], doc_.JetInput.txtNCpph(index));
      form_.SetBoxText(txtNCpphA[static_cast<std::size_t>(index)], doc_.JetInput.txtNCpphA(index));
      break;
    case Box::Design:
    case Box::DesignA:
      form_.SetBoxText(txtDesign[static_cast<std::size_t>(index)], doc_.JetInput.txtDesign(index));
      form_.SetBoxText(txtDesignA[static_cast<std::size_t>(index)], doc_.JetInput.txtDesignA(index));
      break;
    default: break;
  }
}

void frmJetInput::BoxChanged(BoxId id, const QString& text) {
  std::string* field = Field(id);
  if (!field) return;
  *field = text.toStdString();
  // The twin follows while the user types.
  switch (KindOf(id)) {
    case Box::Input:
    case Box::InputA: MoveTxtInput(doc_.JetInput, id.index); break;
    case Box::Cpph:
    case Box::CpphA: MOVEtxtCpph(doc_.JetInput, id.index); break;
    case Box::NCpph:
    case Box::NCpphA: MOVEtxtNCpph(doc_.JetInput, id.index); break;
    default: return;
  }
  ShowTwin(KindOf(id), id.index);
}

// ---------------------------------------------------------------------------
// Focus, help paragraphs and the checks on leaving a box

void frmJetInput::txtInputMessages(int Index) {
  SetHelp(txtboxMainInputDescription, jetui::InputHelpText(Index));
}
void frmJetInput::txtSearchMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kSearchHelp); }
void frmJetInput::txtCIDMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kCIDHelp); }
void frmJetInput::txtCpphMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kCpphHelp); }
void frmJetInput::txtNCMWMessages() { SetHelp(txtboxNCInputDescription, jetui::kNCMWHelp); }
void frmJetInput::txtNCpphMessages() { SetHelp(txtboxNCInputDescription, jetui::kNCpphHelp); }
void frmJetInput::txtDesignMessages() { SetHelp(txtboxMaterialInputDescription, jetui::kDesignHelp); }

void frmJetInput::BoxGotFocus(QLineEdit*, BoxId id) {
  switch (KindOf(id)) {
    case Box::Input:
    case Box::InputA: txtInputMessages(id.index); break;
    case Box::Cost: SetHelp(txtboxMainInputDescription, jetui::CostHelpText(id.index)); break;
    case Box::CID: txtCIDMessages(); break;
    case Box::Cpph:
    case Box::CpphA: txtCpphMessages(); break;
    case Box::NCMW: txtNCMWMessages(); break;
    case Box::NCpph:
    case Box::NCpphA: txtNCpphMessages(); break;
    case Box::Design:
    case Box::DesignA: txtDesignMessages(); break;
    case Box::Heading: SetHelp(txtboxMaterialInputDescription, jetui::HeadingHelpText()); break;
    case Box::Search: txtSearchMessages(); break;
  }
}

// A load or molecular weight outside the range the design takes: the box
// turns red with a beep and says why once, as a rejected main input does;
// the full check refuses the case.
void frmJetInput::MarkLoadBox(QLineEdit* box, LoadField field, int row) {
  if (auto why = jetui::LoadRangeProblem(doc_.JetInput, field, row)) form_.Refuse(box, *why);
}

bool frmJetInput::LoadRefused(LoadField field, std::size_t i) const {
  return jetui::ChkLoadBox(doc_.JetInput, field, static_cast<int>(i)) == 1;
}

bool frmJetInput::MainInputRefused(std::size_t i) const {
  platform::RecordingSink quiet;
  return jetui::ChkTxtInputLine(doc_.JetInput, static_cast<int>(i), quiet).has_value();
}

// A main input is never held: a refused value is marked, says why once for
// each text, and the user may go on. An empty box is white, unless it is
// left as it stands with a mark (a refused Design System set it), which
// stays while the value (0) is refused.
void frmJetInput::LeaveMainInput(QLineEdit* box, Box kind, int i) {
  const std::string text = box->text().toStdString();
  if (platform::Trim(text).empty() && !form_.RefusedAsItStands(box)) {
    shell::SetBackColour(box, kLeftColour);
    return;
  }
  if (kind == Box::InputA && shell::TwinUnitForm::IsNumber(text)) {
    // The metric value is taken first; the check judges the standard value
    // it gives.
    shell::SetBackColour(box, kLeftColour);
    MoveTxtInput(doc_.JetInput, i);
    ShowTwin(kind, i);
  }
  if (const std::optional<std::string> why = jetui::ChkTxtInputLine(doc_.JetInput, i, platform::Sink())) {
    form_.Refuse(box, platform::Trim(*why).empty() ? std::string() : *why + "\r\n");
  } else if (kind == Box::Input) {
    shell::SetBackColour(box, kLeftColour);
    MoveTxtInput(doc_.JetInput, i);
    ShowTwin(kind, i);
  }
  SetHelp(txtboxMainInputDescription, " ");
}

void frmJetInput::BoxLostFocus(QLineEdit* box, BoxId id) {
  const std::string text = box->text().toStdString();
  const int i = id.index;
  auto numeric = [&text] { return shell::TwinUnitForm::IsNumber(text); };
  const Box kind = KindOf(id);
  switch (kind) {
    case Box::Input:
    case Box::InputA: LeaveMainInput(box, kind, i); return;
    case Box::Cost:
      if (!numeric()) {
        form_.FocusBack(box);
      } else if (const auto why = jetui::CostProblem(text, i)) {
        // A price the design would refuse: marked, and why.
        form_.Refuse(box, *why);
      } else {
        shell::SetBackColour(box, kLeftColour);
      }
      return;
    case Box::NCMW:
      if (!numeric()) {
        form_.FocusBack(box);
      } else {
        shell::SetBackColour(box, kLeftColour);
        if (kind == Box::NCMW) MarkLoadBox(box, LoadField::GasMW, i);
      }
      return;
    case Box::CID: {
      // Held until it names a vapor; why, once for each ID typed.
      platform::RecordingSink why;
      if (!txtCID_LostFocus(doc_.JetInput, i, why)) {
        form_.HoldWithReason(box, why.messages.empty() ? std::string() : why.messages.front().text);
      } else {
        shell::SetBackColour(box, kLeftColour);
      }
      return;
    }
    case Box::Cpph:
    case Box::CpphA:
    case Box::NCpph:
    case Box::NCpphA:
      if (!numeric()) {
        form_.FocusBack(box);
        return;
      }
      shell::SetBackColour(box, kLeftColour);
      if (kind == Box::Cpph || kind == Box::CpphA)
        MOVEtxtCpph(doc_.JetInput, i);
      else
        MOVEtxtNCpph(doc_.JetInput, i);
      ShowTwin(kind, i);
      MarkLoadBox(box, kind == Box::Cpph || kind == Box::CpphA ? LoadField::Condensible
                                                                       : LoadField::Gas,
                  i);
      return;
    case Box::Design:
    case Box::DesignA: {
      // A value outside the range the pages print takes the focus back with
      // its range line (once for each value typed), as one that is not a
      // number does without a word.
      platform::RecordingSink why;
      if (!jetui::DesignBoxLostFocus(doc_.JetInput, i, kind == Box::DesignA, why)) {
        form_.HoldWithReason(box, why.messages.empty() ? std::string() : why.messages.front().text);
        return;
      }
      shell::SetBackColour(box, kLeftColour);
      ShowTwin(kind, i);
      return;
    }
    case Box::Heading: shell::SetBackColour(box, kLeftColour); return;
    case Box::Search: return;
  }
}

bool frmJetInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (const BoxId* id = form_.Find(watched)) {
    if (type == QEvent::MouseButtonDblClick) {
      if (KindOf(*id) == Box::CID) txtCID_DblClick(id->index);
    } else {
      form_.FilterFocus(watched, event);
    }
  } else if (type == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      auto in = [watched](const auto& group) {
        for (QObject* b : group)
          if (b == watched) return true;
        return false;
      };
      if (in(OptionCondenserType)) {
        SetHelp(txtboxMainInputDescription, jetui::kCondenserTypeHelp);
      } else if (in(OptionStages)) {
        SetHelp(txtboxMainInputDescription, jetui::kStagesHelp);
      } else if (in(OptionUnits)) {
        SetHelp(txtboxMainInputDescription, jetui::kUnitsHelp);
      } else if (watched == SStabInput->tabBar()) {
        // The focus landed on the tab strip: on into the page, from the
        // keyboard; a click on a tab prepares its page through the page
        // change.
        TabStripGotFocus(reason);
      }
    }
  }
  return KWindow::eventFilter(watched, event);
}

void frmJetInput::MarkChanged() { doc_.JetFileChanged = 1; }

// ---------------------------------------------------------------------------
// Units and pages

void frmJetInput::ApplyUnitsToMainInputs() {
  const bool standard = doc_.JetInput.OptionUnits != 1;
  std::array<QLineEdit*, 8> on{}, off{};
  for (std::size_t i = 0; i < 8; ++i) {
    on[i] = standard ? txtInput[i] : txtInputA[i];
    off[i] = standard ? txtInputA[i] : txtInput[i];
  }
  form_.SwitchColumns(on, off);
  form_.CarryMarks(on, off, [this](std::size_t i) { return MainInputRefused(i); });
  lblInput[7]->setText(Q(jetui::CostCaption(0, doc_.JetInput.OptionUnits)));
  lblInput[8]->setText(Q(jetui::CostCaption(1, doc_.JetInput.OptionUnits)));
  lblInput[9]->setText(Q(jetui::CostCaption(2, doc_.JetInput.OptionUnits)));
}

void frmJetInput::OptionUnits_Click() {
  ApplyUnitsToMainInputs();
  MarkChanged();
}

void frmJetInput::EnableColumn(std::span<QLineEdit* const> standard, std::span<QLineEdit* const> metric,
                               const std::function<bool(std::size_t)>& refused) {
  const bool is_standard = doc_.JetInput.OptionUnits != 1;
  const std::span<QLineEdit* const> on = is_standard ? standard : metric, off = is_standard ? metric : standard;
  form_.SwitchColumns(on, off);
  form_.CarryMarks(on, off, refused);
}

QLineEdit* frmJetInput::BoxOf(const jetui::InputBox& named, int& page) const {
  const bool metric = doc_.JetInput.OptionUnits == 1;
  const auto i = static_cast<std::size_t>(named.index);
  if (named.index < 0) return nullptr;
  switch (named.kind) {
    case jetui::InputBoxKind::Main:
      page = 0;
      return i < txtInput.size() ? (metric ? txtInputA[i] : txtInput[i]) : nullptr;
    case jetui::InputBoxKind::Cost:
      page = 0;
      return i < txtCost.size() ? txtCost[i] : nullptr;
    case jetui::InputBoxKind::CID:
      page = 1;
      return i < txtCID.size() ? txtCID[i] : nullptr;
    case jetui::InputBoxKind::Cpph:
      page = 1;
      return i < txtCpph.size() ? (metric ? txtCpphA[i] : txtCpph[i]) : nullptr;
    case jetui::InputBoxKind::NCpph:
      page = 2;
      return i < txtNCpph.size() ? (metric ? txtNCpphA[i] : txtNCpph[i]) : nullptr;
    case jetui::InputBoxKind::NCMW:
      page = 2;
      return i < txtNCMW.size() ? txtNCMW[i] : nullptr;
    case jetui::InputBoxKind::Design:
      page = 3;
      return i < txtDesign.size() ? (metric ? txtDesignA[i] : txtDesign[i]) : nullptr;
  }
  return nullptr;
}

void frmJetInput::ShowRefusal(const std::optional<jetui::InputBox>& named,
                              const std::vector<jetui::InputBox>& refused) {
  // The check may have written into the record (an empty design box reads
  // "0"); no mark of the boxes changes with it.
  form_.ShowTexts([this](BoxId id) {
    const std::string* field = Field(id);
    return field ? *field : std::string();
  });
  FocusNamedBox(named);
  // Marked once the focus has moved (the box it leaves turns white); the box
  // that has it keeps the colour of the box in use.
  // The message named each box: leaving one as it stands says nothing more.
  for (const jetui::InputBox& b : refused) {
    int page = 0;
    if (QLineEdit* box = BoxOf(b, page)) form_.MarkNamed(box);
  }
}

void frmJetInput::FocusNamedBox(const std::optional<jetui::InputBox>& named) {
  int page = SStabInput->currentIndex();
  QLineEdit* box = named ? BoxOf(*named, page) : nullptr;
  // The window moves the focus itself: the box the page starts in is not
  // left by the user, so it runs no leave check.
  form_.Quietly([&] {
    ShowPage(page);
    if (box && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
  });
}

void frmJetInput::SStabInput_GotFocus() {
  const bool standard = doc_.JetInput.OptionUnits != 1;
  switch (SStabInput->currentIndex()) {
    case 0: (standard ? txtInput[0] : txtInputA[0])->setFocus(Qt::OtherFocusReason); break;
    case 1:
      EnableColumn(txtCpph, txtCpphA, [this](std::size_t r) { return LoadRefused(LoadField::Condensible, r); });
      (standard ? txtCpph[0] : txtCpphA[0])->setFocus(Qt::OtherFocusReason);
      Grid1->SetCurrentCell(0, 0);
      Grid1->SetTopRow(1);
      Grid1->SetSelection(1, 0, 1, 2);
      // The search starts again from the top: what it said before is gone.
      search_->ClearMessage();
      break;
    case 2:
      EnableColumn(txtNCpph, txtNCpphA, [this](std::size_t r) { return LoadRefused(LoadField::Gas, r); });
      (standard ? txtNCpph[0] : txtNCpphA[0])->setFocus(Qt::OtherFocusReason);
      break;
    case 3: {
      txtHeadingInput[0]->setFocus(Qt::OtherFocusReason);
      // A design box is never marked: it holds the focus until it passes.
      EnableColumn(txtDesign, txtDesignA, [](std::size_t) { return false; });
      switch (jetui::CondenserChoiceOf(doc_.JetInput.OptionCondenserType).CondenserType) {
        case 0: FrameCondensers->setVisible(false); break;
        case 1:
          FrameCondensers->setVisible(true);
          FrameTubeSide->setVisible(true);
          for (QWidget* w : {static_cast<QWidget*>(lblCondenserMaterial[0]),
                             static_cast<QWidget*>(lblCondenserMaterial[1]),
                             static_cast<QWidget*>(cmboTubeMaterial),
                             static_cast<QWidget*>(cmboTubeSheetMaterial)})
            w->setVisible(true);
          lblCondenserMaterial[2]->setText("Process Side (Shell) Material");
          lblCondenserMaterial[3]->setText("Water Side Material");
          break;
        case 2:
          FrameCondensers->setVisible(true);
          FrameTubeSide->setVisible(false);
          for (QWidget* w : {static_cast<QWidget*>(lblCondenserMaterial[0]),
                             static_cast<QWidget*>(lblCondenserMaterial[1]),
                             static_cast<QWidget*>(cmboTubeMaterial),
                             static_cast<QWidget*>(cmboTubeSheetMaterial)})
            w->setVisible(false);
          lblCondenserMaterial[2]->setText("Shell Material");
          lblCondenserMaterial[3]->setText("Spray Nozzle Material");
          break;
        default: break;
      }
      FrameLRVP->setVisible(doc_.JetInput.chkboxLRVP == 1);
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Vapor look-ups

void frmJetInput::CopyIDToFirstEmptyBox(CellGrid* grid) {
  const std::string id = CurrentRowID(*grid);
  for (int r = 0; r <= 9; ++r) {
    if (!doc_.JetInput.txtCID(r).empty()) continue;
    // A copy, not an edit: no check and no changed flag.
    doc_.JetInput.txtCID(r) = id;
    form_.SetBoxText(txtCID[static_cast<std::size_t>(r)], id);
    return;
  }
}

void frmJetInput::Grid1_DblClick() { CopyIDToFirstEmptyBox(Grid1); }
void frmJetInput::GridUDV_DblClick() { CopyIDToFirstEmptyBox(GridUDV); }

void frmJetInput::ShowVaporRow(CellGrid* grid, int row, int last_col) {
  grid->SetCurrentCell(row, 0);
  grid->SetSelection(row, 0, row, last_col);
  // The vapor as the second row in view, the row above it first.
  grid->SetTopRow(std::max(row - 1, 1));
}

void frmJetInput::txtCID_DblClick(int Index) {
  if (Index < 0 || Index > 9) return;
  const int n = platform::ToInt32(platform::LeadingNumber(doc_.JetInput.txtCID(Index)));
  if (n > 0) {
    if (n <= properties::PsatCount) ShowVaporRow(Grid1, n, 2);
  } else if (n < 0) {
    // The grid lists the vapors in the order they are kept.
    const int row = properties::UDVRowOfID(n);
    if (row >= 1 && row < GridUDV->Rows()) ShowVaporRow(GridUDV, row, 2);
  }
}

void frmJetInput::Image1_Click() { Search(false); }
void frmJetInput::Image2_Click() { Search(true); }

void frmJetInput::Search(bool forward) {
  // The found row becomes the grid's first visible row.
  shell::SearchVaporGrid(*Grid1, forward ? *Image2 : *Image1, *search_, txtSearch->text(),
                         {.last_row = properties::PsatCount}, forward, searching_);
}

// ---------------------------------------------------------------------------
// Commands

void frmJetInput::mnuExit_Click() {
  // The save question may stop the way out (Cancel, or a save that did not
  // happen): the window stays with the case as it is.
  if (!CheckToStoreJetFile(doc_, JetWindow::Input, dialog_, platform::Sink())) {
    ShowCaption();
    return;
  }
  ResetJetInput(doc_);
  ShowRecord();
  ShowCaption();
  shell::ReturnToMainWindow(this);
}


void frmJetInput::mnuDesignSystem_Click() {
  if (design_system_) design_system_();
}

void frmJetInput::SetDesignSystemHandler(std::function<void()> handler) {
  design_system_ = std::move(handler);
  mnuDesignSystem->setEnabled(static_cast<bool>(design_system_));
}

// ---------------------------------------------------------------------------

JetFileDialog NativeJetFileDialog(QWidget* parent) {
  return shell::NativeFileDialog<jetui::JetFileDialogRequest>(parent);
}

frmJetInput* JetInputWindow() {
  shell::MainForm* main = shell::MainForm::Instance();
  return main ? qobject_cast<frmJetInput*>(main->ButtonWindow(0)) : nullptr;
}

}  // namespace jetwin
