// The navigational rules of a table: ending the pending edit, key search, ranges, edit and append,
// post, close, read-only and closed tables, key violations, BOF/EOF, delete and bookmarks.

#include "platform/db/datasource.h"
#include "platform/db/errors.h"
#include "tablefixture.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace dbtest;
using db::State;

namespace {

// Checks db::Table against a real SQLite file in a temporary directory. Google Test builds a new
// fixture for each test, so SetUp gives each one the same four stored rows and an open table
// standing on the first of them. A test drives that table, then compares two views: rowText and
// the walk helpers show what the table presents, while fileRows reads the file with plain SQL, so
// an edit that is still pending shows up in the first view only. Tests that need other keys, an
// empty table or a second connection open further tables in the same directory.
class TableRules : public ::testing::Test {
protected:
    // The rows go in out of key order, with "Money Duties" last, so a test that reads them sorted
    // proves that the table orders by key and not by insertion. They are written through a
    // separate table object; the one the tests use is opened afterwards and starts in browse state
    // on "Money Duties".
    void SetUp() override {
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        auto t = openTable(dir.path(), "Elem");
        addRow(*t, {"People Objectives", "Clerk", "1", "one"});
        addRow(*t, {"People Objectives", "Clerk", "2", "two"});
        addRow(*t, {"People Objectives", "Manager", "1", "three"});
        addRow(*t, {"Money Duties", "Clerk", "5", "four"});
        table = openTable(dir.path(), "Elem");
    }
    QString path() const { return dir.file("Elem.DB"); }
    // Goes around db::Table, so it shows stored values: a blank Number reads as -32769 here, where
    // rowText gives an empty string. Sorting by the three key columns makes the indexes
    // predictable; element 0 is the "Money Duties" row as long as no smaller key has been added.
    QStringList fileRows() const {
        return rawRows(path(), R"(SELECT "Section","Sub Section","Number","Description" FROM Elem ORDER BY 1,2,3)");
    }

    testsupport::TempDir dir;
    std::unique_ptr<db::Table> table;
};

// The rows of SetUp in key order, in the format shared by fileRows and rowText. Tests rely on the
// positions: [0] is the single "Money Duties" row and mid(1) is exactly the "People Objectives"
// range. A change to SetUp has to be repeated here.
const QStringList kInitialRows = {"Money Duties|Clerk|5|four", "People Objectives|Clerk|1|one",
                                  "People Objectives|Clerk|2|two", "People Objectives|Manager|1|three"};

// The name serves as the trace label on a failure and, in the pending-edit test, also as part of
// the values written, so names within one list must differ.
struct Operation {
    const char* name;
    std::function<void(db::Table&)> run;
};

// Calls that must first settle a pending edit: a changed row is posted, an unchanged one is let
// go. The arguments are chosen to succeed on the rows of SetUp, so a failure points to the
// handling of the edit and not to the search or range.
const Operation kEndingOperations[] = {
    {"first", [](db::Table& t) { t.first(); }},
    {"prior", [](db::Table& t) { t.prior(); }},
    {"next", [](db::Table& t) { t.next(); }},
    {"last", [](db::Table& t) { t.last(); }},
    {"findKey", [](db::Table& t) { t.findKey({"Money Duties"}); }},
    {"setRange", [](db::Table& t) { t.setRange({"People Objectives"}); }},
    {"cancelRange", [](db::Table& t) { t.cancelRange(); }},
    {"insert", [](db::Table& t) { t.insert(); }},
    {"append", [](db::Table& t) { t.append(); }},
    {"checkBrowseMode", [](db::Table& t) { t.checkBrowseMode(); }},
};

// Runs five situations for each operation on one shared table. Rows posted by earlier rounds stay
// in the file, which is why the blocks compare with a snapshot taken just before, or look for a
// value that carries the operation's name.
TEST_F(TableRules, EveryMoveSearchRangeAndInsertEndsThePendingEdit) {
    for (const Operation& op : kEndingOperations) {
        SCOPED_TRACE(op.name);
        // insert and append settle the old edit and then open a new row of their own, so they end
        // in Insert where the others end in Browse.
        const bool staysNew = std::string(op.name) == "insert" || std::string(op.name) == "append";
        // Brings the table back to browse state without a range. cancel must come first:
        // cancelRange is itself one of the operations that post a changed row, so a pending edit
        // would otherwise be written.
        auto reset = [&] {
            table->cancel();
            table->cancelRange();
        };
        {
            SCOPED_TRACE("changed row is posted");
            table->first();
            table->edit();
            table->fieldByName("Description")->setAsString(QString("edited by ") + op.name);
            op.run(*table);
            EXPECT_EQ(table->state(), staysNew ? State::Insert : State::Browse);
            // Only Description was changed, so the row keeps its key and stays at index 0. For
            // "next", for example, the stored row is "Money Duties|Clerk|5|edited by next".
            EXPECT_EQ(fileRows()[0], QString("Money Duties|Clerk|5|edited by ") + op.name);
            reset();
        }
        {
            SCOPED_TRACE("unchanged row leaves edit, nothing written");
            // A snapshot is needed instead of kInitialRows because the block above has already
            // stored a new Description.
            const QStringList before = fileRows();
            table->first();
            table->edit();
            op.run(*table);
            EXPECT_EQ(table->state(), staysNew ? State::Insert : State::Browse);
            EXPECT_FALSE(table->modified());
            EXPECT_EQ(fileRows(), before);
            reset();
        }
        {
            SCOPED_TRACE("unchanged new row is dropped");
            const QStringList before = fileRows();
            table->first();
            table->append();
            // For append this replaces one untouched new row with another; neither may reach the
            // file.
            op.run(*table);
            EXPECT_EQ(fileRows(), before);
            reset();
        }
        {
            SCOPED_TRACE("changed new row is posted");
            table->first();
            table->append();
            table->fieldByName("Section")->setAsString(QString("New ") + op.name);
            op.run(*table);
            // Only Section was filled, so the stored row has an empty Sub Section, the
            // blank-number value -32769 and an empty Description, as in "New first||-32769|". The
            // operation's name in Section keeps the keys of successive rounds distinct, so the
            // post meets no key violation.
            EXPECT_TRUE(fileRows().contains(QString("New ") + op.name + "||-32769|"));
            reset();
        }
        {
            SCOPED_TRACE("a bound control hands its text in first");
            db::DataSource source;
            source.setDataSet(table.get());
            // The handler plays a control that still holds typed text. At the time of the
            // operation the row is in edit but unchanged, so the text is stored only if the signal
            // is sent before the table decides whether there is anything to post.
            QObject::connect(&source, &db::DataSource::updateData, [&] {
                table->fieldByName("Description")->setAsString(QString("typed before ") + op.name);
            });
            table->first();
            table->edit();
            op.run(*table);
            EXPECT_EQ(fileRows()[0], QString("Money Duties|Clerk|5|typed before ") + op.name);
            reset();
        }
    }
}

// Adds blank and full-length key parts to the four initial rows. In key order the table then
// begins with "Money Duties||7", "Money Duties|A sub section of 25 chars|3" and "Money
// Duties|Clerk|5".
TEST_F(TableRules, KeySearchMovesToTheFirstMatchInKeyOrder) {
    // A blank number is stored as -32769 and therefore sorts before 1, which makes this row the
    // first match for "People Objectives" alone.
    addRow(*table, {"People Objectives", "Clerk", "", "blank number"});
    addRow(*table, {"Money Duties", "", "7", "blank sub section"});
    addRow(*table, {"Money Duties", "A sub section of 25 chars", "3", "long"});
    struct Case {
        QStringList values;
        bool found;
        QString row; // the row shown afterwards
    };
    const QString start = "People Objectives|Manager|1";
    // Fewer values than key fields match on the leading fields, and an empty list matches the
    // first row of the table. An empty string is a value to be matched, not a wildcard: "Money
    // Duties", "" finds the row with the blank sub section, while "Money Duties", "Clerk", ""
    // finds nothing because that pair has only number 5. Numbers are compared after conversion, so
    // "05" and " 5 " both find 5. Text over 25 characters is cut before the comparison; letter
    // case and a trailing space count.
    const Case cases[] = {
        {{"People Objectives"}, true, "People Objectives|Clerk|"},
        {{"People Objectives", "Manager"}, true, "People Objectives|Manager|1"},
        {{"People Objectives", "Clerk", "2"}, true, "People Objectives|Clerk|2"},
        {{"Money Duties", "Clerk", "05"}, true, "Money Duties|Clerk|5"},
        {{"Money Duties", "Clerk", " 5 "}, true, "Money Duties|Clerk|5"},
        {{"Money Duties", ""}, true, "Money Duties||7"},
        {{"People Objectives", "Clerk", ""}, true, "People Objectives|Clerk|"},
        {{"Money Duties", "Clerk", ""}, false, start},
        {{"Money Duties", "A sub section of 25 chars and more"}, true, "Money Duties|A sub section of 25 chars|3"},
        {{"people objectives"}, false, start},
        {{"People Objectives "}, false, start},
        {{"Nothing"}, false, start},
        {{}, true, "Money Duties||7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('/').toStdString());
        // Starting each case from the same row, which is not the first, makes it visible that a
        // failed search leaves the cursor where it was.
        ASSERT_TRUE(table->findKey({"People Objectives", "Manager", "1"}));
        EXPECT_EQ(table->findKey(c.values), c.found);
        EXPECT_EQ(rowText(*table, 3), c.row);
    }
}

// A bad search value raises an error and is not reported as "not found". Text that is no number
// fails in conversion with EConvertError; a number that converts but does not fit the field, such
// as 40000 against a maximum of 32767, is an EDatabaseError.
TEST_F(TableRules, KeySearchConvertsValuesAsKeyWritesDo) {
    EXPECT_THROW_MSG(table->findKey({"Money Duties", "Clerk", "abc"}), sys::EConvertError,
                     "'abc' is not a valid integer value");
    EXPECT_THROW_MSG(table->findKey({"Money Duties", "Clerk", "40000"}), db::EDatabaseError,
                     "40000 is not a valid value for field 'Number'. The allowed range is -32768 to 32767");
    // The key has three fields, so a fourth value is refused whatever it contains.
    EXPECT_THROW_MSG(table->findKey({"a", "b", "1", "extra"}), db::EDatabaseError, "Too many key values for Elem");

    table->close();
    db::Table limited;
    limited.setDatabaseName(dir.path());
    limited.setTableName("Elem");
    // Limits set on a field before the table is opened narrow the range that key searches accept:
    // 1000 would fit a small integer but exceeds the maximum of 999.
    db::Field* number = limited.addField("Number", db::FieldType::SmallInt);
    number->setMinValue(1);
    number->setMaxValue(999);
    limited.open();
    EXPECT_THROW_MSG(limited.findKey({"Money Duties", "Clerk", "1000"}), db::EDatabaseError,
                     "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999");
    // The search uses all three key fields although only Number was added by hand.
    EXPECT_TRUE(limited.findKey({"Money Duties", "Clerk", "5"}));
}

// Follows one cursor through a series of ranges, so the order of the steps matters: each
// expectation depends on the row and range that the previous step left.
TEST_F(TableRules, RangeHoldsExactlyTheMatchingRowsInKeyOrder) {
    table->setRange({"People Objectives"});
    EXPECT_TRUE(table->hasRange());
    EXPECT_EQ(walkForward(*table), kInitialRows.mid(1));
    // The backward walk is compared with the same list as the forward one, so walkBackward hands
    // back its rows in key order.
    EXPECT_EQ(walkBackward(*table), kInitialRows.mid(1));

    table->setRange({"People Objectives", "Clerk"});
    EXPECT_EQ(rowText(*table, 3), "People Objectives|Clerk|1"); // a different range moves to its first row
    EXPECT_EQ(walkForward(*table, 3), (QStringList{"People Objectives|Clerk|1", "People Objectives|Clerk|2"}));

    // This differs from the two-value range in force, so the cursor goes to "Clerk|1" and the
    // next() below brings it to "Clerk|2", a row that is not the first and can show whether the
    // repeated setRange moves.
    table->setRange({"People Objectives"});
    table->next();
    ASSERT_EQ(rowText(*table, 3), "People Objectives|Clerk|2");
    table->setRange({"People Objectives"}); // the range in force again: the row stays
    EXPECT_EQ(rowText(*table, 3), "People Objectives|Clerk|2");

    // The row exists in the file, but outside the range the search must fail and leave the cursor
    // alone.
    EXPECT_FALSE(table->findKey({"Money Duties"})); // searches stay within the range
    EXPECT_EQ(rowText(*table, 3), "People Objectives|Clerk|2");

    table->cancelRange(); // whole table again, same row
    EXPECT_FALSE(table->hasRange());
    EXPECT_EQ(rowText(*table, 3), "People Objectives|Clerk|2");
    EXPECT_EQ(walkForward(*table), kInitialRows);
}

// A range looked through without moving: every stored row of it once, in key order, across pages
// of reads; the cursor, its pending edit and the table's own range stay, and no control is told.
TEST_F(TableRules, ForEachInRangeLeavesTheCursorAndItsEdit) {
    // Together with numbers 1 and 2 from SetUp this makes 150 numbered "Clerk" rows, enough to
    // need more than one read.
    for (int n = 3; n <= 150; ++n)
        addRow(*table, {"People Objectives", "Clerk", QString::number(n), ""});
    // Added last but expected first, because a blank number sorts before the others.
    addRow(*table, {"People Objectives", "Clerk", "", "no number"});
    db::Field* number = table->fieldByName("Number");
    // Collects the Number of each visited row. A blank arrives as a null value and is noted as
    // "-", which keeps it apart from a real 0.
    const auto numbers = [&](const QStringList& values) {
        QStringList seen;
        table->forEachInRange(values, *number, [&](const QVariant& v) { seen << (v.isNull() ? "-" : v.toString()); });
        return seen;
    };
    QStringList clerks{"-"};
    for (int n = 1; n <= 150; ++n)
        clerks << QString::number(n);
    // The values follow the rules of a key search: "People Objectives" alone also takes in the
    // "Manager" row and so ends with one more "1", and "05" matches 5. "Money" is compared with
    // the whole Section and not as a beginning of it, so it matches nothing; an empty string
    // matches only rows with an empty Section, of which there are none.
    const struct {
        QStringList values;
        QStringList expected;
    } cases[] = {
        {{"People Objectives", "Clerk"}, clerks},
        {{"People Objectives"}, clerks + QStringList{"1"}},
        {{"Money Duties"}, {"5"}},
        {{"Money Duties", "Clerk", "05"}, {"5"}},
        {{"Money"}, {}},
        {{""}, {}},
    };

    // The cursor is confined to "Money Duties" with an edit pending, so the cases that read
    // "People Objectives" rows also prove that the table's own range does not limit the call.
    table->setRange({"Money Duties"});
    table->edit();
    table->fieldByName("Description")->setAsString("pending");
    db::DataSource source;
    source.setDataSet(table.get());
    int told = 0;
    // Connected after the edit and the field write, so the count holds only notifications sent
    // while the ranges are being read.
    QObject::connect(&source, &db::DataSource::dataChanged, [&](db::Field*) { ++told; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join('/').toStdString());
        EXPECT_EQ(numbers(c.values), c.expected);
    }
    EXPECT_EQ(table->state(), db::State::Edit);
    EXPECT_TRUE(table->hasRange());
    EXPECT_EQ(rowText(*table), "Money Duties|Clerk|5|pending");
    EXPECT_EQ(told, 0);
    EXPECT_THROW_MSG(numbers({"A", "B", "1", "x"}), db::EDatabaseError, "Too many key values for Elem");
    db::Table other;
    // Has the same name and type as the table's own Number field but belongs to another table. The
    // refusal shows that the field is recognised by its owner and not by its name.
    db::Field* stranger = other.addField("Number", db::FieldType::SmallInt);
    EXPECT_THROW_MSG(table->forEachInRange({}, *stranger, [](const QVariant&) {}), db::EDatabaseError,
                     "Field 'Number' not found");
    table->cancel();
    table->close();
    EXPECT_THROW_MSG(numbers({"Money Duties"}), db::EDatabaseError,
                     "Cannot perform this operation on a closed dataset");
}

// Posting a changed key can put the current row outside the range while the cursor still shows it.
// A step from there is taken by key order: it enters the range if rows of it lie in that
// direction, and otherwise the moved row stays current.
TEST_F(TableRules, StepsFromARowPostedOutsideTheRange) {
    struct Case {
        const char* section; // the current row's new section, outside the range
        QString afterNext;
        QString afterPrior;
    };
    // With "Aaa" the whole range lies after the moved row, so next() reaches "Clerk|1" and prior()
    // has nowhere to go. With "Zzz" it lies before, so prior() reaches "Manager|1" and next()
    // stays.
    const Case cases[] = {
        // The range's last row moved before the range: next is the range's first row.
        {"Aaa", "People Objectives|Clerk|1", "Aaa|Manager|1"},
        // Its first row moved after the range: prior is the range's last row.
        {"Zzz", "Zzz|Clerk|1", "People Objectives|Manager|1"},
    };
    // Takes the range's last row for "Aaa" and its first for "Zzz", so the moved row jumps over
    // the whole range and a step to its old neighbour would be noticed.
    auto moveOut = [&](const char* section) {
        table->setRange({"People Objectives"});
        if (std::string(section) == "Aaa")
            table->last();
        else
            table->first();
        table->edit();
        table->fieldByName("Section")->setAsString(section);
        table->post();
    };
    // Expects the cursor on the moved row, since it reads the key to restore from there. The range
    // has to go before the search, because the row lies outside it and would not be found. The
    // final check makes sure that the next round starts from the initial rows.
    auto moveBack = [&] {
        const QString key = rowText(*table, 3); // still the moved row
        table->cancelRange();
        ASSERT_TRUE(table->findKey(key.split('|')));
        table->edit();
        table->fieldByName("Section")->setAsString("People Objectives");
        table->post();
        ASSERT_EQ(fileRows(), kInitialRows);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        moveOut(c.section);
        table->next();
        EXPECT_EQ(rowText(*table, 3), c.afterNext);
        table->cancelRange();
        // The step may have left the moved row, so it is looked up again for moveBack. The section
        // holds no separator, so split gives one value, and a single row has that section.
        table->findKey(QString(c.section).split('|'));
        moveBack();
        moveOut(c.section);
        table->prior();
        EXPECT_EQ(rowText(*table, 3), c.afterPrior);
        table->cancelRange();
        table->findKey(QString(c.section).split('|'));
        moveBack();
    }
}

// A range without rows behaves like an empty table: bof and eof are both true and the four fields
// read as empty, which gives the three bare separators.
TEST_F(TableRules, EmptyRangeShowsNoRow) {
    table->setRange({"People Duties"});
    EXPECT_TRUE(table->isEmpty());
    EXPECT_TRUE(table->bof());
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(rowText(*table), "|||");
    table->cancelRange();
    // There was no current row to keep, so lifting the range shows the first row of the table.
    EXPECT_EQ(rowText(*table, 3), "Money Duties|Clerk|5");
}

// Repeated edit() calls must not reload the row or change its state, or they would lose what was
// typed. The first half shows this for an existing row, the second for a new one.
TEST_F(TableRules, EditAndAppend) {
    table->first();
    table->edit();
    table->fieldByName("Description")->setAsString("x");
    table->edit(); // in edit already: nothing happens
    EXPECT_EQ(table->state(), State::Edit);
    EXPECT_TRUE(table->modified());
    EXPECT_EQ(table->fieldByName("Description")->asString(), "x");
    table->cancel();
    EXPECT_EQ(table->fieldByName("Description")->asString(), "four");
    EXPECT_FALSE(table->modified());

    table->append();
    EXPECT_EQ(table->state(), State::Insert);
    EXPECT_EQ(rowText(*table), "|||");
    table->fieldByName("Section")->setAsString("Other Duties");
    table->edit(); // in insert: nothing happens, the new row stays new
    EXPECT_EQ(table->state(), State::Insert);
    EXPECT_EQ(table->fieldByName("Section")->asString(), "Other Duties");
    table->post();
    EXPECT_EQ(table->state(), State::Browse);
    EXPECT_EQ(rowText(*table, 3), "Other Duties||"); // the posted row is current
    // The new row sorts between "Money Duties" and "People Objectives". The blank number, which
    // the table shows as empty, is stored as -32769.
    EXPECT_EQ(fileRows(), (QStringList{kInitialRows[0], "Other Duties||-32769|", kInitialRows[1], kInitialRows[2],
                                       kInitialRows[3]}));
}

// The job-description key: job title, department, section, element, sub element, number.
TEST_F(TableRules, KeySearchOnASixFieldKeyByFewerValues) {
    const QList<db::FieldDef> entryFields = {
        {"Job Title", db::FieldType::Text, 30},   {"Department", db::FieldType::Text, 30},
        {"Section", db::FieldType::Text, 30},     {"Element", db::FieldType::Text, 35},
        {"Sub Element", db::FieldType::Text, 25}, {"Number", db::FieldType::SmallInt, 0},
        {"Description", db::FieldType::Memo, 12}};
    db::createTableFile(dir.path(), "JobDesc", entryFields, 6);
    auto t = openTable(dir.path(), "JobDesc");
    // Each row gives the six key values and leaves Description out. The order is mixed so that the
    // lowest match is never simply the first one entered: number 7 goes in before 3, and "Manager"
    // before "Clerk".
    for (const QStringList& row : QList<QStringList>{{"Clerk", "Accounts", "", "People Objectives", "Manager", "1"},
                                                     {"Clerk", "Accounts", "", "People Objectives", "Clerk", "7"},
                                                     {"Clerk", "Accounts", "", "People Objectives", "Clerk", "3"},
                                                     {"Clerk", "Accounts", "", "Money Duties", "Zed", "9"},
                                                     {"Clerk", "Accounts", "North", "People Objectives", "Aaa", "1"},
                                                     {"Clerk", "Accounts", "", "People Responsibility", "Aaa", "1"}})
        addRow(*t, row);
    struct Case {
        QStringList values;
        bool found;
        QString row; // key of the row shown afterwards
    };
    const QString start = "Clerk|Accounts||People Responsibility|Aaa|1";
    // The empty Section is matched literally in the longer searches, so the "North" row is not
    // found by them. With only "Clerk" and "Accounts" given, the empty Section sorts before
    // "North" and "Money Duties" before "People", so the "Zed" row comes first although its Sub
    // Element sorts late.
    const Case cases[] = {
        // The section's lowest "Sub Element", and among those the lowest "Number".
        {{"Clerk", "Accounts", "", "People Objectives"}, true, "Clerk|Accounts||People Objectives|Clerk|3"},
        {{"Clerk", "Accounts", "", "People Objectives", "Manager"},
         true,
         "Clerk|Accounts||People Objectives|Manager|1"},
        {{"Clerk", "Accounts", "", "People Objectives", "Clerk", "7"},
         true,
         "Clerk|Accounts||People Objectives|Clerk|7"},
        {{"Clerk", "Accounts", "", "People Objectives", "Clerk", ""}, false, start},
        {{"Clerk", "Accounts", "", "people objectives"}, false, start},
        {{"Clerk", "Accounts", "North"}, true, "Clerk|Accounts|North|People Objectives|Aaa|1"},
        {{"Clerk", "Accounts"}, true, "Clerk|Accounts||Money Duties|Zed|9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('/').toStdString());
        // split keeps the empty part between the two adjoining separators, so the start key still
        // has six values with an empty Section.
        ASSERT_TRUE(t->findKey(start.split('|')));
        EXPECT_EQ(t->findKey(c.values), c.found);
        EXPECT_EQ(rowText(*t, 6), c.row);
    }
}

TEST_F(TableRules, EditOnAnEmptyTableStartsANewRow) {
    db::createTableFile(dir.path(), "Empty", elementFields(), 3);
    auto empty = openTable(dir.path(), "Empty");
    EXPECT_TRUE(empty->isEmpty());
    empty->edit();
    EXPECT_EQ(empty->state(), State::Insert);
    // A pending new row does not count as a row of the table; isEmpty turns false only after the
    // post.
    EXPECT_TRUE(empty->isEmpty());
    empty->fieldByName("Section")->setAsString("People Duties");
    empty->post();
    EXPECT_FALSE(empty->isEmpty());
    EXPECT_EQ(walkForward(*empty, 1), QStringList{"People Duties"});
}

// In browse state the table refuses post() and writes to text and number fields alike, clear()
// included, so a caller has to enter edit or insert first.
TEST_F(TableRules, PostAndFieldWritesNeedEditOrInsert) {
    table->first();
    EXPECT_THROW_MSG(table->post(), db::EDatabaseError, "Dataset not in edit or insert mode");
    EXPECT_THROW_MSG(table->fieldByName("Description")->setAsString("x"), db::EDatabaseError,
                     "Dataset not in edit or insert mode");
    EXPECT_THROW_MSG(table->fieldByName("Number")->setAsInteger(3), db::EDatabaseError,
                     "Dataset not in edit or insert mode");
    EXPECT_THROW_MSG(table->fieldByName("Number")->clear(), db::EDatabaseError, "Dataset not in edit or insert mode");
    // A key search in browse state posts nothing and moves.
    EXPECT_TRUE(table->findKey({"People Objectives", "Manager"}));
    EXPECT_EQ(rowText(*table, 3), "People Objectives|Manager|1");
    EXPECT_EQ(fileRows(), kInitialRows);
}

// Unlike the moves and searches, close() discards a changed row instead of posting it. Both kinds
// of pending row are tried, an edited one and a new one.
TEST_F(TableRules, CloseDropsThePendingEdit) {
    table->first();
    table->edit();
    table->fieldByName("Description")->setAsString("never stored");
    table->close();
    EXPECT_EQ(table->state(), State::Inactive);
    table->open();
    table->append();
    table->fieldByName("Section")->setAsString("never stored either");
    table->close();
    EXPECT_EQ(fileRows(), kInitialRows);
    table->close(); // closing a closed table does nothing
    EXPECT_FALSE(table->active());
}

TEST_F(TableRules, ReadOnlyTableRefusesEveryChange) {
    table->close();
    auto ro = openTable(dir.path(), "Elem", true);
    // post is in the list because the table is in browse state here: the read-only message must
    // win over "not in edit or insert mode".
    const Operation refused[] = {
        {"edit", [](db::Table& t) { t.edit(); }},     {"insert", [](db::Table& t) { t.insert(); }},
        {"append", [](db::Table& t) { t.append(); }}, {"deleteRecord", [](db::Table& t) { t.deleteRecord(); }},
        {"post", [](db::Table& t) { t.post(); }},
    };
    for (const Operation& op : refused) {
        SCOPED_TRACE(op.name);
        EXPECT_THROW_MSG(op.run(*ro), db::EDatabaseError, "Cannot modify a read-only dataset");
        EXPECT_EQ(ro->state(), State::Browse);
    }
    // A field write checks only the state, and as edit and insert are refused, a read-only table
    // does not get into a state that would allow it.
    EXPECT_THROW_MSG(ro->fieldByName("Description")->setAsString("x"), db::EDatabaseError,
                     "Dataset not in edit or insert mode");
    // Reading works as usual.
    EXPECT_EQ(walkForward(*ro), kInitialRows);
    EXPECT_TRUE(ro->findKey({"People Objectives", "Manager"}));
    db::DataSource source;
    source.setDataSet(ro.get());
    // Through a data source the refusal is a return value and not an exception.
    EXPECT_FALSE(source.edit());
}

TEST_F(TableRules, ClosedTableRefusesEveryOperation) {
    table->close();
    // The arguments are dummies: the check for a closed table comes before they are looked at, so
    // neither a search for "x" nor a made-up bookmark gives its own error.
    const Operation refused[] = {
        {"first", [](db::Table& t) { t.first(); }},
        {"prior", [](db::Table& t) { t.prior(); }},
        {"next", [](db::Table& t) { t.next(); }},
        {"last", [](db::Table& t) { t.last(); }},
        {"findKey", [](db::Table& t) { t.findKey({"x"}); }},
        {"setRange", [](db::Table& t) { t.setRange({"x"}); }},
        {"cancelRange", [](db::Table& t) { t.cancelRange(); }},
        {"edit", [](db::Table& t) { t.edit(); }},
        {"insert", [](db::Table& t) { t.insert(); }},
        {"append", [](db::Table& t) { t.append(); }},
        {"post", [](db::Table& t) { t.post(); }},
        {"deleteRecord", [](db::Table& t) { t.deleteRecord(); }},
        {"checkBrowseMode", [](db::Table& t) { t.checkBrowseMode(); }},
        {"bookmark", [](db::Table& t) { t.bookmark(); }},
        {"gotoBookmark",
         [](db::Table& t) {
             t.gotoBookmark({"x", "y", 1});
         }},
    };
    for (const Operation& op : refused) {
        SCOPED_TRACE(op.name);
        EXPECT_THROW_MSG(op.run(*table), db::EDatabaseError, "Cannot perform this operation on a closed dataset");
    }
    // A closed read-only table reports the closed table first.
    table->setReadOnly(true);
    EXPECT_THROW_MSG(table->edit(), db::EDatabaseError, "Cannot perform this operation on a closed dataset");
    // isEmpty can be asked without opening the table first; it answers true instead of throwing.
    EXPECT_TRUE(table->isEmpty());
}

TEST_F(TableRules, ConfigurationIsFixedWhileOpen) {
    // The setters refuse before they use their argument, so the other table name and the directory
    // given here are not opened.
    const char* open = "Cannot perform this operation on an open dataset";
    EXPECT_THROW_MSG(table->setTableName("Other"), db::EDatabaseError, open);
    EXPECT_THROW_MSG(table->setDatabaseName("/tmp"), db::EDatabaseError, open);
    EXPECT_THROW_MSG(table->setReadOnly(true), db::EDatabaseError, open);
    EXPECT_THROW_MSG(table->addField("Extra", db::FieldType::Text, 4), db::EDatabaseError, open);
    EXPECT_THROW_MSG(table->fieldByName("Nope"), db::EDatabaseError, "Field 'Nope' not found");
    // Field names are matched without regard to letter case, and both lookups return the same
    // field object.
    EXPECT_EQ(table->fieldByName("sub section"), table->findField("Sub Section"));
    EXPECT_EQ(table->keyFieldNames(), (QStringList{"Section", "Sub Section", "Number"}));
}

TEST_F(TableRules, KeyViolationWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(db::Table&)> prepare;
    };
    // Each preparation leaves a changed row pending whose key already exists: a second "Money
    // Duties|Clerk|5", or "People Objectives|Clerk|2" renumbered to 1.
    const Case cases[] = {
        {"new row with an existing key",
         [](db::Table& t) {
             t.append();
             t.fieldByName("Section")->setAsString("Money Duties");
             t.fieldByName("Sub Section")->setAsString("Clerk");
             t.fieldByName("Number")->setAsString("5");
             t.fieldByName("Description")->setAsString("duplicate");
         }},
        {"edited key made equal to another",
         [](db::Table& t) {
             t.findKey({"People Objectives", "Clerk", "2"});
             t.edit();
             t.fieldByName("Number")->setAsInteger(1);
         }},
        {"text cut to size equals another",
         [](db::Table& t) {
             t.append();
             t.fieldByName("Section")->setAsString("Money Duties");
             t.fieldByName("Sub Section")->setAsString("Clerk");
             // The small integer field turns 5.2 into 5, so the clash appears only after
             // conversion and the key equals the stored "Money Duties|Clerk|5".
             t.fieldByName("Number")->setAsFloat(5.2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*table);
        // Insert for the two new rows and Edit for the renumbered one; a failed post must leave
        // whichever it was.
        const State pending = table->state();
        EXPECT_THROW_MSG(table->post(), db::EDBEngineError, "Key violation");
        EXPECT_EQ(table->state(), pending); // the row stays pending for correction
        EXPECT_EQ(fileRows(), kInitialRows);
        table->cancel();
    }
}

// SQL treats NULLs in a unique key as different from each other, which would allow several rows
// with blank keys. Key columns therefore store an empty string or -32769 instead, and a second
// blank key is a violation like any other.
TEST_F(TableRules, EmptyKeysEqualEachOther) {
    db::createTableFile(dir.path(), "Blank", elementFields(), 3);
    auto t = openTable(dir.path(), "Blank");
    addRow(*t, {"", "", "", "first"});
    t->append();
    t->fieldByName("Description")->setAsString("second");
    EXPECT_THROW_MSG(t->post(), db::EDBEngineError, "Key violation");
    t->cancel();
    // A blank number and 0 both read as 0 through asInteger, but they are stored as -32769 and 0
    // and make two different keys.
    addRow(*t, {"", "", "0", "zero differs from empty"});
    EXPECT_TRUE(t->findKey({"", "", ""}));
    EXPECT_EQ(t->fieldByName("Description")->asString(), "first");
    EXPECT_TRUE(t->fieldByName("Number")->isNull());
    EXPECT_EQ(t->fieldByName("Number")->asInteger(), 0);
    EXPECT_EQ(t->fieldByName("Number")->asString(), "");
    // Stored form: no NULL in a key column; a blank small integer is -32769.
    EXPECT_EQ(rawRows(dir.file("Blank.DB"),
                      R"(SELECT quote("Section"), quote("Sub Section"), quote("Number") FROM Blank ORDER BY 3)"),
              (QStringList{"''|''|-32769", "''|''|0"}));
}

TEST_F(TableRules, BofAndEof) {
    db::createTableFile(dir.path(), "Empty", elementFields(), 3);
    auto empty = openTable(dir.path(), "Empty");
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->eof());
    // Moves on an empty table are allowed and leave both flags set.
    empty->next();
    empty->prior();
    empty->last();
    EXPECT_TRUE(empty->bof() && empty->eof() && empty->isEmpty());

    EXPECT_TRUE(table->bof());
    EXPECT_FALSE(table->eof());
    // last() sets eof at once, without a further next(), just as a newly opened table or first()
    // has bof set.
    table->last();
    EXPECT_TRUE(table->eof());
    EXPECT_FALSE(table->bof());
    const QString lastRow = rowText(*table);
    table->next(); // on the last row: eof, and the row stays
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(rowText(*table), lastRow);
    // From the fourth row to the third: a successful step back clears eof, and bof stays false
    // because the step did not run into the start.
    table->prior();
    EXPECT_FALSE(table->eof());
    EXPECT_FALSE(table->bof());
    table->first();
    table->prior();
    EXPECT_TRUE(table->bof());
    EXPECT_EQ(rowText(*table), kInitialRows[0]);
}

TEST_F(TableRules, DeleteMovesToTheNextRowOrThePreviousAtTheEnd) {
    ASSERT_TRUE(table->findKey({"People Objectives", "Clerk", "1"}));
    // The next row in key order, "Clerk|2", moves up and becomes current.
    table->deleteRecord();
    EXPECT_EQ(rowText(*table), kInitialRows[2]);
    table->last();
    // No row follows the deleted "Manager|1", so the cursor falls back to "Clerk|2" and eof is
    // set.
    table->deleteRecord();
    EXPECT_EQ(rowText(*table), kInitialRows[2]);
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(fileRows(), (QStringList{kInitialRows[0], kInitialRows[2]}));
    // Removes "Clerk|2" and then "Money Duties", the last two rows, so that the next delete meets
    // an empty table.
    table->deleteRecord();
    table->deleteRecord();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_THROW_MSG(table->deleteRecord(), db::EDatabaseError, "Cannot perform this operation on an empty dataset");
    EXPECT_TRUE(fileRows().isEmpty());
}

TEST_F(TableRules, BookmarksReturnToTheirRow) {
    ASSERT_TRUE(table->findKey({"People Objectives", "Clerk", "2"}));
    const db::Bookmark mark = table->bookmark();
    // A bookmark is the list of the row's key values, with Number as a 64-bit integer. It holds no
    // position, so it survives moves but not the deletion of its row.
    EXPECT_EQ(mark, (db::Bookmark{QString("People Objectives"), QString("Clerk"), qint64(2)}));
    table->first();
    table->gotoBookmark(mark);
    EXPECT_EQ(rowText(*table), kInitialRows[2]);
    table->deleteRecord();
    EXPECT_THROW_MSG(table->gotoBookmark(mark), db::EDatabaseError, "Record not found");
    EXPECT_THROW_MSG(table->gotoBookmark({QString("x")}), db::EDatabaseError, "Record not found");
}

TEST_F(TableRules, PostingAnEditedKeyMovesTheRow) {
    ASSERT_TRUE(table->findKey({"Money Duties"}));
    table->edit();
    table->fieldByName("Section")->setAsString("Staff Duties");
    table->post();
    EXPECT_EQ(rowText(*table), "Staff Duties|Clerk|5|four");
    // The row now sorts last, yet eof is false: posting sets neither flag, and it takes the next()
    // below to run into the end.
    EXPECT_TRUE(table->eof() == false && table->bof() == false);
    table->next();
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(fileRows(),
              (QStringList{kInitialRows[1], kInitialRows[2], kInitialRows[3], "Staff Duties|Clerk|5|four"}));
}

// Another connection holding the file's exclusive lock, as a process in the middle of its commit does.
TEST_F(TableRules, ABusyFileIsWaitedForThenReportedAsAnEngineError) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // The exclusive lock keeps both readers and writers out, so a post and a search can each be
    // seen to time out.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    const std::string locked = " (database is locked)";

    table->edit();
    table->fieldByName("Description")->setAsString("waited");
    EXPECT_THROW_MSG(table->post(), db::EDBEngineError, "Cannot write table: " + path().toStdString() + locked);
    EXPECT_EQ(table->state(), State::Edit);
    // Without the cancel, findKey would first try to post the changed row and report a write error
    // instead of the read error expected here.
    table->cancel();
    EXPECT_THROW_MSG(table->findKey({"People Objectives"}), db::EDBEngineError,
                     "Cannot read table: " + path().toStdString() + locked);
    // Neither failure moves the cursor, and the cancelled text is gone.
    EXPECT_EQ(rowText(*table), kInitialRows[0]);

    // The lock is released while the post waits: the post goes through.
    table->edit();
    table->fieldByName("Description")->setAsString("waited");
    // Frees the lock after 300 ms, while the main thread is inside post(). The main thread leaves
    // the connection alone until the join, so the two do not use it at the same time.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(table->post());
    // The thread still uses the connection for its COMMIT, so it must have ended before the
    // connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(fileRows()[0], "Money Duties|Clerk|5|waited");
}

TEST_F(TableRules, EditOfARowThatAnotherProcessDeletedFailsOnPost) {
    ASSERT_TRUE(table->findKey({"Money Duties"}));
    table->edit();
    table->fieldByName("Description")->setAsString("late");
    {
        // The second table opens on its first row, which is the same "Money Duties" row that is
        // being edited, so deleteRecord needs no search.
        auto other = openTable(dir.path(), "Elem");
        other->deleteRecord();
    }
    EXPECT_THROW_MSG(table->post(), db::EDBEngineError, "Record not found");
    // The failed post keeps the edit pending, so the typed text is still there for the caller to
    // deal with.
    EXPECT_EQ(table->state(), State::Edit);
}

} // namespace
