/*
 * Checks that a LongStringRef takes a reference on a counted host text, reads its bytes and gives
 * the reference back. The LongString helper builds a block with a count 8 bytes before the
 * characters and a length 4 bytes before them; a ref receives just the raw character pointer, and
 * the tests watch the count change around inner scopes. Where the helper cannot produce a state,
 * the header is overwritten with memcpy or HandMadeText lays out the whole block. The text is
 * declared before its ref, so the block still exists when the ref writes the count back.
 */
#include "platform/system/longstringref.h"

#include "mirvan/longstring.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using mirvan::LongString;

TEST(LongString, HelperLaysTextsOutAsTheHostDoes) {
    LongString text("Clerk");
    ASSERT_NE(text.data(), nullptr);
    std::int32_t header[2];
    std::memcpy(header, text.data() - 8, sizeof header);
    EXPECT_EQ(header[0], 1);
    EXPECT_EQ(header[1], 5);
    EXPECT_STREQ(text.data(), "Clerk");
    EXPECT_EQ(LongString::constant("Accounts").refCount(), -1);
    // An empty text has no block at all, so its pointer is null and there is no header in front of
    // it to read.
    EXPECT_EQ(LongString("").data(), nullptr);
    EXPECT_EQ(LongString().data(), nullptr);
}

TEST(LongStringRef, TakesOneReferenceAndGivesItBack) {
    LongString text("Clerk");
    {
        sys::LongStringRef ref(text.data());
        EXPECT_EQ(text.refCount(), 2);
        {
            sys::LongStringRef second(text.data());
            EXPECT_EQ(text.refCount(), 3);
        }
        EXPECT_EQ(text.refCount(), 2);
        EXPECT_EQ(ref.text(), "Clerk");
        EXPECT_EQ(ref.length(), 5);
    }
    EXPECT_EQ(text.refCount(), 1);
}

TEST(LongStringRef, GivesTheReferenceBackWhenAnExceptionLeaves) {
    LongString text("Clerk");
    // The ref lives inside the lambda, so stack unwinding destroys it before EXPECT_THROW catches
    // the exception, and the count read afterwards is back at 1.
    auto use = [&] {
        sys::LongStringRef ref(text.data());
        throw std::runtime_error("failed while holding the text");
    };
    EXPECT_THROW(use(), std::runtime_error);
    EXPECT_EQ(text.refCount(), 1);
}

TEST(LongStringRef, ConstantsAreNeverCountedOrWritten) {
    LongString constant = LongString::constant("Accounts");
    // Takes a copy of the whole block: 8 header bytes, the 8 characters of Accounts and the final
    // NUL, 17 in all. QByteArray copies them, so later writes to the block cannot change the
    // snapshot.
    const QByteArray before(constant.data() - 8, 8 + 8 + 1);
    {
        sys::LongStringRef ref(constant.data());
        EXPECT_EQ(ref.text(), "Accounts");
        // Compared while the ref is still held, because a count raised here and lowered on release
        // would look untouched afterwards.
        EXPECT_EQ(QByteArray(constant.data() - 8, 17), before);
    }
    EXPECT_EQ(QByteArray(constant.data() - 8, 17), before);

    // Any negative count marks a constant, not only -1.
    LongString other = LongString::constant("Sales");
    const std::int32_t marked = -7;
    std::memcpy(const_cast<char*>(other.data()) - 8, &marked, 4);
    { sys::LongStringRef ref(other.data()); }
    EXPECT_EQ(other.refCount(), -7);
}

TEST(LongStringRef, NullPointerIsTheEmptyText) {
    sys::LongStringRef ref(nullptr);
    EXPECT_EQ(ref.length(), 0);
    EXPECT_TRUE(ref.text().isEmpty());
    EXPECT_TRUE(ref.bytes().isEmpty());
}

TEST(LongStringRef, DecodesUtf8WhenValidOtherwiseLatin1) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // One invalid sequence turns the whole text to Latin-1, not just the bad bytes: in the cut
    // sequence, E2 and 82 become the two characters U+00E2 and U+0082.
    const Case cases[] = {
        {"ASCII", "Payroll Clerk", "Payroll Clerk"},
        {"UTF-8", "Caf\xc3\xa9", QString::fromUtf8("Caf\xc3\xa9")},
        {"Latin-1", "Caf\xe9", QString::fromUtf8("Caf\xc3\xa9")},
        {"cut UTF-8 sequence", "ab\xe2\x82", QString::fromUtf8("ab\xc3\xa2\xc2\x82")},
        {"overlong encoding", "\xc0\xaf", QString::fromUtf8("\xc3\x80\xc2\xaf")},
        {"encoded surrogate", "\xed\xa0\x80", QString::fromUtf8("\xc3\xad\xc2\xa0\xc2\x80")},
        {"stray continuation byte", "a\x80z", QString::fromUtf8("a\xc2\x80z")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongString text(std::string_view(c.bytes.constData(), c.bytes.size()));
        sys::LongStringRef ref(text.data());
        EXPECT_EQ(ref.bytes(), c.bytes);
        EXPECT_EQ(ref.text(), c.expected);
    }
}

TEST(LongStringRef, ReadsOnlyTheStoredLength) {
    LongString text("Clerk of Works");
    // The block still holds all 14 characters, with no NUL after Clerk, so a result of 5
    // characters can come only from the length field.
    const std::int32_t shorter = 5;
    std::memcpy(const_cast<char*>(text.data()) - 4, &shorter, 4);
    EXPECT_EQ(sys::LongStringRef(text.data()).text(), "Clerk");
    const std::int32_t negative = -3;
    std::memcpy(const_cast<char*>(text.data()) - 4, &negative, 4);
    EXPECT_TRUE(sys::LongStringRef(text.data()).text().isEmpty());
    // Both refs above were temporaries that ended with their own statements, so the count is back
    // at 1 even though the length changed in between.
    EXPECT_EQ(text.refCount(), 1);
}

// A NUL ends the text, wherever the stored length says it ends.
TEST(LongStringRef, NulEndsTheText) {
    // The lengths are given explicitly because a string_view made from a bare literal would stop
    // at the first NUL; Clerk, NUL and xyz make 9.
    const struct {
        const char* name;
        std::string_view chars;
        QByteArray expected;
    } cases[] = {
        {"NUL inside", std::string_view("Clerk\0xyz", 9), "Clerk"},
        {"NUL first", std::string_view("\0Clerk", 6), ""},
        {"NUL last", std::string_view("Clerk\0", 6), "Clerk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LongString text(c.chars);
        sys::LongStringRef ref(text.data());
        EXPECT_EQ(ref.length(), c.expected.size());
        EXPECT_EQ(ref.bytes(), c.expected);
        EXPECT_EQ(ref.text(), QString::fromLatin1(c.expected));
        // The reference is taken even where the visible text is empty, as with the leading NUL:
        // the pointer is not null, so there is a count to raise.
        EXPECT_EQ(text.refCount(), 2);
    }
}

// A host text laid out by hand at a chosen distance from an 8-byte boundary, so that its count is
// aligned (offset 0) or not (offset 1).
class HandMadeText {
public:
    HandMadeText(std::size_t offset, std::int32_t count) : m_block(m_storage + offset) {
        const std::int32_t length = 5;
        std::memcpy(m_block, &count, 4);
        std::memcpy(m_block + 4, &length, 4);
        std::memcpy(m_block + 8, "Clerk", 6);
    }
    const char* data() const { return m_block + 8; }
    std::int32_t count() const {
        std::int32_t value;
        std::memcpy(&value, m_block, 4);
        return value;
    }

private:
    alignas(8) char m_storage[32] = {};
    // Points into this object's own storage, so a copied object would still refer to the block of
    // its source.
    char* m_block;
};

// A count at the top of its range cannot take one more: it is left as it is while the text is held
// and afterwards, and the count just below it goes up and back as any other.
TEST(LongStringRef, CountAtTheTopOfItsRangeIsLeftAsItIs) {
    // While held, all four cases show INT32_MAX, yet on release two must drop by one and two must
    // stay. The count alone cannot tell them apart, so the ref has to know whether it added one
    // when it was made.
    const struct {
        const char* name;
        std::size_t offset;
        std::int32_t count;
        std::int32_t held;
    } cases[] = {
        {"aligned, at the top", 0, INT32_MAX, INT32_MAX},
        {"aligned, one below the top", 0, INT32_MAX - 1, INT32_MAX},
        {"unaligned, at the top", 1, INT32_MAX, INT32_MAX},
        {"unaligned, one below the top", 1, INT32_MAX - 1, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandMadeText text(c.offset, c.count);
        {
            sys::LongStringRef ref(text.data());
            EXPECT_EQ(text.count(), c.held);
            EXPECT_EQ(ref.text(), "Clerk");
        }
        EXPECT_EQ(text.count(), c.count);
    }
}

} // namespace
