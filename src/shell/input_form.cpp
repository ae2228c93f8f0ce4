#include "shell/input_form.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace shell {

QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent, bool takes_focus) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setTabChangesFocus(true);
  if (!takes_focus) box->setFocusPolicy(Qt::NoFocus);
  box->setMinimumHeight(box->fontMetrics().lineSpacing() * 4 + 10);
  return box;
}

QComboBox* MakeList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

void SetBoxTextQuietly(QLineEdit* box, const QString& text, bool& updating) {
  if (box->text() == text) return;
  const bool was = updating;
  updating = true;
  box->setText(text);
  updating = was;
}

void PressHelpKey(QWidget* window) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != window) target = window;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace shell
