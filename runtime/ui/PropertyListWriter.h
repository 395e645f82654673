#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/String.h"
#include "runtime/core/Value.h"

namespace rt {

// Builds a design list: entries of name, one blank and the value (Int32 4 bytes big-endian,
// Boolean 1 byte, Color 3 bytes red green blue, String a 4-byte big-endian byte count and the
// UTF-8 bytes), back to back with no count and no terminator.
//   String list = PropertyListWriter().string("Name", "Canvas1").integer("Index",
//   INT32_MIN).list();
class PropertyListWriter {
  public:
    PropertyListWriter& integer(std::string_view name, int32_t value);
    PropertyListWriter& boolean(std::string_view name, bool value);
    PropertyListWriter& color(std::string_view name, Color value);
    PropertyListWriter& string(std::string_view name, const String& value);

    String list() const;
    size_t size() const { return bytes_.size(); }

  private:
    void key(std::string_view name);
    std::string bytes_;
};

}  // namespace rt
