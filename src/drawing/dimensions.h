#pragma once
// Leaders, the engine's arrowhead, the text of a length in inches, and the
// linear and angular dimension renderers.
#include <string>

#include "platform/numbers.h"

namespace drawing {
struct Drawing;
struct DrawingModelRec;
struct LinearDimEntity;
struct RenderTarget;
}  // namespace drawing

namespace drawing {

// The text of a length in inches: feet from 24 inches (never with Mode 1),
// whole inches, a fraction by Digits (3: n/d down to 1/64, else five
// decimals and Digits becomes 0; 2: three decimals; 1: two; 0: up to five;
// other: none) and the inch mark. Feet are not limited in number; a decimal
// fraction that rounds up to a whole unit is carried into the inches (and
// the feet); small decimals are written without an exponent.
void FormatDimension(float Value, std::string& Text, platform::Int16& Digits, platform::Int16 Mode);

// A number as a plain decimal: up to 7 significant digits, no exponent, no
// trailing zeros, no zero before the point, a leading blank when not
// negative (" 152.4", " .0005", "-3").
std::string PlainDecimal(double v);

// X rounded to a step of 10 ^ N by adding half a step and truncating (2.35
// to hundredths from 2.346, -1.2 to tenths from -1.26): the angle of an
// angular dimension.
float RoundTo(double X, double N);

// A closed arrowhead 0.125 x Scale long with its tip on (X1, Y1), pointing
// away from (X2, Y2), and the line between the points; with BothEnds exactly
// 1 a second head on (X2, Y2). In the device's foreground colour, solid.
void DrawArrowhead(const Drawing& d, const RenderTarget& target, float X1, float Y1, float X2, float Y2,
                   float BothEnds);

void DrawLeader(const Drawing& d, const RenderTarget& target, int Index, float Colour, float Mode);
// How far a linear dimension's text stands off its line, in text heights:
// its text point lies this far from the line (or its extension) on the side
// the text stands on.
inline constexpr double kDimTextGap = 0.5;
// Whether a dimension's text shows a length of 0 as lengths are written on
// the drawings: a lone inch mark, 0", 0'-0", 0mm.
bool ShowsZeroLength(const std::string& text);
// A linear dimension whose length is 0 (its points equal, or a text-only
// one whose text shows 0: a lone inch mark, 0", 0mm) is not drawn.
void DrawLinearDim(const Drawing& d, const RenderTarget& target, int Index, float Colour, float Mode);
// Whether DrawLinearDim draws the dimension (its length is not 0).
bool LinearDimShown(const LinearDimEntity& e);
// Removes the extension lines that serve only linear dimensions that are not
// drawn, so that a dimension a drawing's preparer leaves out (a length of 0)
// takes its extension lines with it. An extension line of a dimension is a
// line of its pen and layer, at right angles to it, through one of its end
// points; a line that also serves a dimension that is drawn stays.
void RemoveUnusedExtensionLines(DrawingModelRec& m);
void DrawAngularDim(const Drawing& d, const RenderTarget& target, int Index, int Colour, int Mode);

}  // namespace drawing
