#pragma once
// The system design results window: what the design engine made of the case
// in the design input window. Three views share the window: the results
// (utilities, one column per ejector stage and per condenser), the
// diagnostic grid, and the information panel that long work shows while it
// runs. Under them stands the strip of component pictures with their model
// designations. From here the design is printed, priced, saved and revised.
//
// The window is created on first use and hidden when the user moves on;
// only its close box closes it, and its next use creates it afresh.
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/design_driver.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/results_display.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/widgets_fwd.h"

namespace shell {
class CellGrid;
}
namespace drawing {
class DrawingPanel;
class DrawingPictureBox;
}  // namespace drawing

namespace jetwin {

using platform::Int16;

using jetui::JetDocument;
using jetui::JetFileDialog;
using jetui::JetResultsTexts;
using shell::CellGrid;
class frmJetInput;

class frmJET0 : public shell::CaseFileWindow {
  Q_OBJECT

 public:
  // The results of `doc`'s design runs; the document outlives the window.
  explicit frmJET0(JetDocument& doc);
  ~frmJET0() override;

  // The design document the window shows, prints and files.
  JetDocument& Document() const { return doc_; }

  static constexpr const char* kCaption = "Kestrova-System Design";

  // The views of SetJetView.
  enum JetViewMode : Int16 { kResultsView = 0, kDiagnosticView = 1, kInformationView = 2 };

  // ---- Menus (beside File and Help)
  QAction* mnuReviseData = nullptr;
  QMenu* mnuPrint = nullptr;
  QAction* mnuPrintDataSheet = nullptr;
  QAction* mnuPrintQuotationRequest = nullptr;
  QAction* mnuPrintDrawings = nullptr;
  QAction* mnuPrintProcessFlowDiagram = nullptr;
  QAction* mnuPrintAllOutput = nullptr;

  // ---- Controls
  QLabel* lblMessage = nullptr;
  QFrame* AdvertizeFrameNew = nullptr;
  // On the information panel after a design that stopped: the message the
  // run stopped with (which names the stage as the columns do, "2nd Stage
  // (B)") and the way on. Hidden otherwise.
  QLabel* lblStopMessage = nullptr;
  CellGrid* Grid1 = nullptr;
  QGroupBox* frameUtilities = nullptr;
  // Captions 0 to 3 and boxes 0 to 6 of the utilities: quantities 0 to 2,
  // annual costs 3 to 5, total annual cost 6.
  std::array<QLabel*, 4> lblOUTA{};
  std::array<QLineEdit*, 7> txtOUTA{};
  QGroupBox* frameEjectors = nullptr;
  std::array<QLabel*, 5> lblOUTB{};
  // Stage columns "1st Stage" to "4th Stage": frameJet1[1..4] with their
  // captions and the boxes txtOutJet[1..4][0..4] (index 0 unused).
  std::array<QFrame*, 5> frameJet1{};
  std::array<QLabel*, 5> frameJet1Caption{};
  std::array<std::array<QLineEdit*, 5>, 5> txtOutJet{};
  QGroupBox* FrameCondensers = nullptr;
  std::array<QLabel*, 5> lblOUTC{};
  // Condenser columns "1st Condenser" to "3rd Condenser": frameCND1[1..3]
  // with their captions and the boxes txtOutCND[1..3][0..4] (index 0
  // unused).
  std::array<QFrame*, 4> frameCND1{};
  std::array<QLabel*, 4> frameCND1Caption{};
  std::array<std::array<QLineEdit*, 5>, 4> txtOutCND{};
  // The drawing viewer: its panel holds the picture box Picture1 that the
  // drawing engine draws into, the buttons cmdDwgCtrl and the legends.
  QGroupBox* FrameDrawing = nullptr;
  drawing::DrawingPanel* DrawingViewer = nullptr;
  drawing::DrawingPictureBox* Picture1 = nullptr;
  // The viewer's legend boxes, beside the utilities while a drawing is
  // shown, so that the picture has the width of the window under them.
  QWidget* DrawingLegends = nullptr;
  // The component strip: pictures 0 to 6 and their captions; picture 7 is
  // the information panel's.
  QGroupBox* Frame4 = nullptr;
  std::array<QLabel*, 8> Image1{};
  std::array<QLabel*, 7> txtboxImageDescription{};
  QPushButton* cmdPricePrint = nullptr;
  QPushButton* cmdDebugger = nullptr;

  // ---- Views
  // 0 results, 1 diagnostic grid, 2 and above the information panel;
  // negative values change nothing.
  void SetJetView(const Int16& Mode);
  Int16 CurrentView() const { return view_; }
  // 1 while the diagnostic grid is on screen, else 0. The Debugger button
  // shows the grid or hides it from the view on screen, and its caption
  // says which it does next.
  Int16 JetDebugView = 0;
  static constexpr const char* kShowDebuggerCaption = "Show Debugger";
  static constexpr const char* kHideDebuggerCaption = "Hide Debugger";

  // The message of a design that stopped on the information panel, in
  // place of its emblem and company texts, with the component strip emptied (an empty text
  // hides it and shows the emblem).
  void ShowStopMessage(const std::string& text);

  // ---- Results
  // The Design System command of the input window `input` (on this
  // window's document): switches here in the information view, designs the
  // case (design_command.h) with its progress texts in the message label
  // while the window is busy, and shows the outcome: the results, "LRVP
  // Error" after a failed liquid ring pump design, the stop message of
  // another stop. A case the check refuses returns to the input window at
  // once, the focus in the box its message names.
  void RunDesignSystem(frmJetInput& input);
  // Fills the panels, the diagnostic grid (and its dump at price level 2)
  // and the component strip from the design data model, for the completed
  // run outcome (its number of stages and its motive steam, lb/h).
  void ShowJetResults(const design::DesignOutcome& outcome);
  // The strip on screen from the document's record (component_strip.h),
  // every picture dim.
  void ShowComponentStrip();
  // No components on the strip (and none in its record): what an earlier
  // design showed goes as soon as a new case is checked or a design stops.
  void ClearComponentStrip();
  void DimAllComponents();
  void HighlightComponent(const Int16& Index);
  // A click on picture Index (0 to 6 the strip; 7, the information panel's
  // picture, does nothing): opens the component's drawing in place of the
  // ejector and condenser frames, or closes it when the picture was the
  // selected one. Only while the window holds a completed design.
  void Image1_Click(int Index);
  // Closes the component's drawing and gives the results their place back
  // (nothing while no drawing is shown).
  void CloseDrawing();

  // ---- Printing
  // The documents the print commands print, in the order Print All Output
  // prints them.
  enum class PrintItem { DataSheet, QuotationRequest, Drawings, ProcessFlowDiagram };
  // A printout saved to files in place of a printer.
  struct SavedPrintout {
    PrintItem item;
    std::string files;    // one path a line, CR LF between them (a request's text copy too)
    std::string message;  // the printout's own message that names them
  };
  // What became of a print command: the documents made, the documents that
  // failed (in the order they were tried; every document of the command is
  // tried), the files written in place of a printer, and the failure no
  // printout trapped (an unexpected error; empty when there was none).
  struct PrintOutcome {
    std::vector<PrintItem> printed;
    std::vector<PrintItem> failed;
    std::vector<SavedPrintout> saved;
    std::string failure;
  };

  // ---- Commands
  void mnuExit_Click();
  void mnuReviseData_Click();
  void mnuHelp_Click();
  PrintOutcome mnuPrintDataSheet_Click();
  PrintOutcome mnuPrintQuotationRequest_Click();
  PrintOutcome mnuPrintDrawings_Click();
  PrintOutcome mnuPrintProcessFlowDiagram_Click();
  PrintOutcome mnuPrintAllOutput_Click();
  void cmdDebugger_Click();
  // Opens the pricing window for the window's document; Done there returns
  // here and prices it.
  void cmdPricePrint_Click();

  // Printing enabled (after a completed design run) or not.
  void EnablePrinting(bool on);
  bool PrintingEnabled() const;

  // The busy state of a command: the menus and buttons disabled (true) or
  // usable again.
  void SetCommandsEnabled(bool on);
  bool Busy() const { return busy_; }

  // The caption of the File commands (the document's JetWindowCaption), or the window's own
  // first caption when none was set.
  void ShowCaption();

  // The file dialog of Open and Save As (the native one unless another is
  // set, as tests do).
  void SetFileDialog(JetFileDialog dialog) { dialog_ = std::move(dialog); }

  // Test hook: every text the design run shows in the message label.
  void SetMessageObserver(std::function<void(const QString&)> observer) {
    message_observer_ = std::move(observer);
  }

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The price level the window was given (PriceLevel of its print seam)
  // shows the Print Price (1 and up) and Debugger (2 and up) buttons; at
  // level 2 the diagnostic grid is also written to its dump file.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildInformationPanel();
  QWidget* BuildResultsPanels();
  QFrame* MakeColumn(QWidget* parent, const QString& caption, bool framed,
                     std::array<QWidget*, 5>& cells, QLabel** caption_label);
  QWidget* BuildStrip();
  void FormLoad();
  void ApplyResultsTexts(const JetResultsTexts& t);
  void ShowPicture(int Index, bool bright);
  void PlaceStrip();
  bool AnyCondenserPresent() const;
  // The viewer has closed (End, Esc, a second click, a drawing loaded
  // elsewhere): the results frames return and every picture is dim. A view
  // change closes it too but leaves the pictures as they are.
  void ViewerClosed();
  bool view_change_ = false;
  // The window's geometry before an opened drawing made it grow (empty when
  // it did not).
  QRect room_before_;
  // One print command (shell::PrintDocuments): the busy pointer and the
  // information view with the command's text, the documents in their order
  // (one that fails, even one its printout did not trap, leaves the others
  // to be printed), then the results view again and, in one message, what
  // the user is to know: every document's failure, then where the printouts
  // went when no printer is installed.
  PrintOutcome RunPrintCommand(const std::string& name, const std::string& text,
                               const std::vector<PrintItem>& items);
  // After New and Open: the input window shows the case, then Revise Data.
  void AfterFileCommand(bool ok);
  // The file dialog of the File commands.
  JetFileDialog Dialog();
  frmJetInput* InputWindow() const;

  JetDocument& doc_;
  // The input window of the last Design System command (none: the main
  // window's).
  QPointer<frmJetInput> input_;
  Int16 view_ = kInformationView;
  bool busy_ = false;
  JetFileDialog dialog_;
  std::function<void(const QString&)> message_observer_;
  QWidget* strip_area_ = nullptr;
  QWidget* advert_ = nullptr;  // the emblem and company texts of the panel
  QWidget* results_panels_ = nullptr;
  int row_height_ = 22;
};

// The results window of `doc`'s runs, created on first use (again after its
// close box closed it) and kept by the main window (none without one); one
// of another document is closed first.
frmJET0* JetResultsWindow(JetDocument& doc);
// The results window when it exists, else nullptr.
frmJET0* ExistingJetResultsWindow();

// What the main window's "System &Design" button opens: the input window
// of `doc` (the program's document), whose Design System command runs in
// the results window of its document and whose activation hides that
// window's message label and diagnostic grid; before the switch the case
// loses its file name, after it the first page is shown.
shell::MainForm::ButtonTarget DesignButton(JetDocument& doc);

}  // namespace jetwin
