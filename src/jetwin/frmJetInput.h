#pragma once
// The system design input window: four pages on which the user enters one
// vacuum system design case (main input, condensible loads, non-condensible
// loads, materials and design data), with the File commands for .JET files,
// the vapor look-up grids and a help paragraph for the field in use.
//
// The window shows and edits the input record JetInput of its design
// document; every edit
// goes into the record at once, and after any command that changes the
// record the window shows it again. Dimensioned numbers have a standard and
// a metric box; the units option chooses which column is typed in and the
// other follows by conversion.
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jetui/input_check.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "shell/document_window.h"
#include "shell/twin_unit_form.h"
#include "shell/widgets_fwd.h"

namespace shell {
class CellGrid;
class VaporSearchControls;
}

namespace jetwin {

using jetui::JetDocument;
using jetui::JetFileDialog;
using jetui::LoadField;
using shell::CellGrid;

class frmJetInput : public shell::InputFormWindow {
  Q_OBJECT

 public:
  // The window of `doc`, which outlives it.
  explicit frmJetInput(JetDocument& doc);
  ~frmJetInput() override;

  // The design document the window edits.
  JetDocument& Document() const { return doc_; }

  static constexpr const char* kCaption = "Kestrova - Vacuum System Design Input";


  // ---- Page 0, "Main Input"
  QGroupBox* Frame1 = nullptr;
  std::array<QLineEdit*, 8> txtInput{};
  std::array<QLineEdit*, 8> txtInputA{};
  // Captions: 0..6 the main input rows 0..6, 7..9 the utility costs (the
  // steam and water captions follow the units option). The fouling factor
  // row has its own caption.
  std::array<QLabel*, 10> lblInput{};
  QLabel* lblFoulingFactor = nullptr;
  std::array<QLabel*, 8> lblUnitsBase{};
  std::array<QLabel*, 8> lblUnitsAlt{};
  std::array<QLineEdit*, 3> txtCost{};
  std::array<QRadioButton*, 2> OptionUnits{};
  std::array<QRadioButton*, 4> OptionCondenserType{};
  std::array<QRadioButton*, 5> OptionStages{};
  std::array<QRadioButton*, 2> OptionCycles{};
  std::array<QRadioButton*, 2> OptionOptimize{};
  QCheckBox* chkboxLRVP = nullptr;
  QCheckBox* chkboxPreCondenser = nullptr;
  QPlainTextEdit* txtboxMainInputDescription = nullptr;

  // ---- Page 1, "Condensible Loads"
  QGroupBox* Frame14 = nullptr;
  std::array<QLineEdit*, 10> txtCID{};
  std::array<QLineEdit*, 10> txtCpph{};
  std::array<QLineEdit*, 10> txtCpphA{};
  QGroupBox* framePropertyData = nullptr;
  CellGrid* Grid1 = nullptr;
  QLineEdit* txtSearch = nullptr;
  QToolButton* Image1 = nullptr;  // backward search
  QToolButton* Image2 = nullptr;  // forward search
  QLabel* lblSrchMessage = nullptr;
  QGroupBox* frameUDV = nullptr;
  CellGrid* GridUDV = nullptr;
  QPlainTextEdit* txtboxCondensibleInputDescription = nullptr;

  // ---- Page 2, "Non-condensible Loads"
  QGroupBox* Frame15 = nullptr;
  std::array<QLineEdit*, 10> txtNCpph{};
  std::array<QLineEdit*, 10> txtNCpphA{};
  std::array<QLineEdit*, 10> txtNCMW{};
  QPlainTextEdit* Text3 = nullptr;
  QPlainTextEdit* txtboxNCInputDescription = nullptr;

  // ---- Page 3, "Material / Design Data"
  QGroupBox* Frame9 = nullptr;
  std::array<QLineEdit*, 3> txtHeadingInput{};
  std::array<QLabel*, 3> lblHeadingInput{};
  QGroupBox* FrameEjector = nullptr;
  QGroupBox* FrameCondensers = nullptr;
  QGroupBox* FrameTubeSide = nullptr;
  QGroupBox* FrameShellSide = nullptr;
  QGroupBox* FrameCondenserHeads = nullptr;
  QGroupBox* FrameLRVP = nullptr;
  std::array<QLabel*, 4> lblCondenserMaterial{};
  std::array<QLineEdit*, 4> txtDesign{};
  std::array<QLineEdit*, 4> txtDesignA{};
  QComboBox* cmboCNDCode = nullptr;
  QComboBox* cmboJetCode = nullptr;
  QComboBox* cmboLRVPMaterial = nullptr;
  QComboBox* cmboNozzlePlateMaterial = nullptr;
  QComboBox* cmboProcessSideMaterial = nullptr;
  QComboBox* cmboSteamChestMaterial = nullptr;
  QComboBox* cmboSteamNozzleMaterial = nullptr;
  QComboBox* cmboSuctionChamberMaterial = nullptr;
  QComboBox* cmboInletHead = nullptr;
  QComboBox* cmboReturnHead = nullptr;
  QComboBox* cmboTubeMaterial = nullptr;
  QComboBox* cmboTubeSheetMaterial = nullptr;
  QComboBox* cmboWaterSideMaterial = nullptr;
  QPlainTextEdit* txtboxMaterialInputDescription = nullptr;

  // ---- Help paragraphs of the fields, each into its page's help box
  void txtInputMessages(int Index);
  void txtSearchMessages();
  void txtCIDMessages();
  void txtCpphMessages();
  void txtNCMWMessages();
  void txtNCpphMessages();
  void txtDesignMessages();

  // ---- Commands
  void mnuExit_Click();
  void mnuDesignSystem_Click() override;

  // Prepares the page in view: enabled columns, the focus, and on the
  // material page the frames that follow the condenser type and the pump.
  void SStabInput_GotFocus() override;
  // After a refused case: the texts the check wrote shown (every box keeps
  // its colour), each box of `refused` (in the column the units option
  // types in) marked light red, then FocusNamedBox. A refused main input
  // left as it stands says nothing more: the refusal has said why.
  void ShowRefusal(const std::optional<jetui::InputBox>& named, const std::vector<jetui::InputBox>& refused);
  // Shows the page of the box the input check named and puts the focus in
  // it (in the column the units option types in); with none named, the
  // focus goes to the first box of the page in view.
  void FocusNamedBox(const std::optional<jetui::InputBox>& named);

  // The vapor look-ups.
  void Grid1_DblClick();
  void GridUDV_DblClick();
  void txtCID_DblClick(int Index);
  void Image1_Click();  // search backward
  void Image2_Click();  // search forward
  bool Searching() const { return searching_; }

  // Shows the design input record in the controls, and the window caption
  // the File commands set. Other windows call it after they changed the
  // record.
  void ShowRecord();
  void ShowCaption();

  // The file dialog of the File commands (the platform's native dialog
  // unless another is set, as tests do).
  void SetFileDialog(JetFileDialog dialog) { dialog_ = std::move(dialog); }
  const JetFileDialog& FileDialog() const { return dialog_; }
  // The Design System command; the menu item stays disabled until one is
  // set.
  void SetDesignSystemHandler(std::function<void()> handler);
  // Runs at every activation, after the shared placement is applied (the
  // results window hides its message label and diagnostic grid there).
  void SetActivationHook(std::function<void()> hook) { activation_hook_ = std::move(hook); }

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Box {
    Input,
    InputA,
    Cost,
    CID,
    Cpph,
    CpphA,
    NCpph,
    NCpphA,
    NCMW,
    Design,
    DesignA,
    Heading,
    Search
  };
  static Box KindOf(BoxId id) { return static_cast<Box>(id.kind); }

  void BuildMenus();
  QWidget* BuildMainPage();
  QWidget* BuildCondensiblePage();
  QWidget* BuildNonCondensiblePage();
  // A frame of the ten load rows in three columns, each under its caption
  // (the label named `label`), the tab order row by row.
  struct LoadColumn {
    const char* caption;
    const char* label;
    Box kind;
    std::array<QLineEdit*, 10>* boxes;
  };
  QGroupBox* BuildLoadFrame(const char* title, const char* name, QWidget* page,
                            const std::array<LoadColumn, 3>& columns);
  QWidget* BuildMaterialPage();
  QLineEdit* MakeBox(Box kind, int index, QWidget* parent);
  void SetHelpTopics();

  // The creation sequence: lists, new case, grids.
  void FormLoad();
  void ConnectOptions();
  // Back to the state of a window that was just created.
  void ResetControlStates();

  // The record's text of a box; none for the search box, which is no part
  // of the case.
  std::string* Field(BoxId id);
  void ShowTwin(Box kind, int index);
  // Every box of the record shows the start of its text.
  void ShowTextStarts();
  void BoxChanged(BoxId id, const QString& text) override;
  void BoxGotFocus(QLineEdit* box, BoxId id) override;
  void BoxLostFocus(QLineEdit* box, BoxId id) override;
  void MarkLoadBox(QLineEdit* box, LoadField field, int row);
  // Leaving main input row i (`box`, standard or metric column): checked,
  // and refused with the reason said once.
  void LeaveMainInput(QLineEdit* box, Box kind, int i);
  // Whether main input row i, or load row i of `field`, is refused as the
  // column typed in shows it; quietly, as the mark of a row is carried to
  // the other column.
  bool MainInputRefused(std::size_t i) const;
  bool LoadRefused(LoadField field, std::size_t i) const;

  void OptionUnits_Click();
  void ApplyUnitsToMainInputs();
  // Enables the column of the units typed in; a row marked keeps its mark
  // there while `refused` says its value is refused.
  void EnableColumn(std::span<QLineEdit* const> standard, std::span<QLineEdit* const> metric,
                    const std::function<bool(std::size_t)>& refused);
  void Search(bool forward);
  void ShowVaporRow(CellGrid* grid, int row, int last_col);
  void CopyIDToFirstEmptyBox(CellGrid* grid);
  void MarkChanged();

  // The box of the window that shows `box` (the column the units option
  // types in), and its page.
  QLineEdit* BoxOf(const jetui::InputBox& box, int& page) const;

  JetDocument& doc_;
  JetFileDialog dialog_;
  std::function<void()> design_system_;
  std::function<void()> activation_hook_;
  shell::VaporSearchControls* search_ = nullptr;
  bool searching_ = false;       // a search is running
  bool needs_creation_ = false;  // closed by its close box: created afresh at the next opening
  bool lists_connected_ = false;
};

// The design input window of the run: the main window's System Design
// window, created on first use (nullptr when there is no main window).
frmJetInput* JetInputWindow();

// The native file dialog of the File commands.
JetFileDialog NativeJetFileDialog(QWidget* parent);

}  // namespace jetwin
