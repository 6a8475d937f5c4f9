#pragma once
// What the benchmarks share: a user who answers everything, and the floor's
// plain SQLite calls (one prepared statement per table, values bound).
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "store/records.h"
#include "store/ui_services.h"

namespace formet::bench {

// A new folder of the run's own under the system's temporary folder (two
// runs at once never share one), removed with what it holds when the run ends.
class RunFolder {
 public:
  explicit RunFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class SilentUi : public UiServices {
 public:
  std::string name;
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  bool AskYesNo(const std::string&) override { return true; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }
  std::optional<NewCompanyEntry> AskNewCompany() override { return NewCompanyEntry{name, ""}; }
  std::optional<std::string> ChooseCompany(const std::vector<std::string>&) override { return std::nullopt; }
};

// The floor: the same rows with one prepared statement per table, values bound.
template <class R>
inline void BindRow(sqlite3_stmt* stmt, const R& r, int firstParam, std::initializer_list<std::pair<int, int>> fixed) {
  int p = firstParam;
  for (const auto& f : RecordFields<R>()) {
    if (f.IsText()) {
      const auto& s = std::get<TextMember<R>>(f.member).In(r);
      sqlite3_bind_text(stmt, p++, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_int(stmt, p++, r.*std::get<int32_t R::*>(f.member));
    }
  }
  for (auto [param, value] : fixed) sqlite3_bind_int(stmt, param, value);
}

inline sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
  return s;
}

inline std::string Placeholders(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? ",?" : "?";
  return s;
}

inline void Step(sqlite3_stmt* s) {
  if (sqlite3_step(s) != SQLITE_DONE) std::exit(1);
  sqlite3_reset(s);
}

// Employees: id, 13 texts, then the company id (bound last as 1).
inline std::string InsertEmployeeSql() {
  return "INSERT INTO Employees(EmployeeUniqueID,SocialSecurityNumber,FirstName,MiddleName,LastName,Address1,"
         "Address2,City,State,Zip,Suffix,ExtraText1,ExtraText2,ExtraText3,CompanyUniqueID) VALUES(" +
         Placeholders(15) + ")";
}
inline std::string InsertW2Sql() { return "INSERT INTO W2 VALUES(" + Placeholders(52) + ")"; }

// The big company the store and payee page benchmarks fill: payee `id`
// and its form, the same at every size so that figures stay comparable.
inline EmployeeRecord MakeEmployee(int id) {
  EmployeeRecord e;
  e.EmployeeUniqueID = id;
  e.SetSocialSecurityNumber("412-55-" + std::to_string(1000 + id % 9000));
  e.SetFirstName("First" + std::to_string(id));
  e.SetMiddleName("Q");
  e.SetLastName("O'Last" + std::to_string(id));
  e.SetAddress1(std::to_string(id) + " Main Street");
  e.SetCity("Springfield");
  e.SetState("IL");
  e.SetZip("62701-1234");
  return e;
}

inline W2Record MakeW2(int id) {
  W2Record w;
  w.W2UniqueID = id;
  w.EmployeeUniqueID = id;
  w.SetStateWages1("48250.00");
  w.SetMedicareWages(w.StateWages1());
  w.SetSocialSecurityWages(w.StateWages1());
  w.SetWages(w.StateWages1());
  w.SetFederalIncomeTaxWithdrawal("5120.00");
  w.SetSocialSecurityTaxWithheld("2991.50");
  w.SetMedicareTaxWithheld("699.63");
  w.SetField12aCode("D");
  w.SetField12aAmount("2400.00");
  w.SetState1("IL");
  w.SetStateID1("4125-7980");
  w.SetStateIncomTax1("1447.50");
  w.RetirementPlan = 1;
  return w;
}

inline ContractorRecord MakeContractor(int id) {
  ContractorRecord c;
  c.ContractorUniqueID = id;
  c.SetIdentificationNumber("36-" + std::to_string(1000000 + id));
  c.SetNameLine1("Contractor " + std::to_string(id) + " LLC");
  c.SetAddress1(std::to_string(id) + " Grand Ave");
  c.SetCity("Springfield");
  c.SetState("IL");
  c.SetZip("62702");
  c.SetAccountNumber("AC-" + std::to_string(id));
  return c;
}

inline Form1099Record MakeForm1099(int id) {
  Form1099Record f;
  f.Form1099UniqueID = id;
  f.ContractorUniqueID = id;
  f.SetNonemployeeCompensation("12500.00");
  f.SetFederalIncomeTaxWithheld("0.00");
  f.SetPayerStateID1("4125-7980");
  return f;
}

}  // namespace formet::bench
