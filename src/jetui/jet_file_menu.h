#pragma once
// The File menu that the design windows (input and results) and the
// thermo-compressor input window carry: New, Open, a separator, Save,
// Save As, a separator, Exit, each item calling the window's command of the
// same name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace jetui {

struct JetFileMenu {
  QMenu* menu = nullptr;
  QAction* New = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Exit = nullptr;
};

// Adds the menu and its items (with their object names) to `bar`.
JetFileMenu AddJetFileMenu(QMenuBar* bar);

// Adds the menu to the window's menu bar, keeps its items in the window's
// mnuFile, mnuNew, ... and connects each to the window's command.
template <class Window>
void BuildJetFileMenu(Window* w) {
  const JetFileMenu m = AddJetFileMenu(w->menuBar);
  w->mnuFile = m.menu;
  w->mnuNew = m.New;
  w->mnuOpen = m.Open;
  w->mnuSave = m.Save;
  w->mnuSaveAs = m.SaveAs;
  w->mnuExit = m.Exit;
  QObject::connect(m.New, &QAction::triggered, w, [w] { w->mnuNew_Click(); });
  QObject::connect(m.Open, &QAction::triggered, w, [w] { w->mnuOpen_Click(); });
  QObject::connect(m.Save, &QAction::triggered, w, [w] { w->mnuSave_Click(); });
  QObject::connect(m.SaveAs, &QAction::triggered, w, [w] { w->mnuSaveAs_Click(); });
  QObject::connect(m.Exit, &QAction::triggered, w, [w] { w->mnuExit_Click(); });
}

}  // namespace jetui
