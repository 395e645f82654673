/*
 * Collects the column values of one row, each setter wrapping its argument as a Value for set to
 * store.
 */
#include "runtime/db/DatabaseRecord.h"

#include "runtime/core/Text.h"

namespace rt {

void DatabaseRecord::IntegerColumn(const String& name, int32_t value) {
    set(name, Value(value));
}

void DatabaseRecord::Column(const String& name, const String& value) {
    set(name, Value(value));
}

void DatabaseRecord::DateColumn(const String& name, const Ref<Date>& value) {
    set(name, value ? Value(value->SQLDateTime()) : Value());
}

void DatabaseRecord::set(const String& name, Value value) {
    for (Entry& entry : columns_) {
        // A match keeps the first spelling: after "id", setting "ID" changes only the value.
        if (RuntimeStringCompare(entry.name, name) == 0) {
            entry.value = std::move(value);
            return;
        }
    }
    columns_.push_back(Entry{name, std::move(value)});
}

}  // namespace rt
