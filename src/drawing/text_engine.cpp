/*
 * Draws text entities as straight strokes taken from the loaded stroke font. DrawText chooses the
 * colour and fills in a StrokeText. DrawStrokeText splits the text into lines at "||", scales each
 * glyph's strokes into one line's lists, moves them with BuildTextMatrix (slant, rotation,
 * translation) and draws them. When MonoPrint is 0 and a text is too small for the view, only its
 * TextExtents box is drawn instead. DrawTextFrame draws an obround around that same box.
 */
#include "drawing/text_engine.h"

#include <array>
#include <cmath>
#include <vector>

#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "platform/numbers.h"

namespace drawing {

using platform::F32;

namespace {

constexpr double kRad = 3.141592654 / 180.0;

// Removes spaces only, not tabs or line breaks, from both ends.
std::string TrimBlanks(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return s.substr(a, b - a);
}

}  // namespace


// The identity with (dx, dy) in the third column, so (x, y, 1) maps to (x + dx, y + dy).
void TranslationMatrix(double dx, double dy, TextMatrix& M) {
  M.Clear();
  M(1, 1) = M(2, 2) = M(3, 3) = 1.0f;
  M(1, 3) = F32(dx);
  M(2, 3) = F32(dy);
}

// A counter-clockwise rotation by Angle degrees, so 90 degrees takes (1, 0) to about (0, 1).
void RotationMatrix(double Angle, TextMatrix& M) {
  M.Clear();
  const double a = Angle * kRad;
  M(1, 1) = F32(std::cos(a));
  M(1, 2) = F32(-std::sin(a));
  M(2, 1) = F32(std::sin(a));
  M(2, 2) = F32(std::cos(a));
  M(3, 3) = 1.0f;
}

// Builds the product in a temporary before assigning it, so C may be the same object as A or B.
void MultiplyMatrix(const TextMatrix& A, const TextMatrix& B, TextMatrix& C) {
  TextMatrix r;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double sum = 0;
      for (int k = 1; k <= 3; ++k) sum += static_cast<double>(A(i, k)) * B(k, j);
      r(i, j) = F32(sum);
    }
  C = r;
}

// Xs and Ys are indexed from 1 and need Count + 1 elements. With Angle 0 the rotation product is
// skipped; otherwise M = T x R rotates first and then translates. The shear adds y times
// sin(Slant) to x beforehand, so at Slant 30 the point (0, 8) becomes (4, 8) in the text's own
// frame.
void BuildTextMatrix(float* Xs, float* Ys, int Count, double X0, double Y0, double Angle, double Slant) {
  TextMatrix M;
  if (Angle == 0) {
    TranslationMatrix(X0, Y0, M);
  } else {
    TextMatrix T, R;
    TranslationMatrix(X0, Y0, T);
    RotationMatrix(Angle, R);
    MultiplyMatrix(T, R, M);
  }
  const double shear = std::sin(Slant * kRad);
  for (int k = 1; k <= Count; ++k) {
    const double x = Xs[k] + static_cast<double>(Ys[k]) * shear;
    const double y = Ys[k];
    Xs[k] = F32(M(1, 1) * x + M(1, 2) * y + M(1, 3));
    Ys[k] = F32(M(2, 1) * x + M(2, 2) * y + M(2, 3));
  }
}

// Each character is 2 x h x Scale x WidthFactor / 1000 wide and each line is 2 x h x Scale tall.
// So Height 1, Scale 1, WidthFactor 500 and "AB||C" give a box 2 wide and 4 high. Line lengths
// leave out leading blanks, and trailing blanks only on the last line. The corners are then turned
// about (X, Y) by Angle.
TextBox TextExtents(const DrawingModelRec& m, double X, double Y, double Height, int Origin, double Angle,
                    int WidthFactor, const std::string& Text) {
  const double h = std::fabs(Height);
  const double s = m.DrawingHeader.Scale;
  const std::string t = TrimBlanks(Text);
  int lines = 1;
  int longest = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = t.find("||", start);
    const std::size_t end = sep == std::string::npos ? t.size() : sep;
    std::size_t first = start;
    while (first < end && t[first] == ' ') ++first;
    std::size_t last = end;
    if (sep == std::string::npos)
      while (last > first && t[last - 1] == ' ') --last;
    longest = std::max(longest, static_cast<int>(last - first));
    if (sep == std::string::npos) break;
    ++lines;
    start = sep + 2;
  }
  // When every line is empty, as with a text of just "||", the whole trimmed length is used
  // instead.
  if (longest == 0) longest = static_cast<int>(t.size());

  const double c = 2 * h * s * WidthFactor / 1000.0;
  const double P = 2 * h * s;
  const double B = longest * c;
  const double H = lines * P;
  double left = X, right = X + B;
  // Origins 1 to 3 leave X on the left edge, 4 to 6 put it at the centre, and 7 to 9 put it on the
  // right edge.
  if (Origin >= 4 && Origin <= 6) {
    left = X - B / 2;
    right = X + B / 2;
  } else if (Origin >= 7 && Origin <= 9) {
    left = X - B;
    right = X;
  }
  double top = Y;
  // For origins 1, 4 and 7, Y lies one line pitch below the top; for 2, 5 and 8, half a pitch; for
  // 3, 6 and 9, at the top. The box then reaches down through every line.
  if (Origin == 1 || Origin == 4 || Origin == 7) top = Y + P;
  else if (Origin == 2 || Origin == 5 || Origin == 8) top = Y + P / 2;
  const double bottom = top - H;

  double cx[4] = {left, right, right, left};
  double cy[4] = {bottom, bottom, top, top};
  if (Angle != 0) {
    const double ca = std::cos(Angle * kRad), sa = std::sin(Angle * kRad);
    for (int i = 0; i < 4; ++i) {
      const double dx = cx[i] - X, dy = cy[i] - Y;
      cx[i] = X + dx * ca - dy * sa;
      cy[i] = Y + dx * sa + dy * ca;
    }
  }
  TextBox box;
  box.X1 = F32(cx[0]);
  box.Y1 = F32(cy[0]);
  box.X2 = F32(cx[1]);
  box.Y2 = F32(cy[1]);
  box.X3 = F32(cx[2]);
  box.Y3 = F32(cy[2]);
  box.X4 = F32(cx[3]);
  box.Y4 = F32(cy[3]);
  box.MaxLineLength = longest;
  return box;
}

// The radius is half the box height. A half circle of ten 18-degree chords is centred on the
// middle of each short side. Drawing the left cap, bottom edge, right cap and top edge in that
// order traces one closed outline. Each piece is drawn only if SegmentInView accepts it.
void DrawTextFrame(const Drawing& d, const RenderTarget& t, const StrokeText& st) {
  Device* dev = t.DrawingDevice;
  if (!dev) return;
  const double X = st.X, Y = st.Y, Angle = st.Angle;
  const TextBox b = TextExtents(d.DrawingModel, X, Y, st.Height, st.Origin, Angle, st.WidthFactor, st.Text);
  const double lx = (b.X1 + b.X4) / 2.0, ly = (b.Y1 + b.Y4) / 2.0;
  const double rx = (b.X2 + b.X3) / 2.0, ry = (b.Y2 + b.Y3) / 2.0;
  const double r = std::hypot(b.X1 - lx, b.Y1 - ly);
  auto segment = [&](double x1, double y1, double x2, double y2) {
    if (SegmentInView(d.DrawingView, x1, y1, x2, y2)) dev->Line(F32(x1), F32(y1), F32(x2), F32(y2));
  };
  auto cap = [&](double cx, double cy, double from) {
    double px = cx + r * std::cos(from * kRad), py = cy + r * std::sin(from * kRad);
    for (int j = 1; j <= 10; ++j) {
      const double a = (from + 18.0 * j) * kRad;
      const double qx = cx + r * std::cos(a), qy = cy + r * std::sin(a);
      segment(px, py, qx, qy);
      px = qx;
      py = qy;
    }
  };
  cap(lx, ly, Angle + 90);
  segment(b.X1, b.Y1, b.X2, b.Y2);
  cap(rx, ry, Angle + 270);
  segment(b.X3, b.Y3, b.X4, b.Y4);
}

void DrawStrokeText(const Drawing& d, const RenderTarget& t, const StrokeText& st) {
  Device* dev = t.DrawingDevice;
  if (!dev) return;
  const double X = st.X, Y = st.Y, Height = st.Height, Angle = st.Angle, Slant = st.Slant;
  const int Origin = st.Origin, WidthFactor = st.WidthFactor, Dimmed = st.Dimmed, Mode = st.Mode;
  const std::string& Text = st.Text;
  const double Scale = st.Scale;
  // The device is told of the text before either the strokes or the box outline is drawn.
  dev->TextDrawn({X, Y, Height, Origin, Angle, Text});
  const double h = std::fabs(Height);
  const double s = Scale;
  const double a = Angle;
  const int w = WidthFactor;

  // Too small to read on the screen: the outline of its box only.
  if (t.MonoPrint == 0 && Height * 500 * s < d.DrawingView.ViewHeight) {
    // With Height 0.1 and Scale 1 the test value is 50, so the text becomes a box once the view is
    // more than 50 high. Monochrome printing always draws strokes.
    const TextBox b = TextExtents(d.DrawingModel, X, Y, Height, Origin, a, w, Text);
    Rgb colour = PaletteColour(9);
    if (Dimmed > 0) colour = kDimmedGrey;
    if (Mode == 1) colour = dev->BackColor();
    if (a == 0 || a == 90 || a == 180 || a == 270) {
      dev->Box(b.X1, b.Y1, b.X3, b.Y3, colour);
    } else {
      dev->Line(b.X1, b.Y1, b.X2, b.Y2, colour);
      dev->Line(b.X2, b.Y2, b.X3, b.Y3, colour);
      dev->Line(b.X3, b.Y3, b.X4, b.Y4, colour);
      dev->Line(b.X4, b.Y4, b.X1, b.Y1, colour);
    }
    return;
  }

  // u is one glyph unit (the text is 8 units high) and f is the horizontal stretch. Height 2,
  // Scale 1 and WidthFactor 500 give u 0.25 and f 1.15, so the 7-unit character pitch spans
  // 2.0125. p, the character width before Scale, sets the line width used for justification.
  const double p = 2 * h * w / 1000.0;
  const double u = h * s / 8.0;
  const double f = 2.3 * w / 1000.0;
  const double P = 2 * h * s;

  const std::string text = platform::TrimRight(Text);
  const std::size_t L = text.size();
  // The lines: starts and ends (exclusive) in the text; at most 50, what
  // would follow is not drawn.
  std::array<std::size_t, kMaxTextLines + 1> line_start{}, line_end{};
  int n = 0;
  std::size_t start = 0;
  // Each pass records one line, ending at the next "||" or at the end of the text. After 50 lines
  // the loop stops without looking further.
  while (n < kMaxTextLines) {
    const std::size_t sep = text.find("||", start);
    ++n;
    line_start[static_cast<std::size_t>(n)] = start;
    line_end[static_cast<std::size_t>(n)] = sep == std::string::npos ? L : sep;
    if (sep == std::string::npos) break;
    start = sep + 2;
  }

  // Working lists of one line's strokes, 1-based; what would pass them is
  // not drawn.
  std::vector<float> x1s(kMaxTextStrokes + 1), y1s(kMaxTextStrokes + 1), x2s(kMaxTextStrokes + 1),
      y2s(kMaxTextStrokes + 1);
  // hf moves the start back by none, half or all of the line width. vf shifts the baseline along
  // the text's up direction: 0.33 heights up for origins 1, 4 and 7, and 0.5 or 1.33 heights down
  // for the rest.
  const double hf = (Origin >= 4 && Origin <= 6) ? 0.5 : (Origin > 6 ? 1.0 : 0.0);
  const double vf = (Origin == 2 || Origin == 5 || Origin == 8)   ? 0.5
                    : (Origin == 3 || Origin == 6 || Origin == 9) ? 1.33
                                                                  : -0.33;
  const double ca = std::cos(a * kRad), sa = std::sin(a * kRad);
  const double cdown = std::cos((a - 90) * kRad), sdown = std::sin((a - 90) * kRad);
  const double cup = std::cos((a + 90) * kRad), sup = std::sin((a + 90) * kRad);

  for (int k = 1; k <= n; ++k) {
    std::size_t b = line_start[static_cast<std::size_t>(k)];
    std::size_t e = line_end[static_cast<std::size_t>(k)];
    while (e > b && text[e - 1] == ' ') --e;  // trailing blanks of a line
    const std::size_t m = e - b;

    // Line k starts k - 1 line pitches along the direction perpendicular to the text, below the
    // first.
    double sx = X + (k - 1) * P * cdown;
    double sy = Y + (k - 1) * P * sdown;
    const double W = m * p * 1.03;
    sx -= hf * W * s * ca;
    sy -= hf * W * s * sa;
    sx -= vf * h * s * cup;
    sy -= vf * h * s * sup;

    int count = 0;
    for (std::size_t i = 1; i <= m; ++i) {
      // The byte is read as unsigned, so byte 0 and bytes above 216 fall back to glyph 32.
      int glyph = static_cast<unsigned char>(text[b + i - 1]);
      if (glyph < 1 || glyph > kGlyphs) glyph = 32;
      const double cell = 7.0 * static_cast<double>(i - 1);
      for (int st = 1; st <= StrokeFont.StrokeCount(glyph); ++st) {
        // count restarts for each line, so the 1500-stroke limit applies per line. Strokes past it
        // are dropped for every later character of that line.
        if (count >= kMaxTextStrokes) break;
        const GlyphStroke& g = StrokeFont.Strokes(glyph, st);
        ++count;
        x1s[static_cast<std::size_t>(count)] = F32((g.x1 + cell) * u * f);
        y1s[static_cast<std::size_t>(count)] = F32(g.y1 * u);
        x2s[static_cast<std::size_t>(count)] = F32((g.x2 + cell) * u * f);
        y2s[static_cast<std::size_t>(count)] = F32(g.y2 * u);
      }
    }
    // Both endpoint lists get the same transform, so every stroke stays a straight segment between
    // its moved ends.
    BuildTextMatrix(x1s.data(), y1s.data(), count, sx, sy, a, Slant);
    BuildTextMatrix(x2s.data(), y2s.data(), count, sx, sy, a, Slant);
    for (int i = 1; i <= count; ++i) {
      const auto j = static_cast<std::size_t>(i);
      dev->Line(x1s[j], y1s[j], x2s[j], y2s[j]);
    }
  }

  // The frame is drawn only on the stroke path; a text drawn as a box outline has already
  // returned.
  if (st.Frame == 1) DrawTextFrame(d, t, st);
}

// Colour comes from the layer or the pen, as the header chooses. Each later rule overrides the
// earlier ones: an explicit palette index 1 to 15, grey for a flagged layer, the background for
// Mode 1, and black for monochrome printing. The position is the entity's point times Scale plus
// its base offset.
void DrawText(const Drawing& d, const RenderTarget& t, int Index, int Colour, int Mode) {
  const DrawingModelRec& m = d.DrawingModel;
  const auto [text, dev] = EntityOnTarget(m, t, m.Texts, Index);
  if (!text) return;
  const TextEntity& e = *text;
  Rgb colour = m.DrawingHeader.ColourByLayer == 1 ? m.LayerTable(e.Layer).LayerColour
                                                  : PaletteColour(m.PenTable(e.Pen).PenColour);
  if (Colour > 0 && Colour <= 15) colour = PaletteColour(Colour);
  const int flag = m.LayerTable(e.Layer).LayerFlag;
  if (flag > 0) colour = kDimmedGrey;
  if (Mode == 1) colour = dev->BackColor();
  if (t.MonoPrint != 0) colour = MakeRgb(0, 0, 0);
  dev->SetForeColor(colour);
  dev->SetDrawStyle(0);
  const float s = m.DrawingHeader.Scale;
  DrawStrokeText(d, t,
                 {F32(s * e.X + e.BaseX), F32(s * e.Y + e.BaseY), e.Height, e.Origin, e.WidthFactor, e.Angle,
                  e.Slant, static_cast<double>(e.Frame), flag, e.Text.Str(), s, Mode});
}

}  // namespace drawing
