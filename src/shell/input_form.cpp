/*
 * Helpers that the input forms share to build and drive their controls: read-only help boxes,
 * drop-down lists, the tab strip of pages, buttons, margins, writes to a box that widen its length
 * limit and can be flagged as the program's own, and a Help command made by sending F1.
 */
#include "shell/input_form.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "shell/program_fonts.h"

namespace shell {

QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent, bool clickable) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  // Tab moves to the next field instead of typing into the box; neither focus policy has a Tab
  // stop, so PrepareFocusMarks also leaves the box without a frame.
  box->setTabChangesFocus(true);
  box->setFocusPolicy(clickable ? Qt::ClickFocus : Qt::NoFocus);
  // Four lines of text plus 10 pixels for the frame: a line spacing of 15 gives at least 70
  // pixels.
  box->setMinimumHeight(box->fontMetrics().lineSpacing() * 4 + 10);
  return box;
}

void SetHelp(QPlainTextEdit* box, std::string_view text) { box->setPlainText(Q(text)); }

QComboBox* MakeList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

void SetFormFont(QWidget* window) {
  window->setFont(ProgramFont("Arial", 9));
}

QTabWidget* MakeInputPages(QWidget* window, std::initializer_list<PageBuilder> pages) {
  auto* tabs = new QTabWidget(window);
  tabs->setObjectName("SStabInput");
  // Each builder is called in the list's order, and the tab widget takes ownership of the page it
  // returns.
  for (const auto& [title, build] : pages) tabs->addTab(build(), title);
  return tabs;
}

QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent, std::function<void()> click) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // With parent as the context, the connection ends when parent is destroyed.
  QObject::connect(button, &QPushButton::clicked, parent, std::move(click));
  return button;
}

void Tight(QLayout* layout, int margin, int spacing) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
}

void SetBoxTextQuietly(QLineEdit* box, const QString& text, bool& updating) {
  if (box->text() == text) return;
  const bool was = updating;
  // The old flag is restored rather than cleared, so a call nested inside another quiet write
  // leaves the outer write still flagged.
  updating = true;
  SetWholeText(box, text);
  updating = was;
}

void SetWholeText(QLineEdit* box, const QString& text) {
  // The limit is only raised, never lowered, so a later shorter text keeps the longer limit.
  if (text.size() > box->maxLength()) box->setMaxLength(static_cast<int>(text.size()));
  box->setText(text);
}

void PressHelpKey(QWidget* window) {
  QWidget* target = QApplication::focusWidget();
  // With no focus, or the focus in another window, the key goes to the window itself; both events
  // are delivered before this returns.
  if (!target || target->window() != window) target = window;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace shell
