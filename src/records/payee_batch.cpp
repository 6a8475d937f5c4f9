#include "records/payee_batch.h"

#include "records/contractors.h"
#include "records/employees.h"
#include "records/identifying_numbers.h"
#include "records/payee_family_ops.h"

namespace formet {

PayeeBatch PayeeBatch::ForEmployees(CGlobalDoc& doc) { return Of(kEmployeeFamily, doc); }

PayeeBatch PayeeBatch::ForContractors(CGlobalDoc& doc) { return Of(kContractorFamily, doc); }

bool PayeeBatch::Has(std::string_view number) const {
  return numbers_.find(WithoutSurroundingBlanks(number)) != numbers_.end();
}

void PayeeBatch::Added(const std::string& number) {
  numbers_.emplace(WithoutSurroundingBlanks(number));
  ++nextPayee_;
  ++nextForm_;
}

}  // namespace formet
