#include "design/design_model.h"

namespace design {

namespace {

DesignModel program_model;

}  // namespace

DesignModel& ProgramModel() { return program_model; }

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
  LRVPError = 0;
}

}  // namespace design
