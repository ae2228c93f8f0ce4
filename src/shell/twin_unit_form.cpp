/*
 * Runs the twin-unit form, which tracks each box in three hashes keyed by the box pointer: its id,
 * whether it is plain, and what has been said about the text it holds. The window's event filter
 * passes focus events to FilterFocus, which sets the colours and calls the window's got_focus and
 * left handlers. Edits clear the box's said_ entry and reach the changed handler unless `updating`
 * is set. `quiet_` holds back leave checks while the window moves the focus itself. The light red
 * background is itself the mark that Marked and CarryMarks read.
 */
#include "shell/twin_unit_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "platform/common_routines.h"
#include "platform/message_sink.h"
#include "shell/input_form.h"
#include "shell/kwindow.h"
#include "shell/window_switching.h"

namespace shell {

void SetBackColour(QWidget* box, int palette_index) {
  // The enabled look only: a disabled box keeps the platform's disabled look,
  // so an empty disabled twin never looks like a box to type into.
  QPalette p = box->palette();
  const QColor c = PaletteColour(palette_index);
  // Active and Inactive get the same colour, so a box keeps its colour while the window is not the
  // active one.
  p.setColor(QPalette::Active, QPalette::Base, c);
  p.setColor(QPalette::Inactive, QPalette::Base, c);
  p.setColor(QPalette::Disabled, QPalette::Base,
             QApplication::palette().color(QPalette::Disabled, QPalette::Base));
  box->setPalette(p);
}

TwinUnitForm::TwinUnitForm(KWindow* window, Handlers handlers)
    : window_(window), handlers_(std::move(handlers)) {
  window_->SetKeyboardConventions(true);
}

QLineEdit* TwinUnitForm::AddBox(BoxId id, const QString& name, QWidget* parent, BoxLook look) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  if (look.number) {
    // A number box is at least as wide as "0000.0000" and at most as wide as "00000.000000" in its
    // own font, plus the padding.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance("0000.0000") + look.padding);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000.000000") + look.padding);
  }
  if (!look.plain) SetBackColour(box, kLeftColour);
  boxes_.insert(box, id);
  plain_.insert(box, look.plain);
  // textChanged also fires when the code writes the text, so the said_ entry is cleared then too;
  // only the handler is held back by `updating`.
  QObject::connect(box, &QLineEdit::textChanged, window_, [this, box, id](const QString& text) {
    // A text written anew has not been explained yet.
    said_.remove(box);
    if (!updating && handlers_.changed) handlers_.changed(id, text);
  });
  return box;
}

QComboBox* TwinUnitForm::List(std::string_view name) const {
  return window_->findChild<QComboBox*>(Q(name));
}

const BoxId* TwinUnitForm::Find(const QObject* watched) const {
  auto it = boxes_.constFind(watched);
  // The pointer points into boxes_, and a later AddBox can invalidate it, so FilterFocus copies
  // the id at once.
  return it == boxes_.cend() ? nullptr : &it.value();
}

bool TwinUnitForm::FilterFocus(QObject* watched, QEvent* event) {
  const BoxId* found = Find(watched);
  if (!found) return false;
  const QEvent::Type type = event->type();
  // True for every event of a known box, not only focus events, so the caller can tell that the
  // box belongs to the form.
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return true;
  auto* box = static_cast<QLineEdit*>(watched);
  const BoxId id = *found;
  const bool plain = plain_.value(watched);
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  // Popup focus changes, such as a context menu opening or closing, count neither as arriving nor
  // as leaving.
  if (type == QEvent::FocusIn && reason != Qt::PopupFocusReason) {
    if (!plain) {
      SetBackColour(box, kFocusColour);
      box->selectAll();
    }
    if (handlers_.got_focus) handlers_.got_focus(box, id);
    if (reason == Qt::MouseFocusReason && !plain) {
      // The click places the cursor after the focus arrives; select the
      // whole text again once it is done.
      QPointer<QLineEdit> guard(box);
      // The QPointer catches a box deleted before the timer fires, and the window as context drops
      // the call if the window goes.
      QTimer::singleShot(0, window_, [guard] {
        if (guard && guard->hasFocus()) guard->selectAll();
      });
    }
  } else if (type == QEvent::FocusOut && reason == Qt::ActiveWindowFocusReason) {
    // Another window (a message box) takes the focus: no leave check, but
    // the box no longer looks focused; it turns green again when the focus
    // comes back.
    if (!plain && box->palette().color(QPalette::Active, QPalette::Base) == PaletteColour(kFocusColour))
      SetBackColour(box, kLeftColour);
  } else if (type == QEvent::FocusOut && reason != Qt::PopupFocusReason) {
    // A window going off the screen (left by Exit, New or Open, whatever
    // its boxes hold) is no leaving of a box.
    if (!quiet_ && window_->isVisible()) {
      // The left handler colours the box itself: white when the value passes, light red when it is
      // refused.
      if (handlers_.left) handlers_.left(box, id);
    } else if (!plain) {
      SetBackColour(box, kLeftColour);
    }
  }
  return true;
}

void TwinUnitForm::SetBoxText(QLineEdit* box, const std::string& text) {
  SetBoxTextQuietly(box, QString::fromStdString(text), updating);
}

void TwinUnitForm::ShowFields(const std::function<std::string(BoxId)>& field) {
  ShowTexts(field);
  // Every refusal is forgotten, so leaving an unedited box runs the check and shows its message
  // again.
  said_.clear();
  for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
    if (plain_.value(it.key())) continue;
    auto* box = static_cast<QLineEdit*>(const_cast<QObject*>(it.key()));
    SetBackColour(box, box->hasFocus() ? kFocusColour : kLeftColour);
  }
}

void TwinUnitForm::ShowTexts(const std::function<std::string(BoxId)>& field) {
  // The earlier `updating` value is restored rather than cleared, so an outer writer of the
  // controls stays in force.
  const bool was = updating;
  updating = true;
  for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
    if (plain_.value(it.key())) continue;
    SetBoxText(static_cast<QLineEdit*>(const_cast<QObject*>(it.key())), field(it.value()));
  }
  updating = was;
}

void TwinUnitForm::WhitenBoxes() {
  for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
    if (!plain_.value(it.key())) SetBackColour(static_cast<QLineEdit*>(const_cast<QObject*>(it.key())), kLeftColour);
}

void TwinUnitForm::SwitchColumns(std::span<QLineEdit* const> on, std::span<QLineEdit* const> off) {
  // Disabling the box in use moves the focus; that is the window's doing,
  // not the user leaving the box, so no leave check runs, and the focus goes
  // to the box's twin.
  Quietly([&] {
    // The focus is read before any box is disabled, because disabling the focused box moves the
    // focus away.
    QWidget* focus = QApplication::focusWidget();
    QLineEdit* twin = nullptr;
    for (QLineEdit* box : on) box->setEnabled(true);
    for (std::size_t i = 0; i < off.size(); ++i) {
      // Twins are matched by position: with off = {stdA, stdB}, on = {metA, metB} and the focus in
      // stdB, metB gets the focus. Where `on` has no matching entry there is no twin.
      if (off[i] == focus && i < on.size()) twin = on[i];
      off[i]->setEnabled(false);
    }
    if (twin && twin->isVisible()) twin->setFocus(Qt::OtherFocusReason);
  });
}

void TwinUnitForm::Quietly(const std::function<void()>& move) {
  // The flag is saved and restored, so a nested Quietly call (SwitchColumns inside a Quietly) does
  // not end the outer quiet period early.
  const bool was = quiet_;
  quiet_ = true;
  move();
  quiet_ = was;
}

void TwinUnitForm::TellOnce(QLineEdit* box, const std::string& why) {
  auto said = said_.constFind(box);
  // Example: Refuse(box, "too big") shows the message and stores it; leaving the unedited box
  // again with the same reason stays silent, while a different reason is shown and replaces the
  // stored one.
  const bool told = said != said_.cend() && (said->told_otherwise || said->why == why);
  if (why.empty()) {
    // An empty reason shows nothing, but it records the box as explained, so RefusedAsItStands
    // turns true.
    if (!said_.contains(box)) Explained(box);
  } else if (!told) {
    said_.insert(box, Said{why, false});
    platform::ShowMessage(why);
  }
}

void TwinUnitForm::Refuse(QLineEdit* box, const std::string& why) {
  TellOnce(box, why);
  // Painting the box light red is what marks it; Marked reads this colour.
  SetBackColour(box, kRejectedColour);
  platform::Beep();
}

void TwinUnitForm::HoldWithReason(QLineEdit* box, const std::string& why) {
  TellOnce(box, why);
  FocusBack(box);
}

// A told_otherwise entry silences TellOnce for any reason until the text changes.
void TwinUnitForm::Explained(QLineEdit* box) { said_.insert(box, Said{{}, true}); }

void TwinUnitForm::MarkNamed(QLineEdit* box) {
  Explained(box);
  // The box that has the focus keeps its green here.
  if (!box->hasFocus()) SetBackColour(box, kRejectedColour);
}

bool TwinUnitForm::Marked(const QLineEdit* box) {
  // Any path that paints a box light red marks it, and painting the box white removes the mark.
  return box->palette().color(QPalette::Active, QPalette::Base) == PaletteColour(kRejectedColour);
}

bool TwinUnitForm::RefusedAsItStands(const QLineEdit* box) const { return said_.contains(box); }

void TwinUnitForm::CarryMarks(std::span<QLineEdit* const> on, std::span<QLineEdit* const> off,
                              const std::function<bool(std::size_t)>& refused) {
  for (std::size_t i = 0; i < on.size() && i < off.size(); ++i) {
    if (!Marked(on[i]) && !Marked(off[i])) continue;
    const bool still = refused(i);
    // The disabled column never keeps a mark.
    SetBackColour(off[i], kLeftColour);
    // Recording the reason as told means that leaving the enabled box unedited shows nothing more.
    if (still) Explained(on[i]);
    if (!on[i]->hasFocus()) SetBackColour(on[i], still ? kRejectedColour : kLeftColour);
  }
}

void TwinUnitForm::FocusBack(QLineEdit* box) {
  // As the old platform did it: the box gets the focus back once the focus
  // has arrived where it was going.
  QPointer<QLineEdit> guard(box);
  QTimer::singleShot(0, window_, [guard] {
    // The box may have been disabled or hidden before the timer fires, so it is checked again.
    if (guard && guard->isVisible() && guard->isEnabled()) guard->setFocus(Qt::OtherFocusReason);
  });
}

bool TwinUnitForm::IsNumber(const std::string& text) {
  // CheckNumeric takes a non-const reference, so a copy is passed; an ErrFlag of 0 means the text
  // is taken.
  std::string copy = text;  // the check may rewrite its argument
  return platform::CheckNumeric(copy).ErrFlag == 0;
}

InputFormWindow::InputFormWindow(Placement placement)
    : CaseFileWindow(placement),
      form_(this, {.got_focus =
                       [this](QLineEdit* box, BoxId id) {
                         // The box is recorded before the window's handler runs, so
                         // FocusDescribedBox can later return the focus to it.
                         described_box_ = box;
                         BoxGotFocus(box, id);
                       },
                   .left = [this](QLineEdit* box, BoxId id) { BoxLostFocus(box, id); },
                   .changed = [this](BoxId id, const QString& text) { BoxChanged(id, text); }}) {}

void InputFormWindow::MakePages(std::initializer_list<PageBuilder> pages) {
  SStabInput = MakeInputPages(this, pages);
}

void InputFormWindow::AddDesignAndHelpItems(const char* caption) {
  mnuDesignSystem = menuBar->addAction(caption);
  mnuHelp = menuBar->addAction("&Help");
  mnuDesignSystem->setObjectName("mnuDesignSystem");
  mnuHelp->setObjectName("mnuHelp");
  connect(mnuDesignSystem, &QAction::triggered, this, [this] { mnuDesignSystem_Click(); });
  connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
}

void InputFormWindow::SelectPageQuietly(int index) {
  // With the signals blocked, currentChanged does not fire, so the page-change preparation that
  // moves the focus does not run.
  SStabInput->blockSignals(true);
  SStabInput->setCurrentIndex(index);
  SStabInput->blockSignals(false);
}

void InputFormWindow::ShowPage(int index) {
  if (SStabInput->currentIndex() != index)
    SStabInput->setCurrentIndex(index);  // prepares the page through the page change
  else
    SStabInput_GotFocus();
}

void InputFormWindow::StartNewCase(QLineEdit* first) {
  // Going through ShowPage prepares page 0 even when it is already the page in view; `first` then
  // takes the focus explicitly.
  ShowPage(0);
  first->setFocus(Qt::OtherFocusReason);
}

void InputFormWindow::FocusDescribedBox() {
  const QWidget* page = SStabInput->currentWidget();
  if (!page) return;
  auto usable = [this, page](const QWidget* w) {
    // isVisibleTo(this) rather than isVisible(), so a box counts while the window itself is still
    // being shown.
    return w && qobject_cast<const QLineEdit*>(w) && page->isAncestorOf(w) && w->isEnabled() &&
           w->isVisibleTo(this);
  };
  if (usable(focusWidget())) return;
  if (usable(described_box_))
    described_box_->setFocus(Qt::OtherFocusReason);
  else
    SStabInput_GotFocus();
}

void InputFormWindow::TabStripGotFocus(Qt::FocusReason reason) {
  // A click changes the page, and the page change prepares it, so there is nothing to do here.
  if (reason == Qt::MouseFocusReason) return;
  if (reason != Qt::BacktabFocusReason) {
    SStabInput_GotFocus();
    return;
  }
  // NextField going backward from the tab bar gives the page's last field, so Shift+Tab wraps
  // round the page.
  if (QWidget* last = NextField(SStabInput->tabBar(), false)) GiveKeyboardFocus(last, Qt::BacktabFocusReason);
}

void InputFormWindow::mnuHelp_Click() { PressHelpKey(this); }

}  // namespace shell
