#pragma once
// Keeps out of a text box what the program's 8-bit files cannot hold: the
// design and user files are written in the Windows-1252 code page, where a
// character such as "北" or "Ω" would come back as "?". A typed character
// that the code page lacks is refused with a beep; a paste that brings such
// characters is refused whole, with one message naming them. Nothing is
// changed without the user seeing it.
#include <QString>

class QLineEdit;
class QWidget;

namespace shell {

// The characters of `text` that Windows-1252 cannot hold, each once, in
// their order.
QString CharactersOutsideCp1252(const QString& text);

// Guards one box, or every line edit inside a window.
void GuardCp1252(QLineEdit* box);
void GuardCp1252Boxes(QWidget* window);

// The message of a refused paste.
QString Cp1252RefusedMessage(const QString& characters);

}  // namespace shell
