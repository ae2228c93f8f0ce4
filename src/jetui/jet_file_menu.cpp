/*
 * Adds a File menu to the given menu bar with New, Open, Save, Save As and Exit, gives every
 * action an object name, and returns the menu and its actions together.
 */
#include "jetui/jet_file_menu.h"

namespace jetui {

JetFileMenu AddJetFileMenu(QMenuBar* bar) {
  JetFileMenu m;
  m.menu = bar->addMenu("&File");
  m.menu->setObjectName("mnuFile");
  m.New = m.menu->addAction("&New");
  m.Open = m.menu->addAction("&Open");
  m.menu->addSeparator();
  m.Save = m.menu->addAction("&Save");
  m.SaveAs = m.menu->addAction("Save &As");
  m.menu->addSeparator();
  m.Exit = m.menu->addAction("E&xit");
  m.New->setObjectName("mnuNew");
  m.Open->setObjectName("mnuOpen");
  m.Save->setObjectName("mnuSave");
  m.SaveAs->setObjectName("mnuSaveAs");
  m.Exit->setObjectName("mnuExit");
  return m;
}

}  // namespace jetui
