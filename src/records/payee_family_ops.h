#pragma once
// The rules every form family keeps alike, written once over its
// description (payee_family.h): the payee-form link, the checks and the add,
// modify and delete of a payee.
#include <algorithm>

#include "records/change_result.h"
#include "records/identifying_numbers.h"
#include "records/payee_batch.h"
#include "records/payee_family.h"
#include "store/global_doc.h"
#include "store/ui_services.h"

namespace formet {

template <class Fam>
PayeeBatch PayeeBatch::Of(const Fam& fam, const CGlobalDoc& doc) {
  PayeeBatch batch;
  const auto& payees = fam.payees(doc);
  batch.numbers_.reserve(payees.size());
  for (const auto& p : payees) batch.numbers_.emplace(WithoutSurroundingBlanks(fam.number.In(p)));
  batch.nextPayee_ = NextUniqueId(payees, fam.payeeId);
  batch.nextForm_ = NextUniqueId(fam.forms(doc), fam.formId);
  return batch;
}

inline const std::string kDeletePayeeQuestion = "Are you sure you want to delete this record?";

// The payee's form: a blank one (or a copy of `copyFrom`) with the next form
// id (or `formId` when not 0) and the payee's id, journaled with `saveNow`.
template <class Fam>
int AddFormOf(const Fam& fam, CGlobalDoc& doc, int32_t payeeId, const typename Fam::Form* copyFrom, bool saveNow,
              typename Fam::Observer* page, int32_t formId) {
  typename Fam::Form form = copyFrom ? *copyFrom : typename Fam::Form{};
  form.*fam.formId = formId != 0 ? formId : NextUniqueId(fam.forms(doc), fam.formId);
  form.*fam.formPayee = payeeId;
  doc.AddRecord(std::move(form));
  if (page) (page->*fam.formAdded)(saveNow);
  return saveNow ? doc.SaveChanges() : 0;
}

// Removes the payee's form, saved at once; nothing when it has none.
template <class Fam>
int RemoveFormOf(const Fam& fam, CGlobalDoc& doc, int32_t payeeId, typename Fam::Observer* page) {
  const auto& forms = fam.forms(doc);
  const auto it = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.*fam.formPayee == payeeId; });
  if (it == forms.end()) return 0;
  doc.template RemoveRecord<typename Fam::Form>(static_cast<size_t>(it - forms.begin()));
  if (page) (page->*fam.formDeleted)();
  return doc.SaveChanges();
}

// True when a payee of the open company has this number (blanks around it aside).
template <class Fam>
bool HasPayeeNumbered(const Fam& fam, const CGlobalDoc& doc, std::string_view number) {
  const auto& payees = fam.payees(doc);
  return std::any_of(payees.begin(), payees.end(),
                     [&](const auto& p) { return SameIdentifyingNumber(fam.number.In(p), number); });
}

// The message of the first check a new payee fails.
template <class Fam>
std::optional<std::string> NewPayeeProblem(const Fam& fam, const std::vector<typename Fam::Payee>& payees,
                                           const typename Fam::Payee& record, const PayeeBatch* batch) {
  if (auto problem = fam.newProblem(payees, record, batch)) return std::move(problem->message);
  return std::nullopt;
}

// The family's checks of a new payee; unless `silent`, a failure is shown.
template <class Fam>
bool CheckNewPayee(const Fam& fam, CGlobalDoc& doc, UiServices& ui, const typename Fam::Payee& record, bool silent,
                   const PayeeBatch* batch) {
  const auto problem = NewPayeeProblem(fam, fam.payees(doc), record, batch);
  if (problem && !silent) ui.ShowMessage(*problem);
  return !problem;
}

// Adds a payee that passes the checks with the next payee id, then its form
// (journaled with `refreshPage`); with either flag, both in one save.
template <class Fam>
ChangeResult AddPayee(const Fam& fam, CGlobalDoc& doc, UiServices& ui, const typename Fam::Payee& record,
                      bool saveNow, bool silent, bool refreshPage, const typename Fam::Form* formData,
                      typename Fam::Observer* page, PayeeBatch* batch) {
  if (!CheckNewPayee(fam, doc, ui, record, silent, batch)) return {Outcome::Refused};
  typename Fam::Payee added = record;
  if (fam.trimNumber) fam.number.Set(added, WithoutSurroundingBlanks(fam.number.In(record)));
  const int32_t id = batch ? batch->NextPayeeId() : NextUniqueId(fam.payees(doc), fam.payeeId);
  added.*fam.payeeId = id;
  // The payee and its form reach the file in one save, so that neither is
  // ever stored without the other.
  doc.AddRecord(added);
  ChangeResult result{Outcome::Done, 0, id};
  result.saveCode = AddFormOf(fam, doc, id, formData, refreshPage, page, batch ? batch->NextFormId() : 0);
  if (batch) batch->Added(std::string(fam.number.In(added)));
  if (saveNow && result.saveCode == 0 && doc.IsModified()) result.saveCode = doc.SaveChanges();
  return result;
}

// "New ...", OK: adds the payee the dialog's fields describe, then refreshes every page.
template <class Fam>
ChangeResult NewPayee(const Fam& fam, CGlobalDoc& doc, UiServices& ui, const PageValues& values,
                      typename Fam::Observer* page) {
  const auto result = AddPayee(fam, doc, ui, fam.readDialog(values, 0), true, false, true, nullptr, page, nullptr);
  doc.RefreshAllViews();
  return result;
}

// "Modify ...", OK: a new record of the dialog's fields of `edited` with the
// stored unique id replaces the payee at `position` and is written at once,
// unless nothing changed or the family refuses the change.
template <class Fam>
ChangeResult ModifyPayee(const Fam& fam, CGlobalDoc& doc, int position, const typename Fam::Payee& edited) {
  const auto& list = fam.payees(doc);
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return {Outcome::Declined};
  const auto& stored = list[static_cast<size_t>(position)];
  const int32_t id = stored.*fam.payeeId;
  typename Fam::Payee replacement;
  replacement.*fam.payeeId = id;
  for (const auto& f : fam.fields()) {
    if (f.text) f.text.Set(replacement, f.text.In(edited));
    if (f.number) replacement.*f.number = edited.*f.number;
  }
  if (fam.sameFields(stored, replacement)) return {Outcome::Unchanged, 0, id};
  if (fam.modifyProblem && fam.modifyProblem(stored, replacement)) return {Outcome::Refused, 0, id};
  doc.UpdateRecord(static_cast<size_t>(position), std::move(replacement));
  doc.RefreshAllViews();
  const int code = doc.SaveChanges();
  return {Outcome::Done, code, id};
}

// "Delete ...": asks first, naming the payee, with No as the default answer
// (asked even with no row selected); on Yes with a row selected, removes the
// payee and its form in one save and refreshes every page.
template <class Fam>
ChangeResult DeletePayee(const Fam& fam, CGlobalDoc& doc, UiServices& ui, std::optional<int> position,
                         typename Fam::Observer* page) {
  const auto& list = fam.payees(doc);
  const bool selected = position && *position >= 0 && static_cast<size_t>(*position) < list.size();
  const std::string question = selected ? kDeletePayeeQuestion + "\n\n" +
                                              fam.displayName(list[static_cast<size_t>(*position)])
                                        : kDeletePayeeQuestion;
  if (!ui.AskYesNoDestructive(question)) return {Outcome::Declined};
  if (!selected) return {Outcome::Declined};
  const int32_t id = list[static_cast<size_t>(*position)].*fam.payeeId;
  doc.template RemoveRecord<typename Fam::Payee>(static_cast<size_t>(*position));
  ChangeResult result{Outcome::Done, 0, id};
  result.saveCode = RemoveFormOf(fam, doc, id, page);
  if (result.saveCode == 0 && doc.IsModified()) result.saveCode = doc.SaveChanges();
  doc.RefreshAllViews();
  return result;
}

}  // namespace formet
