#pragma once

#include <cstdint>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/core/Value.h"

namespace rt {

// One column of the current row of a RecordSet, copied out of it.
class DatabaseCursorField : public Object {
  public:
    // `text` is SQLite's own text of the value (what StringValue gives); `value` is int32_t
    // (integers that fit), double (real, or an integer beyond 32 bits), String (text and blobs)
    // or monostate (NULL).
    DatabaseCursorField(String name, rt::Value value, String text);

    const String& Name() const { return name_; }
    const rt::Value& Value() const { return value_; }
    // The text of the value: "120" for the integer 120, the exact bytes of a text, "" for NULL.
    const String& StringValue() const { return text_; }
    // VariantToInt32 of the value.
    int32_t IntegerValue() const;

  private:
    String name_;
    rt::Value value_;
    String text_;
};

}  // namespace rt
