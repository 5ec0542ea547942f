// Field types: what a write stores, what a read gives, and what is refused, each value taken
// through a post and a fresh open of the file.

#include "platform/db/errors.h"
#include "platform/db/messages.h"
#include "tablefixture.h"

#include <optional>

using namespace dbtest;

namespace {

// Checks how the typed fields of a table turn text, numbers and dates into stored values, and
// which input they refuse with which message. Many tests are lists of these cases handed to
// checkWrites, which writes each input to one field of a shared row, then either reads the row
// back from a new table object or compares the error; when error is set, read is not looked at.
// Other tests set fields directly, and some use SQL on the file itself to see how a value is
// stored or to plant bytes that the table must read.
struct WriteCase {
    const char* name;
    QString input;
    QString read;                 // asString after a post and a fresh open
    std::optional<QString> error; // the message when the write is refused
};

// Every test starts on a row of Job that is appended but not yet posted, with only its key, Title,
// filled in. A test that needs an empty table, or exact row counts, has to cancel that row first.
class Fields : public ::testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(dir.path(), "Job", jobFields(), 1);
        table = openTable(dir.path(), "Job");
        table->append();
        table->fieldByName("Title")->setAsString("Clerk");
    }
    // Posts the row and reads it again from a fresh open of the file.
    void reopen() {
        // The row must be in insert or edit state here. The assignment that follows opens the new
        // table first and then destroys the old one, so a field pointer taken earlier must not be
        // used afterwards. A failed assertion leaves only this helper, not the test that called
        // it.
        table->post();
        table = openTable(dir.path(), "Job");
        ASSERT_TRUE(table->findKey({"Clerk"}));
    }
    // Looks the field up on every call, since reopen puts another table behind the same member.
    db::Field& field(const char* name) { return *table->fieldByName(name); }

    // Writes each case to the field; a refused write must leave the field as it was.
    void checkWrites(const char* name, const std::vector<WriteCase>& cases, const QString& kept = "7") {
        // Needs a row in insert or edit state and leaves it in edit state, so that several lists
        // can run one after another on the same row.
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.error) {
                // A known value goes in first, so that a refused write that cleared or half
                // changed the field would show. It must itself be valid for the field's type,
                // which is why the date test passes a date instead of the default 7.
                field(name).setAsString(kept);
                try {
                    field(name).setAsString(c.input);
                    ADD_FAILURE() << "accepted";
                } catch (const sys::Exception& e) {
                    EXPECT_EQ(e.message(), *c.error);
                }
                EXPECT_EQ(field(name).asString(), kept);
                continue;
            }
            field(name).setAsString(c.input);
            reopen();
            EXPECT_EQ(field(name).asString(), c.read);
            // Empty text and null are the same thing to a field: whatever reads back as empty must
            // also report null.
            EXPECT_EQ(field(name).isNull(), c.read.isEmpty());
            // The reopened table is only positioned on the row; the next case can write only once
            // it is in edit state again.
            table->edit();
        }
    }

    testsupport::TempDir dir;
    std::unique_ptr<db::Table> table;
};

TEST_F(Fields, TextIsCutToItsSizeInCharacters) {
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const QString thirtyOne = QString("a").repeated(31);
    // Grade holds 4 characters, counted as code points. Five smileys are cut to four, which is 8
    // UTF-16 units, while x, a smiley, y and z are 4 characters in 5 units and stay whole.
    const std::vector<WriteCase> cases = {
        {"plain", "Grade", "Grad", {}},
        {"fits", "A1", "A1", {}},
        {"empty", "", "", {}},
        {"accented", QString::fromUtf8("ÄÖÜßé"), QString::fromUtf8("ÄÖÜß"), {}},
        {"surrogate pairs never split", smiley.repeated(5), smiley.repeated(4), {}},
        {"mixed", QString("x") + smiley + "yz", QString("x") + smiley + "yz", {}},
    };
    // This leaves the Clerk row in edit state, which the cancel below ends before a second row is
    // appended.
    checkWrites("Grade", cases);

    // A key text of 31 characters is stored and found by its first 30.
    table->cancel();
    table->append();
    field("Title").setAsString(thirtyOne);
    table->post();
    // The search text has 34 characters, 31 times a and then bcd. It finds the row because the
    // search value is cut to 30 characters just as the stored key was.
    EXPECT_TRUE(table->findKey({thirtyOne + "bcd"}));
    EXPECT_EQ(field("Title").asString(), thirtyOne.left(30));
    // Asks the file itself for the length, so the cut is known to happen on writing and not merely
    // on reading. The pattern leaves out the Clerk row.
    EXPECT_EQ(rawRows(dir.file("Job.DB"), R"(SELECT length("Title") FROM Job WHERE "Title" LIKE 'aaa%')"),
              QStringList{"30"});
}

TEST_F(Fields, SmallIntegerIsAWholeNumberWithinItsLimits) {
    // Two kinds of refusal are kept apart: a whole number outside the 16-bit range gets the range
    // message, even 99999999999, which does not fit 32 bits, while text that is no whole number
    // gets the integer message. Empty text clears the field, but a single blank is refused.
    const std::vector<WriteCase> cases = {
        {"number", "12", "12", {}},
        {"blanks around", " 42 ", "42", {}},
        {"lowest", "-32768", "-32768", {}},
        {"highest", "32767", "32767", {}},
        {"empty clears", "", "", {}},
        {"above", "32768", "", "32768 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
        {"below", "-32769", "", "-32769 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
        {"seven digits", "1234567", "",
         "1234567 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
        {"huge", "99999999999", "",
         "99999999999 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
        {"letters", "abc", "", "'abc' is not a valid integer value"},
        {"fraction", "1.5", "", "'1.5' is not a valid integer value"},
        {"blank", " ", "", "' ' is not a valid integer value"},
    };
    checkWrites("Number", cases);
}

TEST_F(Fields, NarrowerLimitsOfTheFieldObject) {
    table->cancel();
    table->close();
    // The field object is created and given its limits before the table is opened, so the limits
    // are those of this object and not of the file's column.
    table = std::make_unique<db::Table>();
    table->setDatabaseName(dir.path());
    table->setTableName("Job");
    db::Field* number = table->addField("Number", db::FieldType::SmallInt);
    number->setMinValue(1);
    number->setMaxValue(999);
    table->open();
    table->append();
    const char* range0 = "0 is not a valid value for field 'Number'. The allowed range is 1 to 999";
    const char* range1000 = "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999";
    EXPECT_THROW_MSG(number->setAsString("0"), db::EDatabaseError, range0);
    EXPECT_THROW_MSG(number->setAsString("1000"), db::EDatabaseError, range1000);
    EXPECT_THROW_MSG(number->setAsInteger(1000), db::EDatabaseError, range1000);
    // The value is rounded before it is checked: 0.2 becomes 0, which is below 1, and the message
    // names 0. In the same way 1.4 below becomes 1 and is accepted.
    EXPECT_THROW_MSG(number->setAsFloat(0.2), db::EDatabaseError, range0);
    number->setAsString("999");
    EXPECT_EQ(number->asInteger(), 999);
    number->setAsFloat(1.4);
    EXPECT_EQ(number->asInteger(), 1);
    // Clearing is allowed although the minimum is 1, since null is not measured against the
    // limits. It then reads as 0, so only isNull tells it from a real zero.
    number->setAsString("");
    EXPECT_TRUE(number->isNull());
    EXPECT_EQ(number->asInteger(), 0);
}

// The numbers of a message: up to 15 significant digits, no trailing zeros, an exponent only
// where the number needs one.
TEST(Messages, NumbersInTheGeneralFormat) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-32768, "-32768"},
        {1234567, "1234567"},
        {99999999999, "99999999999"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346e+15"},
        {1e20, "1e+20"},
        {2.5, "2.5"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
    };
    // The 16 digits of 1234567890123456 are rounded to 15, giving ...346, and take an exponent,
    // while 123456789012345 has exactly 15 and is written out. On the small side 0.0001 is still
    // plain and 0.00001 is the first to need an exponent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(db::msg::general(c.value).toStdString(), c.text);
    }
    EXPECT_EQ(db::msg::text(db::msg::Message::OutOfRange, {1e20, "Number", 1, 999}).toStdString(),
              "1e+20 is not a valid value for field 'Number'. The allowed range is 1 to 999");
}

TEST_F(Fields, FloatAndCurrency) {
    // Both types follow the same rules for text. The second pass goes on with the row that the
    // first one left in edit state.
    for (const char* name : {"Hours", "Pay"}) {
        SCOPED_TRACE(name);
        const std::vector<WriteCase> cases = {
            {"decimal", "37.5", "37.5", {}},
            {"shortest exact form", "0.1", "0.1", {}},
            {"exponent", "1e3", "1000", {}},
            {"negative", "-2.25", "-2.25", {}},
            {"empty clears", "", "", {}},
            {"letters", "x", "", "'x' is not a valid floating point value"},
            {"not a number", "nan", "", "'nan' is not a valid floating point value"},
            {"infinite", "inf", "", "'inf' is not a valid floating point value"},
        };
        checkWrites(name, cases);
    }
    field("Hours").setAsFloat(2.5);
    EXPECT_EQ(field("Hours").asFloat(), 2.5);
    // A half is rounded up here: 2.5 gives 3, where rounding to the even neighbour would give 2.
    EXPECT_EQ(field("Hours").asInteger(), 3);
    field("Hours").clear();
    EXPECT_EQ(field("Hours").asFloat(), 0);
}

TEST_F(Fields, Date) {
    const std::vector<WriteCase> cases = {
        {"leap day", "2024-02-29", "2024-02-29", {}},
        {"empty clears", "", "", {}},
        {"no such day", "2023-02-29", "", "'2023-02-29' is not a valid date"},
        {"letters", "soon", "", "'soon' is not a valid date"},
    };
    // 2023 is not a leap year, so its 29 February is refused although the text has the right form.
    checkWrites("Start", cases, "2000-01-01");
    field("Start").setAsDate(QDate(1999, 12, 31));
    reopen();
    EXPECT_EQ(field("Start").asDate(), QDate(1999, 12, 31));
}

TEST_F(Fields, MemoKeepsItsTextExactly) {
    // As numbers, 0123 would come back as 123 and 3.0e+5 would lose its spelling, so these cases
    // show that a memo is never turned into one. The two blanks must stay as well, and do not
    // count as empty.
    const std::vector<WriteCase> cases = {
        {"line breaks", "one\r\ntwo\r\n\r\nthree", "one\r\ntwo\r\n\r\nthree", {}},
        {"looks like an integer", "0123", "0123", {}},
        {"looks like a real", "3.0e+5", "3.0e+5", {}},
        {"blanks", "  ", "  ", {}},
        {"empty", "", "", {}},
    };
    checkWrites("Notes", cases);

    QString big;
    big.reserve(1 << 20);
    for (int i = 0; big.size() < (1 << 20); ++i)
        big += QString("line %1 \u00e9\u20ac\r\n").arg(i);
    // The loop stops at or just past 1048576 UTF-16 units and this cuts the text to exactly that
    // many. Each character in it is a single unit, so the cut cannot split one.
    big.truncate(1 << 20);
    field("Notes").setAsString(big);
    reopen();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(field("Notes").asString() == big) << "1 MiB memo differs after reading back";
}

// A memo is stored as text, so that the sqlite3 tool and other programs read and compare it as
// text; only where the column's numeric affinity would make it a number, or where it is not valid
// UTF-8 or holds a NUL, is it a blob of the same bytes. Either way it reads back exactly.
TEST_F(Fields, MemoIsStoredAsTextUnlessTheFileWouldChangeIt) {
    struct Case {
        QString memo;
        const char* storedAs;
    };
    // SQLite gives a column declared MEMO(8) numeric affinity, so text that looks like a decimal
    // number would be converted, even with blanks or line breaks around it. 9223372036854775808 is
    // one more than the largest 64-bit integer and would become an inexact real. A comma, a
    // trailing word, inf and the hexadecimal form are not converted and can stay text.
    const Case cases[] = {
        {"Keeps the accounts\r\nof the group", "text"},
        {"1,5", "text"},
        {"inf", "text"},
        {"12 apples", "text"},
        {"0x1A", "text"},
        {"0123", "blob"},
        {" 12 ", "blob"},
        {"+.5", "blob"},
        {"1e5", "blob"},
        {"\r\n7\r\n", "blob"},
        {"9223372036854775808", "blob"},
        {QString("lone") + QChar(0xD800), "blob"},
        {QString("nul") + QChar(0) + "inside", "blob"},
        {"", "null"},
    };
    table->post();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo.toStdString());
        table->edit();
        field("Notes").setAsString(c.memo);
        table->post();
        // The query has no WHERE clause and expects one value, which holds because Clerk is the
        // table's only row.
        EXPECT_EQ(rawRows(dir.file("Job.DB"), "SELECT typeof(\"Notes\") FROM Job"), QStringList{c.storedAs});
        table = openTable(dir.path(), "Job");
        ASSERT_TRUE(table->findKey({"Clerk"}));
        EXPECT_TRUE(field("Notes").asString() == c.memo);
    }
    // The tool compares a stored memo with a text as text.
    table->edit();
    field("Notes").setAsString("Keeps the accounts");
    table->post();
    // SQLite never treats a blob as equal to a text, so this row is found only if the memo was
    // stored as text.
    EXPECT_EQ(rawRows(dir.file("Job.DB"), "SELECT \"Title\" FROM Job WHERE \"Notes\" = 'Keeps the accounts'"),
              QStringList{"Clerk"});

    // In a key a memo is always a blob, so that the file's order is the order of its bytes.
    db::createTableFile(dir.path(), "Memos", {{"Memo", db::FieldType::Memo, 8}, {"Text", db::FieldType::Text, 5}}, 1);
    auto memos = openTable(dir.path(), "Memos");
    for (const char* memo : {"b", "0123", "a"}) {
        memos->append();
        memos->fieldByName("Memo")->setAsString(memo);
        memos->fieldByName("Text")->setAsString(memo);
        memos->post();
    }
    EXPECT_EQ(rawRows(dir.file("Memos.DB"), "SELECT typeof(\"Memo\") || typeof(\"Text\") FROM Memos"),
              (QStringList{"blobtext", "blobtext", "blobtext"}));
    QStringList order;
    // The rows went in as b, 0123, a and come out by their first bytes: 0 is 0x30, a is 0x61 and b
    // is 0x62.
    for (memos->first(); !memos->eof(); memos->next())
        order << memos->fieldByName("Memo")->asString();
    EXPECT_EQ(order, (QStringList{"0123", "a", "b"}));
}

// Values that must reach the file as data: quotes, SQL text, wildcards, backslashes, text that is
// not valid UTF-8 or UTF-16. Each is a key (found again by search) and a memo.
TEST_F(Fields, HostileTextIsStoredAndFoundExactly) {
    table->cancel();
    // Each value fits the 30 characters of Title, so none is cut and it can be compared whole. The
    // text with the bytes FF FE has already had them replaced by U+FFFD in fromUtf8; the lone
    // surrogates and the NUL reach the field as they are.
    const QString cases[] = {
        "O'Brien",
        "say \"hi\"",
        "'; DROP TABLE Job; --",
        "x'); DELETE FROM Job; --",
        "100%",
        "a_b",
        "back\\slash\\",
        "SELECT * FROM Job",
        "?1 ?2 :name @x $y",
        QString::fromUtf8("\xFF\xFE bad bytes"),
        QString(QChar(0xD800)) + "lone high",
        QString("lone low") + QChar(0xDC00),
        QString("nul") + QChar(0) + "inside",
    };
    for (const QString& value : cases) {
        table->append();
        field("Title").setAsString(value);
        field("Notes").setAsString(value);
        table->post();
    }
    table = openTable(dir.path(), "Job");
    QStringList titles = walkForward(*table, 1);
    EXPECT_EQ(titles.size(), std::size(cases));
    for (const QString& value : cases) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(table->findKey({value}));
        EXPECT_TRUE(field("Title").asString() == value);
        EXPECT_TRUE(field("Notes").asString() == value);
    }
    // The count shows that each value became exactly one row and that no SQL inside a value was
    // carried out. It relies on the Clerk row having been cancelled at the start.
    EXPECT_EQ(rawRows(dir.file("Job.DB"), "SELECT count(*) FROM Job"), QStringList{QString::number(std::size(cases))});
}

// Bytes that another program (the sqlite3 tool, a conversion script) put into a text or memo column:
// valid UTF-8 reads as its characters, the three-byte form of a surrogate as that lone surrogate,
// every other malformed byte as U+FFFD. A key of malformed bytes still names its own row: walks in
// both directions visit every row once, and an edit of such a row is stored.
TEST_F(Fields, BytesWrittenByAnotherProgramReadBack) {
    table->cancel();
    table->close();
    const QChar bad(QChar::ReplacementCharacter);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // Each malformed byte gives its own U+FFFD: E2 82 before an x gives two, and F4 90 80 80 gives
    // four. ED A0 BD and ED B8 80 decode to D83D and DE00, which side by side form the pair of
    // U+1F600.
    const Case cases[] = {
        {"ascii", "plain", "plain"},
        {"two-byte",
         "a\xC3\xA9"
         "b",
         QString::fromUtf8("a\xC3\xA9"
                           "b")},
        {"three-byte", "\xE2\x82\xAC", QString(QChar(0x20AC))},
        {"four-byte", "x\xF0\x9F\x98\x80", QString("x") + QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"lone surrogate form", "\xED\xA0\x80z", QString(QChar(0xD800)) + "z"},
        {"two surrogate forms of a pair", "\xED\xA0\xBD\xED\xB8\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"single-byte text", "Caf\xE9", QString("Caf") + bad},
        {"stray byte",
         "a\xFF"
         "b",
         QString("a") + bad + "b"},
        {"cut at the end", "ab\xC3", QString("ab") + bad},
        {"cut inside", "\xE2\x82x", QString(bad) + bad + "x"},
        {"overlong", "\xC0\x80", QString(bad) + bad},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", QString(bad).repeated(4)},
    };
    // The prefix, such as "03 ", makes each key unique and sorts the rows in the order of the
    // cases, so that row i of a walk is case i whatever bytes follow.
    auto keyOf = [](int i) { return QString::number(i).rightJustified(2, '0') + ' '; };
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.file("Job.DB")).constData(), &raw), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, R"(INSERT INTO Job ("Title", "Notes") VALUES (?1, ?2))", -1, &insert, nullptr),
              SQLITE_OK);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QByteArray key = keyOf(i).toUtf8() + cases[i].bytes;
        sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        // The memo is bound as a blob, which column affinity leaves alone, and the key as text,
        // whose bytes SQLite does not check.
        sqlite3_bind_blob(insert, 2, cases[i].bytes.constData(), int(cases[i].bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement that has been stepped must be reset before new values can be bound for the
        // next row.
        sqlite3_reset(insert);
    }
    // The statement has to go before the connection, as sqlite3_close refuses while one is still
    // open.
    sqlite3_finalize(insert);
    sqlite3_close(raw);

    QStringList expected;
    // The row's seven fields are joined by bars: five bars stand between Title and Notes because
    // the four fields there are empty, and the last bar is followed by the empty Number.
    for (int i = 0; i < int(std::size(cases)); ++i)
        expected << keyOf(i) + cases[i].text + "|||||" + cases[i].text + '|';
    table = openTable(dir.path(), "Job");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        table->first();
        // Reaches the row by stepping, not by key, because the text of a malformed key no longer
        // holds the bytes that are in the file.
        for (int n = 0; n < i; ++n)
            table->next();
        ASSERT_FALSE(table->eof());
        EXPECT_EQ(rowText(*table), expected[i]);
        table->edit();
        field("Grade").setAsString("ok");
        table->post();
        EXPECT_EQ(field("Grade").asString(), "ok");
    }
    // Grade is the second field, so ok goes after the first bar and four bars remain before Notes.
    for (QString& row : expected)
        row.replace("|||||", "|ok||||");
    EXPECT_EQ(walkForward(*table), expected);
    // The backward walk is compared with the same list, so walkBackward hands its rows back in
    // forward order.
    EXPECT_EQ(walkBackward(*table), expected);
    EXPECT_EQ(rawRows(dir.file("Job.DB"), "SELECT count(*) FROM Job"), QStringList{QString::number(std::size(cases))});
}

// Table and field names reach SQL as quoted identifiers, double quotes doubled: every statement of a
// table (create, insert, both updates, delete, searches, ranges, steps, seeks) works on such names.
TEST(FieldNames, QuotesInTableAndFieldNames) {
    testsupport::TempDir dir;
    const QString table = R"(Odd "name")";
    db::createTableFile(dir.path(), table,
                        {{R"(Say "hi")", db::FieldType::Text, 10},
                         {"It's", db::FieldType::SmallInt, 0},
                         {R"(x" TEXT); DROP TABLE t; --)", db::FieldType::Memo, 8}},
                        2);
    auto t = openTable(dir.path(), table);
    // The rows are added out of key order, and the last one, a|1, stays current, so the edit that
    // follows changes that row.
    for (const QStringList& row : QList<QStringList>{{"b", "2", "two"}, {"a", "3", "three"}, {"a", "1", "one"}})
        addRow(*t, row);
    t->edit();
    t->fields()[2]->setAsString("one edited");
    t->post();
    // The range gives only the first of the two key fields, so it takes in both rows of a and
    // leaves out b.
    t->setRange({"a"});
    EXPECT_EQ(walkForward(*t), (QStringList{"a|1|one edited", "a|3|three"}));
    EXPECT_EQ(walkBackward(*t), (QStringList{"a|1|one edited", "a|3|three"}));
    t->cancelRange();
    ASSERT_TRUE(t->findKey({"a", "3"}));
    t->edit();
    t->fields()[1]->setAsInteger(4); // a key change
    t->post();
    ASSERT_TRUE(t->findKey({"b"}));
    t->deleteRecord();
    // The bookmark is made of the key values in key order. It names a|4, so the row must be found
    // under the key it was given by the edit above.
    t->gotoBookmark({QString("a"), qint64(4)});
    EXPECT_EQ(rowText(*t), "a|4|three");
    EXPECT_EQ(rawRows(dir.file(table + ".DB"), R"(SELECT "Say ""hi""", "It's", "x"" TEXT); DROP TABLE t; --" )"
                                               R"(FROM "Odd ""name""" ORDER BY 1, 2)"),
              (QStringList{"a|1|one edited", "a|4|three"}));
}

// The row is never posted here: assign works on the values held in the current row, and converts
// between types where they differ.
TEST_F(Fields, AssignCopiesTheValueAndEmptiesOnAnEmptySource) {
    field("Grade").setAsString("B2");
    field("Hours").setAsString("12.5");
    field("Notes").setAsString("a\r\nb");
    field("Number").assign(field("Number")); // empty to empty
    EXPECT_TRUE(field("Number").isNull());
    field("Grade").assign(field("Notes")); // text to a shorter text is cut
    // The letter a, the carriage return, the line feed and the letter b make four characters,
    // exactly the size of Grade, so the text arrives whole.
    EXPECT_EQ(field("Grade").asString(), "a\r\nb");
    field("Pay").assign(field("Hours"));
    EXPECT_EQ(field("Pay").asFloat(), 12.5);
    // Hours holds 12.5 at this point, so an empty source must clear the target and not leave the
    // old value.
    field("Hours").assign(field("Start"));
    EXPECT_TRUE(field("Hours").isNull());
    field("Grade").setAsString("12");
    field("Number").assign(field("Grade"));
    EXPECT_EQ(field("Number").asInteger(), 12);
}

TEST_F(Fields, DeclaredTypesOfTheFile) {
    table->post();
    // The last figure of each entry is the column's place in the primary key, counted from 1, with
    // 0 for a column outside it.
    EXPECT_EQ(rawRows(dir.file("Job.DB"), "SELECT name, type, pk FROM pragma_table_info('Job') ORDER BY cid"),
              (QStringList{"Title|TEXT(30)|1", "Grade|TEXT(4)|0", "Hours|FLOAT|0", "Pay|CURRENCY|0", "Start|DATE|0",
                           "Notes|MEMO(8)|0", "Number|SMALLINT|0"}));
    struct Case {
        const char* declared;
        bool ok;
        db::FieldType type;
        int size;
    };
    // Letter case and blanks around the size do not matter, but TEXT needs a numeric size, and a
    // type name not in the list, such as INTEGER, is refused. In the refused rows the type and
    // size are only fillers and are not compared.
    const Case cases[] = {
        {"TEXT(30)", true, db::FieldType::Text, 30}, {"text ( 4 )", true, db::FieldType::Text, 4},
        {"MEMO(12)", true, db::FieldType::Memo, 12}, {"SMALLINT", true, db::FieldType::SmallInt, 0},
        {"FLOAT", true, db::FieldType::Float, 0},    {"CURRENCY", true, db::FieldType::Currency, 0},
        {"DATE", true, db::FieldType::Date, 0},      {"TEXT", false, db::FieldType::Text, 0},
        {"INTEGER", false, db::FieldType::Text, 0},  {"TEXT(x)", false, db::FieldType::Text, 0},
        {"", false, db::FieldType::Text, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        db::FieldType type = db::FieldType::Text;
        int size = 0;
        EXPECT_EQ(db::parseDeclaredType(c.declared, &type, &size), c.ok);
        if (c.ok) {
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(size, c.size);
            // What declaredType writes must be readable by parseDeclaredType; only its success is
            // checked here. The text is built before the call, so type and size can serve as both
            // source and target.
            EXPECT_TRUE(db::parseDeclaredType(db::declaredType({"x", type, size}), &type, &size));
        }
    }
}

} // namespace
