#pragma once
// The current design as one document: the design input record with its
// file name, title, window caption and changed mark, the design data model
// the runs of this case work on, the model designations of its stages and
// condensers, and the strip of its components. The input and results
// windows, the printouts, the drawings and the pricing receive the document
// they work on; nothing of it lives in globals, so two documents designed
// and printed side by side never disturb each other.
//
// The program's start keeps one document, with its design model, for the
// run and hands it to the first window; tests and tools make their own.
#include <memory>
#include <string>

#include "design/design_model.h"
#include "jetui/jet_input.h"
#include "platform/array1.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

// Places of the component strip, numbered 0 to 6 from left to right.
inline constexpr int kStripPlaces = 7;

class JetDocument {
 public:
  // A new case with a design model of its own.
  JetDocument();
  ~JetDocument();
  JetDocument(const JetDocument&) = delete;
  JetDocument& operator=(const JetDocument&) = delete;

  // The design data model of this case: prepared by the input check,
  // written by the design run, read by the results and the printouts.
  design::DesignModel& Design() { return *model_; }
  const design::DesignModel& Design() const { return *model_; }

  // The case as the design input window shows and edits it, and whether it
  // was changed since it was last reset, read or written (only 1 counts).
  JetInputRecord JetInput;
  Int16 JetFileChanged = 0;

  // The design file: full path (empty when the case has no file) and its
  // file-name part as shown in the captions, the save prompt and the
  // printouts.
  std::string JetFileName;
  std::string JetFileTitle;
  // The caption the File commands give both system design windows; empty
  // until a command has set one (each window then keeps its own first
  // caption).
  std::string JetWindowCaption;

  // The designations, named after each completed run (NameComponents of
  // results_display.h, by the design command, design_command.h). The model designation of each stage, by stage
  // number (1 the last stage): the size number followed by the stage letter
  // ("4C", "2.5A"), or for a liquid ring pump last stage the pump's
  // catalogue model (twelve blanks when no pump was selected). Entries above
  // the design's NStages keep older values.
  platform::Vec1<std::string, 5> StageModel;
  // The model designation of each condenser slot: a surface condenser's
  // TEMA designation, a direct-contact condenser's diameter followed by
  // "MM" ("24MM"); "Not designed" for a slot whose design failed. Entries
  // of absent slots keep older values.
  platform::Vec1<std::string, 3> CondenserModel;

  // The component strip, places 0 to LastComponentIndex (component_strip.h
  // builds it). Per place i: (i, 1) the component's kind (ComponentKind),
  // (i, 2) its stage number or condenser slot, (i, 3) 1 while the place
  // shows its bright picture (selected), else 0.
  platform::Array2<Int16, 0, kStripPlaces - 1, 1, 3> ComponentImageState;
  // Per place i: (i, 1) the file name of the dim picture, (i, 2) of the
  // bright picture (files of pgmfiles/).
  platform::Array2<std::string, 0, kStripPlaces - 1, 1, 2> ComponentPictureFiles;
  // Per place: the caption under the picture, the component's model
  // designation (StageModel or CondenserModel).
  platform::Array1<std::string, 0, kStripPlaces - 1> ComponentDesignation;
  // The place of the last entry; -1 while no design has been shown.
  Int16 LastComponentIndex = -1;

 private:
  // On the heap: a model is large, and a document is often made on the stack.
  std::unique_ptr<design::DesignModel> model_;
};

// Puts the document's case into the state of a new design case
// (OptionOptimize is kept) and clears JetFileChanged.
void ResetJetInput(JetDocument& doc);

}  // namespace jetui
