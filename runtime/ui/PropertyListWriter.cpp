/*
 * Appends typed entries to one byte buffer; each call writes the checked name, then the value, and
 * returns the writer for chaining. No type tag is written, so a reader must know each property's
 * type.
 */
#include "runtime/ui/PropertyListWriter.h"

#include "runtime/core/Exceptions.h"

namespace rt {

namespace {

void putBigEndian(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

}  // namespace

// The check precedes both appends, so a refused name leaves the buffer unchanged.
void PropertyListWriter::key(std::string_view name) {
    // A blank ends the name when the list is read, so a name cannot hold one.
    if (name.empty() || name.find(' ') != std::string_view::npos)
        throw UnsupportedFormatException("a property name must be one word: '" + std::string(name) +
                                         "'");
    bytes_.append(name);
    bytes_.push_back(' ');
}

PropertyListWriter& PropertyListWriter::integer(std::string_view name, int32_t value) {
    key(name);
    // The cast keeps the two's complement bits: -1 becomes FF FF FF FF.
    putBigEndian(bytes_, static_cast<uint32_t>(value));
    return *this;
}

PropertyListWriter& PropertyListWriter::boolean(std::string_view name, bool value) {
    key(name);
    bytes_.push_back(value ? '\x01' : '\x00');
    return *this;
}

PropertyListWriter& PropertyListWriter::color(std::string_view name, Color value) {
    key(name);
    bytes_.push_back(static_cast<char>(value.red));
    bytes_.push_back(static_cast<char>(value.green));
    bytes_.push_back(static_cast<char>(value.blue));
    return *this;
}

PropertyListWriter& PropertyListWriter::string(std::string_view name, const String& value) {
    key(name);
    // The count is in bytes, so the text may hold blanks: "A b" gives 00 00 00 03 41 20 62.
    putBigEndian(bytes_, static_cast<uint32_t>(value.size()));
    bytes_.append(value.view());
    return *this;
}

String PropertyListWriter::list() const {
    return String(std::string_view(bytes_));
}

}  // namespace rt
