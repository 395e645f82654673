#include "runtime/core/String.h"

#include <malloc.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

struct RTstringStruct {
    int32_t refs;
    int32_t length;
    rt::Encoding encoding;
    char* bytes() noexcept { return reinterpret_cast<char*>(this + 1); }
    const char* bytes() const noexcept { return reinterpret_cast<const char*>(this + 1); }
};

namespace rt {

namespace {

// Large strings (a codec's result, say) are fresh mappings: backed by huge pages they fault in a
// few hundred times instead of thousands.
constexpr size_t kHugeString = size_t{4} << 20;

void adviseHugePages(void* memory, size_t size) {
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    const uintptr_t begin =
        (reinterpret_cast<uintptr_t>(memory) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(memory) + size) & ~(kHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// The block of the last large string freed, kept for the next one of about its size: the C
// library hands such blocks back to the system at once, and a program that encodes or decodes
// large texts one after the other would otherwise pay, for every result, the page faults and the
// clearing of tens of megabytes that it then overwrites. One block at most, and none past
// kLargestSpare, is held back. Its first word holds its usable size.
constexpr size_t kLargestSpare = size_t{256} << 20;
std::atomic<void*> gSpareBlock{nullptr};

void* takeSpareBlock(size_t size) {
    void* block = gSpareBlock.exchange(nullptr, std::memory_order_acquire);
    if (!block)
        return nullptr;
    size_t capacity;
    std::memcpy(&capacity, block, sizeof capacity);
    // Not for a much smaller string, which would hold the rest of the block for nothing.
    if (capacity >= size && capacity / 2 <= size)
        return block;
    if (void* other = gSpareBlock.exchange(block, std::memory_order_acq_rel))
        std::free(other);
    return nullptr;
}

void releaseBlock(void* block, size_t size) {
    if (size < kHugeString || size > kLargestSpare) {
        std::free(block);
        return;
    }
    const size_t capacity = malloc_usable_size(block);
    std::memcpy(block, &capacity, sizeof capacity);
    if (void* other = gSpareBlock.exchange(block, std::memory_order_acq_rel))
        std::free(other);
}

size_t blockSize(int32_t byteCount) {
    return sizeof(RTstringStruct) + static_cast<size_t>(byteCount) + 1;
}

}  // namespace

RTstringStruct* StringBuild(const char* contents, int32_t byteCount) {
    if (byteCount < 0)
        byteCount = 0;
    const size_t size = blockSize(byteCount);
    // A string to be filled in place is written whole by its creator before anyone reads it, so
    // its bytes are not cleared first.
    void* memory = size >= kHugeString ? takeSpareBlock(size) : nullptr;
    if (!memory) {
        memory = std::malloc(size);
        if (!memory)
            throw std::bad_alloc();
        if (size >= kHugeString)
            adviseHugePages(memory, size);
    }
    auto* s = new (memory) RTstringStruct{1, byteCount, Encoding::UTF8};
    if (contents)
        std::memcpy(s->bytes(), contents, static_cast<size_t>(byteCount));
    s->bytes()[byteCount] = '\0';
    return s;
}

void StringLock(RTstringStruct* s) noexcept {
    if (s)
        ++s->refs;
}

void StringUnlock(RTstringStruct* s) noexcept {
    if (s && --s->refs == 0) {
        const size_t size = blockSize(s->length);
        s->~RTstringStruct();
        releaseBlock(s, size);
    }
}

const char* StringBytes(const RTstringStruct* s) noexcept {
    return s ? s->bytes() : "";
}
int32_t StringLength(const RTstringStruct* s) noexcept {
    return s ? s->length : 0;
}
Encoding StringEncoding(const RTstringStruct* s) noexcept {
    return s ? s->encoding : Encoding::Unknown;
}
int32_t StringReferenceCount(const RTstringStruct* s) noexcept {
    return s ? s->refs : 0;
}

void StringSetEncoding(RTstringStruct* s, Encoding encoding) noexcept {
    if (s)
        s->encoding = encoding;
}

String::String(std::string_view text, Encoding encoding)
    : data_(StringBuild(text.data(), static_cast<int32_t>(text.size()))) {
    data_->encoding = encoding;
}

String::String(const String& other) noexcept : data_(other.data_) {
    StringLock(data_);
}
String::String(String&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}

String& String::operator=(String other) noexcept {
    std::swap(data_, other.data_);
    return *this;
}

String::~String() {
    StringUnlock(data_);
}

String String::adopt(RTstringStruct* s) noexcept {
    String result;
    result.data_ = s;
    return result;
}

String String::borrow(RTstringStruct* s) noexcept {
    StringLock(s);
    return adopt(s);
}

std::string_view String::view() const noexcept {
    return data_ ? std::string_view(data_->bytes(), static_cast<size_t>(data_->length))
                 : std::string_view();
}

String String::withEncoding(Encoding encoding) const {
    return String(view(), encoding);
}

RTstringStruct* String::detach() noexcept {
    return std::exchange(data_, nullptr);
}

}  // namespace rt
