#pragma once
// A vector drawing in memory: header, sheet sizes, layers, pens and six
// entity lists of fixed capacity. Filled by a template load or entity by
// entity (AddLine, AddArc, AddText); read by the renderers.
//
// Coordinates are world inches (y upwards), angles degrees counter-clockwise,
// all stored as 32-bit floats; codes are 16-bit. Texts are held as
// Windows-1252 bytes, one byte a character, in fixed blank-padded fields.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace drawing {

using platform::Int16;

// An RGB colour value as the templates hold it: red + 256 x green +
// 65536 x blue.
using Rgb = std::int32_t;
constexpr Rgb MakeRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int RedOf(Rgb c) { return c & 0xFF; }
constexpr int GreenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Rgb c) { return (c >> 16) & 0xFF; }

// A fixed-width text field of N Windows-1252 characters, blank-padded.
template <int N>
class FixedText {
 public:
  static constexpr int kWidth = N;
  FixedText() { c_.fill(' '); }
  // Stores `cp1252` left-aligned, padded with blanks or cut after N bytes.
  void Set(std::string_view cp1252) {
    c_.fill(' ');
    for (std::size_t i = 0; i < cp1252.size() && i < static_cast<std::size_t>(N); ++i) c_[i] = cp1252[i];
  }
  // The whole field, N characters.
  std::string Str() const { return std::string(c_.data(), static_cast<std::size_t>(N)); }
  // The field without trailing blanks.
  std::string TrimmedRight() const {
    std::size_t n = static_cast<std::size_t>(N);
    while (n > 0 && c_[n - 1] == ' ') --n;
    return std::string(c_.data(), n);
  }
  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, static_cast<std::size_t>(N)> c_;
};

struct DrawingHeaderRec {
  Int16 FormatFlag = 0;
  Int16 SheetSize = 0;
  float Scale = 0;
  float DimTextHeight = 0;
  Int16 DimTextMode = 0;
  Int16 DimMetricTenths = 0;
  float DimTextSlant = 0;
  Int16 ColourByLayer = 0;
  bool operator==(const DrawingHeaderRec&) const = default;
};

struct SheetSizeRec {
  float Width = 0;
  float Height = 0;
};

struct LayerRec {
  Int16 LayerFlag = 0;  // 0 normal, 1 dimmed, 2 or more hidden
  Rgb LayerColour = 0;
  bool operator==(const LayerRec&) const = default;
};

struct PenRec {
  Int16 PenColour = 0;  // palette number 0..15
  Int16 PenStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
};

struct LineEntity {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  float BaseX = 0, BaseY = 0;
  Int16 Pen = 0, Layer = 0;
  Int16 Transform = 0;
  bool operator==(const LineEntity&) const = default;
};

struct ArcEntity {
  float BaseX = 0, BaseY = 0;
  float CentreX = 0, CentreY = 0;
  float Radius = 0;
  float StartAngle = 0, EndAngle = 0;
  Int16 Pen = 0, Layer = 0, Transform = 0;
  bool operator==(const ArcEntity&) const = default;
};

constexpr int kTextWidth = 80;
constexpr int kDimTextWidth = 32;

struct TextEntity {
  float BaseX = 0, BaseY = 0;
  float X = 0, Y = 0;
  float Height = 0;
  float Angle = 0;
  float Slant = 0;
  FixedText<kTextWidth> Text;
  Int16 Pen = 0, Layer = 0;
  Int16 Origin = 0;
  Int16 Frame = 0;
  Int16 WidthFactor = 0;
  bool operator==(const TextEntity&) const = default;
};

struct LinearDimEntity {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  FixedText<kDimTextWidth> Text;
  Int16 Pen = 0, Layer = 0;
  Int16 Kind = 0;
  Int16 Digits = 0;
  Int16 TextOnly = 0;
  bool operator==(const LinearDimEntity&) const = default;
};

struct AngularDimEntity {
  float CentreX = 0, CentreY = 0, StartAngle = 0, EndAngle = 0, Radius = 0;
  FixedText<kDimTextWidth> Text;
  Int16 Pen = 0, Layer = 0;
  Int16 ArrowsOutside = 0;
  Int16 TextOnly = 0;
  bool operator==(const AngularDimEntity&) const = default;
};

struct LeaderEntity {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  float BaseX = 0, BaseY = 0;
  Int16 Pen = 0, Layer = 0;
  Int16 Arrow = 0;
  bool operator==(const LeaderEntity&) const = default;
};

// A fixed list of records 1..Capacity (index 0 exists and is never used)
// with the committed and pending counts.
template <typename T, int Capacity>
struct EntityList {
  static constexpr int kCapacity = Capacity;
  platform::Array1<T, 0, Capacity> Items;
  Int16 Count = 0;
  Int16 PendingCount = 0;
  T& operator()(int i) { return Items(i); }
  const T& operator()(int i) const { return Items(i); }
};

constexpr int kMaxLines = 1500;
constexpr int kMaxArcs = 500;
constexpr int kMaxTexts = 200;
constexpr int kMaxLinearDims = 30;
constexpr int kMaxAngularDims = 5;
constexpr int kMaxLeaders = 60;
constexpr int kLastLayer = 63;
constexpr int kPens = 8;
constexpr int kSheetSizes = 10;

struct DrawingModelRec {
  DrawingHeaderRec DrawingHeader;
  platform::Array1<SheetSizeRec, 0, kSheetSizes> SheetSizes;
  platform::Array1<LayerRec, 0, kLastLayer> LayerTable;
  Int16 CurrentLayer = 0;
  platform::Array1<PenRec, 1, kPens> PenTable;
  EntityList<LineEntity, kMaxLines> Lines;
  EntityList<ArcEntity, kMaxArcs> Arcs;
  EntityList<TextEntity, kMaxTexts> Texts;
  EntityList<LinearDimEntity, kMaxLinearDims> LinearDims;
  EntityList<AngularDimEntity, kMaxAngularDims> AngularDims;
  EntityList<LeaderEntity, kMaxLeaders> Leaders;
  // Counts every fill (template load or ClearDrawing).
  std::uint32_t LoadSerial = 0;
  // Counts every change (fills and appends), so that a redraw of the model
  // can tell that what it draws has changed under it.
  std::uint32_t EditSerial = 0;
};

// Puts `m` into its state at program start: everything zero (sheet size 0,
// scale 0, no entities); the sheet sizes and pens stay as they are.
void ResetDrawingModel(DrawingModelRec& m);

// Fills the sheet-size table.
void FillSheetSizes(DrawingModelRec& m);
// Fills the pen table.
void InitPens(DrawingModelRec& m);

// Appends to `m`. Codes are rounded to 16 bits halves-to-even; an EndFlag
// other than 1 commits the list's pending records with this one. An append
// to a full list stores nothing. A text is UTF-8 and is stored in
// Windows-1252, cut after 80 characters.
// A line entity's values as AddLine takes them.
struct LineAppend {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double BaseX = 0, BaseY = 0;
  double Pen = 0;
  double Transform = 0;
  double EndFlag = 0;
};
void AddLine(DrawingModelRec& m, const LineAppend& l);
// An arc entity's values as AddArc takes them.
struct ArcAppend {
  double BaseX = 0, BaseY = 0;
  double CentreX = 0, CentreY = 0;
  double Radius = 0;
  double StartAngle = 0, EndAngle = 0;
  double Pen = 0;
  double Transform = 0;
  double EndFlag = 0;
};
void AddArc(DrawingModelRec& m, const ArcAppend& a);
// A text entity's values as AddText takes them.
struct TextAppend {
  double BaseX = 0, BaseY = 0;
  double X = 0, Y = 0;
  double Height = 0;
  double Angle = 0;
  double Slant = 0;
  std::string Text;
  double Pen = 0;
  double Origin = 0;
  double Frame = 0;
  double WidthFactor = 0;
  double EndFlag = 0;
};
void AddText(DrawingModelRec& m, const TextAppend& t);
// Empties all six lists of `m` (counts only).
void EmptyEntityLists(DrawingModelRec& m);
// Empties the lists as a new fill of `m`: its views redraw.
void ClearDrawing(DrawingModelRec& m);

// Called whenever `m` changes: counts the change, so that a redraw of it
// that is running stops (see render.h).
void ModelChanged(DrawingModelRec& m);

// Whether an entity of pen `pen` on layer `layer` is drawn: layer and pen
// index the tables (layer 0..63, pen 1..8) and the layer is not hidden.
bool EntityDrawable(const DrawingModelRec& m, int pen, int layer);

}  // namespace drawing
