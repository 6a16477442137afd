#include "platform/com/bstr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

// Layout of one allocation: uint32 capacity in bytes, uint32 byte count, the characters, a NUL
// character, then room for (capacity - byte count) more bytes. Only BstrAppend leaves room;
// every other function allocates exactly what the string holds.
namespace {

struct Header {
    uint32_t capacity; // bytes the characters may grow to, not counting the NUL
    uint32_t bytes;    // bytes the characters take, not counting the NUL
};
constexpr size_t kPrefixBytes = sizeof(Header);
constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max() & ~size_t{1};

Header* HeaderOf(const OLECHAR* text) {
    return reinterpret_cast<Header*>(
        const_cast<char*>(reinterpret_cast<const char*>(text) - kPrefixBytes));
}

OLECHAR* CharsOf(void* block) {
    return reinterpret_cast<OLECHAR*>(static_cast<char*>(block) + kPrefixBytes);
}

// A block for `capacity` bytes of characters and the NUL, resized from `old` when given.
void* Reserve(void* old, size_t capacity) {
    return std::realloc(old, kPrefixBytes + capacity + sizeof(OLECHAR));
}

} // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) {
        return nullptr;
    }
    return SysAllocText(TextView(text));
}

BSTR SysAllocStringLen(const OLECHAR* text, unsigned length) {
    if (length > kMaxBytes / sizeof(OLECHAR)) {
        return nullptr;
    }
    const size_t bytes = size_t{length} * sizeof(OLECHAR);
    void* block = Reserve(nullptr, bytes);
    if (block == nullptr) {
        return nullptr;
    }
    *static_cast<Header*>(block) =
        Header{static_cast<uint32_t>(bytes), static_cast<uint32_t>(bytes)};
    OLECHAR* chars = CharsOf(block);
    if (text != nullptr) {
        std::memcpy(chars, text, bytes);
    } else {
        std::memset(chars, 0, bytes);
    }
    chars[length] = u'\0';
    return chars;
}

bool SysReAllocStringLen(BSTR* target, const OLECHAR* text, unsigned length) {
    // Allocate before freeing: `text` may be part of the old string.
    BSTR copy = SysAllocStringLen(text, length);
    if (copy == nullptr) {
        return false;
    }
    SysFreeString(*target);
    *target = copy;
    return true;
}

bool SysReAllocString(BSTR* target, const OLECHAR* text) {
    const TextView view = text != nullptr ? TextView(text) : TextView();
    return SysReAllocStringLen(target, text, static_cast<unsigned>(view.size()));
}

bool BstrAppend(BSTR* target, const OLECHAR* text, unsigned length) {
    if (*target == nullptr) {
        *target = SysAllocStringLen(text, length);
        return *target != nullptr;
    }
    Header* header = HeaderOf(*target);
    const size_t head = header->bytes;
    const size_t more = size_t{length} * sizeof(OLECHAR);
    if (more > kMaxBytes - head) {
        return false;
    }
    const size_t bytes = head + more;
    if (bytes > header->capacity) {
        // Doubling keeps the copies of a string built by n appends proportional to n.
        const size_t capacity = std::max(bytes, std::min(kMaxBytes, size_t{header->capacity} * 2));
        // `text` may lie in the old block, which moving the block would invalidate.
        const char* old = reinterpret_cast<const char*>(*target);
        const char* from = reinterpret_cast<const char*>(text);
        const bool inside = text != nullptr && from >= old && from <= old + head;
        const size_t offset = inside ? static_cast<size_t>(from - old) : 0;
        void* block = Reserve(header, capacity);
        if (block == nullptr) {
            return false;
        }
        header = static_cast<Header*>(block);
        header->capacity = static_cast<uint32_t>(capacity);
        *target = CharsOf(block);
        if (inside) {
            text =
                reinterpret_cast<const OLECHAR*>(reinterpret_cast<const char*>(*target) + offset);
        }
    }
    OLECHAR* end = *target + head / sizeof(OLECHAR);
    if (text != nullptr) {
        std::memmove(end, text, more);
    } else {
        std::memset(end, 0, more);
    }
    header->bytes = static_cast<uint32_t>(bytes);
    (*target)[bytes / sizeof(OLECHAR)] = u'\0';
    return true;
}

void SysFreeString(BSTR text) {
    if (text != nullptr) {
        std::free(HeaderOf(text));
    }
}

unsigned SysStringByteLen(const OLECHAR* text) {
    return text != nullptr ? HeaderOf(text)->bytes : 0;
}

unsigned SysStringLen(const OLECHAR* text) {
    return SysStringByteLen(text) / static_cast<unsigned>(sizeof(OLECHAR));
}
