// The file dialog of the windows' File commands, answered from inside its own
// event loop as a user answers it: a name typed with a double quote in it is
// the name of one file, taken as typed, in every window's dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/message_sink.h"
#include "qt_test_app.h"
#include "shell/file_dialog.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// The request of a window's dialog for files of `extension`, in `folder`.
shell::FileDialogRequest Request(bool save, const std::string& extension, const fs::path& folder) {
  shell::FileDialogRequest r;
  r.save = save;
  r.title = save ? "Save File As" : "Get Existing Design";
  r.folder = folder;
  r.filter = extension + " Files (*." + extension + ")|*." + extension;
  r.default_extension = extension;
  return r;
}

// Shows the dialog of `request`, types `name` into its name box and presses
// its Save or Open button: the path it gives back. A dialog that stays open
// is then cancelled.
std::optional<fs::path> TypeIntoDialog(const shell::FileDialogRequest& request, const QString& name) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    static_cast<QDialog*>(dialog)->accept();
    if (dialog->isVisible()) dialog->reject();
    answered = true;
  });
  const std::optional<fs::path> chosen = shell::RunFileDialog(nullptr, request.title, request.folder, request.filter,
                                                              request.default_extension, request.save);
  EXPECT_TRUE(answered);
  return chosen;
}

TEST(FileDialog, ANameWithADoubleQuoteIsTakenAsTyped) {
  TempFolder folder;
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  struct Row {
    const char* extension;
    const char* typed;
    const char* file;  // what the dialog gives back, in its folder
  };
  const Row rows[] = {
      // Qt's own dialog took q"x as x (a name between quotes).
      {"JET", "q\"x", "q\"x.JET"},
      {"QTC", "q\"x", "q\"x.QTC"},
      {"GFR", "q\"x", "q\"x.GFR"},
      {"QDP", "q\"x", "q\"x.QDP"},
      {"JET", "\"quoted\"", "\"quoted\".JET"},
      {"JET", "say \"hi\".old", "say \"hi\".old"},  // a name with a point keeps it
      {"JET", "plain", "plain.JET"},                // a name without one as Qt takes it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    for (bool save : {true, false}) {
      if (!save) WriteFile(folder.path() / r.file, "x");  // opened, it exists
      const std::optional<fs::path> chosen = TypeIntoDialog(Request(save, r.extension, folder.path()), r.typed);
      ASSERT_TRUE(chosen.has_value()) << save;
      EXPECT_EQ(fs::weakly_canonical(*chosen), fs::weakly_canonical(folder.path() / r.file)) << save;
      fs::remove(folder.path() / r.file);
    }
  }
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// Saving onto a file of such a name asks first, as the dialog asks for any
// other name; No keeps the dialog open.
TEST(FileDialog, ASaveOntoAFileOfSuchANameAsksFirst) {
  TempFolder folder;
  WriteFile(folder.path() / "q\"x.JET", "old");
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  sink.answers = {Answer::No};
  EXPECT_FALSE(TypeIntoDialog(Request(true, "JET", folder.path()), "q\"x").has_value());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "q\"x.JET already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(sink.messages[0].buttons, platform::Buttons::YesNoDefaultNo);
  EXPECT_EQ(sink.messages[0].caption, "Save File As");

  sink.answers = {Answer::Yes};
  const std::optional<fs::path> chosen = TypeIntoDialog(Request(true, "JET", folder.path()), "q\"x");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(fs::weakly_canonical(*chosen), fs::weakly_canonical(folder.path() / "q\"x.JET"));
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(ReadFile(folder.path() / "q\"x.JET"), "old");  // the dialog itself writes nothing
}

}  // namespace
}  // namespace shelltest
