#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// The runtime's string buffer: counted, immutable once handed out, one allocation holding the
// header and the bytes (with a trailing NUL that is not part of the length). The plug-in boundary
// hands these out as RTstring.
struct RTstringStruct;

namespace rt {

// Text encodings a string can declare. ASCII's code is fixed by the plug-in boundary.
enum class Encoding : uint32_t {
    Unknown = 0xFFFF,
    ASCII = 0x0600,
    Latin1 = 0x0201,
    UTF8 = 0x08000100,
};

// Low-level operations on buffers; the plug-in host exposes these by name.
RTstringStruct* StringBuild(const char* contents,
                            int32_t byteCount);  // contents nil: bytes for the caller to fill
void StringLock(RTstringStruct* s) noexcept;     // nil ignored
void StringUnlock(RTstringStruct* s) noexcept;   // nil ignored
const char* StringBytes(const RTstringStruct* s) noexcept;  // "" for nil
int32_t StringLength(const RTstringStruct* s) noexcept;     // 0 for nil
Encoding StringEncoding(const RTstringStruct* s) noexcept;  // Unknown for nil
void StringSetEncoding(RTstringStruct* s, Encoding encoding) noexcept;
int32_t StringReferenceCount(const RTstringStruct* s) noexcept;

// The value type the program uses: a counted handle to a buffer. The default string is nil, which
// reads as empty everywhere; equality compares bytes exactly.
class String {
  public:
    String() noexcept = default;
    String(const char* text) : String(std::string_view(text)) {}
    String(std::string_view text, Encoding encoding = Encoding::UTF8);
    String(const std::string& text) : String(std::string_view(text)) {}
    String(const String& other) noexcept;
    String(String&& other) noexcept;
    String& operator=(String other) noexcept;
    ~String();

    static String adopt(RTstringStruct* s) noexcept;   // takes over one reference
    static String borrow(RTstringStruct* s) noexcept;  // adds a reference of its own

    std::string_view view() const noexcept;
    const char* c_str() const noexcept { return StringBytes(data_); }
    int32_t size() const noexcept { return StringLength(data_); }
    bool empty() const noexcept { return size() == 0; }
    bool isNil() const noexcept { return data_ == nullptr; }
    Encoding encoding() const noexcept { return StringEncoding(data_); }
    std::string str() const { return std::string(view()); }

    // The same bytes declared in another encoding (a new buffer; strings are immutable).
    String withEncoding(Encoding encoding) const;

    RTstringStruct* data() const noexcept { return data_; }
    RTstringStruct* detach() noexcept;  // hands the reference to the caller

    friend bool operator==(const String& a, const String& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const String& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const String& a, const char* b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
        return a.view() <=> b.view();
    }

  private:
    RTstringStruct* data_ = nullptr;
};

}  // namespace rt
