/*
 * Writes and draws the dimension entities of a drawing model. FormatDimension and PlainDecimal
 * turn inch and decimal values into the texts a dimension shows, and the Draw functions put
 * arrowheads, arcs, lines and stroke texts on the target's device. DrawLeader, DrawLinearDim and
 * DrawAngularDim each fetch their entity through EntityOnTarget and return quietly when it is
 * missing or out of view. LinearDimShown is shared by drawing and by RemoveUnusedExtensionLines,
 * so both agree on which linear dimensions are hidden and which extension lines lose their
 * purpose.
 */
#include "drawing/dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "drawing/drawing_model.h"
#include "drawing/render.h"
#include "drawing/text_engine.h"
#include "platform/common_routines.h"
#include "platform/numbers.h"

namespace drawing {

using platform::F32;
using platform::Int16;

namespace {

// Angles here are kept in degrees and converted with this factor at each sine and cosine.
constexpr double kRad = 3.141592654 / 180.0;

// A whole number written without blanks and without an exponent.
std::string WholeText(double v) {
  char buf[64];
  // %.0f rounds to the nearest whole number and never switches to exponent form, so large values
  // are written out digit by digit.
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Fr written with `decimals` decimals and no zero before the point
// (".38"); `carried` tells whether it rounded up to 1.
std::string DecimalFraction(double fr, int decimals, bool& carried) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, fr);
  std::string s = buf;
  // A fraction below 1 prints with a leading "0"; a leading "1" means it rounded up, e.g. 0.996 at
  // two decimals gives "1.00", which becomes ".00" with carried set.
  carried = s[0] == '1';
  if (carried) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, 0.0);
    s = buf;
  }
  return s.substr(1);  // drop the "0" before the point
}

std::string Trimmed(const std::string& s) { return platform::Trim(s); }

// The colour of a leader or linear dimension: layer colour or pen 2's, the
// colour argument, grey when dimmed; black while printing; the background
// when erasing.
void LinearColour(const DrawingModelRec& m, const RenderTarget& target, int layer, float colour, float mode) {
  Device* dev = target.DrawingDevice;
  Rgb c = m.DrawingHeader.ColourByLayer == 1 ? m.LayerTable(layer).LayerColour
                                             : PaletteColour(m.PenTable(2).PenColour);
  if (colour > 0) {
    const int n = static_cast<int>(platform::RoundHalfEven(colour));
    if (n >= 1 && n <= 15) c = PaletteColour(n);
  }
  // Later steps override earlier ones: a dimmed layer's grey wins over the colour argument,
  // printing in black over both, and erase mode over everything.
  if (m.LayerTable(layer).LayerFlag > 0) c = kDimmedGrey;
  if (target.MonoPrint != 0) c = MakeRgb(0, 0, 0);
  dev->SetForeColor(c);
  dev->SetDrawStyle(0);
  if (mode == 1.0f) dev->SetForeColor(dev->BackColor());
}

}  // namespace

// Nothing but zeros, points, feet and inch marks, dashes and blanks, before
// an optional "mm".
bool ShowsZeroLength(const std::string& text) {
  std::string t = Trimmed(text);
  // A trailing "mm" is stripped first so that "0mm" counts as zero; a text that is only "mm" or
  // blanks leaves nothing and does not count as zero.
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, "mm") == 0) t.resize(t.size() - 2);
  return !t.empty() && t.find_first_not_of("0.\"'- ") == std::string::npos;
}

float RoundTo(double X, double N) {
  const double step = std::pow(10.0, N);
  // Rounds X to a multiple of 10^N by adding half a step before Fix: with N = -1, 45.26 becomes
  // 452.6 + 0.5, fixed to 453, then 45.3.
  return F32(platform::Fix(X / step + 0.5) * step);
}

std::string PlainDecimal(double v) {
  // Non-finite values and zero both give " 0", as does a value that rounds to nothing at 45
  // decimals.
  if (!std::isfinite(v)) return " 0";
  if (v == 0) return " 0";
  const double a = std::fabs(v);
  // Aims at seven significant digits: 610 has log10 2.78, so 4 decimals give "610.0000", trimmed
  // to "610"; 0.375 gets 7 decimals and ends as ".375". From 10 million up no decimals are
  // written.
  int decimals = 6 - static_cast<int>(std::floor(std::log10(a)));
  decimals = std::clamp(decimals, 0, 45);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  if (s.empty() || s == "0") return " 0";
  // A leading blank stands where a minus sign would go, so a positive value returns e.g. " 610".
  return (v < 0 ? "-" : " ") + s;
}

void FormatDimension(float Value, std::string& Text, Int16& Digits, Int16 Mode) {
  Text.clear();
  // A non-finite value writes only the inch mark.
  if (!std::isfinite(Value)) {
    Text = "\"";
    return;
  }
  double F = std::floor(static_cast<double>(Value) / 12.0);
  // Feet are split off only from 24 in upward and never in Mode 1: 18.5 with Digits 3 stays "18
  // 1/2"", while 24.375 gives 2 ft and 0.375 in.
  if (F < 2 || Mode == 1) F = 0;
  float V = F32(Value - 12.0 * F);
  float Fr = F32(V - std::floor(V));
  // A fraction within 0.0001 of 0 or 1 is dropped; W then keeps the near-whole value, and the 0.01
  // added before floor below turns e.g. 5.99995 into 6.
  if (std::fabs(1.0 - Fr) <= 0.0001) Fr = 0;
  if (std::fabs(Fr) < 0.0001) Fr = 0;
  double W = static_cast<double>(V) - Fr;

  std::string fraction;
  if (Fr > 0.0001) {
    // Digits 0, 1 and 2 write 5, 2 and 3 decimals; Digits 3 looks for a fraction with a
    // denominator from 2 to 64.
    bool decimal = Digits == 0 || Digits == 1 || Digits == 2;
    if (Digits == 3) {
      bool found = false;
      // The first denominator whose multiple lies within 0.001 wins, so 0.375 stops at 8 as "
      // 3/8"; a fraction under 0.001 gives n = 0 and is written as a decimal instead.
      for (int k = 1; k <= 6 && !found; ++k) {
        const double d = std::pow(2.0, k);
        const double n = std::floor(d * Fr);
        if (std::fabs(n / d - Fr) < 0.001) {
          found = true;
          fraction = n > 0 ? " " + WholeText(n) + "/" + WholeText(d) : " " + Trimmed(PlainDecimal(Fr));
        }
      }
      if (!found) {
        // No 64th fits: Digits falls back to 0, in the caller's variable too, and five decimals
        // follow.
        Digits = 0;
        decimal = true;
      }
    }
    if (decimal) {
      const int decimals = Digits == 0 ? 5 : (Digits == 1 ? 2 : 3);
      bool carried = false;
      fraction = DecimalFraction(Fr, decimals, carried);
      // The five decimals are run back through PlainDecimal to drop trailing zeros: 0.25 gives
      // ".25000", then ".25".
      if (Digits == 0) fraction = Trimmed(PlainDecimal(std::stod("0" + fraction)));
      if (carried) {
        // The fraction rounded up to a whole inch: carry it.
        double total = 12.0 * F + std::floor(W) + 1.0;
        F = (Mode != 1 && total >= 24) ? std::floor(total / 12.0) : 0;
        W = total - 12.0 * F;
      }
    }
  }

  std::string whole;
  const double wi = std::floor(W);
  // Under Digits 3 a zero whole-inch part is left out so a lone fraction stands by itself, but
  // after feet a "0" is written, as in "2'-0 3/8"" for 24.375.
  if (!(wi <= 0 && Digits == 3)) whole = WholeText(std::floor(W + 0.01));
  if (wi == 0 && F > 0) whole = "0";
  Text = whole + fraction + "\"";
  if (F > 0) Text = WholeText(F) + "'-" + Text;
}

void DrawArrowhead(const Drawing& d, const RenderTarget& target, float X1, float Y1, float X2, float Y2,
                   float BothEnds) {
  Device* dev = target.DrawingDevice;
  if (!dev) return;
  // The head is 1/8 times the scale long, its wings 8.5 degrees either side of the direction
  // toward the second point, so it sits at the first point and the shaft runs to the second.
  const double L = 0.125 * d.DrawingModel.DrawingHeader.Scale;
  double dist = 0, A = 0;
  platform::PolarFromPoints(X1, Y1, X2, Y2, dist, A);
  auto point = [&](float x, float y, double angle, float& px, float& py) {
    px = F32(x + L * std::cos(angle * kRad));
    py = F32(y + L * std::sin(angle * kRad));
  };
  float b1x, b1y, b2x, b2y;
  point(X1, Y1, A + 8.5, b1x, b1y);
  point(X1, Y1, A - 8.5, b2x, b2y);
  dev->SetDrawStyle(0);
  dev->Line(X1, Y1, b1x, b1y);
  dev->Line(b1x, b1y, b2x, b2y);
  dev->Line(b2x, b2y, X1, Y1);
  dev->Line(X1, Y1, X2, Y2);
  // The second head turns the same wings by 180 degrees, so it sits at the second point facing the
  // other way.
  if (BothEnds == 1.0f) {
    point(X2, Y2, A + 188.5, b1x, b1y);
    point(X2, Y2, A + 171.5, b2x, b2y);
    dev->Line(X2, Y2, b1x, b1y);
    dev->Line(b1x, b1y, b2x, b2y);
    dev->Line(b2x, b2y, X2, Y2);
  }
}

void DrawLeader(const Drawing& d, const RenderTarget& target, int Index, float Colour, float Mode) {
  const DrawingModelRec& m = d.DrawingModel;
  const LeaderEntity* leader = EntityOnTarget(m, target, m.Leaders, Index).entity;
  if (!leader) return;
  const LeaderEntity& e = *leader;
  const float s = m.DrawingHeader.Scale;
  // Leader points are scaled by the header scale and shifted by the entity's base, unlike linear
  // dimensions, whose points are used as stored.
  const float x1 = F32(s * e.X1 + e.BaseX), y1 = F32(s * e.Y1 + e.BaseY);
  const float x2 = F32(s * e.X2 + e.BaseX), y2 = F32(s * e.Y2 + e.BaseY);
  if (!SegmentInView(d.DrawingView, x1, y1, x2, y2)) return;
  LinearColour(m, target, e.Layer, Colour, Mode);
  if (e.Arrow == 1) DrawArrowhead(d, target, x1, y1, x2, y2, 0.0f);
  else target.DrawingDevice->Line(x1, y1, x2, y2);
}

bool LinearDimShown(const LinearDimEntity& e) {
  // A length of 0 (a measured one, or the value a drawing's preparer wrote
  // into a text-only one) has nothing to show: no arrows around a lone mark.
  if (e.TextOnly == 1) return !ShowsZeroLength(e.Text.Str());
  float D = 0, A = 0;
  platform::PolarFromPoints(e.X1, e.Y1, e.X2, e.Y2, D, A);
  // Rounding to 0.0001 makes a length shorter than that count as zero.
  platform::RoundToStep(D, 0.0001);
  return D != 0;
}

// Compacts m.Lines in place: a line is dropped when every dimension it serves is hidden, and kept
// when it serves none or any shown one. Text-only dimensions are judged by their current text, so
// their texts must be written before this runs.
void RemoveUnusedExtensionLines(DrawingModelRec& m) {
  const double s = m.DrawingHeader.Scale;
  // Whether line `l` is an extension line of dimension `e`: same pen and
  // layer, at right angles to it, and one of its end points on the line.
  auto serves = [&](const LineEntity& l, const LinearDimEntity& e) {
    if (l.Pen != e.Pen || l.Layer != e.Layer) return false;
    const bool scaled = l.Transform == 1;
    const double ax = scaled ? s * l.X1 + l.BaseX : l.X1, ay = scaled ? s * l.Y1 + l.BaseY : l.Y1;
    const double bx = scaled ? s * l.X2 + l.BaseX : l.X2, by = scaled ? s * l.Y2 + l.BaseY : l.Y2;
    const double lx = bx - ax, ly = by - ay, len = std::hypot(lx, ly);
    const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1, dlen = std::hypot(dx, dy);
    // Perpendicular means a cosine of the angle between them of at most 0.001; a zero-length line
    // or dimension serves nothing.
    if (len == 0 || dlen == 0 || std::fabs(lx * dx + ly * dy) > 1e-3 * len * dlen) return false;
    // Dimension points are taken as stored, while a line with Transform 1 is first scaled and
    // shifted; the tolerance grows with the scale.
    const double tol = 1e-3 * std::max(1.0, s);
    for (const auto& [px, py] : {std::pair<double, double>{e.X1, e.Y1}, {e.X2, e.Y2}}) {
      const double along = ((px - ax) * lx + (py - ay) * ly) / len;
      const double across = std::fabs((px - ax) * ly - (py - ay) * lx) / len;
      // An end point of the dimension within tol of the line, anywhere along it or just past its
      // ends, makes the line its extension line.
      if (across <= tol && along >= -tol && along <= len + tol) return true;
    }
    return false;
  };
  // Pending lines beyond Count are never tested, so they always stay and move down behind the kept
  // ones; PendingCount is left as it is.
  const int total = m.Lines.Count + m.Lines.PendingCount;
  int kept = 0, removed = 0;
  for (int k = 1; k <= total; ++k) {
    const LineEntity& l = m.Lines(k);
    bool serves_hidden = false, serves_shown = false;
    for (int d = 1; k <= m.Lines.Count && d <= m.LinearDims.Count; ++d) {
      if (!serves(l, m.LinearDims(d))) continue;
      (LinearDimShown(m.LinearDims(d)) ? serves_shown : serves_hidden) = true;
    }
    if (serves_hidden && !serves_shown) {
      ++removed;
      continue;
    }
    // kept never passes k, so copying down never overwrites a line not yet read.
    m.Lines(++kept) = l;
  }
  m.Lines.Count = static_cast<Int16>(m.Lines.Count - removed);
}

void DrawLinearDim(const Drawing& d, const RenderTarget& target, int Index, float Colour, float Mode) {
  const DrawingModelRec& m = d.DrawingModel;
  const auto [dim, dev] = EntityOnTarget(m, target, m.LinearDims, Index);
  if (!dim) return;
  const LinearDimEntity& e = *dim;
  if (!SegmentInView(d.DrawingView, e.X1, e.Y1, e.X2, e.Y2)) return;
  if (!LinearDimShown(e)) return;
  float D = 0, A = 0;
  platform::PolarFromPoints(e.X1, e.Y1, e.X2, e.Y2, D, A);
  platform::RoundToStep(D, 0.0001);
  LinearColour(m, target, e.Layer, Colour, Mode);
  const double s = m.DrawingHeader.Scale;
  const double h = m.DrawingHeader.DimTextHeight;
  const double ux = std::cos(A * kRad), uy = std::sin(A * kRad);
  float M = F32(D * 25.4);
  // The metric length is rounded to 0.1 mm or 1 mm as the header chooses.
  platform::RoundToStep(M, m.DrawingHeader.DimMetricTenths == 1 ? 0.1 : 1.0);
  float D64 = D;
  platform::RoundToStep(D64, 1.0 / 64.0);
  // The inch length snaps to the nearest 1/64 when within 0.001 of it, so that Digits 3 finds its
  // fraction.
  if (std::fabs(D - D64) < 0.001) D = D64;

  const std::string stored = e.Text.Str();
  std::string T;
  if (e.TextOnly == 1) {
    T = stored;
  } else {
    // When the stored suffix contains "R." or the byte 0xD8, the length is written without feet;
    // the stored text follows the formatted number.
    const Int16 mode =
        (stored.find("R.") != std::string::npos || stored.find('\xd8') != std::string::npos) ? 1 : 0;
    // A copy, so a fallback to decimals in FormatDimension leaves the entity's Digits unchanged.
    Int16 digits = e.Digits;
    FormatDimension(D, T, digits, mode);
    T += stored;
  }
  T = platform::TrimRight(T);
  int mlen = TextExtents(m, 0, 0, h, 1, 0, 500, T).MaxLineLength;
  // An empty text still reserves a length of 3 in the arrow lines drawn outside.
  if (mlen == 0) mlen = 3;

  const float x1 = e.X1, y1 = e.Y1, x2 = e.X2, y2 = e.Y2;
  auto along = [&](float x, float y, double d, float& ox, float& oy) {
    ox = F32(x + d * ux);
    oy = F32(y + d * uy);
  };
  float qx = F32((x1 + static_cast<double>(x2)) / 2), qy = F32((y1 + static_cast<double>(y2)) / 2);
  float ex, ey, fx, fy;
  // Kind 1 puts arrows at both ends with the text at the midpoint. Kinds 2 and 4 draw an outward
  // arrow at the second point on a shaft as long as the text plus two text heights, 3 and 5 the
  // same at the first point; 2 and 3 add a short inward arrow at the other end. The text moves to
  // the middle of the outer shaft, 1/16 times the scale further along.
  switch (e.Kind) {
    case 1: DrawArrowhead(d, target, x1, y1, x2, y2, 1.0f); break;
    case 2:
    case 4:
      along(x2, y2, (mlen + 2) * h * s, ex, ey);
      DrawArrowhead(d, target, x2, y2, ex, ey, 0.0f);
      if (e.Kind == 2) {
        along(x1, y1, -3 * h * s, fx, fy);
        DrawArrowhead(d, target, x1, y1, fx, fy, 0.0f);
      }
      along(F32((x2 + static_cast<double>(ex)) / 2), F32((y2 + static_cast<double>(ey)) / 2), 0.0625 * s, qx, qy);
      break;
    case 3:
    case 5:
      along(x1, y1, -(mlen + 2) * h * s, ex, ey);
      DrawArrowhead(d, target, x1, y1, ex, ey, 0.0f);
      if (e.Kind == 3) {
        along(x2, y2, 3 * h * s, fx, fy);
        DrawArrowhead(d, target, x2, y2, fx, fy, 0.0f);
      }
      along(F32((x1 + static_cast<double>(ex)) / 2), F32((y1 + static_cast<double>(ey)) / 2), -0.0625 * s, qx, qy);
      break;
    // Kind 6 draws one arrow at the second point along the line; 7 adds a line beyond the second
    // point that carries the text at its middle.
    case 6: DrawArrowhead(d, target, x2, y2, x1, y1, 0.0f); break;
    case 7:
      DrawArrowhead(d, target, x2, y2, x1, y1, 0.0f);
      along(x2, y2, (mlen + 1) * h * s, ex, ey);
      dev->Line(x2, y2, ex, ey);
      qx = F32((x2 + static_cast<double>(ex)) / 2);
      qy = F32((y2 + static_cast<double>(ey)) / 2);
      break;
    default: break;  // an unknown arrangement: the text alone, at the midpoint
  }

  double angle = A;
  // For kinds 6 and 7 an angle above 90 and up to 270 is turned by 180 degrees so the text does
  // not read upside down.
  if ((e.Kind == 6 || e.Kind == 7) && A > 90 && A <= 270) angle = A - 180;
  const int flag = m.LayerTable(e.Layer).LayerFlag;
  // A text stands off the line it belongs to by half its height: a text
  // above the line (origin 4) is moved up, one hanging below it (origin 6)
  // down, so that not even the slash of a fraction, which reaches down to
  // the text point, touches the line.
  const double gap = kDimTextGap * h * s;
  const double upx = -std::sin(angle * kRad), upy = std::cos(angle * kRad);
  auto text = [&](const std::string& t, int origin) {
    // Parentheses around an empty text are not drawn.
    if (t == "()") return;
    const double off = origin == 4 ? gap : (origin == 6 ? -gap : 0.0);
    DrawStrokeText(d, target,
                   {F32(qx + off * upx), F32(qy + off * upy), h, origin, 500, angle, m.DrawingHeader.DimTextSlant, 0,
                    flag, t, s, 0});
  };
  if (e.TextOnly == 1) {
    text(T, 4);
    return;
  }
  // E.g. 24 in gives 609.6 mm, rounded to whole millimetres as 610 and written " 610".
  const std::string metric = PlainDecimal(M);
  // Mode 0 writes inches only; 1 inches above and the metric length below in parentheses; 2 the
  // inches below in parentheses and metric above; 3 metric with the stored suffix; any other both
  // above the line at one point.
  switch (m.DrawingHeader.DimTextMode) {
    case 0: text(T, 4); break;
    case 1:
      text(T, 4);
      text("(" + Trimmed(metric) + ")", 6);
      break;
    case 2:
      text("(" + Trimmed(T) + ")", 6);
      text(metric, 4);
      break;
    case 3: text(Trimmed(metric + stored), 4); break;
    default:
      text(T, 4);
      text(metric, 4);
      break;
  }
}

void DrawAngularDim(const Drawing& d, const RenderTarget& target, int Index, int Colour, int Mode) {
  const DrawingModelRec& m = d.DrawingModel;
  const EntityToDraw<AngularDimEntity> drawn = EntityOnTarget(m, target, m.AngularDims, Index);
  if (!drawn.entity) return;
  const AngularDimEntity& e = *drawn.entity;
  Device* dev = drawn.device;
  const double r = e.Radius;
  if (r == 0 || !std::isfinite(r)) return;  // the arrowhead angle divides by it
  const double s = m.DrawingHeader.Scale;
  const double h = m.DrawingHeader.DimTextHeight;

  // Layer colour, palette 12 for a text-only dimension, or pen 2's; unlike linear dimensions, the
  // colour argument here overrides a dimmed layer's grey, and black for printing is set after the
  // erase colour, so it wins over erasing.
  Rgb c = m.DrawingHeader.ColourByLayer == 1 ? m.LayerTable(e.Layer).LayerColour
          : e.TextOnly == 1                  ? PaletteColour(12)
                                             : PaletteColour(m.PenTable(2).PenColour);
  const int flag = m.LayerTable(e.Layer).LayerFlag;
  if (flag > 0) c = kDimmedGrey;
  if (Colour > 0 && Colour <= 15) c = PaletteColour(Colour);
  dev->SetForeColor(Mode == 1 ? dev->BackColor() : c);
  dev->SetDrawStyle(0);
  if (target.MonoPrint != 0) dev->SetForeColor(MakeRgb(0, 0, 0));

  // The sweep rounded to a tenth of a degree: from 30 to 75.04 gives 45.0, which PlainDecimal
  // writes as " 45".
  const float V = RoundTo(static_cast<double>(e.EndAngle) - e.StartAngle, -1);
  const std::string T = Trimmed(e.TextOnly == 1 ? e.Text.Str() : PlainDecimal(V) + e.Text.Str());
  // The angle covered by an arc of 1/8 times the scale at radius r, which the arrowheads aim
  // along: r = 2 at scale 1 gives about 3.58 degrees.
  const double dA = 0.125 * s / (r * 6.283185308) * 360;
  double a0 = e.StartAngle, a1 = e.EndAngle;
  // Ends more than a turn apart are brought closer by lowering the larger one by 360 degrees.
  if (a1 - a0 > 360 || a0 - a1 > 360) {
    if (a1 > a0) a1 -= 360;
    if (a0 > a1) a0 -= 360;
  }
  // The arc's midpoint angle, kept within 0..360; the text is centred there, written horizontally.
  double am = a1 - (a1 - a0) / 2;
  if (am > 360) am -= 360;
  if (am < 0) am += 360;
  const double cx = e.CentreX, cy = e.CentreY;
  auto rx = [&](double t) { return F32(cx + r * std::cos(t * kRad)); };
  auto ry = [&](double t) { return F32(cy + r * std::sin(t * kRad)); };
  const float qx = rx(am), qy = ry(am);
  if (!T.empty())
    DrawStrokeText(d, target, {qx, qy, h, 5, 500, 0, m.DrawingHeader.DimTextSlant, 0, flag, T, s, Mode});

  // A run of exactly 20 chords from one angle to another; nothing when the
  // sweep is 0 or less.
  auto run = [&](double from, double to) {
    const double sweep = to - from;
    if (!(sweep > 0)) return;
    float px = rx(from), py = ry(from);
    for (int k = 1; k <= 20; ++k) {
      const double t = from + k * sweep / 20.0;
      const float nx = rx(t), ny = ry(t);
      dev->Line(px, py, nx, ny);
      px = nx;
      py = ny;
    }
  };

  // With arrows inside, the arc breaks around a box guessed from the text's length (each character
  // one text height times the scale wide, two heights tall) plus a 1/32 margin; the arc runs from
  // a0 to the lowest corner angle and from the highest to a1.
  if (e.ArrowsOutside == 0) {
    const double t = 2 * std::fabs(h) * s;
    const double w = static_cast<double>(T.size()) * t / 2;
    const double bx[4] = {qx - w / 2 - 0.03125, qx + w / 2 + 0.03125, qx + w / 2 + 0.03125, qx - w / 2 - 0.03125};
    const double by[4] = {qy - t / 2 - 0.03125, qy - t / 2 - 0.03125, qy + t / 2 + 0.03125, qy + t / 2 + 0.03125};
    double g[4];
    for (int i = 0; i < 4; ++i) {
      double dist = 0;
      platform::PolarFromPoints(cx, cy, bx[i], by[i], dist, g[i]);
      // Corner angles below the start are raised by a turn so the gap is measured on the same
      // sweep as a0 to a1.
      if (g[i] < a0) g[i] += 360;
    }
    double gmax = platform::MaxOf(g[0], g[1], g[2], g[3]);
    double gmin = platform::MinOf(g[0], g[1], g[2], g[3]);
    if (gmax < a0) gmax += 360;
    if (gmin < a0) gmin += 360;
    if (gmax > a1) gmax = a1;
    DrawArrowhead(d, target, rx(a0), ry(a0), rx(a0 + dA), ry(a0 + dA), 0.0f);
    run(a0, gmin);
    run(gmax, a1);
    DrawArrowhead(d, target, rx(a1), ry(a1), rx(a1 - dA), ry(a1 - dA), 0.0f);
  } else {
    // Arrows outside point away from the arc, which extends past each end by an arc of 3/8 times
    // the scale; ext is that length in degrees at radius r.
    const double ext = 0.375 * s / (r * 3.141592654) * 180;
    DrawArrowhead(d, target, rx(a0), ry(a0), rx(a0 - dA), ry(a0 - dA), 0.0f);
    run(a0 - ext, a0);
    run(a1, a1 + ext);
    DrawArrowhead(d, target, rx(a1), ry(a1), rx(a1 + dA), ry(a1 + dA), 0.0f);
  }
}

}  // namespace drawing
