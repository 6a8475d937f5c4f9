#pragma once
// Reading back a file of fixed-width records, as the wage and corrections
// files are read before they are offered: the file cut into its records, and
// the checks every record gets whatever its type.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/fixed_width.h"

namespace formet::efile {

// Calls `each(index, record, end)` for every whole record of `width`
// characters and the `recordEnd` after it, and gives the count of records.
// An empty file, or one that is not a whole number of records, is said in
// `problems`; an empty file is not read further (0 records).
template <class Each>
size_t ForEachRecord(std::string_view bytes, size_t width, std::string_view recordEnd,
                     std::vector<std::string>& problems, Each each) {
  const size_t stride = width + recordEnd.size();
  if (bytes.empty()) {
    problems.push_back("the file is empty");
    return 0;
  }
  if (bytes.size() % stride != 0)
    problems.push_back("the file is " + std::to_string(bytes.size()) + " bytes long, not a whole number of " +
                       std::to_string(stride) + "-byte records");
  const size_t records = bytes.size() / stride;
  for (size_t i = 0; i < records; ++i)
    each(i, bytes.substr(i * stride, width), bytes.substr(i * stride + width, recordEnd.size()));
  return records;
}

// The file read back by a `Reader` made with the result: each record given
// to Read(index, record, end) as ForEachRecord cuts them, then
// Finish(records) when the file holds any.
template <class Reader, class Result>
Result ReadRecords(std::string_view bytes, size_t width, std::string_view recordEnd) {
  Result result;
  Reader reader(result);
  const size_t records = ForEachRecord(bytes, width, recordEnd, result.problems,
                                       [&](size_t i, std::string_view rec, std::string_view end) {
                                         reader.Read(i, rec, end);
                                       });
  if (records > 0) reader.Finish(records);
  return result;
}

// The first position (from 0) of a character outside printable ASCII.
inline std::optional<size_t> UnprintableAt(std::string_view record) {
  for (size_t p = 0; p < record.size(); ++p) {
    const auto c = static_cast<unsigned char>(record[p]);
    if (c < 0x20 || c >= 0x7F) return p;
  }
  return std::nullopt;
}

// Positions that are blank in every record of a type.
struct Blank {
  size_t pos, len;
};

// The problems of the records of a file, each "record N (TYPE): WHAT", the
// type being the first `typeWidth` characters of the record. At most 50 are
// listed; a further one is said once by "further problems are not listed".
class RecordChecker {
 public:
  RecordChecker(std::vector<std::string>& problems, size_t typeWidth) : problems_(problems), typeWidth_(typeWidth) {}

  void Problem(size_t record, std::string_view type, const std::string& text) {
    if (problems_.size() > kMaxProblems) return;
    if (problems_.size() == kMaxProblems) {
      problems_.push_back("further problems are not listed");
      return;
    }
    problems_.push_back("record " + std::to_string(record) + " (" + std::string(type) + "): " + text);
  }
  void Problem(size_t record, char type, const std::string& text) { Problem(record, std::string_view(&type, 1), text); }
  // Each of `blanks` holds only blanks.
  void Blanks(size_t n, std::string_view rec, std::span<const Blank> blanks) {
    for (const auto& b : blanks)
      if (!FilledWith(rec, b.pos, b.len, ' ')) Problem(n, TypeOf(rec), "positions " + Range(b.pos, b.len) + " must be blank");
  }
  // The field is one of `values`.
  void OneOf(size_t n, std::string_view rec, size_t pos, size_t len, std::initializer_list<std::string_view> values) {
    const std::string_view field = FieldAt(rec, pos, len);
    for (auto v : values)
      if (field == v) return;
    Problem(n, TypeOf(rec),
            "position " + std::to_string(pos) + " holds \"" + std::string(field) + "\", which is not a valid code");
  }
  // The field's digits (0 and a problem when it holds anything else).
  int64_t Number(size_t n, std::string_view rec, size_t pos, size_t len) {
    const auto v = NumberAt(rec, pos, len);
    if (!v) {
      Problem(n, TypeOf(rec), "positions " + Range(pos, len) + " must hold digits only");
      return 0;
    }
    return *v;
  }

  std::string_view TypeOf(std::string_view rec) const { return rec.substr(0, typeWidth_); }
  // "POS-LAST" of the `len` positions from `pos`.
  static std::string Range(size_t pos, size_t len) { return std::to_string(pos) + "-" + std::to_string(pos + len - 1); }

 private:
  static constexpr size_t kMaxProblems = 50;
  std::vector<std::string>& problems_;
  size_t typeWidth_;
};

// Whether the record type before (`prev`, empty for the first record) is
// one the record may follow; the checker is told the problem when not.
template <class Checker>
void CheckFollows(Checker& check, size_t record, const std::string& type, const std::string& prev,
                  std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (prev == a) return;
  check.Problem(record, type, prev.empty() ? "cannot open the file" : "cannot follow " + prev);
}

// The checks every record gets whatever its type: `width` characters and the
// `recordEnd` after them, printable ASCII, nothing after the final record
// (`afterFinal`), and the first record (`index` 0) of type `firstType`.
template <class Checker>
void CheckRecordFrame(Checker& check, size_t index, const std::string& type, std::string_view record,
                      std::string_view end, std::string_view recordEnd, bool afterFinal,
                      std::string_view finalType, std::string_view firstType) {
  const size_t n = index + 1;
  if (end != recordEnd)
    check.Problem(n, type, "is not " + std::to_string(record.size()) + " characters followed by the record end");
  if (const auto p = UnprintableAt(record))
    check.Problem(n, type, "position " + std::to_string(*p + 1) + " holds a character outside printable ASCII");
  if (afterFinal) check.Problem(n, type, "follows the final record " + std::string(finalType));
  if (index == 0 && type != firstType) check.Problem(n, type, "the file must begin with " + std::string(firstType));
}

}  // namespace formet::efile
