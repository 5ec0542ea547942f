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

// Adds delta to the count at the given address. The host's own strings may be shared with its
// other threads, which count atomically, so we do too; a misaligned count (a damaged pointer) is
// changed byte-wise rather than through a misaligned access.
void addToCount(char* at, std::int32_t delta) {
    if (reinterpret_cast<std::uintptr_t>(at) % std::atomic_ref<std::int32_t>::required_alignment == 0) {
        std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(at)).fetch_add(delta);
        return;
    }
    std::int32_t value = readInt32(at) + delta;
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
    if (readInt32(countOf(m_text)) >= 0) {
        addToCount(countOf(m_text), 1);
        m_counted = true;
    }
}

LongStringRef::~LongStringRef() {
    if (m_counted)
        addToCount(countOf(m_text), -1);
}

QByteArray LongStringRef::bytes() const { return m_length > 0 ? QByteArray(m_text, m_length) : QByteArray(); }

QString LongStringRef::text() const {
    if (m_length == 0)
        return QString();
    return decodeText(QByteArrayView(m_text, m_length));
}

} // namespace sys
