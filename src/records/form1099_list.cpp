#include "records/form1099_list.h"

#include "records/contractors.h"
#include "records/payee_family_ops.h"

namespace formet {

int OnContractorAdded(CGlobalDoc& doc, int32_t contractorId, const Form1099Record* copyFrom, bool saveNow,
                      Form1099ListObserver* page, int32_t formId) {
  return AddFormOf(kContractorFamily, doc, contractorId, copyFrom, saveNow, page, formId);
}

int OnContractorDeleted(CGlobalDoc& doc, int32_t contractorId, Form1099ListObserver* page) {
  return RemoveFormOf(kContractorFamily, doc, contractorId, page);
}

}  // namespace formet
