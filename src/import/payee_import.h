#pragma once
// What the imports of every form family share: a row of fields loaded as a
// new payee (silently, not saved at once) with its form, the number batch
// that keeps the load quick, and the form page told when the rows are taken
// back. The family (records/payee_family.h) says which records and lists.
#include <optional>
#include <span>
#include <vector>

#include "import/import_fields.h"
#include "import/import_flavour.h"
#include "records/payee_batch.h"
#include "records/payee_family_ops.h"

namespace formet {

template <class Fam>
class PayeeImportFlavour : public ImportFlavour {
 public:
  using Payee = typename Fam::Payee;
  using Form = typename Fam::Form;

  std::string StoredText(int field, std::string_view value) const override {
    return catalogue_.Contains(field) ? ShownStoredText(fields_[static_cast<size_t>(field)], value)
                                      : std::string(value);
  }
  bool BeginLoad(size_t rows) override {
    if (!doc_.AskAboutUnsavedEdits()) return false;
    Prepare(rows);
    return true;
  }
  // Adds the payee with its form; a row the payee checks refuse is dropped
  // with the check's message.
  RowLoad LoadRow(const std::vector<std::string>& values, bool saveNow) override {
    if (!batch_) Prepare(1);
    Payee payee;
    Form form;
    FillRecords<Payee, Form>(fields_, values, payee, form);
    const auto added = AddPayee(fam_, doc_, ui_, payee, false, true, false, &form, page_, &*batch_);
    RowLoad row{added.Done(), {}, added.saveCode};
    // The message of the payee check that dropped the row.
    if (!row.added) row.reason = NewPayeeProblem(fam_, fam_.payees(doc_), payee, &*batch_).value_or("");
    if (saveNow) {
      // The batch's numbers are not needed by the save: they go first.
      batch_.reset();
      row.saveCode = SaveAndRefresh(doc_, ui_);
    }
    return row;
  }

 protected:
  PayeeImportFlavour(const Fam& fam, std::span<const ImportField<Payee, Form>> fields, CGlobalDoc& doc,
                     UiServices& ui, typename Fam::Observer* page)
      : fam_(fam), fields_(fields), doc_(doc), ui_(ui), page_(page) {
    AddFields<Payee, Form>(catalogue_, fields);
  }
  // A column of a field other than the identifying number.
  void CheckOtherValues(int field, const ImportColumn& column, ErrorReport& report) const {
    CheckField(fields_[static_cast<size_t>(field)], typed_[static_cast<size_t>(field)], column, report);
  }

  const Fam& fam_;
  std::span<const ImportField<Payee, Form>> fields_;
  CGlobalDoc& doc_;
  UiServices& ui_;
  typename Fam::Observer* page_;
  std::optional<PayeeBatch> batch_;
  // Per field: the input rule of the page or dialog field its text goes to.
  std::vector<std::optional<EditRule>> typed_;

 private:
  void LoadDropped() override {
    batch_.reset();
    if (page_) (page_->*fam_.formDeleted)();
  }
  // The batch of the company's numbers, and room for `rows` more payees.
  void Prepare(size_t rows) {
    StartLoad(doc_);
    batch_ = PayeeBatch::Of(fam_, doc_);
    // Room for every row at once: the lists do not move while they grow.
    doc_.template ReserveRecords<Payee>(rows);
    doc_.template ReserveRecords<Form>(rows);
  }
};

}  // namespace formet
