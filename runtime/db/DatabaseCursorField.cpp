/*
 * Holds a result cell in the form SQLite gave it and converts it on request, to a Value or to
 * text. integer_ and real_ share one union and kind_ tells which is live, so the factories set it
 * along with the value.
 */
#include "runtime/db/DatabaseCursorField.h"

#include <charconv>
#include <utility>

#include "runtime/db/VariantToInt32.h"

namespace rt {

FieldValue FieldValue::Integer(int64_t value) {
    FieldValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = value;
    return v;
}

FieldValue FieldValue::Real(double value, String text) {
    FieldValue v;
    v.kind_ = Kind::Real;
    v.real_ = value;
    v.bytes_ = std::move(text);
    return v;
}

FieldValue FieldValue::Bytes(String bytes) {
    FieldValue v;
    v.kind_ = Kind::Bytes;
    v.bytes_ = std::move(bytes);
    return v;
}

rt::Value FieldValue::Value() const {
    switch (kind_) {
        case Kind::Integer:
            // 2147483647 stays an int32_t and 2147483648 becomes a double; beyond 2^53 that double
            // may be rounded, while Text still gives the exact digits.
            if (integer_ >= INT32_MIN && integer_ <= INT32_MAX)
                return static_cast<int32_t>(integer_);
            return static_cast<double>(integer_);
        case Kind::Real:
            return real_;
        case Kind::Bytes:
            return bytes_;
        case Kind::Null:
            break;
    }
    return rt::Value();
}

String FieldValue::Text() const {
    if (kind_ != Kind::Integer)
        return bytes_;
    // Plain decimal digits with a leading minus, which is SQLite's own text of an integer.
    char digits[24];
    // The longest result, INT64_MIN, takes 20 characters, so to_chars cannot run out of room.
    const auto end = std::to_chars(digits, digits + sizeof digits, integer_).ptr;
    return String(std::string_view(digits, static_cast<size_t>(end - digits)));
}

DatabaseCursorField::DatabaseCursorField(String name, FieldValue value)
    : name_(std::move(name)), value_(std::move(value)) {}

int32_t DatabaseCursorField::IntegerValue() const {
    return VariantToInt32(value_.Value());
}

}  // namespace rt
