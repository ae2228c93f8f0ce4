#pragma once
// Texts drawn with the stroke font: the text entity renderer, the text
// engine (lines split at "||", justification by origin code 1..9, width
// factor, rotation, slant, optional obround frame, and a box outline in place
// of texts too small to read on the screen), the text box and the matrices.
//
// Texts are Windows-1252 bytes; each byte 0..255 is a glyph number, codes
// below 1 or above 216 draw as the blank.
#include <string>

#include "platform/array1.h"

namespace drawing {
struct Drawing;
struct DrawingModelRec;
struct RenderTarget;
}  // namespace drawing

namespace drawing {

// 3 x 3 homogeneous transform, rows and columns 1..3 (0 unused).
using TextMatrix = platform::Array2<float, 0, 3, 0, 3>;

constexpr int kMaxTextLines = 50;
constexpr int kMaxTextStrokes = 1500;

void TranslationMatrix(double dx, double dy, TextMatrix& M);
void RotationMatrix(double Angle, TextMatrix& M);
void MultiplyMatrix(const TextMatrix& A, const TextMatrix& B, TextMatrix& C);
// Transforms the points 1..Count of Xs, Ys in place: slant in the text's own
// frame, then rotation by Angle about the local origin and translation to
// (X0, Y0).
void BuildTextMatrix(float* Xs, float* Ys, int Count, double X0, double Y0, double Angle, double Slant);

struct TextBox {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;  // corners 1 BL, 2 BR, 3 TR, 4 TL
  int MaxLineLength = 0;
};
// What DrawStrokeText draws: a text at (X, Y) of `Height`, justified by
// `Origin`, widened by WidthFactor / 500, turned by Angle and slanted by
// Slant degrees, framed when Frame is 1, grey when Dimmed is above 0, at the
// drawing's Scale; Mode 1 erases.
struct StrokeText {
  double X = 0, Y = 0, Height = 0;
  int Origin = 0;
  int WidthFactor = 0;
  double Angle = 0;
  double Slant = 0;
  double Frame = 0;
  int Dimmed = 0;
  std::string Text;
  double Scale = 0;
  int Mode = 0;
};
TextBox TextExtents(const DrawingModelRec& m, double X, double Y, double Height, int Origin, double Angle,
                    int WidthFactor, const std::string& Text);
void DrawTextFrame(const Drawing& d, const RenderTarget& t, const StrokeText& text);
void DrawStrokeText(const Drawing& d, const RenderTarget& t, const StrokeText& text);

}  // namespace drawing
