#include "jetui/jet_document.h"

namespace jetui {

JetDocument::JetDocument()
    : owned_(std::make_unique<design::DesignModel>()), model_(owned_.get()) {}

JetDocument::JetDocument(design::DesignModel& model) : model_(&model) {}

JetDocument::~JetDocument() = default;

void ResetJetInput(JetDocument& doc) {
  ResetJetInput(doc.JetInput);
  doc.JetFileChanged = 0;
}

}  // namespace jetui
