/*
 * Decodes a whole property list into memory, then applies it to an object. The reader moves a
 * cursor over the bytes and asks the target's class table for each name, because the declared type
 * alone tells how wide the value is. Setters run only after the last entry has been decoded, so a
 * malformed list leaves the target untouched. A setter that throws, as Timer::setMode does for 7,
 * stops the work with the earlier entries already applied.
 */
#include "runtime/ui/SetProperties.h"

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Exceptions.h"

namespace rt {

namespace {

// A name as it may be shown in a message: printable ASCII, the rest as \xNN, at most 40 bytes.
std::string printable(std::string_view name) {
    std::string out;
    // Unsigned, so that a byte such as 0xE9 prints as two hex digits instead of being
    // sign-extended.
    for (unsigned char c : name.substr(0, 40)) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            // Four characters, as in \xE9, and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (name.size() > 40)
        out += "...";
    return out;
}

// A forward-only cursor. It holds a view and a reference, so the bytes and the class table must
// outlive it; pos_ is the next unread byte and never passes the end.
class Reader {
  public:
    Reader(std::string_view bytes, const ClassTable& table) : bytes_(bytes), table_(table) {}

    struct Entry {
        const PropertyEntry* property;
        Value value;
    };

    // Ends because readEntry either moves pos_ past at least one blank or throws. An empty list
    // gives no entries.
    std::vector<Entry> readAll() {
        std::vector<Entry> entries;
        while (pos_ < bytes_.size()) entries.push_back(readEntry());
        return entries;
    }

  private:
    // An entry is a name, one blank and the value's bytes, with nothing between entries. For
    // "LimitText " and the bytes 00 00 00 0A, the blank is at 9, the value starts at 10 and reads
    // as 10, and the next entry starts at 14.
    Entry readEntry() {
        const size_t start = pos_;
        size_t blank = bytes_.find(' ', pos_);
        if (blank == std::string_view::npos)
            fail(start, "the list ends inside the name '" + printable(bytes_.substr(pos_)) + "'");
        std::string_view name = bytes_.substr(pos_, blank - pos_);
        if (name.empty())
            fail(start, "an entry without a name");
        const PropertyEntry* property = table_.findProperty(name);
        if (!property)
            fail(start, "class " + table_.name() + " has no property '" + printable(name) + "'");
        pos_ = blank + 1;
        switch (property->type) {
            case PropertyType::Int32:
                // The cast keeps the bit pattern: FF FF FF FF becomes -1.
                return {property, Value(static_cast<int32_t>(bigEndian(start, name)))};
            case PropertyType::Boolean:
                need(1, start, name);
                return {property, Value(bytes_[pos_++] != 0)};
            case PropertyType::Color: {
                need(3, start, name);
                Color c{byte(0), byte(1), byte(2)};
                pos_ += 3;
                return {property, Value(c)};
            }
            case PropertyType::String: {
                const uint32_t count = bigEndian(start, name);
                // The count is in bytes. Without this check substr would quietly return a shorter
                // text.
                need(count, start, name);
                String text(bytes_.substr(pos_, count));
                pos_ += count;
                return {property, Value(std::move(text))};
            }
        }
        // Reached when the type has no case above, as with TextSize, which is a double.
        fail(start, "property '" + printable(name) + "' has a type the list cannot carry");
    }

    uint8_t byte(size_t offset) const { return static_cast<uint8_t>(bytes_[pos_ + offset]); }

    uint32_t bigEndian(size_t start, std::string_view name) {
        need(4, start, name);
        // Each byte is widened before its shift, since a high byte moved up 24 bits does not fit a
        // signed int. 00 00 01 2C gives 300.
        uint32_t v = (uint32_t{byte(0)} << 24) | (uint32_t{byte(1)} << 16) |
                     (uint32_t{byte(2)} << 8) | byte(3);
        pos_ += 4;
        return v;
    }

    // Every read checks what is left first: nothing is read past the end of the list.
    void need(uint64_t count, size_t start, std::string_view name) const {
        // Compares with what is left instead of adding to pos_, so a huge count cannot wrap
        // around.
        if (count > bytes_.size() - pos_)
            fail(start, "the list ends inside the value of '" + printable(name) + "'");
    }

    [[noreturn]] void fail(size_t at, const std::string& what) const {
        throw UnsupportedFormatException("property list, entry at byte " + std::to_string(at) +
                                         ": " + what);
    }

    std::string_view bytes_;
    const ClassTable& table_;
    size_t pos_ = 0;
};

}  // namespace

void SetProperties_(Object& target, const String& list) {
    const ClassTable* table = target.classTable();
    if (!table)
        throw UnsupportedFormatException("property list applied to an object without a class");
    // The list keeps its bytes alive while the reader looks at them.
    String keep = list;
    std::vector<Reader::Entry> entries = Reader(keep.view(), *table).readAll();
    // A name that occurs twice has its setter run twice, and the later value stays.
    for (const Reader::Entry& e : entries) e.property->set(target, e.value);
}

}  // namespace rt
