#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/core/Value.h"

namespace rt {

// One value of a result row as SQLite gave it. Integers keep all 64 bits and get their text only
// when it is asked for; a text or a blob keeps one buffer of its exact bytes, which serves as the
// value and as the text alike; a real keeps SQLite's own text of it beside the number.
class FieldValue {
  public:
    FieldValue() = default;  // NULL
    static FieldValue Integer(int64_t value);
    // `text` is SQLite's text of the real, as it gives it for CAST(x AS TEXT).
    static FieldValue Real(double value, String text);
    static FieldValue Bytes(String bytes);

    // True for a text or blob of exactly these bytes.
    bool HoldsBytes(std::string_view bytes) const {
        return kind_ == Kind::Bytes && bytes_.view() == bytes;
    }

    // int32_t (integers that fit), double (reals, and integers beyond 32 bits), String (texts and
    // blobs) or monostate (NULL).
    rt::Value Value() const;
    // "120" for the integer 120 (SQLite's CAST(x AS TEXT)), the exact bytes of a text or a blob,
    // "" for NULL.
    String Text() const;

  private:
    enum class Kind : uint8_t { Null, Integer, Real, Bytes };

    Kind kind_ = Kind::Null;
    union {
        int64_t integer_ = 0;
        double real_;
    };
    String bytes_;  // a text's or blob's bytes; a real's text
};

// One column of the current row of a RecordSet, copied out of it.
class DatabaseCursorField : public Object {
  public:
    DatabaseCursorField(String name, FieldValue value);

    const String& Name() const { return name_; }
    rt::Value Value() const { return value_.Value(); }
    // The text of the value: "120" for the integer 120, the exact bytes of a text, "" for NULL.
    String StringValue() const { return value_.Text(); }
    // VariantToInt32 of the value.
    int32_t IntegerValue() const;

  private:
    String name_;
    FieldValue value_;
};

}  // namespace rt
