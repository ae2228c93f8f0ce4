#include "shell/option_groups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <algorithm>

namespace shell {

namespace {

// The look of an option without a caption: its button with a little room
// round it, and the focus mark round the whole.
class CaptionlessOptionStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if ((type == CT_RadioButton || type == CT_CheckBox) && Captionless(option)) s += QSize(2 * kRoom, 2 * kRoom);
    return s;
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    // A click anywhere in it chooses it.
    if ((element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect) && Captionless(option))
      return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if ((element != CE_RadioButton && element != CE_CheckBox) || !Captionless(option)) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionButton button = *qstyleoption_cast<const QStyleOptionButton*>(option);
    button.rect = option->rect.adjusted(kRoom, kRoom, -kRoom, -kRoom);
    QProxyStyle::drawControl(element, &button, painter, widget);
    // The styles mark the focus of an option on its caption; this one has
    // none, so the mark goes round its button, where the keyboard has moved
    // the focus.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) {
      QStyleOptionFocusRect mark;
      mark.QStyleOption::operator=(*option);
      proxy()->drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
    }
  }

 private:
  static constexpr int kRoom = 3;  // pixels on each side of the button

  static bool Captionless(const QStyleOption* option) {
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option);
    return b && b->text.isEmpty() && b->icon.isNull();
  }
};

}  // namespace

std::vector<QAbstractButton*> OptionGroupOf(const QAbstractButton* option) {
  if (!IsOptionButton(option)) return {};
  if (QButtonGroup* g = option->group()) {
    const QList<QAbstractButton*> buttons = g->buttons();
    return {buttons.begin(), buttons.end()};
  }
  // Options that exclude each other by themselves form a group with the
  // other such options of their parent, as the toolkit groups them.
  QWidget* parent = option->parentWidget();
  if (!parent) return {const_cast<QAbstractButton*>(option)};
  std::vector<QAbstractButton*> group;
  for (QObject* child : parent->children()) {
    auto* b = qobject_cast<QAbstractButton*>(child);
    if (b && !b->group() && IsOptionButton(b)) group.push_back(b);
  }
  return group;
}

QAbstractButton* ChooseNextOption(QAbstractButton* option, bool next) {
  const std::vector<QAbstractButton*> group = OptionGroupOf(option);
  const auto at = std::find(group.begin(), group.end(), option);
  if (at == group.end()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t from = at - group.begin();
  QWidget* window = option->window();
  for (std::ptrdiff_t step = 1; step < n; ++step) {
    QAbstractButton* b = group[static_cast<std::size_t>(((from + (next ? step : -step)) % n + n) % n)];
    if (!b->isEnabled() || !b->isVisibleTo(window)) continue;
    // The focus first (a group's paragraph of help follows the focus), then
    // the choice, through the handlers a click runs.
    GiveKeyboardFocus(b, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    b->click();
    return b;
  }
  return nullptr;
}

bool ApplyOptionKeys(const QKeyEvent* event, FieldWalk walk) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::NoModifier) return false;
  auto* option = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (!IsOptionButton(option)) return false;
  const bool right_to_left = option->layoutDirection() == Qt::RightToLeft;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      // A group with no other option to choose keeps the key to itself too:
      // the toolkit would move the focus out of the group with it.
      ChooseNextOption(option, (event->key() == Qt::Key_Right) != right_to_left);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      FocusNextField(event->key() == Qt::Key_Down, walk);
      return true;
    default:
      return false;
  }
}

namespace {

// The Tab stop of the group of `option` on its chosen option; on every
// option while none is chosen.
void KeepTabStopOnChoice(const QAbstractButton* option) {
  const std::vector<QAbstractButton*> group = OptionGroupOf(option);
  const bool chosen = std::any_of(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
  for (QAbstractButton* b : group) {
    const Qt::FocusPolicy policy = b->focusPolicy();
    b->setFocusPolicy(!chosen || b->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

// The property that marks an option prepared.
constexpr const char* kPreparedProperty = "kestrovaOptionPrepared";

}  // namespace

void PrepareOptionGroups(QWidget* window) {
  // One style for the options without a caption, over the program's style.
  static QPointer<CaptionlessOptionStyle> style;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!IsOptionButton(b) || b->property(kPreparedProperty).toBool()) continue;
    b->setProperty(kPreparedProperty, true);
    QObject::connect(b, &QAbstractButton::toggled, b, [b] { KeepTabStopOnChoice(b); });
    KeepTabStopOnChoice(b);
    if (!b->text().isEmpty() || !b->icon().isNull()) continue;
    if (!style) {
      style = new CaptionlessOptionStyle(QApplication::style()->name());
      style->setParent(qApp);
    }
    b->setStyle(style);
  }
}

}  // namespace shell
