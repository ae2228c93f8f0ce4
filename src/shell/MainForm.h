#pragma once
// The main window: the program's start object and home window. Its start-up
// places the window, loads every data set in a fixed order while the status
// label reports each step, and leaves the user at the row of buttons that
// open the working windows.
#include <QString>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/numbers.h"
#include "shell/kwindow.h"
#include "shell/startup.h"
#include "shell/user_info.h"

class QLabel;
class QPushButton;

namespace shell {

class frmAbout;
class frmUserData;
class HelpWindow;

class MainForm : public KWindow {
  Q_OBJECT

 public:
  // The buttons of the row, by index.
  static constexpr int kButtons = 11;
  static constexpr int kDesignButton = 0;
  static constexpr int kThermoCompressorButton = 1;
  static constexpr int kVaporPressureButton = 2;
  static constexpr int kMollierButton = 3;
  static constexpr int kConversionsButton = 4;
  static constexpr int kUDVButton = 5;
  static constexpr int kTailLegButton = 6;
  static constexpr int kGasFlowButton = 7;
  static constexpr int kPressureLossButton = 8;
  static constexpr int kEvaluatorButton = 9;
  static constexpr int kExitButton = 10;

  MainForm();
  ~MainForm() override;

  // The one main window of the run (nullptr before it exists).
  static MainForm* Instance();

  // What the start-up loads from above the shell; the program's start gives
  // it once, as it wires the buttons.
  void SetStartupLoaders(StartupLoaders loaders) { startup_loaders_ = std::move(loaders); }

  // The start-up's steps in their order: the program's data steps (steam
  // table, design curves, vapor data bases, constant tables, drawing engine,
  // liquid ring pump tables) as the loaders give them, then the user
  // information and the price data, which this window keeps.
  std::vector<StartupStep> StartupSteps();
  // The start-up with StartupSteps(). Returns false when the program ended
  // during it (a required data file could not be read, an unexpected
  // failure, or the user closed the window); the caller then leaves without
  // the event loop, with ExitCode().
  bool Load();
  // The same with the given steps.
  bool Load(const std::vector<StartupStep>& steps);

  // The button row's handler: opens the window of button Index (0 to 9);
  // 10 ends the program.
  void cmdMain_Click(int Index);
  // Opens the user-information window.
  void cmdUser_Click();
  void cmdAbout_Click();
  // Opens the help at the main window's topic.
  void cmdHelp_Click();

  // What a button of the row opens. `window` creates the window on first
  // use (the main window keeps it for the run and deletes it at the end);
  // `before` runs before the switch (clearing a file name, selecting a
  // page), `after` after it.
  struct ButtonTarget {
    std::function<QWidget*()> window;
    std::function<void(QWidget*)> before = {};
    std::function<void(QWidget*)> after = {};
  };
  // Gives button `index` (0 to 9) its window; the program's start wires
  // every button once, each with the target its window's folder makes.
  void SetButtonTarget(int index, ButtonTarget target);
  // The window of a button, created on first use; nullptr when the button
  // has none.
  QWidget* ButtonWindow(int index);
  // Forgets the window of button `index`: a tool window whose close box
  // discards it calls this (usually through ForgetWindowLater), and the next
  // click makes a new one. The window itself is deleted later, once its own
  // handlers have returned.
  void ForgetButtonWindow(int index);
  // The same for a window the main window knows by pointer (no-op for others).
  void ForgetWindowLater(QWidget* window);
  // A window that a working window opens rather than a button (the results
  // windows, the chart window, the pricing window), kept for the run under
  // `name` as a button's window is: made by `make` on first use, deleted at
  // the end of the run, and forgotten by ForgetWindowLater (its close box),
  // after which the next use makes a new one.
  QWidget* OpenedWindow(const QString& name, const std::function<QWidget*()>& make);
  // The window kept under `name`, or nullptr when there is none.
  QWidget* ExistingOpenedWindow(const QString& name) const;

  // The About and user-information windows and the help viewer, created on
  // first use.
  frmAbout* About();
  frmUserData* UserData();
  HelpWindow* Help();
  // Opens the help at a topic (0: the contents).
  // The help window opens beside `caller` (none: the active window).
  void ShowHelp(int topic, const QWidget* caller = nullptr);

  // The help file: the index page of the help pages under pgmfiles/.
  QString HelpFile;

  // Shows a text in the status label.
  void SetStatusText(const QString& text);

  // Ends the program: the windows close and the event loop ends with `code`.
  void EndProgram(int code);
  bool ProgramEnded() const { return ended_; }
  // The code the program ends with (0 when the user ended it).
  int ExitCode() const { return exit_code_; }

  // The user information, the sender of the requests: read at start-up,
  // stored by the user-information window, and carried by the print context
  // of every window this one opens.
  const UserInfoFields& UserInformation() const { return user_info_; }
  void SetUserInformation(const UserInfoFields& fields) { user_info_ = fields; }

  // The installation's price level (0 none, 1 pricing, 2 pricing with the
  // diagnostic grid and its dump): read by the start-up's last step and
  // handed to every window this one opens, as the user information is.
  platform::Int16 PriceLevel() const { return price_level_; }
  void SetPriceLevel(platform::Int16 level) { price_level_ = level; }

  // The quit request: set when the main window is closed, cleared by the
  // start-up, tested when the main window is activated again.
  bool ExitFlag = false;

  // Test hooks: every status text as it is shown, and what ending the
  // program does (the default closes the windows and leaves the event loop).
  void SetStatusObserver(std::function<void(const QString&)> observer) {
    status_observer_ = std::move(observer);
  }
  void SetEndProgramHandler(std::function<void(int)> handler) { end_handler_ = std::move(handler); }

  // Controls.
  std::array<QPushButton*, kButtons> cmdMain{};
  QPushButton* cmdabout = nullptr;
  QPushButton* cmdhelp = nullptr;
  QPushButton* cmduser = nullptr;
  QLabel* Label3 = nullptr;

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void PlaceFirst();
  // Lets the printouts of `w` (when it prints) carry the user information,
  // and lets it read the price level.
  void HandProgramStateTo(QWidget* w);

  std::array<ButtonTarget, kButtons> targets_;
  StartupLoaders startup_loaders_;
  std::array<QPointer<QWidget>, kButtons> windows_;
  // The button whose window was opened in place of this one last: the
  // focus comes back to it, shown, when this window shows again.
  QPointer<QWidget> opener_;
  std::vector<std::unique_ptr<QWidget>> owned_;
  // The windows kept by name; a test may delete one itself.
  std::map<QString, QPointer<QWidget>> opened_;
  std::unique_ptr<frmAbout> about_;
  std::unique_ptr<frmUserData> user_data_;
  std::unique_ptr<HelpWindow> help_;
  std::function<void(const QString&)> status_observer_;
  std::function<void(int)> end_handler_;
  bool ended_ = false;
  int exit_code_ = 0;
  bool open_user_after_startup_ = false;
  UserInfoFields user_info_;
  platform::Int16 price_level_ = 0;
};

// How a window the main window made for one of its buttons stands: in place
// of the main window (which hides while it shows), or over it.
enum class OpenedFrom { kInPlaceOfMain, kOverMain };

// Leaves a window for good: back to the main window, then the main window
// forgets the window (deleted once its handlers have returned), so that its
// button makes a new one next time. A window that stands over the main
// window only hides and gives the main window, when it shows, the
// activation back.
void ReturnToMainWindowForGood(QWidget* window, OpenedFrom opened = OpenedFrom::kInPlaceOfMain);

// The window kept under `name` by the main window, as a Window (nullptr
// when there is none, or no main window).
template <class Window>
Window* ExistingKeptWindow(const QString& name) {
  MainForm* main = MainForm::Instance();
  return main ? static_cast<Window*>(main->ExistingOpenedWindow(name)) : nullptr;
}

// The window kept under `name` for the document `doc` (nullptr without a
// main window), made from `doc` on first use; a kept window of another
// document goes first. The main window keeps it until its close box closes
// it or the program ends.
template <class Window, class Document>
Window* KeptWindowFor(const QString& name, Document& doc) {
  MainForm* main = MainForm::Instance();
  if (!main) return nullptr;
  if (Window* other = ExistingKeptWindow<Window>(name); other && &other->Document() != &doc) {
    other->hide();
    main->ForgetWindowLater(other);
  }
  return static_cast<Window*>(main->OpenedWindow(name, [&doc] { return new Window(doc); }));
}

}  // namespace shell
