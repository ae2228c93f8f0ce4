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

#include "jetui/jet_document.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

// The strip is kept in the document: ComponentImageState,
// ComponentPictureFiles, ComponentDesignation and LastComponentIndex
// (jet_document.h).

// The picture files of a component kind: dim or bright. Empty for a kind
// outside 1 to 4.
std::string ComponentPictureFile(Int16 kind, bool bright);

// Names the components of the document's design (NameComponents of
// results_display.h) and rebuilds the strip from them: the design's
// NStages, LRVPLastStage, CondenserType and condenser presence flags, and
// the model designations StageModel and CondenserModel. Every entry starts
// dim and not selected; places after the last entry are emptied. The
// design command does this after every design that completes; a test that
// changes a designed model by hand does it again.
void BuildComponentStrip(JetDocument& doc);

// Every entry back to not selected.
void DimAllComponents(JetDocument& doc);

// Marks entry Index selected. An Index outside 0..LastComponentIndex
// changes nothing.
void HighlightComponent(JetDocument& doc, const Int16& Index);

}  // namespace jetui
