#include "shell/cp1252_guard.h"

#include <QLineEdit>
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

class Cp1252Validator : public QValidator {
 public:
  explicit Cp1252Validator(QLineEdit* box) : QValidator(box), shown_(box->text()) {
    // The text before a change: the box already holds the changed text
    // while it is validated.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
  }

  State validate(QString& input, int&) const override {
    const QString bad = CharactersOutsideCp1252(input);
    if (bad.isEmpty()) return Acceptable;
    // Refused: a single typed character beeps; more than one new character
    // at once is a paste, refused with a message naming what it brought.
    const qsizetype added = input.size() - shown_.size();
    if (added > 1) {
      platform::ShowMessage(Cp1252RefusedMessage(bad).toStdString());
    } else {
      platform::Beep();
    }
    return Invalid;
  }

 private:
  QString shown_;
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
  if (box && !box->validator()) box->setValidator(new Cp1252Validator(box));
}

void GuardCp1252Boxes(QWidget* window) {
  if (!window) return;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) GuardCp1252(box);
}

}  // namespace shell
