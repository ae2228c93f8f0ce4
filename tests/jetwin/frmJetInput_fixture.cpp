/*
 * Sets up the tests of the design input window. A global environment reads the saturation and
 * steam data once for the whole run. Each test gets its own temporary program folder, a recording
 * sink, three user-defined vapors and an empty document. OpenWindow builds the window with a
 * file-dialog hook that records each request and hands back the queued answers in order. Type,
 * Press and DoubleClick drive controls through QTest and then pump events, and TearDown destroys
 * the window before it releases the sink and the folder.
 */
#include "frmJetInput_fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "../common/udv_fixture.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace jetwin::test {

namespace {

// The vapor data base and the steam table, read once for the program.
class DataEnvironment : public ::testing::Environment {
 public:
  // PSAT.DTA and MOLVBLG.DTA are looked up in the program files folder without regard to case, and
  // either read failing is a fatal failure.
  void SetUp() override {
    const auto psat = platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA");
    ASSERT_TRUE(properties::ReadPSAT(psat, platform::Sink()));
    // The range check of the motive temperature looks up saturation.
    ASSERT_TRUE(
        properties::ReadSteamData(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "MOLVBLG.DTA"), platform::Sink()));
  }
};

// Registered during static initialization; gtest takes ownership of the environment and runs its
// SetUp before the first test.
[[maybe_unused]] ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new DataEnvironment);

// Kept on the heap so that TearDown decides when the directory and everything in it are removed.
QTemporaryDir* g_folder = nullptr;

void UserVapors() {
  using namespace properties;
  const char* names[] = {"Solvent blend", "Terpene cut", "Wash ether"};
  // Fills slots 1 to 3. For k = 2 the row begins with -2, holds 52 in its eighth field and is
  // named "Terpene cut".
  fixture::SetUDVCount(3);
  for (int k = 1; k <= 3; ++k) {
    // Three points of a vapor pressure curve, as the editor stores them.
    fixture::PutUDVRow(k, {static_cast<float>(-k), 20, 44.5f, 50, 222, 78, 760, 50.0f + static_cast<float>(k), 0},
                       names[k - 1]);
  }
}

}  // namespace

// Order matters: the recording base runs first, then Qt's pending events, and only then the test's
// hook, so the hook sees the windows after those events.
void EventSink::ProcessEvents() {
  RecordingSink::ProcessEvents();
  QCoreApplication::processEvents();
  if (during_events) during_events();
}

// A fixed five passes, so events posted while earlier ones were handled are also delivered; it
// does not wait for the queue to be idle.
void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void JetWindowTest::SetUp() {
  // A fresh folder for each test becomes the program folder, so the user files folder read next
  // lies inside it.
  g_folder = new QTemporaryDir;
  ASSERT_TRUE(g_folder->isValid());
  folder_ = g_folder->path().toStdString();
  platform::SetProgramFolders(folder_, {});
  usrfiles_ = platform::UserFilesFolder();
  // Installed before the vapors and the document are made, so any message from them goes to sink_.
  scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
  UserVapors();
  doc_ = std::make_unique<JetDocument>();
  // Cleared so that a placement saved by an earlier test does not carry over.
  shell::FormPosition = {};
}

void JetWindowTest::TearDown() {
  // The window goes first, while the sink still records, so messages raised as it closes are kept.
  w_.reset();
  scoped_.reset();
  shell::SetBusyPointer(false);
  fixture::SetUDVCount(0);
  platform::SetProgramFolders({}, {});
  delete g_folder;
  g_folder = nullptr;
}

void JetWindowTest::OpenWindow() {
  w_ = std::make_unique<frmJetInput>(*doc_);
  // Each request is kept. Answers are used first in, first out, and when none is queued the hook
  // returns nullopt, the same as Cancel.
  w_->SetFileDialog([this](const jetui::JetFileDialogRequest& r) -> std::optional<std::filesystem::path> {
    requests_.push_back(r);
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
  });
  w_->show();
  w_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  w_->ShowPage(0);
  Pump();
}

void JetWindowTest::Type(QLineEdit* box, const QString& text) {
  // The focus moves only when the box lacks it. Selecting all and then typing replaces the whole
  // text, and an empty text is sent as Delete to clear it.
  if (Focus() != box) {
    box->setFocus(Qt::TabFocusReason);
    Pump();
  }
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

void JetWindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = Focus();
  ASSERT_NE(target, nullptr);
  // Goes to whichever widget has the focus now; the test stops if none does.
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  Pump();
}

void JetWindowTest::DoubleClick(QWidget* w, QPoint pos) {
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, pos);
  Pump();
}

std::string JetWindowTest::Messages() const {
  std::string all;
  // Two messages "A" and "B" give "A\nB\n".
  for (const auto& m : sink_.messages) all += m.text + "\n";
  return all;
}

QColor JetWindowTest::Colour(const QWidget* box) { return box->palette().color(QPalette::Base); }

void JetWindowTest::AnswerDialog(std::optional<std::filesystem::path> path) {
  answers_.push_back(std::move(path));
}

}  // namespace jetwin::test
