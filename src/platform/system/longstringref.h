#pragma once
// Reading a text that the host passes in its reference-counted long-string form.
//
// The form: a pointer to the first character, or a null pointer for the empty text. The 32-bit
// length in characters stands in the 4 bytes before the first character, a 32-bit reference count
// in the 4 bytes before that; a zero byte follows the characters. A negative count marks a
// constant, which is never counted.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace sys {

// Holds one reference to a host text for its lifetime: the constructor adds one to the count, the
// destructor takes it off again (on every way out, exceptions included). A constant, the empty text
// and a count at the top of its range (INT32_MAX, where one more would overflow) are not counted and
// are left as they are. The characters are never written.
class LongStringRef {
public:
    explicit LongStringRef(const char* text) noexcept;
    ~LongStringRef();
    LongStringRef(const LongStringRef&) = delete;
    LongStringRef& operator=(const LongStringRef&) = delete;

    // The length in characters: the stored length, or up to the first NUL when one comes sooner (a
    // NUL ends the text); 0 for the null pointer and for a negative stored length.
    std::int32_t length() const noexcept { return m_length; }
    // The characters as they stand (length() bytes, no closing zero).
    QByteArray bytes() const;
    // The characters decoded: UTF-8 when valid, otherwise Latin-1 (sys::decodeText).
    QString text() const;

private:
    const char* m_text;
    std::int32_t m_length = 0;
    bool m_counted = false;
};

} // namespace sys
