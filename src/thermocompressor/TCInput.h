#pragma once
// The thermo-compressor input window: one steam-to-steam thermo-compressor
// case on two pages (the six operating values in standard or metric units;
// the heading, the materials and the construction code), with the File
// commands for .QTC files, a help paragraph for the field in use and the
// Design Thermo Compressor command.
//
// The window shows and edits the case record of the document it was given
// (its member TCInput); every edit goes into the record at once. The units option chooses the
// column that is typed in; the other follows by conversion. A box left with
// a value the checks refuse turns light red with a beep and says why, once
// for the text it holds; the mark follows the value into the other column.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "shell/document_window.h"
#include "shell/twin_unit_form.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_file_commands.h"
#include "shell/widgets_fwd.h"

namespace thermocompressor::ui {

using platform::Int16;

class TCInput : public shell::InputFormWindow {
  Q_OBJECT

 public:
  // The window of document `doc`, which outlives it.
  explicit TCInput(TCDocument& doc);
  ~TCInput() override;

  TCDocument& Document() const { return doc_; }

  static constexpr const char* kCaption = "Thermo Compressor Input";

  QLabel* lblFluidNote = nullptr;

  // ---- Page 0, "Main Input"
  QGroupBox* Frame1 = nullptr;  // "Thermo Compressor Input"
  QGroupBox* frameDesignData = nullptr;
  QGroupBox* frameUnits = nullptr;
  std::array<QLabel*, 6> lblInput{};
  std::array<QLineEdit*, 6> txtInput{};
  std::array<QLineEdit*, 6> txtInputA{};
  std::array<QLabel*, 6> lblUnitsStandard{};
  std::array<QLabel*, 6> lblUnitsMetric{};
  std::array<QRadioButton*, 2> OptionUnits{};
  QPlainTextEdit* txtboxMainInputDescription = nullptr;

  // ---- Page 1, "Material / Design"
  QGroupBox* frameHeading = nullptr;
  std::array<QLabel*, 3> lblHeadingInput{};
  std::array<QLineEdit*, 3> txtHeadingInput{};
  QGroupBox* FrameEjector = nullptr;  // "Ejector Parameters"
  QGroupBox* frameMaterials = nullptr;
  QGroupBox* frameConstructionCode = nullptr;
  QComboBox* cmboSuctionChamberMaterial = nullptr;
  QComboBox* cmboSteamNozzleMaterial = nullptr;
  QComboBox* cmboSteamChestMaterial = nullptr;
  QComboBox* cmboNozzlePlateMaterial = nullptr;
  QComboBox* cmboJetCode = nullptr;
  QPlainTextEdit* txtboxinputdescription = nullptr;

  // ---- Fields
  // The help paragraph of operating value Index (0 to 5) into the page's
  // help box.
  void txtMainInputMessages(int Index);
  // The check of operating value Index, read from the column of the selected
  // units (returns 1: refused, else 0); Quiet 0 shows the refused line in a
  // message.
  Int16 ChkTxtInput(int Index, Int16 Quiet);
  // Operating value Index from the selected column into the other one.
  void MoveVariables(int Index);

  // ---- Pages
  // The focus to the first box of the page in view: on page 0 the first box
  // of the selected units, on page 1 "Item:".
  void SStabInput_GotFocus() override;

  // ---- Commands
  void mnuExit_Click();
  void mnuDesignSystem_Click() override;
  // The save question of this window; false when it stopped the command.
  bool CheckToStoreTCFile();

  // Shows the case record in the controls, and the caption of the File
  // commands. Other windows call them after they changed the record.
  void ShowRecord();
  void ShowCaption();

  // The menus usable or not (a design runs).
  void SetCommandsEnabled(bool on);
  // After a refused Design command: the operating values the message named
  // (0..5, in its order) marked in the column typed in, and the focus in
  // the first of them.
  void ShowRefusal(const std::vector<int>& refused);

  // The file dialog of the File commands (Qt's own unless another is set,
  // as tests do).
  void SetFileDialog(TCFileDialog dialog) { dialog_ = std::move(dialog); }
  const TCFileDialog& FileDialog() const { return dialog_; }

  // What the window asks of the results window it works with, given where
  // the window is made: `design` is the Design Thermo Compressor command
  // (the menu item stays disabled until one is set); `busy` says a design or
  // a printout runs there, which the close box waits for; `case_changed`
  // tells it that the case was renamed (false) or replaced or left (true:
  // its result no longer prints), so it shows its caption anew.
  struct ResultsLink {
    std::function<void()> design;
    std::function<bool()> busy;
    std::function<void(bool replaced)> case_changed;
  };
  void SetResultsLink(ResultsLink link);

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Box { Input, InputA, Heading };
  static Box KindOf(BoxId id) { return static_cast<Box>(id.kind); }

  void BuildMenus();
  QWidget* BuildMainPage();
  QWidget* BuildMaterialPage();
  QLineEdit* MakeBox(Box kind, int index, QWidget* parent);
  QComboBox* MakeList(const char* name, QWidget* parent);
  void SetHelpTopics();
  void FormLoad();

  std::string& Field(BoxId id);
  void ShowTwin(int index);
  // Whether operating value i is refused as the column typed in shows it
  // (quietly).
  bool RowRefused(std::size_t i) const;
  void BoxChanged(BoxId id, const QString& text) override;
  void BoxGotFocus(QLineEdit* box, BoxId id) override;
  void BoxLostFocus(QLineEdit* box, BoxId id) override;
  void OptionUnits_Click();
  void ApplyUnits();
  void MarkChanged();
  // After a File command: the record and the captions shown, printing of
  // the results window off when the case was replaced.
  void AfterFileCommand(bool replaced);
  // Exit and the close box after the save question: the case and the file
  // forgotten, back to the main window.
  void LeaveTool();

  TCDocument& doc_;
  TCFileDialog dialog_;
  ResultsLink results_;
  bool needs_creation_ = false;  // closed by its close box: a new window at the next opening
  bool handlers_connected_ = false;
};

// The Qt file dialog of the File commands.
TCFileDialog NativeTCFileDialog(QWidget* parent);

}  // namespace thermocompressor::ui
