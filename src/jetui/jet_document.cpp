/*
 * Gives each document its own heap design model, and resets a document's case to a new one.
 */
#include "jetui/jet_document.h"

namespace jetui {

JetDocument::JetDocument() : model_(std::make_unique<design::DesignModel>()) {}

JetDocument::~JetDocument() = default;

void ResetJetInput(JetDocument& doc) {
  ResetJetInput(doc.JetInput);
  // The reset case counts as unchanged.
  doc.JetFileChanged = 0;
}

}  // namespace jetui
