#include "records/contractors.h"

#include <algorithm>
#include <array>

#include "records/form1099_list.h"
#include "records/payee_family_ops.h"

namespace formet {
namespace {

using R = ContractorRecord;
using F = FieldSpec<R>;

constexpr size_t kNameLineLength = 40;  // a composed name line

constexpr F Text(const char* label, const char* column, TextMember<R> m, int kept,
               std::string_view refused = kStandardExclusion) {
  return {.label = label, .column = column, .kind = FieldKind::Text, .text = m, .maxLength = kept,
          .refused = refused, .capacity = kept};
}

#define COL(c) #c, R::Text::c

const std::array<F, 10> kFields = {
    Text("Contractor's identification number", COL(IdentificationNumber), 11),
    // The name lines take the apostrophe (O'Malley Roofing), as the payee has it.
    Text("Contractor Name (Line One)", COL(NameLine1), 39, kPersonNameExclusion),
    Text("Contractor Name (Line Two)", COL(NameLine2), 39, kPersonNameExclusion),
    Text("Address1", COL(Address1), 30),
    Text("Address2", COL(Address2), 30),
    Text("City", COL(City), 20),
    F{.label = "State", .column = "State", .kind = FieldKind::StateList, .text = R::Text::State, .capacity = 2},
    F{.label = "Zip code", .column = "Zip", .kind = FieldKind::Mask, .text = R::Text::Zip, .mask = "#####-####",
      .capacity = 10},
    Text("Account number (optional)", COL(AccountNumber), 12),
    F{.label = "2nd TIN not.", .column = "SecondTIN", .kind = FieldKind::CheckBox, .number = &R::SecondTIN},
};

#undef COL

constexpr std::array<PayeeColumn<ContractorRecord>, 3> kColumns = {{
    {{"Name (Line One)", 194}, [](const ContractorRecord& c) { return ContractorNameLines(c).line1; }},
    {{"Name (Line Two)", 194}, [](const ContractorRecord& c) { return ContractorNameLines(c).line2; }},
    {{"Identification Number", 160}, [](const ContractorRecord& c) { return c.IdentificationNumber(); }},
}};
constexpr auto kHeadings = HeadingsOf(kColumns);

std::unique_ptr<PayeeListSource> ContractorListOver(std::function<const std::vector<ContractorRecord>&()> records) {
  return std::make_unique<RecordListSource<ContractorRecord>>(std::move(records), kColumns,
                                                              &ContractorRecord::ContractorUniqueID,
                                                              PayeeSearchColumns{{0, 1}, 2});
}

}  // namespace

// ---- names ----------------------------------------------------------------------------

NameLines ComposeNameLines(const std::string& first, const std::string& middle, const std::string& last) {
  std::string name = first;
  if (middle != "@") name += " " + middle + " ";
  name += last;
  if (name.size() > kNameLineLength) return {name.substr(0, kNameLineLength), name.substr(kNameLineLength)};
  return {name, {}};
}

NameLines ContractorNameLines(const ContractorRecord& record) {
  if (!record.FirstName().empty()) return ComposeNameLines(record.FirstName(), record.MiddleName(), record.LastName());
  return {record.NameLine1(), record.NameLine2()};
}

bool ConvertOlderNames(ContractorRecord& record) {
  if (record.FirstName().empty()) return false;
  const auto lines = ComposeNameLines(record.FirstName(), record.MiddleName(), record.LastName());
  record.SetNameLine1(CutToCapacity(lines.line1, static_cast<int>(kNameLineLength)));
  record.SetNameLine2(CutToCapacity(lines.line2, static_cast<int>(kNameLineLength)));
  record.SetFirstName("");
  record.SetMiddleName("");
  record.SetLastName("");
  return true;
}

// ---- the dialog -------------------------------------------------------------------------

std::span<const FieldSpec<ContractorRecord>> ContractorFields() { return kFields; }

size_t ContractorFieldIndex(TextMember<ContractorRecord> member) {
  return KnownFieldIndex(ContractorFields(), member);
}

size_t ContractorFieldIndex(int32_t ContractorRecord::*member) {
  return KnownFieldIndex(ContractorFields(), member);
}

std::string ContractorDialogCaption(const ContractorRecord* stored) {
  if (!stored) return "Contractor";
  return "Contractor:   " + (stored->FirstName().empty() ? stored->NameLine1() : stored->FirstName());
}

PageValues EmptyContractorDialog() { return LoadContractorDialog(ContractorRecord{}); }

PageValues LoadContractorDialog(const ContractorRecord& record) { return LoadValues(ContractorFields(), record, 0); }

ContractorRecord ReadContractorDialog(const PageValues& values, int32_t uniqueId) {
  ContractorRecord record;
  record.ContractorUniqueID = uniqueId;
  StoreValues(ContractorFields(), values, record);
  // "12-3456789 " is the number 12-3456789.
  record.SetIdentificationNumber(std::string(WithoutSurroundingBlanks(record.IdentificationNumber())));
  return record;
}

// ---- rules ------------------------------------------------------------------------------

ContractorRecord ReadModifiedContractor(const ContractorRecord& stored, const PageValues& loaded,
                                        const PageValues& values) {
  ContractorRecord record = ReadContractorDialog(values, stored.ContractorUniqueID);
  KeepUntouchedFields(ContractorFields(), loaded, values, stored, record);
  return record;
}

std::string ContractorDisplayName(const ContractorRecord& record) {
  const auto lines = ContractorNameLines(record);
  std::string name = lines.line1;
  if (!lines.line2.empty()) name += (name.empty() ? "" : " ") + lines.line2;
  if (!record.IdentificationNumber().empty())
    name += (name.empty() ? "(" : " (") + record.IdentificationNumber() + ")";
  return name;
}

std::optional<FieldProblem> NewContractorFieldProblem(const std::vector<ContractorRecord>& contractors,
                                                      const ContractorRecord& record, const PayeeBatch* batch) {
  const size_t id = ContractorFieldIndex(R::Text::IdentificationNumber);
  if (IsBlank(record.IdentificationNumber()))
    return FieldProblem{"Pease fill in the 'Contractor's identification number' Field", id};
  const bool taken = batch ? batch->Has(record.IdentificationNumber())
                           : std::any_of(contractors.begin(), contractors.end(), [&](const ContractorRecord& c) {
                               return SameIdentifyingNumber(c.IdentificationNumber(), record.IdentificationNumber());
                             });
  if (taken) return FieldProblem{"Identification Number already assigned to an existing contractor", id};
  // A name of nothing but spaces is no name.
  if (IsBlank(record.NameLine1()))
    return FieldProblem{"Pease fill in the 'Contractor's Name (Line One)' Field", ContractorFieldIndex(R::Text::NameLine1)};
  return std::nullopt;
}

std::optional<std::string> NewContractorProblem(const std::vector<ContractorRecord>& contractors,
                                                const ContractorRecord& record, const PayeeBatch* batch) {
  return NewPayeeProblem(kContractorFamily, contractors, record, batch);
}

bool CheckNewContractor(CGlobalDoc& doc, UiServices& ui, const ContractorRecord& record, bool silent,
                        const PayeeBatch* batch) {
  return CheckNewPayee(kContractorFamily, doc, ui, record, silent, batch);
}

bool FindContractorById(CGlobalDoc& doc, const std::string& identificationNumber) {
  return HasPayeeNumbered(kContractorFamily, doc, identificationNumber);
}

ChangeResult AddContractor(CGlobalDoc& doc, UiServices& ui, const ContractorRecord& record, bool saveNow,
                           bool silent, bool refresh1099Page, const Form1099Record* formData,
                           Form1099ListObserver* formPage, PayeeBatch* batch) {
  return AddPayee(kContractorFamily, doc, ui, record, saveNow, silent, refresh1099Page, formData, formPage, batch);
}

bool SameContractorFields(const ContractorRecord& a, const ContractorRecord& b) {
  return a.IdentificationNumber() == b.IdentificationNumber() && a.FirstName() == b.FirstName() &&
         a.MiddleName() == b.MiddleName() && a.LastName() == b.LastName() && a.NameLine1() == b.NameLine1() &&
         a.NameLine2() == b.NameLine2() && a.Address1() == b.Address1() && a.Address2() == b.Address2() && a.City() == b.City() &&
         a.State() == b.State() && a.Zip() == b.Zip() && a.AccountNumber() == b.AccountNumber() && a.SecondTIN == b.SecondTIN;
}

// ---- page operations ----------------------------------------------------------------------

ChangeResult NewContractor(CGlobalDoc& doc, UiServices& ui, const PageValues& values, Form1099ListObserver* formPage) {
  return NewPayee(kContractorFamily, doc, ui, values, formPage);
}

std::optional<ContractorDialogStart> BeginModifyContractor(CGlobalDoc& doc, int position) {
  const auto& list = doc.GetContractors();
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return std::nullopt;
  ContractorRecord stored = list[static_cast<size_t>(position)];
  ContractorDialogStart start;
  start.caption = ContractorDialogCaption(&stored);
  // Older names are converted in memory; they reach the file with the
  // contractor's next update.
  if (ConvertOlderNames(stored)) doc.ReplaceInMemory(static_cast<size_t>(position), stored);
  start.values = LoadContractorDialog(stored);
  return start;
}

ChangeResult ModifyContractor(CGlobalDoc& doc, int position, const ContractorRecord& edited) {
  return ModifyPayee(kContractorFamily, doc, position, edited);
}

ChangeResult DeleteContractor(CGlobalDoc& doc, UiServices& ui, std::optional<int> position,
                              Form1099ListObserver* formPage) {
  return DeletePayee(kContractorFamily, doc, ui, position, formPage);
}

std::span<const ListColumn> ContractorListColumns() { return kHeadings; }

std::unique_ptr<PayeeListSource> ContractorList(CGlobalDoc& doc) {
  return ContractorListOver([&doc]() -> const std::vector<ContractorRecord>& { return doc.GetContractors(); });
}

std::vector<ListRow> ContractorListRows(const std::vector<ContractorRecord>& contractors) {
  return ListRowsOf(
      *ContractorListOver([&contractors]() -> const std::vector<ContractorRecord>& { return contractors; }));
}

const ContractorFamily kContractorFamily{
    .payeeId = &ContractorRecord::ContractorUniqueID,
    .formId = &Form1099Record::Form1099UniqueID,
    .formPayee = &Form1099Record::ContractorUniqueID,
    .number = R::Text::IdentificationNumber,
    .numberMask = {},
    .payeeWord = "contractor",
    .formName = "1099-MISC",
    .trimNumber = true,
    .payees = [](const CGlobalDoc& doc) -> const std::vector<ContractorRecord>& { return doc.GetContractors(); },
    .forms = [](const CGlobalDoc& doc) -> const std::vector<Form1099Record>& { return doc.GetForms1099(); },
    .formAdded = &Form1099ListObserver::OnForm1099Added,
    .formDeleted = &Form1099ListObserver::OnForm1099Deleted,
    .fields = ContractorFields,
    .readDialog = ReadContractorDialog,
    .dialogCaption = ContractorDialogCaption,
    .emptyDialog = EmptyContractorDialog,
    .newProblem = NewContractorFieldProblem,
    .modifyProblem = nullptr,
    .sameFields = SameContractorFields,
    .displayName = ContractorDisplayName,
};

}  // namespace formet
