// The drawing model's append, commit and clear rules.
#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace {

using namespace drawing;
using DrawingModelTest = drawingtest::DrawingTest;

TEST_F(DrawingModelTest, AppendsCommitWithEndFlagAndListsAreSeparate) {
  // Expected committed and pending counts for lines, arcs and texts after each step; the steps run
  // in order on one model, so every row holds running totals.
  struct Step {
    const char* what;
    void (*append)(DrawingModelRec&);
    int lines, lines_pending, arcs, arcs_pending, texts, texts_pending;
  };
  // A last field of 1 leaves a record pending, and 0 commits that list's pending records together
  // with itself. A zero-length line with transform 0 and end flag 0 is dropped and commits
  // nothing; with transform 1 it is kept.
  const Step steps[] = {
      {"line pending", [](DrawingModelRec& m) { AddLine(m, {0, 0, 1, 1, 0, 0, 1, 0, 1}); }, 0, 1, 0, 0, 0, 0},
      {"line pending", [](DrawingModelRec& m) { AddLine(m, {0, 0, 2, 2, 0, 0, 1, 0, 1}); }, 0, 2, 0, 0, 0, 0},
      {"arc pending", [](DrawingModelRec& m) { AddArc(m, {0, 0, 0, 0, 1, 0, 90, 1, 0, 1}); }, 0, 2, 0, 1, 0, 0},
      {"zero line, transform 0, end 0: nothing",
       [](DrawingModelRec& m) { AddLine(m, {3, 3, 3, 3, 0, 0, 1, 0, 0}); }, 0, 2, 0, 1, 0, 0},
      {"zero line, transform 1: appended", [](DrawingModelRec& m) { AddLine(m, {3, 3, 3, 3, 0, 0, 1, 1, 1}); }, 0, 3, 0, 1, 0, 0},
      {"line commits lines only", [](DrawingModelRec& m) { AddLine(m, {0, 0, 4, 4, 0, 0, 1, 0, 0}); }, 4, 0, 0, 1, 0, 0},
      {"text commits at once", [](DrawingModelRec& m) { AddText(m, {0, 0, 0, 0, 1, 0, 0, "T", 1, 1, 0, 500, 2}); }, 4, 0, 0, 1, 1, 0},
      {"arc commits its pending one", [](DrawingModelRec& m) { AddArc(m, {0, 0, 0, 0, 1, 0, 90, 1, 0, 0}); }, 4, 0, 2, 0, 1, 0},
  };
  // Worked count: after the fifth step three lines are pending, so the sixth, committing line
  // gives Count 4, while the arc stays pending until an arc commits it.
  for (const Step& s : steps) {
    s.append(drawing_.DrawingModel);
    const DrawingModelRec& m = drawing_.DrawingModel;
    EXPECT_EQ(m.Lines.Count, s.lines) << s.what;
    EXPECT_EQ(m.Lines.PendingCount, s.lines_pending) << s.what;
    EXPECT_EQ(m.Arcs.Count, s.arcs) << s.what;
    EXPECT_EQ(m.Arcs.PendingCount, s.arcs_pending) << s.what;
    EXPECT_EQ(m.Texts.Count, s.texts) << s.what;
    EXPECT_EQ(m.Texts.PendingCount, s.texts_pending) << s.what;
  }
  // Committed records keep append order: the third is the kept zero-length line, and the fourth is
  // the committing one.
  EXPECT_EQ(drawing_.DrawingModel.Lines(3).Transform, 1);
  EXPECT_EQ(drawing_.DrawingModel.Lines(4).X2, 4.0f);
}

TEST_F(DrawingModelTest, PendingRecordsAreNotDrawn) {
  BuiltDrawing();
  for (double y = 0; y < 3; ++y) AddLine(drawing_.DrawingModel, {0, y, 5, y, 0, 0, 1, 0, 1});
  // Only committed records are drawn, so the three pending lines add no segment.
  RenderDrawing(drawing_, target_, redraw_);
  EXPECT_EQ(device_.segments.size(), 1u);  // the sheet border only
  AddLine(drawing_.DrawingModel, {0, 3, 5, 3, 0, 0, 1, 0, 0});
  RenderDrawing(drawing_, target_, redraw_);
  // The committing line brings all four lines in: the border plus four lines gives 5.
  EXPECT_EQ(device_.segments.size(), 5u);
}

TEST_F(DrawingModelTest, ArcAndTextAppendRules) {
  struct ArcCase {
    double radius, start, end;
    float stored_radius, stored_end;
  };
  // A radius of 0 or below is stored as 1, and an end angle below the start gains 360, so 0 after
  // 90 becomes 360 and -30 after 350 becomes 330.
  const ArcCase arcs[] = {{0, 0, 90, 1.0f, 90}, {-2, 0, 90, 1.0f, 90}, {2.5, 90, 0, 2.5f, 360},
                          {1, 350, -30, 1.0f, 330}};
  for (const ArcCase& c : arcs) {
    AddArc(drawing_.DrawingModel, {0, 0, 0, 0, c.radius, c.start, c.end, 1, 0, 0});
    const ArcEntity& e = drawing_.DrawingModel.Arcs(drawing_.DrawingModel.Arcs.Count);
    EXPECT_EQ(e.Radius, c.stored_radius) << c.radius;
    EXPECT_EQ(e.EndAngle, c.stored_end) << c.start << " " << c.end;
  }

  struct TextCase {
    double height, pen, origin;
    float stored_height;
    Int16 stored_pen, stored_origin;
  };
  // A height of 0 or below is stored as 0.09375. Pens 1 and 8 are kept, while 5, 2.5 and 3.5
  // become 2. Origins 1 and 9 are kept, 0 and 10 become 2, and 4.5 becomes 4.
  const TextCase texts[] = {{0, 1, 1, 0.09375f, 1, 1}, {-1, 5, 0, 0.09375f, 2, 2}, {0.2, 8, 10, 0.2f, 8, 2},
                            {0.2, 2.5, 9, 0.2f, 2, 9}, {0.2, 3.5, 4.5, 0.2f, 2, 4}};
  for (const TextCase& c : texts) {
    AddText(drawing_.DrawingModel, {1, 2, 3, 4, c.height, 0, 0, "X", c.pen, c.origin, 7, 480, 0});
    const TextEntity& e = drawing_.DrawingModel.Texts(drawing_.DrawingModel.Texts.Count);
    EXPECT_EQ(e.Height, c.stored_height) << c.height;
    EXPECT_EQ(e.Pen, c.stored_pen) << c.pen;
    EXPECT_EQ(e.Origin, c.stored_origin) << c.origin;
    // Frame and width factor are stored as given.
    EXPECT_EQ(e.Frame, 7);
    EXPECT_EQ(e.WidthFactor, 480);
  }
}

TEST_F(DrawingModelTest, TextsAreStoredAsWindows1252CutAt80Characters) {
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "45\u00b0 \u00b1 \u00d8", 1, 1, 0, 500, 0});
  EXPECT_EQ(drawing_.DrawingModel.Texts(1).Text.TrimmedRight(), "45\xb0 \xb1 \xd8");
  // 85 characters of which the first is two bytes in UTF-8: cut by characters.
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "\u00b0" + std::string(84, 'x'), 1, 1, 0, 500, 0});
  // The 85 UTF-8 characters become single bytes and are cut to 80 characters; a cut at 80 input
  // bytes would have kept one x fewer.
  EXPECT_EQ(drawing_.DrawingModel.Texts(2).Text.Str(), "\xb0" + std::string(79, 'x'));
}

TEST_F(DrawingModelTest, AppendToAFullListStoresNothing) {
  for (double x = 1; x <= kMaxLines; ++x) AddLine(drawing_.DrawingModel, {0, 0, x, 1, 0, 0, 1, 0, 0});
  const LineEntity last = drawing_.DrawingModel.Lines(kMaxLines);
  // Once the list is full, neither a committing nor a pending append is stored, and nothing is
  // left pending.
  AddLine(drawing_.DrawingModel, {0, 0, 9999, 1, 0, 0, 1, 0, 0});
  AddLine(drawing_.DrawingModel, {0, 0, 9999, 1, 0, 0, 1, 0, 1});
  EXPECT_EQ(drawing_.DrawingModel.Lines.Count, kMaxLines);
  EXPECT_EQ(drawing_.DrawingModel.Lines.PendingCount, 0);
  EXPECT_EQ(drawing_.DrawingModel.Lines(kMaxLines), last);
}

TEST_F(DrawingModelTest, ClearDrawingKeepsHeaderLayersAndStyle) {
  drawing_.DrawingModel.DrawingHeader.ColourByLayer = 1;
  drawing_.DrawingModel.DrawingHeader.DimTextMode = 3;
  drawing_.DrawingModel.LayerTable(5).LayerFlag = 1;
  AddLine(drawing_.DrawingModel, {0, 0, 1, 1, 0, 0, 1, 0, 1});
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "T", 1, 1, 0, 500, 0});
  // ClearDrawing empties both committed and pending records but leaves the header fields and layer
  // flags set above as they were.
  ClearDrawing(drawing_.DrawingModel);
  EXPECT_EQ(drawing_.DrawingModel.Lines.Count + drawing_.DrawingModel.Lines.PendingCount + drawing_.DrawingModel.Texts.Count, 0);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.ColourByLayer, 1);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.DimTextMode, 3);
  EXPECT_EQ(drawing_.DrawingModel.LayerTable(5).LayerFlag, 1);
}

}  // namespace
