/*
 * Builds and runs the main window: a heading, a two-column grid of buttons that open working
 * windows, a status label, and About, Help and User Registration. Button windows come from
 * factories given to SetButtonTarget. ButtonWindow creates them on first use and caches them in
 * windows_, owning the parentless ones in owned_. Named windows are cached in opened_ by
 * OpenedWindow. Each new window that is a PrintSeam gets sources that read the user information
 * and price level back from this form. Load places and shows the window, then runs the start-up
 * steps in order, stopping when one fails or the program is ended.
 */
#include "shell/MainForm.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/decoration.h"
#include "shell/frmAbout.h"
#include "shell/frmUserData.h"
#include "shell/help_topics.h"
#include "shell/print_seam.h"
#include "shell/placement.h"
#include "shell/program_fonts.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "shell/window_switching.h"

namespace shell {

namespace {

// Set by the constructor and cleared by the destructor, so Instance is null before a MainForm
// exists and after it is gone.
MainForm* g_main_form = nullptr;

// Every button has an access key of its own (the row's and About, Help and
// User Registration's).
constexpr const char* kButtonCaptions[MainForm::kButtons] = {
    "System &Design",      "&Thermo Compressor",     "Vapor &Pressures",    "&Mollier",
    "&Conversions",        "User Defined &Vapors",   "Tail &Leg Height",    "&Gas Volume && Mass",
    "Ga&s Pressure Loss",  "\"&Ro Vazoru\"",         "E&xit"};

}  // namespace

MainForm::MainForm() : KWindow(Placement::kShared) {
  g_main_form = this;
  SetHomeWindow(this);
  SetIdentity("MainForm", "Kestrova", kHelpMainWindow);
  BuildControls();
  resize(648, 460);
}

MainForm::~MainForm() {
  // The working windows go first: they may still look for the main window.
  for (auto& [name, w] : opened_) delete w.data();
  opened_.clear();
  for (auto& w : owned_) w.reset();
  user_data_.reset();
  about_.reset();
  help_.reset();
  // Cleared only if it still points at this form.
  if (g_main_form == this) g_main_form = nullptr;
  if (HomeWindow() == this) SetHomeWindow(nullptr);
}

MainForm* MainForm::Instance() { return g_main_form; }

void ReturnToMainWindowForGood(QWidget* window, OpenedFrom opened) {
  MainForm* main = MainForm::Instance();
  // A window opened over the main form is just hidden and the main form reactivated; others go
  // back through ReturnToMainWindow. Either way the window is then forgotten and deleted later.
  if (opened == OpenedFrom::kOverMain) {
    window->hide();
    if (main && main->isVisible()) main->activateWindow();
  } else {
    ReturnToMainWindow(window);
  }
  if (main) main->ForgetWindowLater(window);
}

void MainForm::BuildControls() {
  const QFont arial = ProgramFont("Arial", 10);

  // Heading with the picture.
  auto* heading = new QFrame(this);
  heading->setObjectName("Heading");
  heading->setAutoFillBackground(true);
  QPalette hp = heading->palette();
  hp.setColor(QPalette::Window, QColor(28, 52, 92));
  hp.setColor(QPalette::WindowText, Qt::white);
  heading->setPalette(hp);
  auto* image = new QLabel(heading);
  image->setObjectName("Image1");
  image->setPixmap(EjectorEmblem(150, 60, true));
  auto* title = new QLabel("KESTROVA", heading);
  title->setFont(ProgramFont("Arial", 22, true));
  auto* subtitle = new QLabel("Vacuum System Design", heading);
  subtitle->setFont(ProgramFont("Arial", 11));
  auto* titles = new QVBoxLayout;
  titles->addWidget(title);
  titles->addWidget(subtitle);
  auto* hl = new QHBoxLayout(heading);
  hl->addWidget(image);
  hl->addSpacing(12);
  hl->addLayout(titles, 1);

  // The button row, in two columns: the design windows and property tools
  // on the left, the calculators and Exit on the right.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  // Buttons 0 to 5 fill column 0, rows 0 to 5; those from 6 on fill column 1 from row 0. Button 8,
  // for instance, lands in row 2 of column 1.
  for (int i = 0; i < kButtons; ++i) {
    auto* b = new QPushButton(kButtonCaptions[i], this);
    b->setObjectName(QString("cmdMain_%1").arg(i));
    b->setFont(arial);
    b->setMinimumHeight(30);
    // The index is captured by value, so each button reaches cmdMain_Click with its own index.
    connect(b, &QPushButton::clicked, this, [this, i] { cmdMain_Click(i); });
    cmdMain[static_cast<std::size_t>(i)] = b;
    const int column = i < 6 ? 0 : 1;
    const int row = i < 6 ? i : i - 6;
    grid->addWidget(b, row, column);
  }

  // Status panel.
  Label3 = new QLabel(QString::fromStdString(Settings().BannerText), this);
  Label3->setObjectName("Label3");
  Label3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setMinimumHeight(28);
  Label3->setFont(ProgramFont("Arial", 10, false, true));

  cmdabout = new QPushButton("&About", this);
  cmdabout->setObjectName("cmdabout");
  cmdhelp = new QPushButton("&Help", this);
  cmdhelp->setObjectName("cmdhelp");
  cmduser = new QPushButton("&User Registration", this);
  cmduser->setObjectName("cmduser");
  for (QPushButton* b : {cmdabout, cmdhelp, cmduser}) b->setFont(arial);
  connect(cmdabout, &QPushButton::clicked, this, &MainForm::cmdAbout_Click);
  connect(cmdhelp, &QPushButton::clicked, this, &MainForm::cmdHelp_Click);
  connect(cmduser, &QPushButton::clicked, this, &MainForm::cmdUser_Click);
  auto* small = new QHBoxLayout;
  small->setSpacing(8);
  small->addWidget(cmdabout);
  small->addWidget(cmdhelp);
  small->addWidget(cmduser);
  small->addStretch(1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 12, 16, 12);
  body->addLayout(grid);
  body->addStretch(1);
  body->addWidget(Label3);
  body->addSpacing(6);
  body->addLayout(small);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(heading);
  root->addLayout(body, 1);
}

void MainForm::SetButtonTarget(int index, ButtonTarget target) {
  // Only indexes below kExitButton take a target; Exit and out-of-range indexes are ignored.
  if (index < 0 || index >= kExitButton) return;
  targets_[static_cast<std::size_t>(index)] = std::move(target);
}

QWidget* MainForm::ButtonWindow(int index) {
  if (index < 0 || index >= kExitButton) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  // A cached window is returned as is, so the factory runs once per button until
  // ForgetButtonWindow clears the slot.
  if (windows_[i]) return windows_[i];
  if (!targets_[i].window) return nullptr;
  QWidget* w = targets_[i].window();
  if (!w) return nullptr;
  // A window made by the factory without a parent is kept here for the run.
  if (!w->parent()) {
    bool known = false;
    // The check keeps one window that the factory returns for two buttons from being owned, and
    // deleted, twice.
    for (const auto& o : owned_) known = known || o.get() == w;
    if (!known) owned_.emplace_back(w);
  }
  HandProgramStateTo(w);
  windows_[i] = w;
  return w;
}

void MainForm::ForgetButtonWindow(int index) {
  if (index < 0 || index >= kExitButton) return;
  const auto i = static_cast<std::size_t>(index);
  QWidget* w = windows_[i];
  windows_[i] = nullptr;
  if (!w) return;
  // Only windows held in owned_ are deleted; a window with a parent is just dropped from its slot.
  // The released entry becomes null and is erased below.
  for (auto& o : owned_) {
    if (o.get() == w) {
      // Handed to Qt's deferred deletion: the window may be inside one of
      // its own handlers (its close box) when it asks to be forgotten.
      o.release()->deleteLater();
      break;
    }
  }
  owned_.erase(std::remove(owned_.begin(), owned_.end(), nullptr), owned_.end());
}

void MainForm::ForgetWindowLater(QWidget* window) {
  // The null guard keeps a null window from matching the empty slots.
  for (int i = 0; i < kExitButton; ++i) {
    if (window && windows_[static_cast<std::size_t>(i)] == window) ForgetButtonWindow(i);
  }
  for (auto it = opened_.begin(); it != opened_.end();) {
    if (window && it->second == window) {
      // Deleted once its own handlers (its close box) have returned.
      window->deleteLater();
      it = opened_.erase(it);
    } else {
      ++it;
    }
  }
}

QWidget* MainForm::OpenedWindow(const QString& name, const std::function<QWidget*()>& make) {
  // An existing window is returned without calling make. A factory that returns null records
  // nothing, so the next call tries again.
  if (QWidget* w = ExistingOpenedWindow(name)) return w;
  QWidget* w = make ? make() : nullptr;
  if (w) {
    HandProgramStateTo(w);
    opened_[name] = w;
  }
  return w;
}

void MainForm::HandProgramStateTo(QWidget* w) {
  // Windows that are not a PrintSeam get nothing.
  auto* seam = dynamic_cast<PrintSeam*>(w);
  if (!seam) return;
  // The QPointer makes both sources return empty user information or a level of 0 once this form
  // is deleted, instead of reading a destroyed form.
  seam->SetUserInformationSource([main = QPointer<MainForm>(this)] {
    return main ? main->UserInformation() : UserInfoFields{};
  });
  seam->SetPriceLevelSource(
      [main = QPointer<MainForm>(this)] { return main ? main->PriceLevel() : platform::Int16{0}; });
}

QWidget* MainForm::ExistingOpenedWindow(const QString& name) const {
  const auto it = opened_.find(name);
  return it == opened_.end() ? nullptr : it->second.data();
}

frmAbout* MainForm::About() {
  if (!about_) about_ = std::make_unique<frmAbout>();
  return about_.get();
}

frmUserData* MainForm::UserData() {
  if (!user_data_) user_data_ = std::make_unique<frmUserData>(user_info_);
  return user_data_.get();
}

HelpWindow* MainForm::Help() {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  // The path is set again on each call, so a HelpFile that Load sets after the window exists still
  // reaches it.
  help_->SetHelpFile(HelpFile);
  return help_.get();
}

void MainForm::ShowHelp(int topic, const QWidget* caller) {
  if (!caller) caller = QApplication::activeWindow();
  // A caller that is hidden or missing falls back to this form, so the help window always opens
  // beside something visible.
  if (!caller || !caller->isVisible()) caller = this;
  Help()->ShowHelpTopic(topic, caller);
}

void MainForm::SetStatusText(const QString& text) {
  Label3->setText(text);
  if (status_observer_) status_observer_(text);
}

void MainForm::EndProgram(int code) {
  ended_ = true;
  exit_code_ = code;
  // A set end handler takes over completely: the windows stay shown and the event loop is not left
  // here.
  if (end_handler_) {
    end_handler_(code);
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(code);
}

void MainForm::PlaceFirst() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without any screen, an 800 by 600 area stands in.
  const QRect screen_px = s ? s->geometry() : QRect(0, 0, 800, 600);
  const double tx = TwipsPerPixelX(this);
  const double ty = TwipsPerPixelY(this);
  // FirstPlacement works in twips, so pixels are multiplied by twips per pixel on the way in and
  // divided and rounded on the way out. For example, 1920 px at 15 twips per pixel is 28800 twips,
  // and a left of 1500 twips comes back as 100 px.
  const FirstPlacementResult p = FirstPlacement(screen_px.width() * tx, screen_px.height() * ty);
  if (p.maximised) {
    setWindowState(Qt::WindowMaximized);
    return;
  }
  SetFrameRect(this, QRect(screen_px.x() + static_cast<int>(std::lround(p.left / tx)),
                           screen_px.y() + static_cast<int>(std::lround(p.top / ty)),
                           static_cast<int>(std::lround(p.width / tx)),
                           static_cast<int>(std::lround(p.height / ty))));
}

std::vector<StartupStep> MainForm::StartupSteps() {
  std::vector<StartupStep> steps;

  // The program's data files and tables, in their one order, as the program
  // gives them.
  if (startup_loaders_.program_data) steps = startup_loaders_.program_data();

  // The user information. A missing file opens the user-information window
  // when the start-up ends; a read error shows its message and the start-up
  // goes on.
  steps.push_back({"Reading User Data........................", "Reading the user data", [this] {
                     // The fields are taken whatever the status, and the step returns true, so a
                     // read problem never stops the start-up.
                     const UserInfoReadResult read = ReadUserInfo(user_info_);
                     user_info_ = read.fields;
                     if (read.status == UserInfoRead::kMissing) open_user_after_startup_ = true;
                     if (!read.message.empty()) platform::ShowMessage(read.message);
                     return true;
                   }});

  // The price configuration and price files (silent on failure), while the
  // status label shows the banner.
  steps.push_back({Settings().BannerText, "Reading the price data", [this, prices = startup_loaders_.price_data] {
                     price_level_ = prices ? prices() : platform::Int16{0};
                     return true;
                   }});

  return steps;
}

bool MainForm::Load() { return Load(StartupSteps()); }

bool MainForm::Load(const std::vector<StartupStep>& steps) {
  // Reset so that a second Load starts with neither flag left over.
  ended_ = false;
  open_user_after_startup_ = false;

  SetBusyPointer(true);
  PlaceFirst();
  SaveFormPosition(this);
  HelpFile = QString::fromStdString(
      platform::FindNoCase(platform::FindNoCase(platform::PgmFilesFolder(), "help"), "index.html").string());
  show();
  // Lets the window paint, and lets a close request arrive before the steps begin; EndProgram then
  // sets ended_.
  QCoreApplication::processEvents();
  if (ended_) {
    SetBusyPointer(false);
    return false;
  }
  // Cleared only after the first events are handled. A FormActivate that still sees it set presses
  // Exit.
  ExitFlag = false;
  SetBusyPointer(true);

  for (const StartupStep& step : steps) {
    // Each step's text is shown and painted before its loader runs.
    SetStatusText(QString::fromStdString(step.text));
    QCoreApplication::processEvents();
    // The user may close the main window while the data are read.
    if (ended_) {
      SetBusyPointer(false);
      return false;
    }
    // A step without a loader only shows its text.
    if (!step.loader) continue;
    bool go_on = false;
    try {
      // After an exception go_on stays false, so the program ends below with code 1.
      go_on = step.loader();
    } catch (const std::exception& e) {
      SetBusyPointer(false);
      platform::ShowMessage("An error has occurred during start-up (" + step.name + "): " + e.what() +
                            "\r\nKestrova will close.");
    } catch (...) {
      SetBusyPointer(false);
      platform::ShowMessage("An error has occurred during start-up (" + step.name +
                            ").\r\nKestrova will close.");
    }
    if (!go_on) {
      SetBusyPointer(false);
      EndProgram(1);
      return false;
    }
    // A loader may itself have ended the program.
    if (ended_) {
      SetBusyPointer(false);
      return false;
    }
  }

  // Opens only when the user-data step found no file, after every step has run.
  if (open_user_after_startup_) cmdUser_Click();
  SetBusyPointer(false);
  return true;
}

void MainForm::FormActivate() {
  if (ExitFlag) {
    cmdMain_Click(kExitButton);
    return;
  }
  KWindow::FormActivate();
  // Back from a window a button opened: the keys are on that button again,
  // and the window shows it (the switch away took the focus off it).
  if (opener_ && opener_->isEnabled()) GiveKeyboardFocus(opener_, Qt::OtherFocusReason);
}

void MainForm::FormCloseRequest() {
  ExitFlag = true;
  EndProgram(0);
}

void MainForm::cmdMain_Click(int Index) {
  SetBusyPointer(true);
  if (Index == kExitButton) {
    EndProgram(0);
    return;
  }
  SetBusyPointer(false);
  QWidget* w = ButtonWindow(Index);
  if (!w) return;
  const ButtonTarget& t = targets_[static_cast<std::size_t>(Index)];
  // The evaluator is shown over the main form without SwitchForm, and opener_ is left unchanged.
  if (Index == kEvaluatorButton) {
    // The evaluator opens over the main window.
    if (t.before) t.before(w);
    w->setEnabled(true);
    w->show();
    w->raise();
    w->activateWindow();
    if (t.after) t.after(w);
    return;
  }
  if (t.before) t.before(w);
  // Kept for FormActivate, which gives this button the focus back on return.
  opener_ = cmdMain[static_cast<std::size_t>(Index)];
  SwitchForm(this, w);
  if (t.after) t.after(w);
}

void MainForm::cmdUser_Click() {
  opener_ = cmduser;
  SwitchForm(this, UserData());
}

void MainForm::cmdAbout_Click() {
  frmAbout* about = About();
  opener_ = cmdabout;
  SwitchForm(this, about);
  // The focus goes to Done only after SwitchForm has shown the window.
  about->cmdDone->setFocus(Qt::OtherFocusReason);
}

void MainForm::cmdHelp_Click() { ShowHelp(HelpTopicOf(this), this); }

bool MainForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    auto* w = qobject_cast<QWidget*>(watched);
    // F1 without modifiers only.
    if (w && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      QWidget* focus = QApplication::focusWidget();
      // Only the key's first delivery, not its way up to the window.
      if (focus ? w == focus : w->isWindow()) {
        // The topic comes from the focused widget, and the help opens beside that widget's window.
        ShowHelp(HelpTopicOf(focus ? focus : w), w->window());
        return true;
      }
    }
  }
  return KWindow::eventFilter(watched, e);
}

}  // namespace shell
