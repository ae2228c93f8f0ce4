/*
 * Reads a drawing template into a staging model and adopts it only after a complete parse.
 * TemplateReader walks the bytes and yields numbers, typed values and whole lines. Any bad value
 * or early end throws ReadFailure, which ParseDrawingTemplate catches and turns into a
 * TemplateError. Parse reads the header, the counts and the layer table, then each entity list
 * through ReadEntities in a fixed order. ReadDrawingFile adds the file read, the failure message
 * and the serial counters, and ReplaceDrawingText swaps matching texts in place.
 */
#include "drawing/drawing_file.h"


#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/render.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace drawing {

namespace {

using platform::FileErrorCode;

// Thrown inside the parser; caught at its top.
struct ReadFailure {
  // A platform error number, or 0 when the header is refused.
  int number;
  std::string description;
};

// Turns a platform error code into the exception the parser unwinds with, so no reader method
// returns on failure.
[[noreturn]] void Fail(const FileErrorCode& e) { throw ReadFailure{e.number, std::string(e.description)}; }

// Sequential input over the file's bytes: a number field ends at a comma or a
// line end; a text is the rest of the current line (after a record's last
// number, that is the following line).
class TemplateReader {
 public:
  // Holds a reference to the bytes, so they must outlive the reader.
  explicit TemplateReader(const std::string& bytes) : s_(bytes) {}

  // Skips blanks and line ends, takes the field up to a comma or line end, and consumes that one
  // separator. For example, "3, 1.5D2\r\n" reads 3 and then 150, because a D or d exponent is
  // turned into E for strtod.
  double Number() {
    // Line ends before a number separate nothing.
    while (pos_ < s_.size() && (IsBlank(s_[pos_]) || IsLineEnd(s_[pos_]))) ++pos_;
    if (pos_ >= s_.size()) Fail(platform::kErrPastEnd);
    const std::size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && !IsLineEnd(s_[pos_])) ++pos_;
    const std::string field = platform::Trim(std::string_view(s_).substr(start, pos_ - start));
    // Only one comma or one line end is consumed. After a record's last number, the next Line()
    // call therefore returns the following line.
    if (pos_ < s_.size()) {
      if (s_[pos_] == ',') ++pos_;
      else SkipLineEnd();
    }
    // A field that is not a number fails as a type mismatch rather than reading as 0.
    if (!platform::IsNumber(field)) Fail(platform::kErrTypeMismatch);
    std::string c_form = field;
    for (char& ch : c_form)
      if (ch == 'D' || ch == 'd') ch = 'E';
    const double v = std::strtod(c_form.c_str(), nullptr);
    // A value too large for a double, such as 1E999, comes back from strtod as infinite and is
    // reported as overflow.
    if (!std::isfinite(v)) Fail(platform::kErrOverflow);
    return v;
  }

  float Single() {
    const double v = Number();
    // The range is checked before narrowing, so 1E39 fails instead of becoming an infinite float.
    if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(platform::kErrOverflow);
    return platform::F32(v);
  }

  Int16 Integer() {
    // The value is rounded first and then range-checked, so 32767.4 is accepted as 32767 and 32768
    // fails.
    const double v = platform::RoundHalfEven(Number());
    if (v < -32768.0 || v > 32767.0) Fail(platform::kErrOverflow);
    return static_cast<Int16>(v);
  }

  std::int32_t Long() {
    const double v = platform::RoundHalfEven(Number());
    if (v < -2147483648.0 || v > 2147483647.0) Fail(platform::kErrOverflow);
    return static_cast<std::int32_t>(v);
  }

  // The rest of the current line (the next line after a record's numbers).
  std::string Line() {
    // Failing only at the end of the bytes means an empty line inside the file reads as "".
    if (pos_ >= s_.size()) Fail(platform::kErrPastEnd);
    const std::size_t start = pos_;
    while (pos_ < s_.size() && !IsLineEnd(s_[pos_])) ++pos_;
    std::string line = s_.substr(start, pos_ - start);
    SkipLineEnd();
    return line;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
  // Accepts CR LF, a lone LF or a lone CR as one line end.
  void SkipLineEnd() {
    if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
  }

  const std::string& s_;
  std::size_t pos_ = 0;
};

// A count read from the counts record: below 0 reads as 0.
Int16 CountOf(Int16 v) { return v < 0 ? Int16{0} : v; }

template <typename List>
void CheckCount(const List& list) {
  // Runs after all counts are read and before any record, so an oversized count never indexes past
  // the list.
  if (list.Count > List::kCapacity) Fail(platform::kErrSubscript);
}

void CheckLayerPen(Int16 layer, Int16 pen) {
  // Only the upper bound of the pen is refused here. Pens below 1 load, and EntityDrawable skips
  // them when drawing.
  if (layer < 0 || layer > kLastLayer || pen > kPens) Fail(platform::kErrSubscript);
}

// Reads the records of one entity list: each record its numbers (first the
// real ones, then the whole ones, in the order given) on one line, checked for
// its layer and pen, and, for an entity with a text, the text on the next line.
template <typename Entity, int Capacity>
void ReadEntities(TemplateReader& in, EntityList<Entity, Capacity>& list,
                  std::initializer_list<float Entity::*> singles, std::initializer_list<Int16 Entity::*> integers) {
  // Lists are indexed from 1 through Count.
  for (int k = 1; k <= list.Count; ++k) {
    Entity& e = list(k);
    for (float Entity::*field : singles) e.*field = in.Single();
    for (Int16 Entity::*field : integers) e.*field = in.Integer();
    CheckLayerPen(e.Layer, e.Pen);
    // Only entity types whose Text accepts Set(std::string) consume a text line; the others read
    // numbers only.
    if constexpr (requires { e.Text.Set(std::string()); }) e.Text.Set(in.Line());
  }
}

// The header holds the format flag, sheet size, scale, four ignored numbers and the dimension text
// height. The counts record follows, then two skipped lines, the layer table and the entity
// records.
void Parse(TemplateReader& in, DrawingModelRec& m) {
  DrawingHeaderRec& h = m.DrawingHeader;
  h.FormatFlag = in.Integer();
  h.SheetSize = in.Integer();
  h.Scale = in.Single();
  for (int i = 0; i < 4; ++i) in.Number();
  h.DimTextHeight = in.Single();
  // A refused header throws number 0 with no description, unlike the platform errors.
  if (h.FormatFlag != 1 || h.SheetSize < 1 || h.SheetSize > kSheetSizes || h.Scale == 0)
    throw ReadFailure{0, ""};

  // Counts arrive as lines, arcs, leaders, linear dims, texts, angular dims. The records below are
  // read with texts before linear dims.
  m.Lines.Count = CountOf(in.Integer());
  m.Arcs.Count = CountOf(in.Integer());
  m.Leaders.Count = CountOf(in.Integer());
  m.LinearDims.Count = CountOf(in.Integer());
  m.Texts.Count = CountOf(in.Integer());
  m.AngularDims.Count = CountOf(in.Integer());
  h.DimTextMode = in.Integer();
  h.DimTextSlant = in.Single();
  // A slant of 0 in the file means the default of 15.
  if (h.DimTextSlant == 0) h.DimTextSlant = 15.0f;
  h.DimMetricTenths = in.Integer();
  h.ColourByLayer = in.Integer();
  in.Number();
  // A count beyond its list is refused before any record is read.
  CheckCount(m.Lines);
  CheckCount(m.Arcs);
  CheckCount(m.Leaders);
  CheckCount(m.LinearDims);
  CheckCount(m.Texts);
  CheckCount(m.AngularDims);

  // Two whole lines are read and dropped; the preceding Number already consumed the counts
  // record's line end.
  in.Line();
  in.Line();

  m.CurrentLayer = 0;
  // Each layer, 0 through kLastLayer, has a flag, a colour read as a 32-bit integer, and a line
  // that is read and dropped.
  for (int l = 0; l <= kLastLayer; ++l) {
    m.LayerTable(l).LayerFlag = in.Integer();
    m.LayerTable(l).LayerColour = in.Long();
    in.Line();
  }

  ReadEntities(in, m.Lines,
               {&LineEntity::X1, &LineEntity::Y1, &LineEntity::X2, &LineEntity::Y2, &LineEntity::BaseX,
                &LineEntity::BaseY},
               {&LineEntity::Pen, &LineEntity::Layer, &LineEntity::Transform});
  ReadEntities(in, m.Arcs,
               {&ArcEntity::BaseX, &ArcEntity::BaseY, &ArcEntity::CentreX, &ArcEntity::CentreY,
                &ArcEntity::Radius, &ArcEntity::StartAngle, &ArcEntity::EndAngle},
               {&ArcEntity::Pen, &ArcEntity::Layer, &ArcEntity::Transform});
  ReadEntities(in, m.Leaders,
               {&LeaderEntity::X1, &LeaderEntity::Y1, &LeaderEntity::X2, &LeaderEntity::Y2,
                &LeaderEntity::BaseX, &LeaderEntity::BaseY},
               {&LeaderEntity::Pen, &LeaderEntity::Layer, &LeaderEntity::Arrow});
  ReadEntities(in, m.Texts,
               {&TextEntity::BaseX, &TextEntity::BaseY, &TextEntity::X, &TextEntity::Y, &TextEntity::Height,
                &TextEntity::Angle, &TextEntity::Slant},
               {&TextEntity::Pen, &TextEntity::Layer, &TextEntity::Origin, &TextEntity::Frame,
                &TextEntity::WidthFactor});
  ReadEntities(in, m.LinearDims,
               {&LinearDimEntity::X1, &LinearDimEntity::Y1, &LinearDimEntity::X2, &LinearDimEntity::Y2},
               {&LinearDimEntity::Pen, &LinearDimEntity::Layer, &LinearDimEntity::Kind, &LinearDimEntity::Digits,
                &LinearDimEntity::TextOnly});
  ReadEntities(in, m.AngularDims,
               {&AngularDimEntity::CentreX, &AngularDimEntity::CentreY, &AngularDimEntity::StartAngle,
                &AngularDimEntity::EndAngle, &AngularDimEntity::Radius},
               {&AngularDimEntity::Pen, &AngularDimEntity::Layer, &AngularDimEntity::ArrowsOutside,
                &AngularDimEntity::TextOnly});
}

}  // namespace

// On failure the staging model is left partly filled, and the caller discards it.
bool ParseDrawingTemplate(const std::string& bytes, DrawingModelRec& staging, TemplateError& error) {
  try {
    TemplateReader in(bytes);
    Parse(in, staging);
    return true;
  } catch (const ReadFailure& f) {
    error = {f.number, f.description};
    return false;
  }
}

Int16 ReadDrawingFile(DrawingModelRec& DrawingModel, const std::filesystem::path& Path, Int16 Mode,
                      platform::MessageSink& sink) {
  (void)Mode;
  Int16 ErrFlag = 0;
  TemplateError error;
  bool ok = false;
  std::error_code ec;
  std::optional<std::vector<std::uint8_t>> bytes;
  // The non-throwing overload is used, so a missing path or a directory reports file-not-found, as
  // does a read that yields nothing.
  if (std::filesystem::is_regular_file(Path, ec)) bytes = platform::ReadBytes(Path);
  if (!bytes) {
    error = {platform::kErrFileNotFound.number, std::string(platform::kErrFileNotFound.description)};
  } else {
    // The staging copy is large (the lists at full capacity): keep it off the stack.
    auto staging = std::make_unique<DrawingModelRec>(DrawingModel);
    ok = ParseDrawingTemplate(std::string(bytes->begin(), bytes->end()), *staging, error);
    if (ok) {
      // The staging copy kept the pending counts: a load does not touch them.
      staging->LoadSerial = DrawingModel.LoadSerial + 1;
      DrawingModel = *staging;
    }
  }
  // On failure the previous entities go as well, pending ones included. Header and layers stay,
  // since the staging copy was never adopted.
  if (!ok) {
    EmptyEntityLists(DrawingModel);
    ++DrawingModel.LoadSerial;
    sink.Show("Drawing file read failed...ERROR: " + platform::GeneralText(error.number) + ">>>  " +
                  error.description + " <<<   " + Path.string(),
              platform::Buttons::OK, platform::kAppTitle);
    ErrFlag = 1;
  }
  // EditSerial moves on both paths, so a redraw follows success or failure alike.
  ModelChanged(DrawingModel);
  return ErrFlag;
}

void ReplaceDrawingText(DrawingModelRec& m, const std::string& Tag, const std::string& NewText) {
  // Converted to Windows-1252 because stored texts are kept in that encoding. Only the tag is
  // trimmed; the new text goes in as given.
  const std::string tag = platform::Trim(platform::Utf8ToCp1252(Tag));
  const std::string text = platform::Utf8ToCp1252(NewText);
  // Bounded by both Count and capacity. Leaders and angular dimensions have no text and are
  // untouched.
  for (int k = 1; k <= m.LinearDims.Count && k <= kMaxLinearDims; ++k)
    if (platform::Trim(m.LinearDims(k).Text.Str()) == tag) m.LinearDims(k).Text.Set(text);
  for (int k = 1; k <= m.Texts.Count && k <= kMaxTexts; ++k)
    if (platform::Trim(m.Texts(k).Text.Str()) == tag) m.Texts(k).Text.Set(text);
}

}  // namespace drawing
