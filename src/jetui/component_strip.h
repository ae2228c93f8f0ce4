#pragma once
// The strip of system components under the results: one small picture per
// component of the designed system, in the order the process gas flows
// through them (suction stage first), each with its model designation as a
// caption. This is the record of the strip; the results window shows it,
// the printed drawings and the printouts read it.
//
// Places are numbered 0 to 6 from left to right and filled from place 0
// without gaps: stage 4, stage 3, condenser slot 3, stage 2, condenser
// slot 2, stage 1 (an ejector or the liquid ring pump), condenser slot 1,
// each only when the design has it.
#include <string>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

inline constexpr int kStripPlaces = 7;

// Per place i: (i, 1) the component's kind (ComponentKind of
// results_display.h), (i, 2) its stage number or condenser slot, (i, 3) 1
// while the place shows its bright picture (selected), else 0.
extern platform::Array2<Int16, 0, kStripPlaces - 1, 1, 3> ComponentImageState;
// Per place i: (i, 1) the file name of the dim picture, (i, 2) of the
// bright picture (files of pgmfiles/).
extern platform::Array2<std::string, 0, kStripPlaces - 1, 1, 2> ComponentPictureFiles;
// Per place: the caption under the picture, the component's model
// designation (StageModel or CondenserModel).
extern platform::Array1<std::string, 0, kStripPlaces - 1> ComponentDesignation;
// The place of the last entry; -1 while no design has been shown.
extern Int16 LastComponentIndex;

// The picture files of a component kind: dim or bright. Empty for a kind
// outside 1 to 4.
std::string ComponentPictureFile(Int16 kind, bool bright);

// Rebuilds the record from the design just shown: the design's NStages,
// LRVPLastStage, CondenserType and condenser presence flags, and the model
// designations StageModel and CondenserModel. Every entry starts dim and
// not selected; places after the last entry are emptied.
void BuildComponentStrip();

// Every entry back to not selected.
void DimAllComponents();

// Marks entry Index selected. An Index outside 0..LastComponentIndex
// changes nothing.
void HighlightComponent(const Int16& Index);

}  // namespace jetui
