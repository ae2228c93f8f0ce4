// The user-information window: filling, storing, discarding, the failed
// write, and the registration request printed from the boxes.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/formatting.h"
#include "platform/page_device.h"
#include "shell/cp1252_guard.h"
#include "shell/frmUserData.h"
#include "shell/registration.h"
#include "shell/settings.h"
#include "shell_fixture.h"
#include "../common/full_disk.h"
#include "platform/qt_page_device.h"
#include "../common/kept_device.h"

namespace {

using shelltest::Pump;
using shelltest::ReadFile;
using test_support::KeptDevice;

// Drives the user-information window from the main form as a user would. The fixture loads eight
// stored fields into the main form, shows it, and replaces the window's print date and print
// device with a fixed date and a recording device. Each test opens the window through the form's
// button and edits the boxes. It then presses Done, Register or the close box. Finally it checks
// the form's fields, the file on disk, the printed page lines and the messages the sink recorded,
// including after the folder, disk or printer refuses.
class UserWindow : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Values are listed in the order of the eight labels; the empty third one is the second
    // address line, which Done writes back as an empty line.
    const char* stored[] = {"Acme", "1 Road", "", "Town", "555-1", "555-2", "a@b.test", "Pat"};
    shell::UserInfoFields fields;
    // UserInfoFields is indexed by std::size_t, hence the cast; the loop bound of 8 matches the
    // eight stored strings.
    for (int i = 0; i < 8; ++i) fields[static_cast<std::size_t>(i)] = stored[i];
    form_->SetUserInformation(fields);
    form_->show();
    Pump();
    user_ = form_->UserData();
    // A fixed date makes the eighth printed line predictable; a test that passes nullptr falls
    // back to today's date.
    user_->SetPrintDate([] { return std::string("Dec 03, 2026"); });
    // Each print gets a new KeptDevice that appends its pages to printed_ and takes fail_print_ as
    // it stands when the device is made, so a test sets fail_print_ before clicking.
    user_->SetPrintDeviceFactory([this] {
      return std::make_unique<KeptDevice>(&printed_, fail_print_);
    });
  }
  void Open() {
    // Opening goes through the main form's button, which hides the main form and shows the window,
    // as the first test checks.
    form_->cmduser->click();
    Pump();
  }

  shell::frmUserData* user_ = nullptr;
  std::vector<platform::RecordingDevice::Page> printed_;
  bool fail_print_ = false;
};

TEST_F(UserWindow, OpensWithTheStoredFieldsAndTheFocusOnTheCompany) {
  Open();
  EXPECT_TRUE(user_->isVisible());
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(user_->windowTitle(), "Kestrova-User Data Input Form");
  EXPECT_EQ(user_->Text1[0]->text(), "Acme");
  EXPECT_EQ(user_->Text1[7]->text(), "Pat");
  EXPECT_EQ(QApplication::focusWidget(), user_->Text1[0]);
  // The focused company box is pure green, the colour of a box in use; the Enter test sees a box
  // it leaves turn white.
  EXPECT_EQ(user_->Text1[0]->palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(user_->cmdDone->text(), "&Done");
  EXPECT_EQ(user_->cmdRegister->text(), "Print &Registration Fax");
  const char* labels[] = {"Company Name", "Address (line 1)", "Address (line 2)",
                          "Address (line 3)", "Phone Number", "Fax Number", "Email", "User Name"};
  for (int i = 0; i < 8; ++i) {
    auto* label = user_->findChild<QLabel*>(QString("Label1_%1").arg(i));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), labels[i]);
    // Each label is the buddy of the box with the same index, so the label's mnemonic moves the
    // focus to that box.
    EXPECT_EQ(label->buddy(), user_->Text1[static_cast<std::size_t>(i)]);
  }
  auto* frame = user_->findChild<QGroupBox*>("Frame1");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "User Information");
}

TEST_F(UserWindow, DoneStoresWritesAndReturns) {
  Open();
  user_->Text1[0]->setText("Acme, Inc.");
  // The leading blanks must survive both the store and the file, so nothing on the way may trim a
  // field.
  user_->Text1[2]->setText("   Suite 4");
  user_->cmdDone->click();
  Pump();
  EXPECT_EQ(form_->UserInformation()[0], "Acme, Inc.");
  EXPECT_EQ(form_->UserInformation()[2], "   Suite 4");
  // Each field sits on its own line with CR LF after every line, the last included, in stored
  // order.
  EXPECT_EQ(ReadFile(UserInfoFile()),
            "Acme, Inc.\r\n1 Road\r\n   Suite 4\r\nTown\r\n555-1\r\n555-2\r\na@b.test\r\nPat\r\n");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(user_->isVisible());
}

// Each box takes up to kUserInfoBoxLength characters typed; a longer
// field read from the file is shown and stored whole.
TEST_F(UserWindow, EachBoxTakesItsLengthAndKeepsALongerStoredField) {
  // The field is 20 characters over the box length, so a stored field longer than typing allows
  // must reach the box uncut.
  const std::string stored(shell::kUserInfoBoxLength + 20, 'S');
  shell::UserInfoFields fields = form_->UserInformation();
  fields[3] = stored;
  form_->SetUserInformation(fields);
  Open();
  for (int i = 0; i < shell::kUserInfoFields; ++i) {
    SCOPED_TRACE(i);
    QLineEdit* box = user_->Text1[static_cast<std::size_t>(i)];
    if (i == 3) {
      EXPECT_EQ(box->text().toStdString(), stored);
      continue;
    }
    box->setFocus();
    box->clear();
    // One character more than the limit is typed; the expected text shows the extra one is
    // dropped.
    QTest::keyClicks(box, QString(shell::kUserInfoBoxLength + 1, QChar('x')));
    EXPECT_EQ(box->text(), QString(shell::kUserInfoBoxLength, QChar('x')));
  }
  user_->cmdDone->click();
  Pump();
  // Field 0 stands for the typed boxes: Done stores the text the box kept, already cut to the
  // limit.
  EXPECT_EQ(form_->UserInformation()[0], std::string(shell::kUserInfoBoxLength, 'x'));
  EXPECT_EQ(form_->UserInformation()[3], stored);
}

TEST_F(UserWindow, CloseBoxDiscardsTheEdits) {
  Open();
  user_->Text1[0]->setText("Edited");
  // The window's close box, not Done: the main form reappears, but neither its fields nor the file
  // change, and reopening shows the stored text again.
  user_->close();
  Pump();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(user_->isVisible());
  EXPECT_EQ(form_->UserInformation()[0], "Acme");
  EXPECT_FALSE(std::filesystem::exists(UserInfoFile()));
  Open();
  EXPECT_EQ(user_->Text1[0]->text(), "Acme");
}

// The program's data folder write-protected: Done saves in the user's data
// folder and says so once, naming the file; the next Done says nothing.
TEST_F(UserWindow, DoneInAWriteProtectedFolderSaysOnceWhereTheFileIsNow) {
  namespace fs = std::filesystem;
  // Read and execute only, for every class, so the program's data folder refuses new files yet can
  // still be listed.
  fs::permissions(Pgm(), static_cast<fs::perms>(0555));
  // Owner permissions come back at scope end even when an ASSERT returns early, so the temporary
  // folder can still be removed.
  struct Writable {
    fs::path folder;
    ~Writable() { fs::permissions(folder, fs::perms::owner_all); }
  } restore{Pgm()};
  const fs::path moved = folder_.path() / "userdata" / "USERINFO.DTA";
  // Two rounds: the first Done saves to the user's folder and says so; the second saves there
  // again and must say nothing.
  for (const char* name : {"Moved Ltd", "Moved Again Ltd"}) {
    SCOPED_TRACE(name);
    sink_.messages.clear();
    Open();
    user_->Text1[0]->setText(name);
    user_->cmdDone->click();
    Pump();
    EXPECT_TRUE(form_->isVisible());
    // Only the first line and its CR LF are compared, since that line holds this round's name.
    EXPECT_EQ(ReadFile(moved).substr(0, std::string(name).size() + 2), std::string(name) + "\r\n");
    EXPECT_FALSE(fs::exists(UserInfoFile()));
    if (std::string(name) == "Moved Ltd") {
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_NE(sink_.messages[0].text.find("cannot be written, so the user information was saved in\r\n" +
                                            moved.string() + "\r\nThe program reads it from there from now on."),
                std::string::npos)
          << sink_.messages[0].text;
    } else {
      EXPECT_TRUE(sink_.messages.empty());
    }
  }
}

TEST_F(UserWindow, FailedWriteKeepsTheWindowAndItsEdits) {
  // Neither pgmfiles/ nor a user data folder can take the file.
  platform::SetProgramFolders(folder_.path(), {});
  // A folder stands at the file's path, so the file cannot be written there, and no user data
  // folder is given as a fallback.
  std::filesystem::create_directories(UserInfoFile());
  Open();
  user_->Text1[4]->setText("555-9999");
  user_->cmdDone->click();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error with user data! 75 Path/File access error\r\nThe user information could "
                                    "not be saved as\r\n" + UserInfoFile().string());
  // The window stays open and the main form stays hidden, so the user keeps the edits and can
  // press Done again.
  EXPECT_TRUE(user_->isVisible());
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(user_->Text1[4]->text(), "555-9999");

  // Once the file can be written, Done succeeds.
  std::filesystem::remove(UserInfoFile());
  // The same window, with its edits still in place, is pressed again once the blocking folder is
  // gone.
  user_->cmdDone->click();
  Pump();
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->UserInformation()[4], "555-9999");
}

TEST_F(UserWindow, RegistrationPrintsTheEditedBoxesThenStoresThem) {
  Open();
  user_->Text1[0]->setText("Not Yet Stored Ltd");
  // Register prints from the boxes as they stand, before any Done, and then stores them, file
  // included.
  user_->cmdRegister->click();
  Pump();
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  // Lines are matched whole, blanks included, because the request lays its fields out in columns.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "               Company: Not Yet Stored Ltd"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "               User:    Pat"), lines.end());
  EXPECT_NE(lines[7].find("Date: Dec 03, 2026"), std::string::npos);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(form_->UserInformation()[0], "Not Yet Stored Ltd");
  EXPECT_EQ(ReadFile(UserInfoFile()).substr(0, 20), "Not Yet Stored Ltd\r\n");
  EXPECT_TRUE(form_->isVisible());
}

// The window hands the request the installation's texts as the settings
// hold them when it prints (the request reads no settings itself).
TEST_F(UserWindow, RegistrationCarriesTheInstallationsTextsOfTheSettings) {
  // A copy of the shared settings is taken so the changed texts can be put back after the print.
  const shell::InstallationSettings saved = shell::Settings();
  shell::Settings().CompanyHeading = "Acme Vacuum Works";
  shell::Settings().RegistrationAddressee.Organisation = "Acme Registrations";
  shell::Settings().CompanyAddressBlock[2] = "Acme, the last line of the address";
  Open();
  user_->cmdRegister->click();
  Pump();
  // The settings are restored before any ASSERT, so a failing check cannot leave the changed texts
  // for later tests.
  shell::Settings() = saved;
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  ASSERT_GT(lines.size(), 7u);
  // The heading sits on the third line after 33 blanks.
  EXPECT_EQ(lines[2], std::string(33, ' ') + "Acme Vacuum Works");
  EXPECT_EQ(lines[6].substr(0, 33), "    To:        Acme Registrations");
  EXPECT_EQ(lines.back(), "Acme, the last line of the address");
}

TEST_F(UserWindow, WithoutAGivenDateTheRequestCarriesTodays) {
  // With nullptr in place of the date hook, the request carries today's date as
  // platform::TodayPrintDate formats it.
  user_->SetPrintDate(nullptr);
  Open();
  user_->cmdRegister->click();
  Pump();
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_NE(printed_[0].Lines()[7].find("Date: " + platform::TodayPrintDate()), std::string::npos);
}

TEST_F(UserWindow, PrintingErrorIsReportedAndTheBoxesAreStillStored) {
  fail_print_ = true;
  Open();
  user_->Text1[7]->setText("Lee");
  user_->cmdRegister->click();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u);
  // The expected message is the request's error prefix followed by error 482; the boxes are stored
  // all the same.
  EXPECT_EQ(sink_.messages[0].text, std::string(shell::kRegistrationPrintError) + "482 Printer error");
  EXPECT_EQ(form_->UserInformation()[7], "Lee");
  EXPECT_TRUE(form_->isVisible());
}

// The request going to a PDF on a full disk: the user is told once, with
// the request's own words, the error and the file that could not be saved.
TEST_F(UserWindow, APrintingFailureIsToldOnce) {
  const std::filesystem::path pdf = folder_.path() / "registration.pdf";
  // The print goes to a real PDF file instead of the KeptDevice, so the full disk can make the
  // save fail.
  user_->SetPrintJobOpener([&pdf](const std::string&) { return platform::OpenPdfDevice(pdf); });
  Open();
  {
    // FullDisk lasts only through the click, so it refuses both the PDF and the store of the boxes
    // that follows, then lifts before the checks.
    fixture::FullDisk full;
    user_->cmdRegister->click();
    Pump();
  }
  ASSERT_GE(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, std::string(shell::kRegistrationPrintError) +
                                        "61 Disk full\r\nThe printout could not be saved as\r\n" + pdf.string());
  // Done then writes the boxes, which the full disk refuses too.
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text,
            "Error with user data! 61 Disk full\r\nThe user information could not be saved as\r\n" +
                UserInfoFile().string());
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(UserWindow, EnterAndArrowsMoveBetweenTheBoxes) {
  Open();
  auto press = [](int key) {
    // Only Enter carries text, a carriage return; the arrow keys carry none.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(QApplication::focusWidget(), &e);
  };
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), user_->Text1[1]);
  // Enter moves the focus to the next box and selects that box's whole text.
  EXPECT_EQ(user_->Text1[1]->selectedText(), "1 Road");
  EXPECT_EQ(user_->Text1[0]->palette().color(QPalette::Base), QColor(255, 255, 255));
  press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), user_->Text1[2]);
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), user_->Text1[0]);
  EXPECT_TRUE(user_->isVisible());  // Enter did not press Done
}

// A message box takes the focus from the box in use while it is open (a
// box opened over another takes none) and runs the program's events.
class ModalSink : public platform::RecordingSink {
 public:
  // Records the box like the base sink and, for the outermost box only, hides the focus from the
  // focused widget while pending events run, then gives it back.
  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    const platform::Answer answer = RecordingSink::Show(text, buttons, caption);
    // open_ is read and then raised, so only the outermost call takes the focus; a box shown
    // inside it sees a count above zero and leaves the focus alone.
    QWidget* focus = open_++ == 0 ? QApplication::focusWidget() : nullptr;
    if (focus) {
      QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(focus, &out);
    }
    // Runs the events queued while the box is open, as a modal dialog's loop would, so their
    // handlers run before the focus returns.
    QCoreApplication::processEvents();
    if (focus) {
      QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QApplication::sendEvent(focus, &in);
    }
    --open_;
    return answer;
  }

 private:
  int open_ = 0;
};

// Characters the user file cannot hold: a paste of them is refused with
// one message, whatever the box held and however the paste came (the
// shortcut or the context menu); a typed one beeps.
TEST_F(UserWindow, ARefusedPasteGivesOneMessageAndATypedCharacterABeep) {
  ModalSink sink;
  platform::ScopedSink scoped(&sink);
  Open();
  QLineEdit* phone = user_->Text1[4];
  phone->setFocus();
  // Puts a space among characters the user file cannot hold; the expected message is built from
  // the same characters without the space.
  QApplication::clipboard()->setText(QString::fromUtf8("\u5317\u4eac \u03a9"));
  const std::string refused =
      shell::Cp1252RefusedMessage(QString::fromUtf8("\u5317\u4eac\u03a9")).toStdString();
  // Two ways of pasting: Ctrl+V sent as a key event, and QLineEdit::paste as the context menu's
  // Paste calls it.
  const std::function<void()> pastes[] = {
      [phone] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(phone, &e);
      },
      [phone] { phone->paste(); }};
  // Each text is selected before the paste, so an accepted paste would replace it whatever its
  // length; it must come back unchanged.
  const char* befores[] = {"", "555-0100 ext 12", "5"};  // empty, longer, shorter
  for (const auto& paste : pastes) {
    for (const char* before : befores) {
      SCOPED_TRACE(before);
      phone->setText(before);
      phone->selectAll();
      sink.messages.clear();
      paste();
      Pump();
      EXPECT_EQ(phone->text(), before);
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, refused);
      EXPECT_EQ(sink.beeps, 0);
    }
  }
  phone->setText("555");
  sink.messages.clear();
  // Key_unknown with the character as the event's text, so only the text decides whether the key
  // is refused.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u03a9"));
  QApplication::sendEvent(phone, &typed);
  Pump();
  EXPECT_EQ(phone->text(), "555");
  // A typed character is refused with one beep and no message, the reverse of a refused paste.
  EXPECT_EQ(sink.beeps, 1);
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
