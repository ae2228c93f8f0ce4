#pragma once
// The designations of a designed system's components: the model of each
// stage and of each condenser slot, as the results window, the printouts
// and the drawings show them, and the step that names them in the document
// after a completed run. Headless.
#include <string>

#include "design/design_model.h"

namespace jetui {

class JetDocument;

// The designation of a condenser slot with nothing designed (nothing to
// condense, or a design abandoned); its result boxes show "-".
inline constexpr const char* kNotDesigned = "Not designed";
// The designation of a condenser slot designed beyond the largest size: its
// figures stand, only its size cannot be named.
inline constexpr const char* kBeyondSizeLimit = "Over size limit";
// The caption of a liquid ring pump stage without a selected pump.
inline const std::string kNoPumpModel(12, ' ');

// The model designation of stage k (1 to 5): an ejector's size number in
// plain decimal text followed by its stage letter ("4C", "2.5A"); a liquid
// ring pump stage 1, characters 3 to 8 of the selected pump's catalogue name
// trimmed, or twelve blanks (kNoPumpModel) when no pump was selected.
std::string StageModelText(const design::DesignModel& model, int k);

// Whether the design's condensers are of the direct contact kind, which a
// condenser's diameter names.
bool DirectContact(const design::DesignModel& model);

// The designation of condenser slot n (1 to 3) of a design: kNotDesigned,
// kBeyondSizeLimit, a direct contact condenser's diameter in plain decimal
// text followed by "MM", or the shell-and-tube unit's TEMA designation.
std::string CondenserModelText(const design::DesignModel& model, int n);

// Names the components of the document's completed design: StageModel of
// stages NStages down to 1 and CondenserModel of every present condenser
// slot. Every run that completes is followed by this step (the design
// command builds the component strip, which names them first), before
// anything shows, prints or draws the design.
void NameComponents(JetDocument& doc);

}  // namespace jetui
