#include "platform/system/longstringref.h"

#include "platform/system/textcodec.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace sys {
namespace {

constexpr std::ptrdiff_t kCountOffset = -8;
constexpr std::ptrdiff_t kLengthOffset = -4;

std::int32_t readInt32(const char* at) {
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

bool isAligned(const char* at) {
    return reinterpret_cast<std::uintptr_t>(at) % std::atomic_ref<std::int32_t>::required_alignment == 0;
}

// Takes one reference: adds one to a count that is neither a constant (negative) nor at the top of
// its range, where adding would overflow; such a count is left as it is. True when one was added.
// The host's own strings may be shared with its other threads, which count atomically, so we do
// too; a misaligned count (a damaged pointer) is changed byte-wise rather than through a misaligned
// access.
bool addReference(char* at) {
    if (isAligned(at)) {
        std::atomic_ref<std::int32_t> count(*reinterpret_cast<std::int32_t*>(at));
        std::int32_t value = count.load();
        while (value >= 0 && value < INT32_MAX)
            if (count.compare_exchange_weak(value, value + 1))
                return true;
        return false;
    }
    const std::int32_t value = readInt32(at);
    if (value < 0 || value == INT32_MAX)
        return false;
    const std::int32_t added = value + 1;
    std::memcpy(at, &added, sizeof added);
    return true;
}

// Gives back the reference that addReference took.
void releaseReference(char* at) {
    if (isAligned(at)) {
        std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(at)).fetch_sub(1);
        return;
    }
    const std::int32_t value = readInt32(at) - 1;
    std::memcpy(at, &value, sizeof value);
}

// The count lives in the host's header, before the (constant) characters; only the header is written.
char* countOf(const char* text) { return const_cast<char*>(text) + kCountOffset; }

} // namespace

LongStringRef::LongStringRef(const char* text) noexcept : m_text(text) {
    if (!m_text)
        return;
    m_length = readInt32(m_text + kLengthOffset);
    if (m_length < 0)
        m_length = 0;
    // A NUL ends the text, as it does for every C function the host hands it to.
    if (const void* nul = std::memchr(m_text, 0, static_cast<std::size_t>(m_length)))
        m_length = static_cast<std::int32_t>(static_cast<const char*>(nul) - m_text);
    m_counted = addReference(countOf(m_text));
}

LongStringRef::~LongStringRef() {
    if (m_counted)
        releaseReference(countOf(m_text));
}

QByteArray LongStringRef::bytes() const { return m_length > 0 ? QByteArray(m_text, m_length) : QByteArray(); }

QString LongStringRef::text() const {
    if (m_length == 0)
        return QString();
    return decodeText(QByteArrayView(m_text, m_length));
}

} // namespace sys
