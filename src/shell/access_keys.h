#pragma once
// Alt with a letter is the keyboard's way to an access key (a button's or a
// menu's underlined letter). Qt hands an Alt chord that matches none to the
// focused control, and a box would then type the letter. The access key
// guard stops such a chord before any control sees it.
class QKeyEvent;
class QObject;

namespace shell {

// Whether the key press addressed to `receiver` is an Alt chord no access
// key took: Alt (without Ctrl, so AltGr, which some platforms report as
// Ctrl+Alt, still types) with a key that types a character. The keys of an
// open menu or list (a popup) and of the menu bar are theirs and never
// stray.
bool IsStrayAltChord(const QKeyEvent* event, const QObject* receiver);

// Installs the guard on the application, once: a stray Alt chord edits
// nothing and only beeps. The access keys themselves are unaffected, as Qt
// matches them before it delivers the key press.
void InstallAccessKeyGuard();

}  // namespace shell
