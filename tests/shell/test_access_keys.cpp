// The access key guard: an Alt chord that matches no access key of the
// window edits nothing, while the access keys, AltGr and plain typing work
// as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "shell/access_keys.h"
#include "shell/kwindow.h"

namespace {

TEST(AccessKeyGuard, AnAltChordThatIsNoAccessKeyTypesNothing) {
  shell::KWindow w(shell::KWindow::Placement::kNone);
  auto* layout = new QVBoxLayout(&w);
  auto* bar = new QMenuBar(&w);
  QMenu* file = bar->addMenu("&File");
  int exits = 0;
  QObject::connect(file->addAction("E&xit"), &QAction::triggered, [&exits] { ++exits; });
  layout->setMenuBar(bar);
  auto* box = new QLineEdit(&w);
  layout->addWidget(box);
  auto* go = new QPushButton("&Go", &w);
  layout->addWidget(go);
  int clicks = 0;
  QObject::connect(go, &QPushButton::clicked, [&clicks] { ++clicks; });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  struct Row {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;  // what the box holds afterwards, from "100" selected
  };
  const Row rows[] = {
      {"Alt+Q, no access key", Qt::Key_Q, Qt::AltModifier, "100"},
      {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "100"},
      {"Alt+5", Qt::Key_5, Qt::AltModifier, "100"},
      {"Alt+G, the button's key", Qt::Key_G, Qt::AltModifier, "100"},
      {"AltGr (Ctrl+Alt)+Q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "q"},
      {"Q alone", Qt::Key_Q, Qt::NoModifier, "q"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    box->setText("100");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, r.key, r.modifiers);
    QApplication::processEvents();
    EXPECT_EQ(box->text().toStdString(), r.typed);
  }
  // The button's access key still clicks it.
  EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 2000));
  // The menu's keys still reach it: Alt+F opens File, X (or Alt+X) picks Exit.
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
  QTest::keyClick(file, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&exits] { return exits == 1; }, 2000));
}

}  // namespace
