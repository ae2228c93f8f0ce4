#pragma once
// The one place where the vacuum system data sheet and the quotation request read
// a design document (its design data model, input record, model
// designations, component strip and file title), the vapor data bases and
// what the print context carries: the date, the user information and the
// installation's texts. Each builder copies what its page shows into the
// plain case of data_sheet.h or quotation_request.h.
#include "platform/printout.h"
#include "reports/data_sheet.h"
#include "reports/quotation_request.h"

namespace jetui {
class JetDocument;
}

namespace reports {

// The sheet of the document's design last run, as its input record stands,
// with the context's date and installation texts.
DataSheetCase DataSheetCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context);

// The request of the document's design last run, as its input record stands,
// with the context's date, installation texts and user information (the
// sender).
QuotationCase QuotationCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context);

// The vapor that a load row's number box names: a positive whole number up
// to the data base's count names that vapor, a negative one the
// user-defined vapor whose ID it is; any other number (0 among them) names
// none.
RequestVapor RequestVaporOf(const std::string& id_box);

}  // namespace reports
