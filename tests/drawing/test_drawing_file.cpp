// Drawing template files: the fixture loads entity by entity as written;
// damaged copies are refused whole; placeholders are replaced.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../common/scratch_folder.h"
#include "drawing/drawing_file.h"
#include "drawing_fixture.h"

namespace {

using namespace drawing;
namespace fs = std::filesystem;

// Helpers for the tests below: the fixture split into lines, edited copies written back to scratch
// files, loads into the fixture's model with messages collected in sink_, and a count of committed
// entities across the six entity lists.
class TemplateFile : public drawingtest::DrawingTest {
 protected:
  // The fixture's lines (without line ends).
  static std::vector<std::string> FixtureLines() {
    std::vector<std::string> lines;
    // Splitting on CR LF pairs relies on every fixture line, the last one included, ending in CR
    // LF; the final pair moves start to the text's size, so the result has no empty last entry.
    std::string text = drawingtest::ReadAll(drawingtest::Fixture("FIXTURE.CAD"));
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  fs::path Write(const std::vector<std::string>& lines, const std::string& name = "DAMAGED.CAD") {
    const fs::path p = fixture::ScratchPath(name);
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // Binary mode writes each CR LF pair as given on every platform; an emptied vector writes a
    // file of zero bytes, which the empty-file damage needs.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  Int16 Load(const fs::path& p) {
    // Returns the reader's status: the tests take 0 as a good load and 1 as a refused one, with
    // the refusal's message posted to sink_.
    return ReadDrawingFile(drawing_.DrawingModel, p, 0, sink_);
  }
  int TotalCount() {
    const DrawingModelRec& m = drawing_.DrawingModel;
    // Sums Count only, never PendingCount, so a refused load must leave every committed list empty
    // for this to give 0.
    return m.Lines.Count + m.Arcs.Count + m.Texts.Count + m.Leaders.Count + m.LinearDims.Count +
           m.AngularDims.Count;
  }
};

// Lines of the fixture (1-based): 1 header, 2 counts, 3-4 titles, 5-132
// layers, 133-138 lines, 139-140 arcs, 141 leader, 142-149 texts, 150-151
// linear dimension, 152-153 angular dimension.
TEST_F(TemplateFile, FixtureLoadsEntityByEntityAsWritten) {
  ASSERT_EQ(Load(drawingtest::Fixture("FIXTURE.CAD")), 0);
  // A good load posts nothing, so any message here means the reader complained about the fixture
  // itself.
  EXPECT_TRUE(sink_.messages.empty());
  const DrawingModelRec& m = drawing_.DrawingModel;
  EXPECT_EQ(m.DrawingHeader, (DrawingHeaderRec{1, 6, 1.0f, 0.125f, 0, 0, 15.0f, 0}));
  EXPECT_EQ(m.Lines.Count, 6);
  EXPECT_EQ(m.Arcs.Count, 2);
  EXPECT_EQ(m.Leaders.Count, 1);
  EXPECT_EQ(m.Texts.Count, 4);
  EXPECT_EQ(m.LinearDims.Count, 1);
  EXPECT_EQ(m.AngularDims.Count, 1);
  EXPECT_EQ(m.LayerTable(0), (LayerRec{0, 16777215}));
  EXPECT_EQ(m.LayerTable(1), (LayerRec{1, 65535}));
  EXPECT_EQ(m.LayerTable(2), (LayerRec{2, 255}));
  // Index 63 is the last slot the layer table has (layer 64 is refused as out of range below), and
  // the fixture leaves it at zeros.
  EXPECT_EQ(m.LayerTable(63), (LayerRec{0, 0}));
  // Entity lists are indexed from 1, so Lines(6) is the last of the six lines.
  EXPECT_EQ(m.Lines(4), (LineEntity{0, 0, 0, 5.5f, 1, 1, 2, 0, 1}));
  EXPECT_EQ(m.Lines(6), (LineEntity{2, 2, 8, 2, 0, 0, 4, 1, 0}));
  EXPECT_EQ(m.Arcs(2), (ArcEntity{0, 0, 5, 3.75f, 2, 0, 90, 2, 0, 1}));
  EXPECT_EQ(m.Leaders(1), (LeaderEntity{6.2f, 4.8f, 7.5f, 5.8f, 0, 0, 2, 0, 1}));
  const TextEntity& t = m.Texts(1);
  // Stored texts are compared after trailing blanks are cut; the escaped bytes are single-byte
  // characters as the model stores them, not UTF-8 sequences.
  EXPECT_EQ(t.Text.TrimmedRight(), "FIXTURE 45\xb0 \xb1" "0.5 \xd8" "2");
  EXPECT_EQ((std::vector<float>{t.X, t.Y, t.Height}), (std::vector<float>{5, 7, 0.2f}));
  EXPECT_EQ((std::vector<int>{t.Pen, t.Layer, t.Origin, t.Frame, t.WidthFactor}),
            (std::vector<int>{1, 0, 5, 0, 500}));
  EXPECT_EQ(m.Texts(2).Slant, 15.0f);
  EXPECT_EQ(m.Texts(2).Frame, 1);
  // Str() keeps the field untrimmed, so its length shows that the text field is 80 characters
  // wide.
  EXPECT_EQ(m.Texts(3).Text.Str().size(), 80u);
  EXPECT_EQ(m.LinearDims(1).Text.TrimmedRight(), "A?");
  EXPECT_EQ((std::vector<int>{m.LinearDims(1).Kind, m.LinearDims(1).Digits}), (std::vector<int>{2, 16}));
  EXPECT_EQ(m.AngularDims(1).Radius, 2.5f);
  EXPECT_EQ(m.AngularDims(1).Text.TrimmedRight(), "");
}

TEST_F(TemplateFile, LfLinesAndANegativeCountAreAccepted) {
  std::vector<std::string> lines = FixtureLines();
  // Field 6 of the count line, the angular dimensions, becomes -1, while the later fields give the
  // header values checked below; a negative count must read as none rather than as an error.
  lines[1] = "6,2,1,1,4,-1,0,2.5,1,1,0";  // no angular dimensions, slant 2.5
  lines.resize(151);
  std::string text;
  // Bare LF line ends, unlike the CR LF that Write uses.
  for (const std::string& l : lines) text += l + "\n";
  const fs::path p = fixture::ScratchPath("LF.CAD");
  std::ofstream(p, std::ios::binary) << text;
  ASSERT_EQ(Load(p), 0);
  EXPECT_EQ(drawing_.DrawingModel.AngularDims.Count, 0);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.DimTextSlant, 2.5f);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.DimMetricTenths, 1);
  EXPECT_EQ(drawing_.DrawingModel.DrawingHeader.ColourByLayer, 1);
}

TEST_F(TemplateFile, DamagedCopiesAreRefusedWholeWithTheModelEmpty) {
  // One damage per row: its label, the edit made to the fixture's lines, and the error number and
  // description that the refusal message must quote.
  struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>&)> apply;
    int number;
    const char* description;
  };
  // cut(n) keeps the first n lines; set(n, text) replaces line n, counted from 1 as in the fixture
  // map above.
  auto cut = [](std::size_t keep) { return [keep](std::vector<std::string>& l) { l.resize(keep); }; };
  auto set = [](std::size_t line, const char* text) {
    return [line, text](std::vector<std::string>& l) { l[line - 1] = text; };
  };
  const Damage damages[] = {
      {"empty file", cut(0), 62, "Input past end of file"},
      // Numbers run on over line ends, so a short header reads into the counts
      // and the counts into the title line.
      {"cut in the header", set(1, "1,6,1"), 13, "Type mismatch"},
      {"cut after the header", cut(1), 62, "Input past end of file"},
      {"cut in the titles", cut(3), 62, "Input past end of file"},
      {"cut in the layers", cut(60), 62, "Input past end of file"},
      {"cut in the lines", cut(135), 62, "Input past end of file"},
      {"cut in the arcs", cut(139), 62, "Input past end of file"},
      {"cut before the leader", cut(140), 62, "Input past end of file"},
      {"text without its line", cut(142), 62, "Input past end of file"},
      {"cut in the linear dimensions", cut(150), 62, "Input past end of file"},
      {"cut in the angular dimensions", cut(152), 62, "Input past end of file"},
      {"a letter in a number", set(133, "1,1,9,1x,0,0,1,0,0"), 13, "Type mismatch"},
      {"an empty field", set(139, "0,0,5,3.75,,0,360,1,0,0"), 13, "Type mismatch"},
      {"a single beyond range", set(134, "9,1,9,1e39,0,0,1,0,0"), 6, "Overflow"},
      {"an integer beyond range", set(134, "9,1,9,6.5,0,0,40000,0,0"), 6, "Overflow"},
      {"layer 64", set(135, "9,6.5,1,6.5,0,0,1,64,0"), 9, "Subscript out of range"},
      {"layer -1", set(141, "6.2,4.8,7.5,5.8,0,0,2,-1,1"), 9, "Subscript out of range"},
      {"pen 9", set(150, "1,.7,9,.7,9,0,2,16,0"), 9, "Subscript out of range"},
      {"31 linear dimensions", set(2, "6,2,1,31,4,1,0,0,0,0,0"), 9, "Subscript out of range"},
      {"1501 lines", set(2, "1501,2,1,1,4,1,0,0,0,0,0"), 9, "Subscript out of range"},
      {"format flag 2", set(1, "2,6,1,0,0,0,0,.125"), 0, ""},
      {"sheet size 0", set(1, "1,0,2.5,0,0,0,0,.125"), 0, ""},
      {"sheet size 11", set(1, "1,11,2.5,0,0,0,0,.125"), 0, ""},
      {"scale 0", set(1, "1,6,0,0,0,0,0,.125"), 0, ""},
  };
  // Written through Write, so the good copy has the same CR LF form as each damaged one.
  const fs::path good = Write(FixtureLines(), "GOOD.CAD");
  for (const Damage& d : damages) {
    // Each damage starts from a full model, so the checks after the bad load show that it emptied
    // the entity lists while the header and layers kept the good load's values.
    ASSERT_EQ(Load(good), 0) << d.what;
    const DrawingHeaderRec header = drawing_.DrawingModel.DrawingHeader;
    const LayerRec layer1 = drawing_.DrawingModel.LayerTable(1);
    // Cleared so that the single message checked below is the bad load's own.
    sink_.messages.clear();
    std::vector<std::string> lines = FixtureLines();
    d.apply(lines);
    const fs::path bad = Write(lines);
    EXPECT_EQ(Load(bad), 1) << d.what;
    ASSERT_EQ(sink_.messages.size(), 1u) << d.what;
    // Message frame: a fixed prefix, the general text for the number, the description between
    // arrows, then the path. Rows with number 0 and an empty description are header values the
    // reader rejects itself, in the same frame.
    EXPECT_EQ(sink_.messages[0].text, "Drawing file read failed...ERROR: " + platform::GeneralText(d.number) +
                                          ">>>  " + d.description + " <<<   " + bad.string())
        << d.what;
    EXPECT_EQ(TotalCount(), 0) << d.what;
    // The refused header is not copied in: it stays equal to the good load's header, even when the
    // damage is in the header line.
    EXPECT_EQ(drawing_.DrawingModel.DrawingHeader, header) << d.what;
    EXPECT_EQ(drawing_.DrawingModel.LayerTable(1), layer1) << d.what;
  }
}

TEST_F(TemplateFile, MissingFileShowsItsMessageOnceWithThePath) {
  const fs::path missing = fixture::ScratchPath("NO SUCH DRAWING.CAD");
  EXPECT_EQ(Load(missing), 1);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "Drawing file read failed...ERROR:  53>>>  File not found <<<   " + missing.string());
  EXPECT_EQ(TotalCount(), 0);
}

TEST_F(TemplateFile, ALoadLeavesPendingRecordsAndCountsItsLoads) {
  // A last field of 1 leaves the line pending rather than committed.
  AddLine(drawing_.DrawingModel, {0, 0, 1, 1, 0, 0, 1, 0, 1});
  const auto serial = drawing_.DrawingModel.LoadSerial;
  ASSERT_EQ(Load(drawingtest::Fixture("FIXTURE.CAD")), 0);
  // The load keeps the pending line waiting; it neither discards nor commits it.
  EXPECT_EQ(drawing_.DrawingModel.Lines.PendingCount, 1);
  EXPECT_EQ(drawing_.DrawingModel.LoadSerial, serial + 1);
  // A failed load still advances LoadSerial, so the serial counts attempts, not successes.
  Load(fixture::ScratchPath("MISSING.CAD"));
  EXPECT_EQ(drawing_.DrawingModel.LoadSerial, serial + 2);
}

TEST_F(TemplateFile, ReplaceDrawingTextMatchesWholeTrimmedTexts) {
  BuiltDrawing();
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "  A?  ", 1, 1, 0, 500, 0});   // 1: blanks around
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "A?B", 1, 1, 0, 500, 0});      // 2: longer text
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "", 1, 1, 0, 500, 0});         // 3: empty
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "a?", 1, 1, 0, 500, 0});       // 4: other case
  AddText(drawing_.DrawingModel, {0, 0, 0, 0, 1, 0, 0, "A?", 1, 1, 0, 500, 1});       // 5: pending
  // Setting the counts directly puts dimension records in place without an append routine, so
  // their texts are set by hand.
  drawing_.DrawingModel.LinearDims.Count = 2;
  drawing_.DrawingModel.LinearDims(1).Text.Set("A?");
  drawing_.DrawingModel.LinearDims(2).Text.Set("   ");
  drawing_.DrawingModel.AngularDims.Count = 1;
  drawing_.DrawingModel.AngularDims(1).Text.Set("A?");

  // The tag matches a whole text once blanks on both sides are cut (text 1 and the first linear
  // dimension). Case counts, pending texts are skipped, and angular dimension texts stay as they
  // are. The UTF-8 replacement is stored in single-byte form with its leading blank.
  ReplaceDrawingText(drawing_.DrawingModel, "A?", " 12\u00b0 ");
  EXPECT_EQ(drawing_.DrawingModel.Texts(1).Text.TrimmedRight(), " 12\xb0");
  EXPECT_EQ(drawing_.DrawingModel.Texts(2).Text.TrimmedRight(), "A?B");
  EXPECT_EQ(drawing_.DrawingModel.Texts(4).Text.TrimmedRight(), "a?");
  EXPECT_EQ(drawing_.DrawingModel.Texts(5).Text.TrimmedRight(), "A?");
  EXPECT_EQ(drawing_.DrawingModel.LinearDims(1).Text.TrimmedRight(), " 12\xb0");
  EXPECT_EQ(drawing_.DrawingModel.AngularDims(1).Text.TrimmedRight(), "A?");

  // A tag of blanks matches every empty or blank text.
  ReplaceDrawingText(drawing_.DrawingModel, "  ", "E");
  EXPECT_EQ(drawing_.DrawingModel.Texts(3).Text.TrimmedRight(), "E");
  EXPECT_EQ(drawing_.DrawingModel.LinearDims(2).Text.TrimmedRight(), "E");
  // Text 1 now holds a non-blank text, so the blank tag leaves it alone.
  EXPECT_EQ(drawing_.DrawingModel.Texts(1).Text.TrimmedRight(), " 12\xb0");

  // Longer replacements are cut to the field.
  const std::string long_text(100, 'L');
  ReplaceDrawingText(drawing_.DrawingModel, "E", long_text);
  // Texts keep 80 of the 100 characters and linear dimensions keep 32, so each list's field has
  // its own width.
  EXPECT_EQ(drawing_.DrawingModel.Texts(3).Text.Str(), std::string(80, 'L'));
  EXPECT_EQ(drawing_.DrawingModel.LinearDims(2).Text.Str(), std::string(32, 'L'));
}

}  // namespace
