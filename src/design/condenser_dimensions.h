#pragma once
// Outline dimensions of a shell-and-tube condenser and its model text in the
// manner of a TEMA size-and-type designation: shell size, "x", tube length,
// front head letter, "E" (the shell type) and rear head letter, for example
// "12x8BEM" for a 12 in shell with 8 ft tubes and bonnets at both ends.
//
// The head types come from the design input record (DesignWindow): the
// inlet head list gives the front head, "A" for a channel (index 1) and "B"
// for a bonnet or no selection; the return head list gives the rear head,
// "L" for a channel and "M" otherwise.
//
// Lengths in inches; the tube length CondRes(Slot, kCondTL) in feet.
#include <string>

#include "design/design_model.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// A shell-and-tube condenser's designation and its head letters.
struct TemaDesignationResult {
  std::string Text;   // for example "12x8BEM"
  std::string Front;  // "A" or "B"
  std::string Rear;   // "L" or "M"
};

// The designation of the condenser in Slot from its shell size
// CondRes(Slot, kCondOD) and tube length CondRes(Slot, kCondTL), with its
// head letters.
TemaDesignationResult TemaDesignation(const DesignModel& model, const Int16& Slot);

// Writes the outline dimensions A to G of the shell-and-tube condenser in
// Slot into CondRes(Slot, 17..23) and its connections (vapour inlet, vapour
// outlet, condensate outlet, water inlet and outlet) into (Slot, 24..27).
// A direct-contact condenser (CondRes(Slot, kCondIHFLOW) = 4) is left alone.
void CondenserDimensions(DesignModel& model, const Int16& Slot);

}  // namespace design
