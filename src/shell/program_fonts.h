#pragma once
// The fonts of the windows. The windows ask for the Windows fonts by name
// ("Arial", "Courier New"); where those are not installed, the
// metric-compatible Liberation families stand in for them. Naming the
// installed family in the font itself spares Qt a fallback search through
// fontconfig for each style of a missing family, which is most of the
// font-matching cost of the first window shown.
#include <QFont>
#include <thread>

namespace shell {

// Reads the system's font configuration on a thread of its own, started
// before the application connects to the display. Qt's font database reads
// it on the main thread when the first text is measured, and that reading
// (parsing every configuration file) is about a third of the start-up;
// begun early it runs while the display connection is made. Wait() before
// InstallFontSubstitutes; the configuration read stays the library's
// current one, so Qt finds it ready.
class EarlyFontConfiguration {
 public:
  EarlyFontConfiguration();
  ~EarlyFontConfiguration();
  EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
  EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;
  void Wait();

 private:
  std::thread thread_;
};

// Registers the installed stand-ins for the Windows font names the program
// uses that are missing, once, before the first window is built. A name
// that is installed, or whose stand-in is missing too, gets none.
void InstallFontSubstitutes();

// `family` as the windows ask for it, at `points` points: the family
// itself, or its stand-in where InstallFontSubstitutes gave it one.
QFont ProgramFont(const char* family, double points, bool bold = false, bool italic = false);

}  // namespace shell
