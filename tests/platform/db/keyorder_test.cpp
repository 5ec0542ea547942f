// Key order: a walk from first to last and from last to first visits every row exactly once, in
// the order of the keys (text by character code, empty keys first).

#include "tablefixture.h"

using namespace dbtest;

namespace {

// One table layout, the rows put into it and the walk they must give. The expected strings leave
// out the non-key field because the walks are asked for keyCount fields, so in the last case a row
// reads back as "S|a|10".
struct OrderCase {
    const char* name;
    QList<db::FieldDef> fields;
    // The leading keyCount fields form the key. The same number goes to createTableFile and to
    // both walks.
    int keyCount;
    QList<QStringList> rows; // inserted in this order
    QStringList expected;    // key fields joined by '|', in key order
};

// A four-byte UTF-8 sequence, so a character past U+FFFF, which QString holds as a surrogate pair.
// Compared by UTF-16 units it would sort before U+FFFD; by character code it sorts after it, and
// the text case expects the latter.
const QString kSmiley = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(KeyOrder, WalksVisitEveryRowOnceInKeyOrder) {
    const QList<db::FieldDef> text = {{"Key", db::FieldType::Text, 10}, {"Other", db::FieldType::Memo, 8}};
    const QList<db::FieldDef> number = {{"Key", db::FieldType::SmallInt, 0}, {"Other", db::FieldType::Memo, 8}};
    // The cases with several rows insert them out of key order, so insertion order cannot pass for
    // key order. Numbers compare as numbers: "S|a|2" precedes "S|a|10", which text order would
    // reverse, and a blank precedes even -32768.
    const OrderCase cases[] = {
        {"empty table", text, 1, {}, {}},
        {"one row", text, 1, {{"only"}}, {"only"}},
        {"one blank row", number, 1, {{""}}, {""}},
        {"text by character code",
         text,
         1,
         {{"b"},
          {""},
          {"B"},
          {"a"},
          {"A"},
          {QString::fromUtf8("é")},
          {kSmiley},
          {QString(QChar(0xFFFD))},
          {"a "},
          {"ab"}},
         {"", "A", "B", "a", "a ", "ab", "b", QString::fromUtf8("é"), QString(QChar(0xFFFD)), kSmiley}},
        {"small integers, blank first",
         number,
         1,
         {{"5"}, {""}, {"-1"}, {"32767"}, {"-32768"}, {"0"}},
         {"", "-32768", "-1", "0", "5", "32767"}},
        {"equal prefixes with blanks",
         elementFields(),
         3,
         {{"S", "a", "10"},
          {"S", "", ""},
          {"S", "a", "2"},
          {"", "", ""},
          {"S", "b", "-3"},
          {"S", "", "1"},
          {"S", "a", ""}},
         {"||", "S||", "S||1", "S|a|", "S|a|2", "S|a|10", "S|b|-3"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        db::createTableFile(dir.path(), "T", c.fields, c.keyCount);
        auto t = openTable(dir.path(), "T");
        for (const QStringList& row : c.rows)
            addRow(*t, row);
        // The walks run on a newly opened table object, so they see what reached the file and not
        // what the inserting object remembers.
        t = openTable(dir.path(), "T");
        EXPECT_EQ(walkForward(*t, c.keyCount), c.expected);
        // One list serves both directions, so walkBackward has to return its rows in key order
        // although it meets them last to first.
        EXPECT_EQ(walkBackward(*t, c.keyCount), c.expected);
    }
}

TEST(KeyOrder, RangesOverEqualPrefixes) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "T", elementFields(), 3);
    auto t = openTable(dir.path(), "T");
    for (const QStringList& row : QList<QStringList>{{"S", "a", "10"},
                                                     {"S", "", ""},
                                                     {"S", "a", "2"},
                                                     {"", "", ""},
                                                     {"S", "b", "-3"},
                                                     {"S", "a", ""},
                                                     {"T", "a", "1"}})
        addRow(*t, row);
    struct Case {
        QStringList range;
        QStringList expected;
    };
    // A range may name fewer values than the key has fields and then matches on the leading ones.
    // A blank is a value to match, not a wildcard: {"S"} gives five rows but {"S", ""} gives just
    // "S||". Case counts, so {"s"} finds nothing.
    const Case cases[] = {
        {{"S"}, {"S||", "S|a|", "S|a|2", "S|a|10", "S|b|-3"}},
        {{"S", "a"}, {"S|a|", "S|a|2", "S|a|10"}},
        {{"S", ""}, {"S||"}},
        {{""}, {"||"}},
        {{"", "", ""}, {"||"}},
        {{"S", "a", ""}, {"S|a|"}},
        {{"s"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.join('/').toStdString());
        // The ranges follow one another on one table with no cancelRange between them, so setRange
        // must replace the previous range. If it narrowed it instead, {""} after {"S", ""} would
        // come out empty.
        t->setRange(c.range);
        EXPECT_EQ(walkForward(*t, 3), c.expected);
        EXPECT_EQ(walkBackward(*t, 3), c.expected);
    }
}

} // namespace
