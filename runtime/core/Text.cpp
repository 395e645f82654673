/*
 * Supplies the runtime's string operations. Mid, Left, Right and Len count in UTF-8 characters and
 * rest on one table of character start offsets, built afresh from the whole string on each call;
 * joining and comparing work on bytes.
 */
#include "runtime/core/Text.h"

#include <string>
#include <vector>

namespace rt {

namespace {

// Byte offsets at which each character starts, plus the end.
std::vector<size_t> characterStarts(std::string_view s) {
    // Continuation bytes (10xxxxxx) start no character. The closing entry makes the table one
    // longer than the character count, which is why Len and Mid subtract 1.
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

unsigned char foldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

}  // namespace

String Str(int64_t value) {
    return String(std::to_string(value));
}

String RuntimeAddString(const String& a, const String& b) {
    if (b.empty())
        return a.isNil() ? String("") : a;
    if (a.empty())
        return b;
    std::string joined;
    joined.reserve(static_cast<size_t>(a.size()) + static_cast<size_t>(b.size()));
    joined.append(a.view()).append(b.view());
    return String(joined);
}

// Bytes compare unsigned, so those above 0x7F sort after ASCII; a string that is a prefix of the
// other sorts first.
int32_t RuntimeStringCompare(const String& a, const String& b) {
    std::string_view x = a.view(), y = b.view();
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char p = foldAscii(static_cast<unsigned char>(x[i]));
        unsigned char q = foldAscii(static_cast<unsigned char>(y[i]));
        if (p != q)
            return p < q ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

String Mid(const String& s, int32_t start, int32_t count) {
    std::string_view v = s.view();
    std::vector<size_t> starts = characterStarts(v);
    const int32_t length = static_cast<int32_t>(starts.size()) - 1;
    if (start < 1)
        start = 1;
    if (count < 0 || start > length)
        return start > length ? String("") : Mid(s, start, length);
    // For "héllo" with start 2 and count 3, the offsets are 0, 1, 3, 4, 5, 6, so last is 4 and the
    // four bytes from offset 1, "éll", are taken.
    int32_t last = std::min(length, start - 1 + count);
    return String(v.substr(starts[start - 1], starts[last] - starts[start - 1]));
}

String Left(const String& s, int32_t count) {
    return Mid(s, 1, count < 0 ? 0 : count);
}

String Right(const String& s, int32_t count) {
    int32_t length = Len(s);
    if (count <= 0)
        return String("");
    if (count >= length)
        return s;
    return Mid(s, length - count + 1, count);
}

int32_t Len(const String& s) {
    return static_cast<int32_t>(characterStarts(s.view()).size()) - 1;
}

}  // namespace rt
