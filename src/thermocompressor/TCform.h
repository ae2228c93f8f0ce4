#pragma once
// The thermo-compressor results window: the model designation, the motive
// steam flow and the three connection sizes of the last design beside a
// picture of the unit. From here the case is revised, saved or left; the
// company panel stands in for the results after Revise Data and while
// printing.
//
// The window is created on first use and hidden when the user moves on;
// its close box closes it, and its next use creates it afresh.
#include <QRect>
#include <array>
#include <functional>
#include <string>

#include "platform/numbers.h"
#include "shell/document_window.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_file_commands.h"
#include "thermocompressor/tc_print.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace drawing {
class DrawingPanel;
class DrawingPictureBox;
}  // namespace drawing

namespace thermocompressor::ui {

using platform::Int16;

class TCInput;

class TCform : public shell::CaseFileWindow {
  Q_OBJECT

 public:
  // The results window of document `doc`, which outlives it.
  explicit TCform(TCDocument& doc);
  ~TCform() override;

  TCDocument& Document() const { return doc_; }

  static constexpr const char* kCaption = "Kestrova-Thermo Compressor Design";
  static constexpr const char* kText3 = "Click ejector icon for dimensional information";
  static constexpr const char* kPrintingMessage = "Patience....printing........ ";

  // ---- Menus (beside File and Help)
  QAction* mnuReviseData = nullptr;
  QAction* mnuPrint = nullptr;

  // ---- Controls
  QLabel* lblMessage = nullptr;
  QFrame* AdvertizeFrameNew = nullptr;
  QGroupBox* frameEjectors = nullptr;  // "Ejector Data"
  std::array<QLabel*, 5> lblOUTB{};
  std::array<QLineEdit*, 5> txtOutJet1{};
  QLabel* Image1 = nullptr;
  QLabel* Text3 = nullptr;
  // The drawing panel: the unit's preliminary drawing with pan and zoom,
  // shown under the result panel while open.
  QGroupBox* FrameDrawing = nullptr;  // "Preliminary Drawing"
  drawing::DrawingPanel* DrawingViewer = nullptr;
  drawing::DrawingPictureBox* Picture1 = nullptr;
  std::array<QPushButton*, 8> cmdDwgCtrl{};
  QLabel* txtboxDrawing = nullptr;
  // The legends of the buttons and keys, in the result panel while the
  // drawing is shown.
  QWidget* DrawingLegends = nullptr;

  // ---- Results
  // The designation and the result panel from the last design, in the units
  // of the input window's units option.
  void FillTCGrid();
  // The result panel without a result: every box empty.
  void ClearTCGrid();
  // 0: the result panel with the dim picture; 2 and above: the company
  // panel; below 0: nothing changes.
  void ShowTCView(const Int16& Mode);
  Int16 CurrentView() const { return view_; }
  // The picture: the dim one, or the bright one while a drawing is shown.
  // A picture file that cannot be read leaves the picture empty.
  void ShowPicture(bool bright);
  bool PictureBright() const { return picture_bright_; }

  // ---- Commands
  void mnuExit_Click();
  void mnuReviseData_Click();
  void mnuPrint_Click();
  void mnuHelp_Click();
  // Opens the drawing of the result shown (bright picture) or closes it
  // (dim picture). A drawing that cannot be prepared stays closed.
  void Image1_Click();
  // The panel's buttons, keys and mouse pan and zoom the drawing while it is
  // shown; its End and Esc close it as CloseDrawing does.
  bool DrawingShown() const;
  // Closes the drawing panel and dims the picture.
  void CloseDrawing();
  // The save question of this window; false when it stopped the command.
  bool CheckToStoreTCFile();

  // Printing is possible after a completed design only. Print prints the
  // thermo compressor data sheet, then the quotation request of the
  // window's document, through the window's print seam.
  void EnablePrinting(bool on);
  bool PrintingEnabled() const;

  // The menus usable or not (a design or a printout runs).
  void SetCommandsEnabled(bool on);
  bool Busy() const { return busy_; }

  void ShowCaption();

  void SetFileDialog(TCFileDialog dialog) { dialog_ = std::move(dialog); }

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildCompanyPanel();
  QWidget* BuildResultPanel();
  QWidget* BuildDrawingPanel();
  void FormLoad();
  void AfterFileCommand(bool replaced);
  void DrawingClosed();
  // Shows the input window's record and caption again and returns to the
  // main window (hides this one when there is none).
  void ReturnToMainWindow();
  const TCFileDialog& Dialog();

  TCDocument& doc_;
  Int16 view_ = 2;
  bool busy_ = false;
  bool designed_ = false;  // a completed design is shown
  bool picture_bright_ = false;
  QRect room_before_;  // the window's geometry before the drawing made it grow
  TCFileDialog dialog_;
  TCFileDialog native_dialog_;
};

// The windows of the run: the input window of the main window's Thermo
// Compressor button (or the last one made, where there is no main window),
// and the results window of `doc`, created on first use and kept by the
// main window (none without one; a results window of another document is
// closed and replaced).
TCInput* TCInputWindow();
TCform* TCformWindow(TCDocument& doc);
TCform* ExistingTCformWindow();

// The Design Thermo Compressor command of the input window: switches to the
// results window, designs the case of the window's document
// (tc_design_command.h; a case the check refuses returns to the input
// window) with the menus of both windows disabled, and shows the result, or
// empty boxes when the design failed.
void RunDesignTC(TCInput& input);

// What the main window's "&Thermo Compressor" button opens: an input window
// of `doc` (the program's document, which outlives the main window), whose
// Design command runs RunDesignTC and whose File commands and Exit keep the
// results window's caption and printing up to date; before the switch the
// case loses its file name and the first page is selected.
shell::MainForm::ButtonTarget ThermoCompressorButton(TCDocument& doc);

}  // namespace thermocompressor::ui
