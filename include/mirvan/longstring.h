#pragma once
// A small helper for hosts (and tests) that makes texts in the reference-counted long-string form
// that JobDesc takes:
//
//   [int32 reference count][int32 length][length characters][zero byte]
//                                         ^ the pointer passed
//
// The empty text is passed as a null pointer. A negative count marks a constant, never counted.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

namespace mirvan {

class LongString {
public:
    // The empty text: data() is a null pointer.
    LongString() noexcept = default;
    // A counted text holding one reference (count 1). Throws std::bad_alloc when out of memory.
    explicit LongString(std::string_view text) : LongString(text, 1) {}
    // A constant text (count -1): nobody counts it.
    static LongString constant(std::string_view text) { return LongString(text, -1); }

    LongString(LongString&& other) noexcept : m_chars(other.m_chars) { other.m_chars = nullptr; }
    LongString& operator=(LongString&& other) noexcept {
        if (this != &other) {
            release();
            m_chars = other.m_chars;
            other.m_chars = nullptr;
        }
        return *this;
    }
    LongString(const LongString&) = delete;
    LongString& operator=(const LongString&) = delete;
    // Drops this object's reference; the storage is freed when no reference is left (a constant at
    // once). Storage that another holder still counts is left to that holder.
    ~LongString() { release(); }

    // The pointer to pass: the first character, or nullptr for the empty text.
    const char* data() const noexcept { return m_chars; }
    // The count as it stands now; 0 for the empty text.
    std::int32_t refCount() const noexcept { return m_chars ? read(m_chars - 8) : 0; }
    std::int32_t length() const noexcept { return m_chars ? read(m_chars - 4) : 0; }

private:
    LongString(std::string_view text, std::int32_t count) {
        if (text.empty())
            return;
        if (text.size() > static_cast<std::size_t>(INT32_MAX) - 9)
            throw std::length_error("long string too long");
        char* block = static_cast<char*>(std::malloc(8 + text.size() + 1));
        if (!block)
            throw std::bad_alloc();
        const auto length = static_cast<std::int32_t>(text.size());
        std::memcpy(block, &count, 4);
        std::memcpy(block + 4, &length, 4);
        std::memcpy(block + 8, text.data(), text.size());
        block[8 + text.size()] = '\0';
        m_chars = block + 8;
    }

    static std::int32_t read(const char* at) noexcept {
        std::int32_t value;
        std::memcpy(&value, at, 4);
        return value;
    }

    void release() noexcept {
        if (!m_chars)
            return;
        char* block = m_chars - 8;
        m_chars = nullptr;
        std::int32_t count = read(block);
        if (count >= 0) {
            --count;
            std::memcpy(block, &count, 4);
            if (count > 0)
                return;
        }
        std::free(block);
    }

    char* m_chars = nullptr;
};

} // namespace mirvan
