#pragma once
// The File commands of both thermo-compressor windows (New, Open, Save, Save
// As) and the save question asked before a changed case is discarded. They
// work on the document they are given: its case TCInput, its TCData and its
// TCWindowCaption; the windows show the case and the caption afterwards.
// Their questions, messages and beeps go to the sink the window hands them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_sink.h"

namespace thermocompressor {

struct TCDocument;

// What the window's file dialog is asked to show.
struct TCFileDialogRequest {
  bool save = false;              // a save dialog (Save As), else an open dialog
  std::string title;              // "Get Existing Design" or "Save File As"
  std::filesystem::path folder;   // the user's design folder (usrfiles)
  std::string filter;             // "QTC Files (*.QTC)|*.QTC"
  std::string default_extension;  // "QTC": a name typed without extension gets it
};
// Shows the file dialog; the chosen path, or nothing when it was cancelled.
using TCFileDialog =
    std::function<std::optional<std::filesystem::path>(const TCFileDialogRequest&)>;

TCFileDialogRequest TCOpenDialogRequest();
TCFileDialogRequest TCSaveAsDialogRequest();

// The save question, when the case was changed (TCChanged 1): Yes, No or
// Cancel. Yes saves (Save As when the case has no file yet). Returns whether
// the command that asked may go on: false after Cancel, a cancelled Save As
// dialog or a failed write, so that no change is lost.
bool CheckToStoreTCFile(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink);

// New: the save question, the case emptied, no file, the caption without a
// file. False when the save question stopped it.
bool TCFileNew(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink);
// Open: the save question, the open dialog, the read, then the file's name
// and caption. False, with the case, the file and the caption as they were,
// when the question or the dialog was cancelled (a beep) or the file was
// refused (its message).
bool TCFileOpen(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink);
// Save: Save As when the case has no file yet, else the write.
bool TCFileSave(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink);
// Save As: the save dialog, the write, then the new name and caption. A
// cancelled dialog (a beep) or a failed write keeps the old name and caption.
bool TCFileSaveAs(TCDocument& doc, const TCFileDialog& dialog, platform::MessageSink& sink);

// Leaving the tool (Exit, a close box): the case emptied, no file, the
// caption without a file. The save question comes first, from the caller.
void TCLeaveCase(TCDocument& doc);
// A visit from the main window starts without a case file: the file name
// and title emptied, and a caption the File commands set shows no file.
void TCStartVisit(TCDocument& doc);

// The texts of the save question.
inline constexpr std::string_view kTCSaveQuestion = "Save file?";
inline constexpr std::string_view kTCSaveQuestionTitle = "Thermo Compressor";
std::string TCChangedFileQuestion(const std::string& title);

}  // namespace thermocompressor
