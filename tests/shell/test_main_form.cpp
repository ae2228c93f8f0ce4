// The main window: start-up sequence, first placement, button row, About,
// help and quitting, driven as a user would.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTest>
#include <functional>
#include <set>
#include <stdexcept>

#include "design/lrvp_catalog.h"
#include "design/program_data.h"
#include "drawing/stroke_font.h"
#include "properties/steam_table.h"
#include "properties/vapor_database.h"
#include "shell/HelpWindow.h"
#include "shell/document_window.h"
#include "shell/frmAbout.h"
#include "shell/frmUserData.h"
#include "shell/help_topics.h"
#include "shell/placement.h"
#include "shell/program_fonts.h"
#include "shell/settings.h"
#include "shell/window_switching.h"
#include "shell_fixture.h"

namespace {

using shell::MainForm;
using shell::StartupStep;
using shelltest::Pump;
using shelltest::ReadFile;

// Fixture whose setup gives the form a program-data loader built from the design library's step
// list, and whose RecordedSteps lets a test see what each loader found at the moment it ran.
class MainWindow : public shelltest::ShellFixture {
 protected:
  // The program's data steps, as the program gives them to the main window.
  void SetUp() override {
    // The base setup runs first; the lines below then hand loaders_ to form_.
    ShellFixture::SetUp();
    // Builds the program-data steps when the form asks for them, copying each step's Text, Name
    // and Load into a StartupStep's three fields in that order; the drawing setup gets the
    // fixture's sink_, as the last argument does.
    loaders_.program_data = [this] {
      design::ProgramDataFiles files{platform::PgmFilesFolder(), platform::ReadableFile("UDV.DTA"),
                                     [this] { return drawing::InitDrawing(sink_); }, &sink_};
      std::vector<StartupStep> steps;
      for (design::ProgramDataStep& s : design::ProgramDataSteps(files))
        steps.push_back({s.Text, s.Name, s.Load});
      return steps;
    };
    // Tests that replace a loader in loaders_ call SetStartupLoaders again before Load.
    form_->SetStartupLoaders(loaders_);
  }

  // The program's steps, each loader wrapped so that it notes the status
  // text and the pointer it runs under before doing its own work.
  std::vector<StartupStep> RecordedSteps() {
    // Starts from the form's own steps, so the recorded run still covers the real loaders.
    std::vector<StartupStep> steps = form_->StartupSteps();
    for (StartupStep& s : steps) {
      // The inner loader is captured by value, since s is rewritten in place and the loop moves
      // on; a step with no loader counts as succeeding.
      s.loader = [this, inner = s.loader] {
        // The status label's text at the moment the loader starts, which the tests compare with
        // the status list.
        seen_by_loaders_.push_back(form_->Label3->text().toStdString());
        const QCursor* c = QApplication::overrideCursor();
        // An AND over every run: one loader running without the wait cursor clears the flag for
        // good.
        busy_in_loaders_ = busy_in_loaders_ && c && c->shape() == Qt::WaitCursor;
        return inner ? inner() : true;
      };
    }
    return steps;
  }

  shell::StartupLoaders loaders_;
  // One status text per loader run, in run order.
  std::vector<std::string> seen_by_loaders_;
  // Starts true because it can only turn false; with no loader run it stays true.
  bool busy_in_loaders_ = true;
};

// The Windows font names the windows ask for: after the start-up's
// substitution each font names an installed family, so that Qt finds it
// without a fallback search, and it is the family Qt picked for the Windows
// name before, so that no window looks different.
TEST_F(MainWindow, FontsNameInstalledFamiliesThatLookAsBefore) {
  // A Windows font name and the family Qt resolved for it before any substitution.
  struct Row {
    const char* name;
    QString picked;
  };
  std::vector<Row> rows = {{"Arial", {}}, {"Courier New", {}}};
  // Recorded before InstallFontSubstitutes, since afterwards QFontInfo would report the
  // substituted family.
  for (Row& r : rows) r.picked = QFontInfo(QFont(r.name, 10)).family();
  shell::InstallFontSubstitutes();
  const QStringList installed = QFontDatabase::families();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The two true flags are checked below to give a bold italic font at the same point size.
    const QFont f = shell::ProgramFont(r.name, 10, true, true);
    EXPECT_TRUE(installed.contains(f.family(), Qt::CaseInsensitive)) << f.family().toStdString();
    // The resolved family matches the one recorded before, so the substitute looks the same on
    // screen.
    EXPECT_EQ(QFontInfo(f).family().toStdString(), r.picked.toStdString());
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_EQ(f.pointSizeF(), 10.0);
  }
  // The main window built after the substitution: every text in it.
  form_.reset();
  form_ = std::make_unique<MainForm>();
  std::vector<QWidget*> texts;
  for (QLabel* l : form_->findChildren<QLabel*>())
    if (!l->text().isEmpty()) texts.push_back(l);
  for (QPushButton* b : form_->findChildren<QPushButton*>()) texts.push_back(b);
  // A floor on the count, so the check below cannot pass on an empty list.
  EXPECT_GE(texts.size(), 14u);
  for (QWidget* w : texts)
    EXPECT_TRUE(installed.contains(w->font().family(), Qt::CaseInsensitive))
        << w->objectName().toStdString() << ": " << w->font().family().toStdString();
  // Substitutions are global to the process; removing them keeps later tests on Qt's plain font
  // matching.
  for (const Row& r : rows) QFont::removeSubstitutions(r.name);
}

TEST_F(MainWindow, StartupAnnouncesEachStepBeforeItsLoader) {
  // A user information file is in place, so the user data step reads it instead of opening its
  // window.
  WriteUserInfoFile();
  int price_loads = 0;
  // Counts its calls and gives level 2, which the form is later expected to keep.
  loaders_.price_data = [&price_loads] {
    ++price_loads;
    return platform::Int16{2};
  };
  form_->SetStartupLoaders(loaders_);
  std::vector<std::string> shown;
  // Every status text the form shows, in order, through its observer.
  form_->SetStatusObserver([&shown](const QString& t) { shown.push_back(t.toStdString()); });

  // RecordedSteps wraps the form's steps, so each loader notes the label and the cursor as it
  // starts.
  ASSERT_TRUE(form_->Load(RecordedSteps()));

  // Seven step texts and then the banner; both lists hold eight entries, so eight loaders ran, and
  // the last of them, the price step, ran while the banner was already shown.
  const std::vector<std::string> expected = {
      "Reading Steam Data....",
      "Setting Mollier Data......",
      "Reading Vapor Pressure Data....",
      "Setting program constants.........",
      "Reading drawing information.........",
      "Reading LRVP Data.....................",
      "Reading User Data........................",
      shell::Settings().BannerText};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(seen_by_loaders_, expected);
  // Every loader ran under the wait cursor, and the override was gone once loading ended.
  EXPECT_TRUE(busy_in_loaders_);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(form_->ExitFlag);
  EXPECT_TRUE(end_codes_.empty());
  // The user information was read on the way.
  EXPECT_EQ(form_->UserInformation()[0], "A");
  EXPECT_EQ(form_->UserInformation()[7], "H");
  // Nothing but the main window was built: the others wait for their first
  // use.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(w, form_.get()) << w->metaObject()->className() << " " << w->objectName().toStdString();
  // The shipped data files were loaded by the real loaders.
  EXPECT_EQ(properties::SteamRowCount, 147);
  EXPECT_GT(properties::PsatCount, 1000);
  EXPECT_FALSE(design::LRVPName(1).empty());
  // The price data, the last step, ran through the loader the program gave,
  // and the main window keeps the level it read.
  EXPECT_EQ(price_loads, 1);
  EXPECT_EQ(form_->PriceLevel(), 2);
}

// No user information file is written, so the user data window opens once loading ends, with every
// box empty and no message shown.
TEST_F(MainWindow, MissingUserInfoOpensItsWindowWhenStartupEnds) {
  ASSERT_TRUE(form_->Load());
  Pump();
  shell::frmUserData* user = form_->UserData();
  EXPECT_TRUE(user->isVisible());
  EXPECT_FALSE(form_->isVisible());
  for (QLineEdit* box : user->Text1) EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(sink_.messages.empty());

  // Done with the boxes empty saves one empty CRLF-ended line per field, eight lines in all, and
  // brings the main window back.
  user->cmdDone->click();
  Pump();
  EXPECT_EQ(ReadFile(UserInfoFile()), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(user->isVisible());
}

TEST_F(MainWindow, UnreadableUserInfoIsReportedAndStartupGoesOn) {
  // Five lines where the reader asks for more, so reading runs past the end of the file; the error
  // is told once, the user window stays shut and start-up goes on to the banner.
  shelltest::WriteFile(UserInfoFile(), "A\r\nB\r\nC\r\nD\r\nE\r\n");
  ASSERT_TRUE(form_->Load());
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error reading user data! 62 Input past end of file");
  EXPECT_FALSE(form_->UserData()->isVisible());
  EXPECT_EQ(form_->Label3->text().toStdString(), shell::Settings().BannerText);
}

TEST_F(MainWindow, FailingRequiredLoaderEndsTheProgram) {
  std::vector<std::string> ran;
  // Step two fails, so step three never runs and the program ends with code 1 and the cursor
  // restored.
  std::vector<StartupStep> steps = {
      {"one", "step one", [&] { ran.push_back("one"); return true; }},
      {"two", "step two", [&] { ran.push_back("two"); return false; }},
      {"three", "step three", [&] { ran.push_back("three"); return true; }}};
  EXPECT_FALSE(form_->Load(steps));
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(end_codes_, std::vector<int>{1});
  EXPECT_TRUE(form_->ProgramEnded());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, ClosingTheWindowDuringStartupStopsTheLoading) {
  std::vector<std::string> ran;
  // Closing the form inside step one sets ExitFlag; loading stops before step two and the program
  // ends with code 0 rather than 1.
  std::vector<StartupStep> steps = {
      {"one", "step one", [&] { ran.push_back("one"); form_->close(); return true; }},
      {"two", "step two", [&] { ran.push_back("two"); return true; }}};
  EXPECT_FALSE(form_->Load(steps));
  EXPECT_EQ(ran, std::vector<std::string>{"one"});
  EXPECT_TRUE(form_->ExitFlag);
  EXPECT_EQ(end_codes_, std::vector<int>{0});
  EXPECT_EQ(form_->ExitCode(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, UnexpectedFailureNamesTheStepAndEnds) {
  // The form's own steps with the third loader throwing; the message names that step by its name
  // field, while the label keeps its text field, shown when the loader started.
  std::vector<StartupStep> steps = form_->StartupSteps();
  steps[2].loader = []() -> bool { throw std::runtime_error("disk unreadable"); };
  EXPECT_FALSE(form_->Load(steps));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "An error has occurred during start-up (Reading the vapor data base): disk "
            "unreadable\r\nKestrova will close.");
  EXPECT_EQ(end_codes_, std::vector<int>{1});
  EXPECT_EQ(form_->Label3->text(), "Reading Vapor Pressure Data....");
}

TEST_F(MainWindow, MissingOrDamagedDrawingFontEndsTheProgram) {
  WriteUserInfoFile();
  const std::string kFontMessage =
      "An error has occurred reading the drawing text file (DRAWTEXT.DTA).  Check to make sure this file is "
      "in the 'pgmfiles' directory of the Kestrova program.  If not, try re-installing Kestrova.  If the "
      "problem persists, contact Oxbrin Corporation.";
  // Each round removes the font file and, for the damaged case, writes a short file in its place;
  // the sink and end codes are cleared so each round counts only its own message and end.
  for (const char* damage : {"missing", "damaged"}) {
    std::filesystem::remove(Pgm() / "DRAWTEXT.DTA");
    if (std::string(damage) == "damaged") shelltest::WriteFile(Pgm() / "DRAWTEXT.DTA", "1,0\r\n2,16\r\n");
    sink_.messages.clear();
    end_codes_.clear();
    // The same form loads twice, and each load is expected to stop at the drawing step with the
    // same message.
    EXPECT_FALSE(form_->Load()) << damage;
    ASSERT_EQ(sink_.messages.size(), 1u) << damage;
    EXPECT_EQ(sink_.messages[0].text, kFontMessage) << damage;
    EXPECT_EQ(end_codes_, std::vector<int>{1}) << damage;
    EXPECT_EQ(form_->Label3->text(), "Reading drawing information.........") << damage;
  }
}

TEST_F(MainWindow, FirstPlacementIsCentredAndRecorded) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  // Twips per pixel on each axis: at 15 twips per pixel, for example, a 1920-pixel screen is 28800
  // twips wide, the unit FirstPlacement is given here.
  const double tx = shell::TwipsPerPixelX(form_.get());
  const double ty = shell::TwipsPerPixelY(form_.get());
  const QRect screen = form_->screen()->geometry();
  const auto p = shell::FirstPlacement(screen.width() * tx, screen.height() * ty);
  // When FirstPlacement chooses to maximise, the form is maximised and FormPosition records state
  // 2 instead of a rectangle.
  if (p.maximised) {
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(shell::FormPosition.WindowState, 2.0f);
    return;
  }
  // Twips back to pixels, rounded: at 15 twips per pixel a width of 9720 twips gives 648 pixels.
  const QRect expected(qRound(p.left / tx), qRound(p.top / ty), qRound(p.width / tx),
                       qRound(p.height / ty));
  EXPECT_EQ(form_->frameGeometry(), expected);
  EXPECT_EQ(shell::FormPosition.WindowState, 0.0f);
  // The recorded size and place are in twips and may differ from the exact values by up to one
  // pixel's worth.
  EXPECT_NEAR(shell::FormPosition.Width, 9720.0, tx);
  EXPECT_NEAR(shell::FormPosition.Height, 6900.0, ty);
  EXPECT_NEAR(shell::FormPosition.Left, p.left, tx);
  EXPECT_NEAR(shell::FormPosition.Top, p.top, ty);
}

TEST_F(MainWindow, ButtonRowCaptionsAndEveryButtonOpensItsWindow) {
  // A single & marks the access key and && shows one literal ampersand, as in the gas volume
  // caption.
  const char* captions[] = {"System &Design",    "&Thermo Compressor",   "Vapor &Pressures",
                            "&Mollier",          "&Conversions",         "User Defined &Vapors",
                            "Tail &Leg Height",  "&Gas Volume && Mass",  "Ga&s Pressure Loss",
                            "\"&Ro Vazoru\"",    "E&xit"};
  for (int i = 0; i < MainForm::kButtons; ++i) {
    QPushButton* b = form_->cmdMain[static_cast<std::size_t>(i)];
    EXPECT_EQ(b->text(), captions[i]) << i;
    EXPECT_EQ(b->font().family(), "Arial") << i;
    // Each button is enabled with no tooltip before any target is set.
    EXPECT_TRUE(b->isEnabled()) << i;
    EXPECT_EQ(b->toolTip(), "") << i;
  }
  EXPECT_EQ(form_->cmdabout->text(), "&About");
  EXPECT_EQ(form_->cmdhelp->text(), "&Help");
  EXPECT_EQ(form_->cmduser->text(), "&User Registration");
  EXPECT_EQ(form_->windowTitle(), "Kestrova");
  EXPECT_EQ(form_->Label3->text().toStdString(), shell::Settings().BannerText);

  // Wired as the program's start wires them, each button opens its own window.
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  // Every button before Exit gets a target; the evaluator's window is given no placement, the
  // others the shared one, and each is named by its index so the window found after the click can
  // be checked.
  for (int i = 0; i < MainForm::kExitButton; ++i) {
    form_->SetButtonTarget(i, {[i]() -> QWidget* {
      auto* w = new shell::KWindow(i == MainForm::kEvaluatorButton ? shell::KWindow::Placement::kNone
                                                                    : shell::KWindow::Placement::kShared);
      w->setObjectName(QString("window_%1").arg(i));
      return w;
    }});
  }
  for (int i = 0; i < MainForm::kExitButton; ++i) {
    QPushButton* b = form_->cmdMain[static_cast<std::size_t>(i)];
    EXPECT_TRUE(b->isEnabled()) << i;
    b->click();
    Pump();
    QWidget* w = form_->ButtonWindow(i);
    ASSERT_NE(w, nullptr) << i;
    EXPECT_EQ(w->objectName(), QString("window_%1").arg(i));
    EXPECT_TRUE(w->isVisible()) << i;
    // The evaluator's window opens over the main window, so hiding it is enough; the others
    // replace the main window, so SwitchForm goes back to it.
    if (i == MainForm::kEvaluatorButton)
      w->hide();
    else
      shell::SwitchForm(w, form_.get());
    Pump();
    EXPECT_TRUE(form_->isVisible()) << i;
  }
}

TEST_F(MainWindow, RegisteredWindowOpensInPlaceOfTheMainWindow) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  int made = 0;
  std::vector<std::string> order;
  MainForm::ButtonTarget target;
  // Counts the windows made, so a second click can be shown to reuse the first.
  target.window = [&made]() -> QWidget* {
    ++made;
    auto* w = new shell::KWindow;
    w->setObjectName("VaporPressureForm");
    return w;
  };
  // before sees the window still hidden and after sees it shown, which fixes the order of the two
  // hooks around the showing.
  target.before = [&order](QWidget* w) { order.push_back(w->isVisible() ? "before:shown" : "before:hidden"); };
  target.after = [&order](QWidget* w) { order.push_back(w->isVisible() ? "after:shown" : "after:hidden"); };
  form_->SetButtonTarget(2, target);
  QPushButton* b = form_->cmdMain[2];
  EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(b->toolTip(), "");

  // Taken before the click, since the new window is expected to take over this exact frame
  // rectangle.
  const QRect main_rect = form_->frameGeometry();
  b->click();
  Pump();
  QWidget* w = form_->ButtonWindow(2);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // In place of the main window: the main window is hidden and disabled while the new one shows.
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(form_->isEnabled());
  EXPECT_EQ(w->frameGeometry(), main_rect);
  EXPECT_EQ(order, (std::vector<std::string>{"before:hidden", "after:shown"}));

  // The window's own Exit returns; the next click finds the same window.
  shell::SwitchForm(w, form_.get());
  Pump();
  EXPECT_TRUE(form_->isVisible());
  b->click();
  Pump();
  EXPECT_EQ(form_->ButtonWindow(2), w);
  EXPECT_EQ(made, 1);
}

TEST_F(MainWindow, ForgottenWindowIsMadeAnewAtTheNextClick) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  int made = 0;
  form_->SetButtonTarget(3, {[&made]() -> QWidget* {
    ++made;
    return new shell::KWindow;
  }});
  // ButtonWindow makes the window on demand, without a click; made is 1 here.
  QPointer<QWidget> first = form_->ButtonWindow(3);
  ASSERT_NE(first, nullptr);
  // A window that is not the button's is left alone.
  shell::KWindow stranger;
  // Forgetting a window the form does not hold leaves button 3's window in place.
  form_->ForgetWindowLater(&stranger);
  EXPECT_EQ(form_->ButtonWindow(3), first.data());

  form_->ForgetWindowLater(first);
  // Deleted only once the event loop runs, so its own handler may still return.
  EXPECT_FALSE(first.isNull());
  // Delivers the pending deferred deletions, which deletes the first window; QPointer then reads
  // null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  // The button holds no window now, so asking for it makes a second one.
  QWidget* second = form_->ButtonWindow(3);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(made, 2);
  form_->ForgetButtonWindow(3);
  form_->ForgetButtonWindow(3);  // twice is harmless
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Forgetting never makes a window: made is still 2 after the deferred deletions run.
  EXPECT_EQ(made, 2);
}

// A window another window opens is kept by name like a button's: made once,
// forgotten by its close box and made anew at the next use, remade when
// something else deleted it, and deleted with the main window.
TEST_F(MainWindow, OpenedWindowsAreKeptByNameAndForgottenLikeButtonWindows) {
  int made = 0;
  const auto make = [&made]() -> QWidget* {
    ++made;
    return new shell::KWindow;
  };
  // Looking up an unknown name returns null and makes nothing.
  EXPECT_EQ(form_->ExistingOpenedWindow("results"), nullptr);
  QPointer<QWidget> first = form_->OpenedWindow("results", make);
  ASSERT_NE(first, nullptr);
  // The same name gives back the same window, and make is not called again.
  EXPECT_EQ(form_->OpenedWindow("results", make), first.data());
  EXPECT_EQ(form_->ExistingOpenedWindow("results"), first.data());
  EXPECT_EQ(made, 1);
  QPointer<QWidget> chart = form_->OpenedWindow("chart", make);
  EXPECT_NE(chart.data(), first.data());

  // The name is dropped at once, though the window itself goes only when the deferred deletions
  // run.
  form_->ForgetWindowLater(first);
  EXPECT_EQ(form_->ExistingOpenedWindow("results"), nullptr);
  EXPECT_FALSE(first.isNull());  // its own handler may still return
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(form_->ExistingOpenedWindow("chart"), chart.data());
  QPointer<QWidget> second = form_->OpenedWindow("results", make);
  // results, chart, and results again: three windows made.
  EXPECT_EQ(made, 3);

  // Deleted from outside the form; the lookup then reports no window and the next use makes a
  // fourth.
  delete chart.data();
  EXPECT_EQ(form_->ExistingOpenedWindow("chart"), nullptr);
  EXPECT_NE(form_->OpenedWindow("chart", make), nullptr);
  EXPECT_EQ(made, 4);

  // Destroying the form deletes the windows it opened, so second reads null.
  form_.reset();
  EXPECT_TRUE(second.isNull());
}

// The windows the main window opens print with its user information as the
// sender, as it stands when they print, and read its price level; they hand
// both on to the windows they open in turn.
TEST_F(MainWindow, OpenedWindowsPrintWithTheMainWindowsUserInformationAndPriceLevel) {
  // A window that is also a PrintSeam, so it can receive the form's print context and price level.
  struct PrintingWindow : shell::KWindow, shell::PrintSeam {};
  // The static_cast matches the type the maker returns, since OpenedWindow gives back the window
  // its maker made.
  auto* opened = static_cast<PrintingWindow*>(form_->OpenedWindow("printing", [] { return new PrintingWindow; }));
  form_->SetButtonTarget(MainForm::kTailLegButton, {[] { return new PrintingWindow; }});
  auto* button = dynamic_cast<PrintingWindow*>(form_->ButtonWindow(MainForm::kTailLegButton));
  ASSERT_NE(button, nullptr);
  PrintingWindow unopened;
  // The opened window passes its seam on to a window the form never made.
  opened->HandPrintSeamOn(unopened);

  shell::UserInfoFields sender;
  // Only two of the fields are set; the rest stay empty.
  sender[0] = "Acme";
  sender[7] = "Pat";
  // Set after all three windows exist, and each sees the new value, as it stands when they print.
  form_->SetUserInformation(sender);
  for (const shell::PrintSeam* w : {static_cast<shell::PrintSeam*>(opened), static_cast<shell::PrintSeam*>(button),
                                    static_cast<shell::PrintSeam*>(&unopened)})
    EXPECT_EQ(w->PrintingContext().user_info, sender);
  // A window with no seam handed to it has empty user information.
  EXPECT_EQ(PrintingWindow().PrintingContext().user_info, shell::UserInfoFields{});

  // Two levels in turn, so the windows are shown to follow each change rather than keeping the
  // first.
  for (const platform::Int16 level : {platform::Int16{2}, platform::Int16{1}}) {
    form_->SetPriceLevel(level);
    for (const shell::PrintSeam* w : {static_cast<shell::PrintSeam*>(opened), static_cast<shell::PrintSeam*>(button),
                                      static_cast<shell::PrintSeam*>(&unopened)})
      EXPECT_EQ(w->PriceLevel(), level);
  }
  // And such an unconnected window reads price level 0.
  EXPECT_EQ(PrintingWindow().PriceLevel(), 0);
}

// A print command of several documents makes each with the window's print
// context, under a trap of its own: one that throws is told as the command's
// own error and the next is still made; the user is told once, the failure
// first, then the files written in place of a printer (a request's PDF and
// its text copy), each on a line of its own. A run of several documents
// (the pricing) goes the same way.
TEST_F(MainWindow, APrintCommandMakesEveryDocumentAndTellsOnce) {
  shell::PrintSeam seam;
  // A fixed date source, so the date each document's context carries can be compared.
  seam.SetPrintDate([] { return std::string("Feb 29, 2028"); });
  std::vector<std::string> dates;
  // The first document throws and the second prints; the second's saved paths come joined by CRLF
  // and are told one per line.
  const std::vector<shell::Printout> documents = {
      [&dates](const platform::PrintContext& context) -> platform::PrintoutOutcome {
        dates.push_back(context.date);
        throw std::runtime_error("no room for the sheet");
      },
      [&dates](const platform::PrintContext& context) {
        dates.push_back(context.date);
        platform::PrintoutOutcome out;
        out.printed = true;
        out.saved = "/u/request.pdf\r\n/u/CASE1.TXT";
        return out;
      }};
  int after = 0;
  shell::PrintCommandHooks hooks;
  // Runs once, after the user was told, as its own check of the message count shows.
  hooks.after = [&] {
    ++after;
    EXPECT_EQ(sink_.messages.size(), 1u);  // the command's message comes first
  };
  const std::vector<platform::PrintoutOutcome> outcomes =
      shell::PrintDocuments("Print", seam, hooks, {"printouts"}, documents);
  ASSERT_EQ(outcomes.size(), 2u);
  // untrapped marks the document whose exception the command caught; the next document still ran,
  // with the same date.
  EXPECT_TRUE(outcomes[0].untrapped);
  EXPECT_FALSE(outcomes[0].printed);
  EXPECT_TRUE(outcomes[1].printed);
  EXPECT_EQ(dates, (std::vector<std::string>{"Feb 29, 2028", "Feb 29, 2028"}));
  EXPECT_EQ(after, 1);
  ASSERT_EQ(sink_.messages.size(), 1u);
  // The failure first, a blank line, then the notice with each saved path on a line of its own.
  EXPECT_EQ(sink_.messages[0].text, "An error has occurred during Print.\r\nno room for the sheet\r\n\r\n"
                                    "No printer is installed.  The printouts were saved as\r\n/u/request.pdf\r\n"
                                    "/u/CASE1.TXT");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A run that prints its documents itself (and stops where one fails) is
  // told the same way; one that throws is the command's own failure.
  sink_.messages.clear();
  // One callable makes the whole run and returns an outcome per document; its notes and failures
  // are each told followed by a blank line, then the saved file.
  const std::vector<platform::PrintoutOutcome> run = shell::PrintDocuments(
      "Print Price", seam, {}, {"pricing output", false}, [](const platform::PrintContext&) {
        std::vector<platform::PrintoutOutcome> out(2);
        out[0].printed = true;
        out[0].saved = "/u/p1.pdf";
        out[0].notes = "Pricing could not be completed!";
        out[1].failure = "Error printing pricing output! 482 Printer error";
        return out;
      });
  EXPECT_EQ(run.size(), 2u);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Pricing could not be completed!\r\n\r\n"
                                    "Error printing pricing output! 482 Printer error\r\n\r\n"
                                    "No printer is installed.  The pricing output was saved as\r\n/u/p1.pdf");
  sink_.messages.clear();
  // A run that throws yields a single untrapped outcome and a message with no saved-file part.
  const std::vector<platform::PrintoutOutcome> thrown = shell::PrintDocuments(
      "Print Price", seam, {}, {"pricing output", false},
      [](const platform::PrintContext&) -> std::vector<platform::PrintoutOutcome> {
        throw std::runtime_error("no pages");
      });
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_TRUE(thrown[0].untrapped);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "An error has occurred during Print Price.\r\nno pages");
}

// With no placement the evaluator opens over the main window, which stays shown and enabled.
TEST_F(MainWindow, EvaluatorOpensOverTheMainWindow) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  form_->SetButtonTarget(MainForm::kEvaluatorButton, {[]() -> QWidget* {
    return new shell::KWindow(shell::KWindow::Placement::kNone);
  }});
  form_->cmdMain[MainForm::kEvaluatorButton]->click();
  Pump();
  QWidget* evaluator = form_->ButtonWindow(MainForm::kEvaluatorButton);
  EXPECT_TRUE(evaluator->isVisible());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(form_->isEnabled());
}

// Leaving a button's window for good: back to the main window, and the
// next click makes a new window. A window over the main window only hides;
// the main window shows again only where it was showing.
TEST_F(MainWindow, WindowLeftForGoodReturnsAndIsMadeAnewAtTheNextClick) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  // Each case names which button, how its window was opened, whether the main window had moved on
  // to another window, and whether the main window should show afterwards.
  struct Case {
    const char* name;
    int button;
    shell::OpenedFrom opened;
    bool main_gone_elsewhere;  // the main window went on to another window meanwhile
    bool main_shows_after;
  };
  // A window in place of the main window, one over it, and one over it while the main window has
  // switched elsewhere.
  const Case cases[] = {
      {"in place of the main window", 3, shell::OpenedFrom::kInPlaceOfMain, false, true},
      {"over the main window", MainForm::kEvaluatorButton, shell::OpenedFrom::kOverMain, false, true},
      {"over the main window, gone elsewhere", MainForm::kEvaluatorButton, shell::OpenedFrom::kOverMain, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int made = 0;
    form_->SetButtonTarget(c.button, {[&made]() -> QWidget* {
      ++made;
      return new shell::KWindow;
    }});
    form_->cmdMain[c.button]->click();
    Pump();
    QPointer<QWidget> first = form_->ButtonWindow(c.button);
    ASSERT_FALSE(first.isNull());
    shell::KWindow elsewhere;
    // Moves the main window on to another window, so leaving for good must not show it.
    if (c.main_gone_elsewhere) shell::SwitchForm(form_.get(), &elsewhere);

    // Leaves the window for good: it hides at once and is deleted at the next deferred deletion.
    shell::ReturnToMainWindowForGood(first, c.opened);
    Pump();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(form_->isVisible(), c.main_shows_after);
    if (c.main_shows_after) {
      EXPECT_TRUE(form_->isEnabled());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // Back to the main window, so its button can be clicked again.
    if (c.main_gone_elsewhere) shell::SwitchForm(&elsewhere, form_.get());
    form_->cmdMain[c.button]->click();
    Pump();
    // The forgotten window was not reused: a second one was made.
    EXPECT_EQ(made, 2);
    QPointer<QWidget> second = form_->ButtonWindow(c.button);
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    shell::ReturnToMainWindowForGood(second, c.opened);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pump();
    EXPECT_TRUE(second.isNull());
    // Whatever the case, the main window shows at the end, ready for the next case's click.
    ASSERT_TRUE(form_->isVisible());
  }
}

TEST_F(MainWindow, ExitButtonAndCloseBoxEndTheProgram) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  // Exit ends with code 0 without setting ExitFlag; the close box then sets it and ends the
  // program again.
  form_->cmdMain[MainForm::kExitButton]->click();
  EXPECT_EQ(end_codes_, std::vector<int>{0});
  EXPECT_FALSE(form_->ExitFlag);

  form_->close();
  EXPECT_TRUE(form_->ExitFlag);
  EXPECT_EQ(end_codes_, (std::vector<int>{0, 0}));
}

TEST_F(MainWindow, ReturningToTheMainWindowWithExitFlagSetEnds) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  form_->cmdabout->click();
  Pump();
  // Set while the About window is shown, so its Done ends the program with code 0 instead of only
  // returning.
  form_->ExitFlag = true;
  form_->About()->cmdDone->click();
  EXPECT_EQ(end_codes_, std::vector<int>{0});
}

TEST_F(MainWindow, AboutWindowShowsVersionAndSettingsAndReturns) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  form_->cmdabout->click();
  Pump();
  // The About window takes the main window's place and frame, with focus on Done.
  shell::frmAbout* about = form_->About();
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(about->windowTitle(), "Kestrova-About");
  EXPECT_EQ(about->lblVersion->text(), "2.01");
  EXPECT_EQ(about->lblDescription->text(),
            "Comprehensive vacuum system design software and technical support information.");
  EXPECT_EQ(about->txtNotice->toPlainText().toStdString(), shell::Settings().UsageNotice);
  EXPECT_EQ(about->txtSupport->toPlainText().toStdString(), shell::Settings().SupportContact);
  EXPECT_EQ(about->cmdDone->text(), "E&xit");
  EXPECT_EQ(QApplication::focusWidget(), about->cmdDone);
  EXPECT_EQ(about->frameGeometry(), form_->frameGeometry());

  about->close();  // the close box, like Exit, returns to the main window
  Pump();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(about->isVisible());
  // Nothing ended the program.
  EXPECT_TRUE(end_codes_.empty());
}

TEST_F(MainWindow, HelpButtonAndF1OpenTheHelpAtTheTopic) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  // The help file lives in the help folder under Pgm().
  EXPECT_EQ(std::filesystem::path(form_->HelpFile.toStdString()), Pgm() / "help" / "index.html");

  form_->cmdhelp->click();
  Pump();
  shell::HelpWindow* help = form_->Help();
  EXPECT_TRUE(help->isVisible());
  // The help button opens the page at the main window's topic.
  EXPECT_EQ(help->Browser()->source().fragment(), "topic-1001");
  EXPECT_TRUE(help->Browser()->toPlainText().contains("Kestrova designs vacuum systems"));
  help->hide();

  form_->cmduser->click();
  Pump();
  // The fourth box of the user data window; F1 there opens the help at that box's own topic.
  QWidget* box = form_->UserData()->Text1[3];
  box->setFocus();
  Pump();
  // Sent straight to the focused box, so F1 is handled from where the user pressed it.
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(box, &f1);
  Pump();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->Browser()->source().fragment(), "topic-1013");
}

// The keyboard alone closes the help: Esc, and each button by its own
// access key.
TEST_F(MainWindow, TheKeyboardClosesTheHelp) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  shell::HelpWindow* help = form_->Help();
  // The lowercased character after each caption's first &; as many keys as buttons means no two
  // buttons share a key.
  std::set<QChar> keys;
  const QList<QPushButton*> buttons = help->findChildren<QPushButton*>();
  for (QPushButton* b : buttons) {
    const QString text = b->text();
    const qsizetype amp = text.indexOf('&');
    ASSERT_GE(amp, 0) << text.toStdString();
    keys.insert(text.at(amp + 1).toLower());
  }
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(buttons.size()));

  // Two ways to close: Esc in the text and Alt+L, each tried on a freshly opened help.
  const std::pair<const char*, std::function<void()>> closers[] = {
      {"Esc in the text", [&] { QTest::keyClick(help->Browser(), Qt::Key_Escape); }},
      {"Alt+L", [&] { QTest::keyClick(help->Browser(), Qt::Key_L, Qt::AltModifier); }},
  };
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    form_->cmdhelp->click();
    Pump();
    ASSERT_TRUE(help->isVisible());
    // The help is made active with focus in the text, so the keys go to it.
    QApplication::setActiveWindow(help);
    help->Browser()->setFocus();
    Pump();
    close();
    // A button's access key clicks it the way the mouse does, after a
    // short press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }, 2000));
  }
  // Alt+C still goes to the contents, and the window stays.
  form_->cmdhelp->click();
  Pump();
  QApplication::setActiveWindow(help);
  help->Browser()->setFocus();
  // Alt+C goes to the contents: the source loses its fragment and the window stays open.
  QTest::keyClick(help->Browser(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return help->Browser()->source().fragment().isEmpty(); }, 2000));
  EXPECT_TRUE(help->isVisible());
}

TEST(HelpPlacement, BesideTheCallerAndNeverOffTheScreen) {
  // A 1600 by 900 screen; each case gives the caller's frame, the help's size and where the help
  // is expected.
  const QRect screen(0, 0, 1600, 900);
  struct Case {
    const char* name;
    QRect caller;
    QSize size;
    QRect placed;
  };
  // Right: the caller ends at 800 and 800+640 fits. Left only: the caller ends at 1500, 1500+640
  // passes 1600, so 800-640 gives 160. Neither: 1300+640 passes 1600 and 300-640 is below 0, so it
  // sits on the right edge at 1600-640=960. Low: 600+560 passes 900, so the top is 900-560=340.
  // Above: a top of -40 becomes 0. Too large: shrunk to the screen.
  const Case cases[] = {
      {"room on the right", {100, 100, 700, 500}, {640, 560}, {800, 100, 640, 560}},
      {"room on the left only", {800, 100, 700, 500}, {640, 560}, {160, 100, 640, 560}},
      {"no room either side", {300, 50, 1000, 500}, {640, 560}, {960, 50, 640, 560}},
      {"caller low on the screen", {100, 600, 700, 280}, {640, 560}, {800, 340, 640, 560}},
      {"caller partly above", {100, -40, 700, 500}, {640, 560}, {800, 0, 640, 560}},
      {"larger than the screen", {100, 100, 700, 500}, {1800, 1000}, {0, 0, 1600, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect placed = shell::PlaceBeside(c.caller, c.size, screen);
    EXPECT_EQ(placed, c.placed);
    // In every case the placed frame lies wholly on the screen.
    EXPECT_TRUE(screen.contains(placed));
  }
}

TEST_F(MainWindow, TheHelpWindowOpensBesideItsCallerOnTheScreen) {
  WriteUserInfoFile();
  ASSERT_TRUE(form_->Load());
  Pump();
  // The main window against the screen's right edge: the help opens on its
  // left, whole on the screen.
  const QRect screen = form_->screen()->availableGeometry();
  const QRect frame = form_->frameGeometry();
  // Puts the main window flush with the available area's right edge, 20 pixels below its top.
  shell::SetFrameRect(form_.get(), QRect(screen.right() + 1 - frame.width(), screen.top() + 20,
                                         frame.width(), frame.height()));
  Pump();
  form_->cmdhelp->click();
  Pump();
  shell::HelpWindow* help = form_->Help();
  ASSERT_TRUE(help->isVisible());
  const QRect placed = help->frameGeometry();
  EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width()
                                       << "x" << placed.height();
  // The help's top lines up with the main window's.
  EXPECT_EQ(placed.top(), form_->frameGeometry().top());
  // Only when the room left of the main window fits the help is it required to end at or before
  // the main window's left edge.
  if (form_->frameGeometry().left() - screen.left() >= placed.width()) {
    EXPECT_LE(placed.right(), form_->frameGeometry().left());
  }
}

// Every topic of the help's own (a heading of the page) can be reached from
// its Contents.
TEST(HelpPages, ContentsLinksEveryTopic) {
  const std::string page =
      shelltest::ReadFile(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "help" / "index.html");
  // The contents run from its heading to the next table end; substr stops at the page end when no
  // table end follows.
  const std::size_t from = page.find("<h3>Contents</h3>");
  ASSERT_NE(from, std::string::npos);
  const std::string contents = page.substr(from, page.find("</table>", from) - from);
  const std::string heading = "<h2><a name=\"topic-";
  int topics = 0;
  // Each heading anchor gives a topic id, read up to the closing quote; searching on from one past
  // the match moves to the next heading.
  for (std::size_t at = page.find(heading); at != std::string::npos; at = page.find(heading, at + 1)) {
    const std::size_t number = at + heading.size();
    const std::string topic = page.substr(number, page.find('"', number) - number);
    ++topics;
    // The contents must hold a link to that id.
    EXPECT_NE(contents.find("href=\"#topic-" + topic + "\""), std::string::npos) << topic;
  }
  // A floor, so the loop cannot pass on a page with no headings.
  EXPECT_GE(topics, 18);
}

TEST(HelpPages, EveryTopicHasItsAnchor) {
  const std::string page =
      shelltest::ReadFile(std::filesystem::path(KESTROVA_PGMFILES_DIR) / "help" / "index.html");
  ASSERT_FALSE(page.empty());
  // Fixed topic numbers, then the whole range from kHelpMainWindow to kHelpFiles, then
  // kHelpThermoCompressorResults; each needs a name anchor in the page.
  std::vector<int> topics = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 41, 44, 45};
  for (int t = shell::kHelpMainWindow; t <= shell::kHelpFiles; ++t) topics.push_back(t);
  topics.push_back(shell::kHelpThermoCompressorResults);
  for (int t : topics)
    EXPECT_NE(page.find("name=\"topic-" + std::to_string(t) + "\""), std::string::npos) << t;
}

}  // namespace
