/*
 * Resets a design's result tables and pump-failure flag before each design run, leaving inputs and
 * options untouched.
 */
#include "design/design_model.h"

namespace design {

void DesignModel::ClearRunResults() {
  CompTable.Clear();
  CompVpSource.Clear();
  CompLatent.Clear();
  CompVpFlag.Clear();
  StageComp.Clear();
  CondComp.Clear();
  StageRes.Clear();
  CondRes.Clear();
  LRVPRes.Clear();
  UtilSummary.Clear();
  // A plain flag, so it is zeroed directly; the tables above each zero themselves through Clear.
  LRVPError = 0;
}

}  // namespace design
