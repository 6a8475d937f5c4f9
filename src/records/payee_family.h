#pragma once
// A form family: a payee record (employee, contractor) that owns one form
// record (W-2, 1099-MISC). The family is described once (its records, their
// lists and ids, its identifying number, its dialog's rules, the form page's
// observer) and the rules every family keeps alike are written once over
// that description: the payee-form link, the checks and the add, modify and
// delete of a payee.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/field_table.h"

namespace formet {

class CGlobalDoc;
class PayeeBatch;

template <class P, class F, class O>
struct PayeeFamily {
  using Payee = P;
  using Form = F;
  using Observer = O;
  int32_t P::*payeeId;
  int32_t F::*formId;
  int32_t F::*formPayee;  // the payee the form belongs to
  TextMember<P> number;   // the identifying number a payee is known by
  std::string_view numberMask;  // how the number is typed ("###-##-####"), or none
  const char* payeeWord;         // "employee"
  const char* formName;          // "W-2"
  bool trimNumber;        // the number is stored without blanks around it
  const std::vector<P>& (*payees)(const CGlobalDoc&);
  const std::vector<F>& (*forms)(const CGlobalDoc&);
  void (O::*formAdded)(bool reload);
  void (O::*formDeleted)();
  std::span<const FieldSpec<P>> (*fields)();
  P (*readDialog)(const PageValues&, int32_t uniqueId);
  std::string (*dialogCaption)(const P* stored);  // stored: none for a new payee
  PageValues (*emptyDialog)();
  // The first check a new payee fails, with the dialog field to correct.
  std::optional<FieldProblem> (*newProblem)(const std::vector<P>&, const P&, const PayeeBatch*);
  std::optional<FieldProblem> (*modifyProblem)(const P& stored, const P& edited);  // none: any change goes
  bool (*sameFields)(const P&, const P&);
  std::string (*displayName)(const P&);
};

}  // namespace formet
