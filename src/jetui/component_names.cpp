/*
 * Builds the text names of a design's stages and condensers and stores them in a JetDocument.
 * StageModelText and CondenserModelText read only the design model. NameComponents calls them for
 * the stages and for the present condenser slots, then writes the results into the document.
 */
#include "jetui/component_names.h"

#include <algorithm>

#include "design/condenser_design.h"
#include "design/condenser_dimensions.h"
#include "design/lrvp_catalog.h"
#include "jetui/jet_document.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "properties/program_constants.h"

namespace jetui {

std::string StageModelText(const design::DesignModel& model, int k) {
  if (k < 1 || k > design::kMaxStages) return {};
  // Only stage 1 of a design whose LRVPLastStage is 1 is named from the pump catalogue. The pump
  // index in the results must lie in 1 to kLRVPPumps.
  if (k == 1 && model.LRVPLastStage == 1) {
    if (!(model.LRVPRes(1, design::kLRVPResPump) > 0)) return kNoPumpModel;
    const platform::Int16 n = platform::ToInt16(model.LRVPRes(1, design::kLRVPResPump));
    if (n < 1 || n > design::kLRVPPumps) return kNoPumpModel;
    const std::string& name = design::LRVPName(n);
    // Takes up to six characters starting at index 2. A name of two characters or fewer gives an
    // empty string.
    return platform::Trim(name.size() > 2 ? name.substr(2, 6) : std::string());
  }
  const std::string letter(properties::StageLetter(k));
  return platform::PlainText(model.StageRes(k, design::kStageSize)) + letter;
}

bool DirectContact(const design::DesignModel& model) {
  return platform::ToInt16(model.CondDesignParams(design::kParamKindMark)) == 4;
}

std::string CondenserModelText(const design::DesignModel& model, int n) {
  if (design::CondNotDesigned(model, n)) return kNotDesigned;
  if (design::CondBeyondSizeLimit(model, n)) return kBeyondSizeLimit;
  // A direct contact condenser is named by its diameter.
  if (DirectContact(model))
    return platform::PlainText(model.CondRes(n, design::kCondOD)) + "MM";
  return design::TemaDesignation(model, static_cast<platform::Int16>(n)).Text;
}

void NameComponents(JetDocument& doc) {
  const design::DesignModel& model = doc.Design();
  // The stages with a results column: 1 to 4.
  const int stages = std::clamp<int>(model.NStages, 0, 4);
  for (int k = stages; k >= 1; --k) doc.StageModel(k) = StageModelText(model, k);
  const platform::Int16 present[4] = {0, model.CondPresent1, model.CondPresent2, model.CondPresent3};
  for (int n = 3; n >= 1; --n)
    if (present[n] > 0) doc.CondenserModel(n) = CondenserModelText(model, n);
}

}  // namespace jetui
