/*
 * Sets up and edits the drawing model: reset, the fixed sheet-size and pen tables, appends of
 * lines, arcs and texts, emptying, and the drawable test. Each append goes into the slot after the
 * committed and pending entities. An end flag of 1 keeps it pending, so a group becomes visible
 * only when an append with another flag commits it. Every change bumps EditSerial, and clearing
 * also bumps LoadSerial.
 */
#include "drawing/drawing_model.h"

#include "platform/files.h"

namespace drawing {

using platform::F32;
using platform::ToInt16;

// ClearDrawing also bumps both serials, so views treat a reset as a new load.
void ResetDrawingModel(DrawingModelRec& m) {
  m.DrawingHeader = {};
  m.LayerTable.Clear();
  m.CurrentLayer = 0;
  ClearDrawing(m);
}

void FillSheetSizes(DrawingModelRec& m) {
  // Row 0 is unused so that sheet size numbers 1..kSheetSizes index directly.
  static constexpr float kSizes[kSheetSizes + 1][2] = {
      {0, 0},       {9.75f, 6.75f}, {15, 9.75f}, {19.75f, 15.75f}, {32, 20.75f}, {42, 32.75f},
      {10, 7.5f}, {16, 10},       {21, 15.75f}, {32.5f, 21},      {42, 32.75f}};
  for (int i = 0; i <= kSheetSizes; ++i) m.SheetSizes(i) = {kSizes[i][0], kSizes[i][1]};
}

void InitPens(DrawingModelRec& m) {
  static constexpr Int16 kColour[kPens] = {15, 14, 11, 10, 13, 11, 13, 9};
  static constexpr Int16 kStyle[kPens] = {0, 0, 3, 2, 1, 2, 4, 0};
  // Pen p takes entry p - 1, so pens run 1..kPens.
  for (int p = 1; p <= kPens; ++p) m.PenTable(p) = {kColour[p - 1], kStyle[p - 1]};
}

namespace {

// The slot of the next append, or nullptr when the list is full.
template <typename List>
auto* NextSlot(List& list) {
  // With Count 5 and PendingCount 2 the next slot is 8; past capacity the append is dropped.
  const int index = list.Count + list.PendingCount + 1;
  return index <= List::kCapacity ? &list(index) : nullptr;
}

template <typename List>
void Appended(DrawingModelRec& m, List& list, double end_flag) {
  ++list.PendingCount;
  // Three appends with flag 1 leave Count unchanged and PendingCount 3. A fourth with flag 0 adds
  // all 4 to Count.
  if (end_flag != 1) {
    list.Count = static_cast<Int16>(list.Count + list.PendingCount);
    list.PendingCount = 0;
  }
  ModelChanged(m);
}

}  // namespace

void AddLine(DrawingModelRec& m, const LineAppend& l) {
  const auto& [X1, Y1, X2, Y2, BaseX, BaseY, Pen, Transform, EndFlag] = l;
  const Int16 transform = ToInt16(Transform);
  // A zero-length line is dropped only when untransformed.
  if (transform == 0 && X1 == X2 && Y1 == Y2) return;
  auto& list = m.Lines;
  LineEntity* e = NextSlot(list);
  if (!e) return;
  *e = {F32(X1), F32(Y1), F32(X2), F32(Y2), F32(BaseX), F32(BaseY), ToInt16(Pen), m.CurrentLayer, transform};
  Appended(m, list, EndFlag);
}

void AddArc(DrawingModelRec& m, const ArcAppend& a) {
  const auto& [BaseX, BaseY, CentreX, CentreY, Radius, StartAngle, EndAngle, Pen, Transform, EndFlag] = a;
  auto& list = m.Arcs;
  ArcEntity* e = NextSlot(list);
  if (!e) return;
  float radius = F32(Radius);
  // A radius of 0 or below becomes 1. An end below the start gains 360 once: start 350, end 10
  // gives end 370.
  if (radius <= 0) radius = 1.0f;
  const float start = F32(StartAngle);
  float end = F32(EndAngle);
  if (end < start) end = F32(static_cast<double>(end) + 360.0);
  *e = {F32(BaseX), F32(BaseY), F32(CentreX), F32(CentreY), radius, start, end, ToInt16(Pen),
        m.CurrentLayer, ToInt16(Transform)};
  Appended(m, list, EndFlag);
}

void AddText(DrawingModelRec& m, const TextAppend& t) {
  auto& list = m.Texts;
  TextEntity* e = NextSlot(list);
  if (!e) return;
  float height = F32(t.Height);
  // Height 0 or below becomes 0.09375. A pen other than 1, 2 or 8 becomes 2, and an origin outside
  // 1..9 becomes 2.
  if (height <= 0) height = 0.09375f;
  Int16 pen = ToInt16(t.Pen);
  if (pen != 1 && pen != 2 && pen != 8) pen = 2;
  Int16 origin = ToInt16(t.Origin);
  if (origin < 1 || origin > 9) origin = 2;
  e->BaseX = F32(t.BaseX);
  e->BaseY = F32(t.BaseY);
  e->X = F32(t.X);
  e->Y = F32(t.Y);
  e->Height = height;
  e->Angle = F32(t.Angle);
  e->Slant = F32(t.Slant);
  e->Text.Set(platform::Utf8ToCp1252(t.Text));
  e->Pen = pen;
  e->Layer = m.CurrentLayer;
  e->Origin = origin;
  e->Frame = ToInt16(t.Frame);
  e->WidthFactor = ToInt16(t.WidthFactor);
  Appended(m, list, t.EndFlag);
}

void EmptyEntityLists(DrawingModelRec& m) {
  // Pending counts are zeroed too, so a half-built group cannot commit into an emptied list.
  m.Lines.Count = m.Lines.PendingCount = 0;
  m.Arcs.Count = m.Arcs.PendingCount = 0;
  m.Texts.Count = m.Texts.PendingCount = 0;
  m.LinearDims.Count = m.LinearDims.PendingCount = 0;
  m.AngularDims.Count = m.AngularDims.PendingCount = 0;
  m.Leaders.Count = m.Leaders.PendingCount = 0;
}

void ClearDrawing(DrawingModelRec& m) {
  EmptyEntityLists(m);
  ++m.LoadSerial;
  ModelChanged(m);
}

void ModelChanged(DrawingModelRec& m) { ++m.EditSerial; }

bool EntityDrawable(const DrawingModelRec& m, int pen, int layer) {
  if (layer < 0 || layer > kLastLayer) return false;
  if (pen < 1 || pen > kPens) return false;
  // Only a layer flag below 2 lets an entity be drawn.
  return m.LayerTable(layer).LayerFlag < 2;
}

}  // namespace drawing
