#pragma once
// One record type per table of a company file. Fields carry the column names
// of their tables; ids and flags are 32-bit integers, every other field is an
// 8-bit Windows-1252 text. The texts of a record are kept together in one
// block (PackedTexts): each is read through its accessor (`FirstName()`, a
// copy) or `TextAt` (a view, valid until the record changes), and written
// through its setter (`SetFirstName`) or `SetTextAt`.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "store/packed_texts.h"
#include "store/table_columns.h"

namespace formet {

// A record holds every column of its table but the row keys and company ids
// it never needs (ROWKEY, OWNER): its integer columns as members, in table
// order, then its texts in one block.
#define FORMET_MEMBER_KEY(Name, Default) int32_t Name = Default;
#define FORMET_MEMBER_INT(Name) int32_t Name = 0;
#define FORMET_TEXT_ENUM(Name, Width) Name,
#define FORMET_TEXT_COUNT(Name, Width) +1
#define FORMET_TEXT_ACCESSORS(Name, Width)                                           \
  const std::string Name() const { return std::string(texts.Get(static_cast<size_t>(Text::Name))); } \
  void Set##Name(std::string_view value) { texts.Set(static_cast<size_t>(Text::Name), value); }
#define FORMET_S1 FORMET_COLUMN_SKIP1
#define FORMET_S2 FORMET_COLUMN_SKIP2
// The members of the record of a table: its numbers, then `Text`, the
// enumeration of its text fields in table order, an accessor and a setter
// for each, and the block that holds them.
#define FORMET_RECORD_MEMBERS(Record, COLUMNS)                                                                 \
  COLUMNS(FORMET_MEMBER_KEY, FORMET_S1, FORMET_MEMBER_INT, FORMET_S1, FORMET_MEMBER_INT, FORMET_S2, FORMET_S2) \
  enum class Text : uint8_t {                                                                                 \
    COLUMNS(FORMET_S2, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_TEXT_ENUM, FORMET_TEXT_ENUM)        \
  };                                                                                                          \
  static constexpr size_t kTextCount =                                                                        \
      0 COLUMNS(FORMET_S2, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_TEXT_COUNT, FORMET_TEXT_COUNT); \
  COLUMNS(FORMET_S2, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_S1, FORMET_TEXT_ACCESSORS, FORMET_TEXT_ACCESSORS) \
  std::string_view TextAt(Text field) const { return texts.Get(static_cast<size_t>(field)); }                \
  void SetTextAt(Text field, std::string_view value) { texts.Set(static_cast<size_t>(field), value); }        \
  PackedTexts<kTextCount> texts;                                                                              \
  bool operator==(const Record&) const = default;

#define FORMET_RECORD_STRUCT(Table, Record, COLUMNS) \
  struct Record {                                    \
    FORMET_RECORD_MEMBERS(Record, COLUMNS)           \
  };
FORMET_RECORD_TABLES(FORMET_RECORD_STRUCT)
#undef FORMET_RECORD_STRUCT
#undef FORMET_RECORD_MEMBERS
#undef FORMET_S2
#undef FORMET_S1
#undef FORMET_TEXT_ACCESSORS
#undef FORMET_TEXT_COUNT
#undef FORMET_TEXT_ENUM
#undef FORMET_MEMBER_INT
#undef FORMET_MEMBER_KEY

// A text field of R named by its place in R::Text, or no field.
template <class R>
struct TextMember {
  int index = -1;
  constexpr TextMember() = default;
  constexpr TextMember(std::nullptr_t) {}
  constexpr TextMember(typename R::Text field) : index(static_cast<int>(field)) {}
  explicit constexpr operator bool() const { return index >= 0; }
  constexpr bool operator==(const TextMember&) const = default;
  std::string_view In(const R& record) const { return record.texts.Get(static_cast<size_t>(index)); }
  void Set(R& record, std::string_view value) const { record.texts.Set(static_cast<size_t>(index), value); }
};

// A record field by column name: a text or a number member.
template <class R>
struct FieldDesc {
  const char* column;
  std::variant<TextMember<R>, int32_t R::*> member;
  bool IsText() const { return std::holds_alternative<TextMember<R>>(member); }
  std::string_view TextIn(const R& record) const { return std::get<TextMember<R>>(member).In(record); }
  void SetTextIn(R& record, std::string_view value) const { std::get<TextMember<R>>(member).Set(record, value); }
  int32_t& NumberIn(R& record) const { return record.*std::get<int32_t R::*>(member); }
  int32_t NumberIn(const R& record) const { return record.*std::get<int32_t R::*>(member); }
};

// The fields of each record in table order (only the columns the record holds).
template <class R>
std::span<const FieldDesc<R>> RecordFields();

}  // namespace formet
