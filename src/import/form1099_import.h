#pragma once
// The 1099-MISC import: 30 fields of the contractor and the 1099-MISC, the
// check of a column for each, and the loading of a row as a new contractor
// with its 1099-MISC.
#include <optional>
#include <vector>

#include "import/payee_import.h"
#include "records/contractors.h"

namespace formet {

class Form1099ListObserver;

class Form1099ImportFlavour : public PayeeImportFlavour<ContractorFamily> {
 public:
  static constexpr int kIdentificationNumber = 0, kNameLine1 = 1;

  Form1099ImportFlavour(CGlobalDoc& doc, UiServices& ui, Form1099ListObserver* formPage = nullptr);

  std::string Caption() const override { return "Import 1099 Forms"; }
  std::string HelpFile() const override { return "Import1099Forms.html"; }
  std::string PayeesAdded(size_t count) const override {
    return count == 1 ? "1 contractor with its 1099-MISC"
                      : GroupedCount(count) + " contractors with their 1099-MISCs";
  }
  void CheckValues(int field, const ImportColumn& column, ErrorReport& report) override;
};

}  // namespace formet
