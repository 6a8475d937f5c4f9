#pragma once
// Reading back a file of the wage family (the wage file and the corrections
// file): the same order of record kinds under other type names, so that
// one reader walks both and each file reads the fields of its own records.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/record_file_reading.h"

namespace formet::efile {

// The record types of a wage-family file, by their part in it.
struct WageFileTypes {
  std::string_view submitter, employer, employee, optional, total, optionalTotal, final;
  std::string_view fileName;  // "wage file"
};

// Reads a file record by record: the checks every record gets, the order of
// the blocks, and the record kinds handed to `Derived`, which reads their
// fields: Submitter(n, rec), and Employer, Employee, Optional, Total,
// OptionalTotal, Final (n, type, rec); Other(n, type, rec), when it has one,
// says whether a further type is the file's own, and OptionalRecords() counts the optional
// records of the open block.
template <class Derived, class Checker>
class WageFileReader {
 public:
  WageFileReader(const WageFileTypes& types, std::string_view recordEnd, Checker check,
                 std::vector<std::string>& problems)
      : check_(check), types_(types), recordEnd_(recordEnd), problems_(problems) {}

  void Read(size_t i, std::string_view rec, std::string_view end) {
    const size_t n = i + 1;
    const std::string type(check_.TypeOf(rec));
    const WageFileTypes& t = types_;
    CheckRecordFrame(check_, i, type, rec, end, recordEnd_, sawFinal_, t.final, t.submitter);
    if (totalSeen_ && Self().OptionalRecords() > 0 && type != t.optionalTotal)
      check_.Problem(n, type, "the block has " + Name(t.optional) + " records: " + Name(t.optionalTotal) +
                                  " must follow " + Name(t.total));
    totalSeen_ = false;

    if (type == t.submitter) {
      if (i != 0) check_.Problem(n, type, type + " must be the first record and the only one");
      Self().Submitter(n, rec);
    } else if (type == t.employer) {
      Self().Employer(n, type, rec);
      inBlock_ = true;
    } else if (type == t.employee) {
      ++employees_;
      Self().Employee(n, type, rec);
    } else if (type == t.optional) {
      Self().Optional(n, type, rec);
    } else if (type == t.total) {
      Self().Total(n, type, rec);
      totalSeen_ = true;
      inBlock_ = false;
    } else if (type == t.optionalTotal) {
      Self().OptionalTotal(n, type, rec);
    } else if (type == t.final) {
      Self().Final(n, type, rec);
      sawFinal_ = true;
    } else if (!Self().Other(n, type, rec)) {
      check_.Problem(n, type, "is not a record type of the " + Name(t.fileName));
    }
    prev_ = type;
  }

  // A file without further record types.
  bool Other(size_t, const std::string&, std::string_view) { return false; }

  void Finish(size_t records) {
    std::vector<std::string>& problems = problems_;
    const WageFileTypes& t = types_;
    if (totalSeen_ && Self().OptionalRecords() > 0)
      problems.push_back("the file ends where " + Name(t.optionalTotal) + " must follow " + Name(t.total));
    if (inBlock_) problems.push_back("the last employer block has no total record " + Name(t.total));
    if (!sawFinal_ && records > 0) problems.push_back("the file does not end with the final record " + Name(t.final));
    if (employees_ == 0 && records > 0) problems.push_back("the file holds no " + Name(t.employee) + " record");
  }

 protected:
  // The record before is one of `allowed`.
  void After(size_t n, const std::string& type, std::initializer_list<const char*> allowed) {
    CheckFollows(check_, n, type, prev_, allowed);
  }
  // The employee records of the file so far.
  size_t Employees() const { return employees_; }

  Checker check_;

 private:
  static std::string Name(std::string_view type) { return std::string(type); }
  Derived& Self() { return static_cast<Derived&>(*this); }

  const WageFileTypes& types_;
  std::string_view recordEnd_;
  std::vector<std::string>& problems_;
  std::string prev_;  // type of the record before
  bool inBlock_ = false, totalSeen_ = false, sawFinal_ = false;
  size_t employees_ = 0;
};

}  // namespace formet::efile
