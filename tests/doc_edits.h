#pragma once
// Fixtures change a company document the way the program does: through its
// typed operations, which journal what reaches the file.
#include <cstddef>
#include <utility>
#include <vector>

namespace formet::test {

// Appends the records to the document one by one through its typed
// operation, which journals each.
template <class Doc, class R>
void AddRecords(Doc& doc, const std::vector<R>& records) {
  for (const auto& record : records) doc.AddRecord(record);
}

// Changes a copy of the record at `position` of one of the document's lists
// and hands it back through the typed update, which journals it.
template <class Doc, class R, class Change>
void EditRecord(Doc& doc, const std::vector<R>& list, std::size_t position, Change change) {
  R record = list[position];
  change(record);
  doc.UpdateRecord(position, std::move(record));
}

// The same in memory only, as a record read from an older file stands:
// nothing is journalled.
template <class Doc, class R, class Change>
void ChangeInMemory(Doc& doc, const std::vector<R>& list, std::size_t position, Change change) {
  R record = list[position];
  change(record);
  doc.ReplaceInMemory(position, std::move(record));
}

}  // namespace formet::test
