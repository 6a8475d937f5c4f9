#include "store/records.h"

namespace formet {

#define FORMET_FIELD_NUMBER(Name) FieldDesc<R>{#Name, &R::Name},
#define FORMET_FIELD_KEY(Name, Default) FORMET_FIELD_NUMBER(Name)
#define FORMET_FIELD_TEXT(Name, Width) FieldDesc<R>{#Name, TextMember<R>(R::Text::Name)},
#define FORMET_RECORD_FIELDS(Table, Record, COLUMNS)                                                              \
  template <>                                                                                                     \
  std::span<const FieldDesc<Record>> RecordFields<Record>() {                                                     \
    using R = Record;                                                                                             \
    static const FieldDesc<R> fields[] = {COLUMNS(FORMET_FIELD_KEY, FORMET_COLUMN_SKIP1, FORMET_FIELD_NUMBER,     \
                                                  FORMET_COLUMN_SKIP1, FORMET_FIELD_NUMBER, FORMET_FIELD_TEXT,    \
                                                  FORMET_FIELD_TEXT)};                                            \
    return fields;                                                                                                \
  }
FORMET_RECORD_TABLES(FORMET_RECORD_FIELDS)
#undef FORMET_RECORD_FIELDS
#undef FORMET_FIELD_TEXT
#undef FORMET_FIELD_KEY
#undef FORMET_FIELD_NUMBER

}  // namespace formet
