#pragma once
// Drawing template files (.CAD): Windows-1252 text, CR LF or LF lines,
// numbers separated by commas or line ends, a text value the whole of the
// line that follows its record's numbers.
#include <filesystem>
#include <string>

#include "drawing/drawing_model.h"

namespace platform {
class MessageSink;
}

namespace drawing {

// Loads the template at `Path` into `DrawingModel`. The file is read whole into
// a staging model and adopted only when complete. On any failure (missing
// file, a value that is not a finite number, an early end, a refused header,
// a count above its list's capacity, a layer outside 0..63 or a pen above 8)
// the failure message is shown once through `sink`, the model is left with
// no entities (every count 0; header, layers and current layer as they were)
// and 1 is returned; 0 when the template was adopted. `Mode` is not used.
Int16 ReadDrawingFile(DrawingModelRec& DrawingModel, const std::filesystem::path& Path, Int16 Mode,
                      platform::MessageSink& sink);

// Parses template bytes into `staging` (a copy of the model to fill).
// Returns 0 on success, else the failing error's number, with its
// description in `description` (empty for a refused header, number 0 then
// reported as -1 here so that success stays 0).
struct TemplateError {
  int number = 0;
  std::string description;
};
bool ParseDrawingTemplate(const std::string& bytes, DrawingModelRec& staging, TemplateError& error);

// Replaces the text of every linear dimension and text entity whose text,
// blanks at both ends removed, equals `Tag` likewise trimmed (exact, case
// sensitive) by `NewText`, cut to the field (32 or 80 characters). Both
// arguments are UTF-8.
void ReplaceDrawingText(DrawingModelRec& m, const std::string& Tag, const std::string& NewText);

}  // namespace drawing
