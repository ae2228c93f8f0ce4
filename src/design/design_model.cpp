#include "design/design_model.h"

namespace design {

namespace {

DesignModel program_model;

}  // namespace

DesignModel* detail::current_model = &program_model;

DesignModel& ProgramModel() { return program_model; }

ModelScope::ModelScope(DesignModel& Model) : previous_(detail::current_model) {
  detail::current_model = &Model;
}

ModelScope::~ModelScope() { detail::current_model = previous_; }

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
