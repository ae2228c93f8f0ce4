#pragma once
// The one place where the vacuum system data sheet and the quotation request read
// a design document (its design data model, input record, model
// designations, component strip and file title) and the program's state:
// the user information, the vapor data bases and the
// installation's settings. Each builder copies what its page shows into the
// plain case of data_sheet.h or quotation_request.h.
#include "reports/data_sheet.h"
#include "reports/quotation_request.h"

namespace jetui {
class JetDocument;
}

namespace reports {

// The sheet of the document's design last run, as its input record stands,
// dated `date`.
DataSheetCase DataSheetCaseFromDesign(const jetui::JetDocument& doc, const std::string& date);

// The request of the document's design last run, as its input record stands,
// dated `date`, from the sender `user_info`.
QuotationCase QuotationCaseFromDesign(const jetui::JetDocument& doc, const std::string& date,
                                      const platform::UserInfoFields& user_info);

// The vapor that a load row's number box names: a positive whole number up
// to the data base's count names that vapor, a negative one the
// user-defined vapor whose ID it is; any other number (0 among them) names
// none.
RequestVapor RequestVaporOf(const std::string& id_box);

}  // namespace reports
