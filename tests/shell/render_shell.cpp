// Renders the shell's windows to PNG files and the registration request to
// a PDF, for looking at them: render_shell <output folder>.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <filesystem>
#include <iostream>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "platform/formatting.h"
#include "shell/frmAbout.h"
#include "shell/frmUserData.h"
#include "platform/program_paths.h"
#include "shell/registration.h"
#include "shell/settings.h"
#include "shell/user_info.h"

namespace fs = std::filesystem;

namespace {

// Processes pending events first so the widget has laid out and painted, then grabs it into a
// pixmap whose save picks PNG from the extension; the outcome is echoed and returned for the
// failure count.
bool Save(QWidget* w, const fs::path& file) {
  QCoreApplication::processEvents();
  const bool ok = w->grab().save(QString::fromStdString(file.string()));
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: render_shell <output folder>\n";
    return 2;
  }
  // Runs headless by default but keeps a platform the caller chose; it must be set before the
  // QApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path out = fs::absolute(argv[1]);
  // A program folder of its own whose pgmfiles/ holds the shipped help and
  // settings.
  const fs::path shipped = KESTROVA_PGMFILES_DIR;
  const fs::path pgm = out / "program" / "pgmfiles";
  fs::create_directories(pgm);
  std::error_code ec;
  // The copy replaces any earlier run's help; these error_code overloads report into ec instead of
  // throwing, so a failed copy does not stop the run.
  fs::remove_all(pgm / "help", ec);
  fs::copy(shipped / "help", pgm / "help", fs::copy_options::recursive, ec);
  platform::SetProgramFolders(out / "program", {});
  shell::LoadSettings(platform::FindNoCase(shipped, "SETTINGS.INI"), nullptr);

  platform::RecordingSink sink;  // no message boxes while rendering
  platform::ScopedSink scoped(&sink);

  const char* sample[] = {"Harbour Chemicals Ltd", "Unit 7, Quay Road", "Eastport",
                          "EP4 2QX",               "+44 1632 960123",   "+44 1632 960124",
                          "process@harbour.test",  "R. Okafor"};
  shell::UserInfoFields boxes;
  for (int i = 0; i < shell::kUserInfoFields; ++i) boxes[static_cast<std::size_t>(i)] = sample[i];
  // The sample is written as the user information before the window loads, so the user data step
  // below reads it.
  shell::WriteUserInfo(boxes);

  int failures = 0;
  {
    // The window lives in this block, so it is destroyed before the recorded messages are listed.
    shell::MainForm form;
    std::vector<shell::StartupStep> steps = form.StartupSteps();
    // Every start-up step except the user data one has its loader cleared before Load.
    for (auto& s : steps)
      if (s.text != "Reading User Data........................") s.loader = nullptr;
    form.Load(steps);
    failures += !Save(&form, out / "main_window.png");

    form.cmdabout->click();
    failures += !Save(form.About(), out / "about.png");
    form.About()->cmdDone_Click();

    form.cmdUser_Click();
    failures += !Save(form.UserData(), out / "user_data.png");

    form.ShowHelp(13);
    failures += !Save(form.Help(), out / "help.png");

    // The request as typed, and with every box at the longest it takes.
    shell::UserInfoFields longest;
    // Each sample repeats, joined by spaces, until it reaches the box length and is then cut to
    // it: with a length of 20, Eastport would give "Eastport Eastport Ea".
    for (int i = 0; i < shell::kUserInfoFields; ++i) {
      std::string text = sample[i];
      while (text.size() < static_cast<std::size_t>(shell::kUserInfoBoxLength)) text += " " + std::string(sample[i]);
      longest[static_cast<std::size_t>(i)] = text.substr(0, static_cast<std::size_t>(shell::kUserInfoBoxLength));
    }
    // And as USERINFO.DTA may hold them: 400 and 2,000 characters a field.
    shell::UserInfoFields long400, long2000;
    // Field 1 grows as "s1w0 s1w1 ..." to at least 2,000 characters; the 400 version stops before
    // the last space at or before position 400, so it is at most 400 characters and ends on a
    // whole word.
    for (std::size_t i = 0; i < long400.size(); ++i) {
      for (int w = 0; long2000[i].size() < 2000; ++w)
        long2000[i] += (w ? " s" : "s") + std::to_string(i) + "w" + std::to_string(w);
      long400[i] = long2000[i].substr(0, long2000[i].rfind(' ', 400));
    }
    for (const auto& [name, sender] : {std::pair{"registration.pdf", boxes}, std::pair{"registration_longest.pdf", longest},
                                       std::pair{"registration_400.pdf", long400},
                                       std::pair{"registration_2000.pdf", long2000}}) {
      platform::PrintContext context;
      context.date = platform::TodayPrintDate();
      // The init-capture copies the binding, which a lambda cannot capture directly before C++20;
      // the name passed in is ignored and each case writes its own PDF.
      context.open = [&out, name = name](const std::string&) { return platform::OpenPdfDevice(out / name); };
      context.installation = shell::Settings();
      const bool printed = shell::PrintRegistrationRequest(sender, context).printed;
      std::cout << (printed ? "wrote " : "could not write ") << (out / name).string() << "\n";
      failures += !printed;
    }
  }
  for (const auto& m : sink.messages) std::cout << "message: " << m.text << "\n";
  // Exits 1 if any PNG or PDF was not written; 2 is kept for a missing argument.
  return failures == 0 ? 0 : 1;
}
