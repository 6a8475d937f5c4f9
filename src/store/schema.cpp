#include "store/schema.h"

#include <algorithm>
#include <vector>

#include "store/sql_format.h"
#include "store/table_columns.h"

namespace formet {
namespace {

constexpr ColumnKind K = ColumnKind::Key, I = ColumnKind::Integer, T = ColumnKind::Text;

constexpr ColumnDef kVersion[] = {{"FormetVersion", T, 16}};

#define FORMET_DEF_KEY(Name, Default) {#Name, K},
#define FORMET_DEF_ROWKEY(Name) {#Name, K},
#define FORMET_DEF_INT(Name) {#Name, I},
#define FORMET_DEF_TEXT(Name, Width) {#Name, T, Width},
#define FORMET_TABLE_COLUMNS(Table, Record, COLUMNS)                                                      \
  constexpr ColumnDef k##Table[] = {COLUMNS(FORMET_DEF_KEY, FORMET_DEF_ROWKEY, FORMET_DEF_INT, FORMET_DEF_INT, \
                                            FORMET_DEF_INT, FORMET_DEF_TEXT, FORMET_DEF_TEXT)};
FORMET_RECORD_TABLES(FORMET_TABLE_COLUMNS)
#undef FORMET_TABLE_COLUMNS
#undef FORMET_DEF_TEXT
#undef FORMET_DEF_INT
#undef FORMET_DEF_ROWKEY
#undef FORMET_DEF_KEY

#define FORMET_TABLE_DEF(Table, Record, COLUMNS) {#Table, k##Table},
constexpr TableDef kTables[] = {{"Version", kVersion}, FORMET_RECORD_TABLES(FORMET_TABLE_DEF)};
#undef FORMET_TABLE_DEF

// The text columns of the current schema that earlier versions lack, in the
// order the upgrade adds them: table by table, each table's in table order.
const std::vector<AddedColumn>& AddedInVersion3() {
#define FORMET_ADDED_TEXT(Name, Width) {table, #Name, Width},
#define FORMET_ADDED_TO(Table, COLUMNS)                                                                       \
  {                                                                                                           \
    constexpr const char* table = #Table;                                                                     \
    all.insert(all.end(), {COLUMNS(FORMET_COLUMN_SKIP2, FORMET_COLUMN_SKIP1, FORMET_COLUMN_SKIP1,             \
                                   FORMET_COLUMN_SKIP1, FORMET_COLUMN_SKIP1, FORMET_COLUMN_SKIP2,             \
                                   FORMET_ADDED_TEXT)});                                                      \
  }
  static const std::vector<AddedColumn> columns = [] {
    std::vector<AddedColumn> all;
    FORMET_ADDED_TO(Company, FORMET_COMPANY_COLUMNS)
    FORMET_ADDED_TO(Contractors, FORMET_CONTRACTORS_COLUMNS)
    FORMET_ADDED_TO(Employees, FORMET_EMPLOYEES_COLUMNS)
    FORMET_ADDED_TO(W2, FORMET_W2_COLUMNS)
    FORMET_ADDED_TO(W3, FORMET_W3_COLUMNS)
    FORMET_ADDED_TO(Form1099, FORMET_FORM1099_COLUMNS)
    FORMET_ADDED_TO(Form1096, FORMET_FORM1096_COLUMNS)
    return all;
  }();
#undef FORMET_ADDED_TO
#undef FORMET_ADDED_TEXT
  return columns;
}

}  // namespace

std::optional<int> KnownSchemaVersion(std::string_view text) {
  if (text.size() == 1 && text[0] >= '0' + kFirstSchemaVersion && text[0] <= '0' + kLastSchemaVersion)
    return text[0] - '0';
  return std::nullopt;
}

std::span<const AddedColumn> Version3Columns() { return AddedInVersion3(); }

size_t ColumnCountInVersion(const TableDef& table, int version) {
  const std::string_view name = table.name;
  if (version < kFirstSchemaVersion || version > kLastSchemaVersion) return 0;
  if (version < 2 && (name == "EFiling_1099_Transmitter" || name == "EFiling_W2_Submitter")) return 0;
  size_t count = table.columns.size();
  if (version < 3) {
    for (const auto& added : AddedInVersion3())
      if (name == added.table) --count;
  }
  return count;
}

std::span<const TableDef> CompanyTables() { return kTables; }

const TableDef* FindTable(std::string_view name) {
  for (const auto& t : kTables)
    if (name == t.name) return &t;
  return nullptr;
}

std::string CreateTableStatement(const TableDef& table) {
  if (std::string_view(table.name) == "Version") {
    return FormatSql("CREATE TABLE Version(FormetVersion NVARCHAR(%d));INSERT INTO 'Version' VALUES('%s');",
                     {table.columns[0].width, kCurrentSchemaVersion});
  }
  return CreateTableStatement(table, table.columns.size());
}

std::string CreateTableStatement(const TableDef& table, size_t columnCount) {
  std::string sql = std::string("CREATE TABLE ") + table.name + " (";
  bool first = true;
  for (const auto& c : table.columns.first(std::min(columnCount, table.columns.size()))) {
    if (!first) sql += ", ";
    first = false;
    sql += c.name;
    switch (c.kind) {
      case ColumnKind::Key: sql += " INTEGER PRIMARY KEY"; break;
      case ColumnKind::Integer: sql += " INTEGER"; break;
      case ColumnKind::Text: sql += FormatSql(" NVARCHAR(%d)", {c.width}); break;
    }
  }
  sql += ");";
  return sql;
}

}  // namespace formet
