// Start-up to the main window on the screen, against a bare Qt window of
// the same size, each a whole process from its start until its window is
// exposed and painted. Run on a display (an X server, Xvfb for a quiet
// machine):
//   bench_startup            all three, in turn, 20 runs each; medians, ratios
//   bench_startup main       one start of the program's main window
//   bench_startup bare       one start of a bare window
//   bench_startup text       one start of a bare window with one line of text
// The window with one line of text shows what drawing any text costs (the
// system's font configuration, the first font, shaping and glyphs), which
// the bare window does not pay and every window with text does.
// The time runs from the start of the process until the window is shown
// (the process says so on its output). The program's start does what the
// program does before its main window is shown (the font configuration,
// folders, installation texts, the main window and its first placement),
// not the data files read after it.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "platform/qt_message_sink.h"
#include "shell/MainForm.h"
#include "shell/access_keys.h"
#include "shell/program_fonts.h"
#include "shell/settings.h"

namespace {

void WaitShown(QWidget* w) {
  while (!w->windowHandle() || !w->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QCoreApplication::processEvents();
}

// Tells the parent that the window is on the screen.
void Shown() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
}

// A bare window; with `text`, one line of it in Qt's default font.
int StartBare(int argc, char** argv, const char* text) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(648, 460);
  if (text) (new QLabel(text, &w))->move(16, 16);
  w.show();
  WaitShown(&w);
  Shown();
  return 0;
}

int StartMain(int argc, char** argv) {
  shell::EarlyFontConfiguration font_configuration;
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName("Kestrova");
  QApplication::setQuitOnLastWindowClosed(false);
  shell::InstallAccessKeyGuard();
  font_configuration.Wait();
  shell::InstallFontSubstitutes();
  platform::SetProgramFolders(KESTROVA_PROGRAM_DIR, {});
  shell::LoadInstallationSettings();
  platform::QtMessageSink sink;
  platform::SetMessageSink(&sink);
  {
    // The buttons' targets make nothing until a click, so they are left out.
    shell::MainForm form;
    form.Load({});  // shows the main window; no data steps
    WaitShown(&form);
    Shown();
  }
  platform::SetMessageSink(nullptr);
  return 0;
}

// One start of `mode` in a child process: microseconds from the start of
// the process until it says its window is shown.
long long RunOnce(const char* self, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    execl(self, self, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char buf[64] = {};
  const ssize_t n = read(out[0], buf, sizeof buf - 1);
  const auto t1 = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (n <= 0) return -1;
  return std::chrono::duration_cast<std::chrono::microseconds>(t1 - t0).count();
}

double Median(std::vector<long long> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return StartBare(argc, argv, nullptr);
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) return StartBare(argc, argv, "Vacuum System Design");
  if (argc > 1 && std::strcmp(argv[1], "main") == 0) return StartMain(argc, argv);
  constexpr int kRuns = 20;
  RunOnce(argv[0], "bare");  // warm-up: libraries and fonts in the cache
  RunOnce(argv[0], "text");
  RunOnce(argv[0], "main");
  std::vector<long long> bare, text, main_window;
  for (int i = 0; i < kRuns; ++i) {
    bare.push_back(RunOnce(argv[0], "bare"));
    text.push_back(RunOnce(argv[0], "text"));
    main_window.push_back(RunOnce(argv[0], "main"));
  }
  const double b = Median(bare) / 1000.0;
  const double t = Median(text) / 1000.0;
  const double m = Median(main_window) / 1000.0;
  std::printf("start-up to the window shown, median of %d (ms): bare window %.1f, main window %.1f, ratio %.2f\n",
              kRuns, b, m, m / b);
  std::printf("bare window with one line of text %.1f (ratio to the bare window %.2f); "
              "main window against it %.2f\n",
              t, t / b, m / t);
  return 0;
}
