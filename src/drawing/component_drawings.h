#pragma once
// The preliminary drawing of one component of a designed system: the
// component's template from pgmfiles/ loaded into the drawing model, its
// placeholder texts replaced by the design's values. A preparer draws
// nothing; its caller renders the model.
//
// Lengths are written in inches (feet from 24 in, fractions to 1/64) or, in
// metric units, as whole millimetres followed by "mm"; connection sizes are
// pipe sizes in inches in both unit systems. A value the design did not
// produce leaves its text empty.
//
// Each preparer returns the template's load status: 0 loaded and filled,
// 1 the template could not be read (the reader has shown its message on
// `sink` and the model holds no entities).
#include <string>

#include "drawing/component_values.h"
#include "drawing/drawing_model.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"

namespace drawing {

using platform::Int16;

// The three written forms of a drawing's values. Empty for an empty value.
std::string InchLengthText(const OptionalInches& v);
// Value x 25.4 as a 32-bit float, to the nearest whole millimetre (halves
// to the even neighbour), then "mm": 24 in gives "610mm". Empty when the
// value is empty or its millimetres do not fit a 32-bit integer.
std::string MetricLengthText(const OptionalInches& v);
std::string PipeSizeText(const OptionalInches& v);

// The template of a shell-and-tube condenser: "V" + front + "E" + rear
// for vertical units, else "N" + front + "E" + rear + "E" (an even number of
// passes, rounded halves to even) or "O", then ".CAD".
std::string SurfaceCondenserTemplate(const std::string& Front, const std::string& Rear,
                                     float Passes, bool Vertical);

// A template may carry alternatives of a part of its drawing that follows
// the design, of which its preparer keeps one: the entities of alternative n
// (1 to 3) stand on layers 10 n to 10 n + 9, each on 10 n plus the layer it
// takes when kept. Keeps alternative n's entities, each on that layer, and
// removes the other alternatives'; the entities on layers below 10 stay.
void KeepTemplateAlternative(DrawingModelRec& m, int n);

// The alternatives of a horizontal condenser's template: where the
// condensate outlet's face (E from the shell axis) stands against the
// saddles' base (G): below it (E more than G), level with it (E equal to G,
// or E left out, when they share one extension line) or above it (E less
// than G).
enum class OutletFace { BelowBase = 1, AtBase = 2, AboveBase = 3 };

// Each preparer fills the model `m`.

// The ejector drawing NJET.CAD from one stage's values; Metric = 1 selects
// metric lengths, any other value inches. The thermo-compressor shows its
// own stage through this.
Int16 PrepareJetDrawingFrom(DrawingModelRec& m, const JetStageValues& Values, Int16 Metric,
                            platform::MessageSink& sink);

// The ejector of stage Stage (1..5) of the document's design.
Int16 PrepareJetDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage,
                        const Int16& Metric, platform::MessageSink& sink);
// The shell-and-tube condenser of slot Cond (1..3); units from the design
// input. A horizontal unit's condensate outlet is drawn by its E and G, as
// written on the drawing (OutletFace).
Int16 PrepareSurfaceCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond,
                                     platform::MessageSink& sink);
// The direct-contact condenser of slot Cond (1..3), NBARO.CAD.
Int16 PrepareBarometricCondenserDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Cond,
                                        platform::MessageSink& sink);
// The selected liquid ring pump of stage Stage, NLRVP.CAD.
Int16 PrepareLRVPDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, const Int16& Stage,
                         platform::MessageSink& sink);

// The preparer of a strip entry's kind (1 ejector stage, 2 surface
// condenser, 3 barometric condenser, 4 liquid ring pump) with its stage or
// slot number; Metric as for PrepareJetDrawing. A kind outside 1..4 loads
// nothing and returns 1.
Int16 PrepareComponentDrawing(DrawingModelRec& m, const jetui::JetDocument& doc, Int16 Kind, Int16 Number,
                              Int16 Metric, platform::MessageSink& sink);

}  // namespace drawing
