/*
 * Each text array prints only its non-empty boxes, each on its own line, followed by one line of
 * option and check-box values and then the position of every list.
 */
#pragma once
// Prints a design input record field by field, so that a failed comparison
// shows which boxes differ.
#include <ostream>
#include <string>

#include "jetui/jet_input.h"

namespace jetui {

inline void PrintTo(const JetInputRecord& r, std::ostream* os) {
  // Walks indices lo to hi inclusive and skips empty texts, so txtInput(0)="abc" prints as
  // `txtInput(0)="abc"` and blank boxes add nothing.
  auto texts = [os](const char* name, const auto& a, int lo, int hi) {
    for (int i = lo; i <= hi; ++i)
      if (!a(i).empty()) *os << "\n  " << name << "(" << i << ")=\"" << a(i) << "\"";
  };
  texts("txtHeadingInput", r.txtHeadingInput, 0, 2);
  texts("txtInput", r.txtInput, 0, 7);
  texts("txtInputA", r.txtInputA, 0, 7);
  texts("txtCost", r.txtCost, 0, 2);
  texts("txtCID", r.txtCID, 0, 9);
  texts("txtCpph", r.txtCpph, 0, 9);
  texts("txtCpphA", r.txtCpphA, 0, 9);
  texts("txtNCpph", r.txtNCpph, 0, 9);
  texts("txtNCpphA", r.txtNCpphA, 0, 9);
  texts("txtNCMW", r.txtNCMW, 0, 9);
  texts("txtDesign", r.txtDesign, 0, 3);
  texts("txtDesignA", r.txtDesignA, 0, 3);
  *os << "\n  options units " << r.OptionUnits << " condenser " << r.OptionCondenserType
      << " stages " << r.OptionStages << " cycles " << r.OptionCycles << " optimize "
      << r.OptionOptimize << " precondenser " << r.chkboxPreCondenser << " lrvp "
      << r.chkboxLRVP << "\n  lists";
  // Each list's position is read through the pointer to member that JetFileLists() gives, one
  // number per list.
  for (const JetListInfo& l : JetFileLists()) *os << " " << r.*l.position;
}

}  // namespace jetui
