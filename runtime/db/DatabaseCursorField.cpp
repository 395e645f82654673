#include "runtime/db/DatabaseCursorField.h"

#include <utility>

#include "runtime/db/VariantToInt32.h"

namespace rt {

DatabaseCursorField::DatabaseCursorField(String name, rt::Value value, String text)
    : name_(std::move(name)), value_(std::move(value)), text_(std::move(text)) {}

int32_t DatabaseCursorField::IntegerValue() const {
    return VariantToInt32(value_);
}

}  // namespace rt
