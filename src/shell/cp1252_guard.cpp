#include "shell/cp1252_guard.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaObject>
#include <QValidator>

#include "platform/files.h"
#include "platform/message_sink.h"

namespace shell {

namespace {

bool InCp1252(char32_t cp) {
  const QString one = QString::fromUcs4(&cp, 1);
  const std::string utf8 = one.toStdString();
  return platform::Cp1252ToUtf8(platform::Utf8ToCp1252(utf8)) == utf8;
}

// Typed characters are told from pasted ones by the event that brings them:
// a key press (other than the paste shortcut) or an input method's commit
// is typing, refused with a beep before the box sees it; everything else
// that changes the text (the paste shortcut, the context menu's Paste, the
// middle button, a drop) reaches the box's validator, which refuses the
// whole change and reports it once.
class Cp1252Guard : public QValidator {
 public:
  explicit Cp1252Guard(QLineEdit* box) : QValidator(box), box_(box) { box->installEventFilter(this); }

  State validate(QString& input, int&) const override {
    const QString bad = CharactersOutsideCp1252(input);
    if (bad.isEmpty()) return Acceptable;
    ReportRefusal(bad);
    return Invalid;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != box_) return false;
    if (e->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(e);
      if (key->matches(QKeySequence::Paste)) return false;
      if (CharactersOutsideCp1252(key->text()).isEmpty()) return false;
      platform::Beep();
      return true;
    }
    if (e->type() == QEvent::InputMethod) {
      auto* im = static_cast<QInputMethodEvent*>(e);
      if (CharactersOutsideCp1252(im->commitString()).isEmpty()) return false;
      platform::Beep();
      // The composition still ends; only its text is not taken.
      QInputMethodEvent without(im->preeditString(), im->attributes());
      QCoreApplication::sendEvent(box_, &without);
      return true;
    }
    return false;
  }

 private:
  // One paste is validated more than once on its way into the box (the
  // selection it replaces removed, the text inserted, each step checked):
  // the message waits until the paste is over and is shown once for it.
  void ReportRefusal(const QString& bad) const {
    refused_ += bad;
    if (report_queued_) return;
    report_queued_ = true;
    QMetaObject::invokeMethod(
        const_cast<Cp1252Guard*>(this),
        [this] {
          const QString characters = CharactersOutsideCp1252(refused_);
          refused_.clear();
          report_queued_ = false;
          platform::ShowMessage(Cp1252RefusedMessage(characters).toStdString());
        },
        Qt::QueuedConnection);
  }

  QLineEdit* box_;
  mutable QString refused_;
  mutable bool report_queued_ = false;
};

}  // namespace

QString CharactersOutsideCp1252(const QString& text) {
  QString bad;
  for (char32_t cp : text.toUcs4()) {
    if (InCp1252(cp)) continue;
    const QString one = QString::fromUcs4(&cp, 1);
    if (!bad.contains(one)) bad += one;
  }
  return bad;
}

QString Cp1252RefusedMessage(const QString& characters) {
  return QString("These characters cannot be kept in the program's files and were not taken: ") + characters;
}

void GuardCp1252(QLineEdit* box) {
  if (box && !box->validator()) box->setValidator(new Cp1252Guard(box));
}

void GuardCp1252Boxes(QWidget* window) {
  if (!window) return;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) GuardCp1252(box);
}

}  // namespace shell
