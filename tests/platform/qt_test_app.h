#pragma once
// One QApplication for the Qt tests of this program (offscreen platform).
#include <QApplication>

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "kestrova_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt objects must not outlive their application, and the
  // process ends right after the tests.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
