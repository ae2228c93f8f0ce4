#pragma once
// System design files (.JET) and the File commands of the two system design
// windows (the input window and the results window).
//
// A design file is Windows-1252 text with one value per line, every line
// ending in CR LF; a value is known only by its position. Layout 2.01 has 121
// lines; an older layout of 113 lines is still read. Text lines hold a box's
// text as it is; number lines hold the number with a blank before it when it
// is not negative and a blank after it (" 2.01 ", "-1 ", " 0 "). Options are
// stored as -1 (selected) or 0, check boxes as 0 or 1, lists as the selected
// item's position (-1 none).
//
// A file is parsed whole into a staging copy of the case and adopted only
// when it passes, so a file that fails leaves the case, the file name and the
// window captions as they were. Writes replace the old file only when the new
// one is complete.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jetui/jet_input.h"
#include "platform/message_sink.h"

namespace jetui {

class JetDocument;

// The caption of a case without a file (the document's JetWindowCaption
// after New).
inline constexpr std::string_view kNewDesignCaption = "Kestrova-System Design ";
// "Kestrova-System Design           Current File:" followed by the title.
std::string FileCaption(const std::string& title);

inline constexpr std::string_view kJetFileVersion = "2.01";
inline constexpr int kJetFileLines = 121;
inline constexpr int kOldJetFileLines = 113;

// Why a read or write failed: a number and a description, shown in the
// "ReadFile Routine Error:" and "WriteFile Routine Error:" messages.
struct JetFileError {
  int number = 0;
  std::string description;
};

// The bytes of the design file of a case, layout 2.01.
std::string JetFileImage(const JetInputRecord& rec);

// Parses the bytes of a design file into `staging` (normally a copy of the
// current case: the older layout keeps what it does not store). Line 1
// selects the layout: 2.01, or any other number when the file has the older
// layout; lines after the 121 of layout 2.01 are not read (the older layout
// must have its 113 lines exactly). After the values are applied, a pair
// of unit boxes in step (PairInStep: what the window left, typed into
// either column) stays as it stands, so that the case reopened is the case
// saved; the other column of any other pair is recomputed from the chosen
// one (of every pair, in the older layout).
// `staging` may be half-filled when an error is returned; the caller then
// drops it.
std::optional<JetFileError> ParseJetFile(const std::string& bytes, JetInputRecord& staging);
// The older layout: `lines` are the file's lines (line 1 holds `version`,
// which is not used further).
std::optional<JetFileError> ReadOldJetFile(float version, const std::vector<std::string>& lines,
                                           JetInputRecord& staging);
// Recomputes the twins of the column not chosen by the units option, the way
// a file read leaves them: four decimals (six for the fouling factor);
// a group of options the file leaves unselected takes its first option;
// pressures always, temperatures only from a value above 0 (else the twin is
// emptied), loads only from a non-empty box (else the twin is kept). With
// KeepPairsInStep a pair in step is left as it stands.
enum class TwinsAfterRead { KeepPairsInStep, RecomputeEveryPair };
void RecomputeTwinsAfterRead(JetInputRecord& rec, TwinsAfterRead twins);

// Writes the case to `path`. On failure (a write-protected file among them)
// the "WriteFile Routine Error:" message with the failure's number and
// description and `path` is shown through sink and false returned; the old
// file is kept.
bool WriteJetFile(const std::filesystem::path& path, const JetInputRecord& rec, platform::MessageSink& sink);
// The document's case to its JetFileName; success clears its JetFileChanged.
bool WriteJetFile(JetDocument& doc, platform::MessageSink& sink);

// Reads `path` into `rec` when the whole file passes. Otherwise the
// "ReadFile Routine Error:" message naming `path` is shown through sink,
// `rec` is left as it was and false returned.
bool ReadJetFile(const std::filesystem::path& path, JetInputRecord& rec, platform::MessageSink& sink);
// The document's JetFileName into its case; success clears its
// JetFileChanged.
bool ReadJetFile(JetDocument& doc, platform::MessageSink& sink);

// ---------------------------------------------------------------------------
// File commands, on the document of the window that gives them; their
// questions, messages and beeps go to the sink the window hands them.

enum class JetWindow { Input, Results };

// What the window's file dialog is asked to show.
struct JetFileDialogRequest {
  bool save = false;             // a save dialog (Save As), else an open dialog
  std::string title;             // "Get Existing Design" or "Save File As"
  std::filesystem::path folder;  // the user's design folder (usrfiles)
  std::string filter;            // "JET Files (*.JET)|*.JET"
  std::string default_extension; // "JET": a name typed without extension gets it
  int flags = 0;                 // 4100 (file must exist, hide read-only) or
                                 // 6 (prompt before overwriting, hide read-only)
};
// Shows the file dialog; the chosen path, or nothing when it was cancelled.
using JetFileDialog =
    std::function<std::optional<std::filesystem::path>(const JetFileDialogRequest&)>;

JetFileDialogRequest OpenDialogRequest();
JetFileDialogRequest SaveAsDialogRequest();

// The save question asked before New, Open, Exit and closing a window, when
// the document's case was changed (JetFileChanged 1): Yes, No or Cancel. Yes saves the
// file (Save As when the case has no file yet). Returns whether the command
// that asked may go on: false after Cancel, a cancelled Save As dialog or a
// failed write, so that no changes are lost.
bool CheckToStoreJetFile(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                         platform::MessageSink& sink);

// New: the save question, the new-case reset, no file name, the new-case
// caption. False when the save question stopped it. The results window then
// returns to the input window (Revise Data); the focus goes to txtInput(0).
bool JetFileNew(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                platform::MessageSink& sink);
// Open: the save question, the open dialog, the read, then the file's name
// and caption. False (nothing changed) when the question or the dialog was
// cancelled (with a beep) or the file was refused (with its message).
bool JetFileOpen(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                 platform::MessageSink& sink);
// Save: Save As when the case has no file yet, else the write.
bool JetFileSave(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                 platform::MessageSink& sink);
// Save As: the save dialog, the write, then the new name and caption. A
// cancelled dialog (a beep) or a failed write keeps the old name and caption.
bool JetFileSaveAs(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                   platform::MessageSink& sink);

}  // namespace jetui
