#include "records/w2_list.h"

#include "records/employees.h"
#include "records/payee_family_ops.h"

namespace formet {

int OnEmployeeListChanged(CGlobalDoc& doc, EmployeeListOp op, int32_t employeeId, bool saveNow,
                          const W2Record* w2Template, W2ListObserver* page, int32_t w2Id) {
  if (op == EmployeeListOp::Added) return AddFormOf(kEmployeeFamily, doc, employeeId, w2Template, saveNow, page, w2Id);
  return RemoveFormOf(kEmployeeFamily, doc, employeeId, page);
}

}  // namespace formet
