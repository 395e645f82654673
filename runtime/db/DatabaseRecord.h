#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/core/Date.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/core/Value.h"

namespace rt {

// A row under construction for SQLiteDatabase::InsertRecord: named column values in the order
// they were first set. Setting a column again (names compared without ASCII case) replaces its
// value and keeps its place.
class DatabaseRecord : public Object {
  public:
    void IntegerColumn(const String& name, int32_t value);
    void Column(const String& name, const String& value);
    // Stored as the date's SQLDateTime text ("YYYY-MM-DD HH:MM:SS"), so it reads back as the
    // same text; a nil date stores NULL.
    void DateColumn(const String& name, const Ref<Date>& value);

    struct Entry {
        String name;
        Value value;  // int32_t, String or monostate (NULL)
    };
    const std::vector<Entry>& columns() const { return columns_; }

  private:
    void set(const String& name, Value value);
    std::vector<Entry> columns_;
};

}  // namespace rt
