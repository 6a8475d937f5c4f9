#include "records/employees.h"

#include <algorithm>
#include <array>

#include "records/payee_family_ops.h"
#include "records/w2_list.h"

namespace formet {
namespace {

using R = EmployeeRecord;
using F = FieldSpec<R>;

constexpr F Text(const char* label, const char* column, TextMember<R> m, int kept,
               std::string_view refused = kStandardExclusion) {
  return {.label = label, .column = column, .kind = FieldKind::Text, .text = m, .maxLength = kept,
          .refused = refused, .capacity = kept};
}
// The employee's names take the apostrophe (O'Brien), as the SSA has them.
constexpr F Name(const char* label, const char* column, TextMember<R> m, int kept) {
  return Text(label, column, m, kept, kPersonNameExclusion);
}
constexpr F Mask(const char* label, const char* column, TextMember<R> m, std::string_view mask, int kept) {
  return {.label = label, .column = column, .kind = FieldKind::Mask, .text = m, .mask = mask, .capacity = kept};
}

#define COL(c) #c, R::Text::c

const std::array<F, 10> kFields = {
    Mask("Employee's social security number", COL(SocialSecurityNumber), "###-##-####", 11),
    Name("Employee's first name and initial", COL(FirstName), 20),
    Name("Employee's first name and initial", COL(MiddleName), 2),
    Name("Last name", COL(LastName), 20),
    Text("Suffix", COL(Suffix), 3),
    Text("Address1", COL(Address1), 30),
    Text("Address2", COL(Address2), 30),
    Text("City", COL(City), 20),
    F{.label = "State", .column = "State", .kind = FieldKind::StateList, .text = R::Text::State, .capacity = 2},
    Mask("Zip code", COL(Zip), "#####-####", 10),
};

#undef COL

constexpr std::array<PayeeColumn<EmployeeRecord>, 4> kColumns = {{
    {{"First Name", 194}, [](const EmployeeRecord& e) { return e.FirstName(); }},
    {{"Middle Name", 100}, [](const EmployeeRecord& e) { return e.MiddleName(); }},
    {{"Last Name", 194}, [](const EmployeeRecord& e) { return e.LastName(); }},
    {{"Social Security Number", 160}, [](const EmployeeRecord& e) { return e.SocialSecurityNumber(); }},
}};
constexpr auto kHeadings = HeadingsOf(kColumns);

std::unique_ptr<PayeeListSource> EmployeeListOver(std::function<const std::vector<EmployeeRecord>&()> records) {
  return std::make_unique<RecordListSource<EmployeeRecord>>(std::move(records), kColumns,
                                                            &EmployeeRecord::EmployeeUniqueID,
                                                            PayeeSearchColumns{{0, 1, 2}, 3});
}

}  // namespace

std::span<const FieldSpec<EmployeeRecord>> EmployeeFields() { return kFields; }

size_t EmployeeFieldIndex(TextMember<EmployeeRecord> member) { return KnownFieldIndex(EmployeeFields(), member); }

std::string EmployeeDialogCaption(const EmployeeRecord* stored) {
  return stored ? "Employee:   " + stored->FirstName() : "Employee";
}

PageValues EmptyEmployeeDialog() { return LoadEmployeeDialog(EmployeeRecord{}); }

PageValues LoadEmployeeDialog(const EmployeeRecord& record) { return LoadValues(EmployeeFields(), record, 0); }

EmployeeRecord ReadEmployeeDialog(const PageValues& values, int32_t uniqueId) {
  EmployeeRecord record;
  record.EmployeeUniqueID = uniqueId;
  StoreValues(EmployeeFields(), values, record);
  return record;
}

EmployeeRecord ReadModifiedEmployee(const EmployeeRecord& stored, const PageValues& loaded,
                                    const PageValues& values) {
  EmployeeRecord record = ReadEmployeeDialog(values, stored.EmployeeUniqueID);
  KeepUntouchedFields(EmployeeFields(), loaded, values, stored, record);
  return record;
}

std::string EmployeeFullName(const EmployeeRecord& record) {
  std::string name;
  for (const std::string& part : {record.FirstName(), record.MiddleName(), record.LastName(), record.Suffix()}) {
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

std::string EmployeeCommandName(const EmployeeRecord& record) {
  std::string name = record.FirstName();
  if (!record.MiddleName().empty()) name += " " + record.MiddleName();
  name += " " + record.LastName();
  if (!record.Suffix().empty()) name += " " + record.Suffix();
  return name;
}

std::string EmployeeDisplayName(const EmployeeRecord& record) {
  std::string name = EmployeeFullName(record);
  if (!record.SocialSecurityNumber().empty()) name += (name.empty() ? "(" : " (") + record.SocialSecurityNumber() + ")";
  return name;
}

std::optional<FieldProblem> NewEmployeeFieldProblem(const std::vector<EmployeeRecord>& employees,
                                                    const EmployeeRecord& record, const PayeeBatch* batch) {
  const size_t ssn = EmployeeFieldIndex(R::Text::SocialSecurityNumber);
  if (record.SocialSecurityNumber().empty())
    return FieldProblem{"Please fill in the 'Employee's social security number' Field", ssn};
  if (auto problem = EmployeeSsnProblem(record.SocialSecurityNumber())) return FieldProblem{std::move(*problem), ssn};
  const bool taken = batch ? batch->Has(record.SocialSecurityNumber())
                           : std::any_of(employees.begin(), employees.end(), [&](const EmployeeRecord& e) {
                               return SameIdentifyingNumber(e.SocialSecurityNumber(), record.SocialSecurityNumber());
                             });
  if (taken) return FieldProblem{"Social Security Number already assigned to an existing employee", ssn};
  // A name of nothing but spaces is no name.
  if (IsBlank(record.FirstName()))
    return FieldProblem{"Please fill in the 'Employee's Name(first)' Field", EmployeeFieldIndex(R::Text::FirstName)};
  if (IsBlank(record.LastName()))
    return FieldProblem{"Please fill in the 'Employee's Name(last)' Field", EmployeeFieldIndex(R::Text::LastName)};
  return std::nullopt;
}

std::optional<FieldProblem> ModifiedEmployeeFieldProblem(const EmployeeRecord& stored, const EmployeeRecord& edited) {
  // A number the file held already stays, whatever it is; a new one must be a
  // social security number.
  if (edited.SocialSecurityNumber() == stored.SocialSecurityNumber()) return std::nullopt;
  const size_t ssn = EmployeeFieldIndex(R::Text::SocialSecurityNumber);
  if (edited.SocialSecurityNumber().empty())
    return FieldProblem{"Please fill in the 'Employee's social security number' Field", ssn};
  if (auto problem = EmployeeSsnProblem(edited.SocialSecurityNumber())) return FieldProblem{std::move(*problem), ssn};
  return std::nullopt;
}

std::optional<std::string> NewEmployeeProblem(const std::vector<EmployeeRecord>& employees,
                                              const EmployeeRecord& record, const PayeeBatch* batch) {
  return NewPayeeProblem(kEmployeeFamily, employees, record, batch);
}

bool CheckNewEmployee(CGlobalDoc& doc, UiServices& ui, const EmployeeRecord& record, bool silent,
                      const PayeeBatch* batch) {
  return CheckNewPayee(kEmployeeFamily, doc, ui, record, silent, batch);
}

bool FindEmployeeBySsn(CGlobalDoc& doc, const std::string& socialSecurityNumber) {
  return HasPayeeNumbered(kEmployeeFamily, doc, socialSecurityNumber);
}

ChangeResult AddEmployee(CGlobalDoc& doc, UiServices& ui, const EmployeeRecord& record, bool saveNow, bool silent,
                         bool refreshW2Page, const W2Record* w2Data, W2ListObserver* w2Page, PayeeBatch* batch) {
  return AddPayee(kEmployeeFamily, doc, ui, record, saveNow, silent, refreshW2Page, w2Data, w2Page, batch);
}

bool SameEmployeeFields(const EmployeeRecord& a, const EmployeeRecord& b) {
  return a.SocialSecurityNumber() == b.SocialSecurityNumber() && a.FirstName() == b.FirstName() &&
         a.MiddleName() == b.MiddleName() && a.LastName() == b.LastName() && a.Suffix() == b.Suffix() &&
         a.Address1() == b.Address1() && a.Address2() == b.Address2() && a.City() == b.City() && a.State() == b.State() &&
         a.Zip() == b.Zip();
}

ChangeResult NewEmployee(CGlobalDoc& doc, UiServices& ui, const PageValues& values, W2ListObserver* w2Page) {
  return NewPayee(kEmployeeFamily, doc, ui, values, w2Page);
}

ChangeResult ModifyEmployee(CGlobalDoc& doc, int position, const EmployeeRecord& edited) {
  return ModifyPayee(kEmployeeFamily, doc, position, edited);
}

ChangeResult DeleteEmployee(CGlobalDoc& doc, UiServices& ui, std::optional<int> position, W2ListObserver* w2Page) {
  return DeletePayee(kEmployeeFamily, doc, ui, position, w2Page);
}

std::span<const ListColumn> EmployeeListColumns() { return kHeadings; }

std::unique_ptr<PayeeListSource> EmployeeList(CGlobalDoc& doc) {
  return EmployeeListOver([&doc]() -> const std::vector<EmployeeRecord>& { return doc.GetEmployees(); });
}

std::vector<ListRow> EmployeeListRows(const std::vector<EmployeeRecord>& employees) {
  return ListRowsOf(*EmployeeListOver([&employees]() -> const std::vector<EmployeeRecord>& { return employees; }));
}

const EmployeeFamily kEmployeeFamily{
    .payeeId = &EmployeeRecord::EmployeeUniqueID,
    .formId = &W2Record::W2UniqueID,
    .formPayee = &W2Record::EmployeeUniqueID,
    .number = R::Text::SocialSecurityNumber,
    .numberMask = "###-##-####",
    .payeeWord = "employee",
    .formName = "W-2",
    .trimNumber = false,
    .payees = [](const CGlobalDoc& doc) -> const std::vector<EmployeeRecord>& { return doc.GetEmployees(); },
    .forms = [](const CGlobalDoc& doc) -> const std::vector<W2Record>& { return doc.GetW2Forms(); },
    .formAdded = &W2ListObserver::OnW2Added,
    .formDeleted = &W2ListObserver::OnW2Deleted,
    .fields = EmployeeFields,
    .readDialog = ReadEmployeeDialog,
    .dialogCaption = EmployeeDialogCaption,
    .emptyDialog = EmptyEmployeeDialog,
    .newProblem = NewEmployeeFieldProblem,
    .modifyProblem = ModifiedEmployeeFieldProblem,
    .sameFields = SameEmployeeFields,
    .displayName = EmployeeDisplayName,
};

}  // namespace formet
