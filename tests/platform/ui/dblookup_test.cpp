// The look-up combos on real table files: the grade list over a field, and the job list over a
// whole table that must open at once on a large table.
#include "bulkinsert.h"
#include "dbcontrolfixture.h"

#include "platform/db/busytimeout.h"
#include "platform/db/tablefile.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombo.h"
#include "platform/ui/dblookuplist.h"
#include "platform/ui/fonts.h"
#include "platform/ui/lookuplistmodel.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <sqlite3.h>

#include <cmath>
#include <functional>

namespace {

using testsupport::jobFields;
using testsupport::payFields;

QList<db::FieldDef> jobKeyFields() {
    return {{"Job Title", db::FieldType::Text, 30},
            {"Department", db::FieldType::Text, 30},
            {"Section", db::FieldType::Text, 30}};
}

class DBLookupTest : public testsupport::DbControlTest {
protected:
    static void openList(QWidget* combo) {
        QTest::mouseClick(combo->findChild<QToolButton*>("dropDown"), Qt::LeftButton);
    }
    static void clickRow(QTableView* view, int row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static QStringList rowTexts(QTableView* view, int row) {
        QStringList texts;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            texts.append(view->model()->index(row, c).data().toString());
        return texts;
    }
    // A job table of count rows ("Job 000000" ...), written in one transaction; row i of the file
    // (in the order written) holds the title of number titleOf(i).
    testsupport::BoundTable& bigJobTable(
        int count, const QString& name = "BIG.DB", const std::function<int(int)>& titleOf = [](int i) { return i; }) {
        db::createTableFile(m_dir.path(), name, jobKeyFields(), 3);
        const QString base = QFileInfo(name).completeBaseName();
        const QByteArray insert =
            QStringLiteral(R"(INSERT INTO "%1" ("Job Title", "Department", "Section") VALUES (?, 'Accounts', 'North'))")
                .arg(base)
                .toUtf8();
        bench::bulkInsert(m_dir.file(name), insert.constData(), count, [&](sqlite3_stmt* statement, int row) {
            bench::bindText(statement, 1, title(titleOf(row)));
        });
        auto bound = std::make_unique<testsupport::BoundTable>();
        bound->table.setDatabaseName(m_dir.path());
        bound->table.setTableName(name);
        bound->table.open();
        bound->source.setDataSet(&bound->table);
        m_tables.push_back(std::move(bound));
        return *m_tables.back();
    }
    static QString title(int number) { return QStringLiteral("Job %1").arg(number, 6, 10, QChar('0')); }
    static int number(const QString& title) { return title.mid(4).toInt(); }
    // Another program writing to a table file while the list is open.
    void writeElsewhere(const QString& name, const char* sql) {
        sqlite3* file = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(QFile::encodeName(m_dir.file(name)).constData(), &file, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
        sqlite3_close(file);
    }
    static QScrollBar* tableScrollBar(ui::DBLookupList* list) { return list->findChild<QScrollBar*>("scrollBar"); }
    // The job titles of the rows shown, top to bottom.
    static QStringList shownTitles(ui::DBLookupList* list) {
        QTableView* view = list->listView();
        const int top = view->indexAt(QPoint(2, 2)).row();
        QStringList titles;
        for (int row = top; row >= 0 && row < top + list->dropDownCount() && row < view->model()->rowCount(); ++row)
            titles.append(rowTexts(view, row).first());
        return titles;
    }
    static QString currentTitle(QTableView* view) {
        return view->currentIndex().isValid() ? rowTexts(view, view->currentIndex().row()).first() : QString();
    }
    // Turns the mouse wheel over the rows, a notch at a time (positive: down the list).
    static void wheel(QTableView* view, int notches) {
        QWidget* viewport = view->viewport();
        const QPointF at(5, 5);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        }
    }
    // Clicks the scroll bar's track below its thumb.
    static void clickTrackBelowThumb(QScrollBar* bar) {
        QStyleOptionSlider option = sliderOption(bar);
        const QRect below =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, below.center());
    }
    static QStyleOptionSlider sliderOption(QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return option;
    }
    // Drags the scroll bar's thumb with the mouse so that it stands at fraction of its track.
    static void dragThumb(QScrollBar* bar, double fraction) {
        QStyleOptionSlider option = sliderOption(bar);
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QRect groove =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const int top = groove.top() + int(std::lround(fraction * (groove.height() - thumb.height())));
        const QPoint from = thumb.center();
        const QPoint to(from.x(), from.y() + top - thumb.top());
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(bar, from + (to - from) * i / 4);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    }
    ui::DBLookupList* jobLookUp(testsupport::BoundTable& t) {
        auto* list = new ui::DBLookupList(&t.source, &m_window);
        list->setListFields("Job Title;Department;Section");
        list->setValueField("Job Title");
        list->resize(561, 25);
        list->show();
        return list;
    }
};

// Two tables take part: the combo writes the Grade of the current job, while its list comes from
// the pay table with G1 to G3. changes records the combo's text at each change event, in order.
class GradeListTest : public DBLookupTest {
protected:
    void SetUp() override {
        jobs = &makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "G1"}, {"Manager", "G2"}});
        pay = &makeTable("PAY.DB", payFields(), 1, {{"G1"}, {"G2"}, {"G3"}});
        combo = new ui::DBLookupCombo(&jobs->source, "Grade", &m_window);
        combo->setListSource(&pay->source);
        combo->setListFields("Grade");
        combo->resize(65, 25);
        combo->show();
        // Set last, so that the set-up leaves changes empty.
        combo->setOnChange([this] { changes.append(combo->text()); });
    }
    testsupport::BoundTable* jobs = nullptr;
    testsupport::BoundTable* pay = nullptr;
    ui::DBLookupCombo* combo = nullptr;
    QStringList changes;
};

TEST_F(GradeListTest, ChoosingAGradeWritesTheFieldAndRaisesChange) {
    EXPECT_EQ(combo->text(), "G1");
    openList(combo);
    ASSERT_TRUE(combo->isDroppedDown());
    QTableView* view = combo->listView();
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->currentIndex().row(), 0);
    clickRow(view, 2);
    EXPECT_FALSE(combo->isDroppedDown());
    EXPECT_EQ(jobs->table.state(), db::State::Edit);
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G3");
    EXPECT_EQ(combo->text(), "G3");
    EXPECT_EQ(changes, QStringList{"G3"});

    // Choosing the grade shown changes nothing and raises nothing.
    openList(combo);
    EXPECT_EQ(combo->listView()->currentIndex().row(), 2);
    clickRow(combo->listView(), 2);
    EXPECT_EQ(changes, QStringList{"G3"});

    // Moving to a job of another grade shows it and raises change (the move posts the choice).
    jobs->table.next();
    EXPECT_EQ(combo->text(), "G2");
    EXPECT_EQ(changes, (QStringList{"G3", "G2"}));
    EXPECT_EQ(column(jobs->table, "Grade"), (QStringList{"G3", "G2"}));
}

// Typed text differs from a choice in the list: each key raises change, but the field keeps G1
// until the post collects the text.
TEST_F(GradeListTest, TypingAGradeRaisesChangeAndReachesTheRowOnPost) {
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), "3");
    EXPECT_EQ(changes, (QStringList{"G", "G3"}));
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G1");
    EXPECT_TRUE(combo->isModified());
    jobs->table.post();
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G3");
    // Grade holds four characters, so after G3 only 4 and 5 fit and 678 is refused.
    QTest::keyClicks(combo->lineEdit(), "45678");
    EXPECT_EQ(combo->text(), "G345");
}

TEST_F(GradeListTest, FirstKeyOfAnEditActsWhereTheCursorAndSelectionStand) {
    // Tabbing into the grade selects it; typing a grade then replaces it.
    struct Case {
        const char* name;
        int start;
        int length; // 0: the cursor stands at start
        const char* keys;
        const char* shown;
    };
    // In the first case G replaces the selected G1 and 3 follows it; had the start of the edit
    // lost the selection, the keys would have joined the old text.
    const Case cases[] = {
        {"whole grade selected", 0, 2, "G3", "G3"},
        {"cursor inside the grade", 1, 0, "x", "Gx1"},
    };
    QLineEdit* edit = combo->lineEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.length > 0)
            edit->setSelection(c.start, c.length);
        else
            edit->setCursorPosition(c.start);
        ASSERT_EQ(jobs->table.state(), db::State::Browse);
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(combo->text(), c.shown);
        EXPECT_EQ(jobs->table.state(), db::State::Edit);
        jobs->table.cancel();
    }
}

TEST_F(GradeListTest, KeysInTheOpenListWriteEachGradeMovedTo) {
    openList(combo);
    QTableView* view = combo->listView();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_TRUE(combo->isDroppedDown());
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G2");
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G3");
    // Escape only closes the list here; the grades already written stand and no further change is
    // raised.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(combo->isDroppedDown());
    EXPECT_EQ(changes, (QStringList{"G2", "G3"}));
}

TEST_F(GradeListTest, ListShowsItsRowsInTheComboFont) {
    // The drop-down is a window of its own, which takes no font from its parent by itself.
    combo->setFont(ui::makeFont("Arial", 13, 0));
    openList(combo);
    QTableView* view = combo->listView();
    EXPECT_EQ(view->font().family(), "Arial");
    EXPECT_EQ(view->font().pixelSize(), 13);
    // A row is no taller than the combo it drops from, and the list shows its rows whole.
    EXPECT_LE(view->rowHeight(0), combo->height());
    EXPECT_EQ(view->viewport()->height(), combo->dropDownCount() * view->rowHeight(0));
}

TEST_F(GradeListTest, ReadOnlyJobTableKeepsItsGrade) {
    testsupport::BoundTable& readOnlyJobs = makeTable("RJOB.DB", jobFields(), 1, {{"Clerk", "G1"}}, true);
    combo->setDataSource(&readOnlyJobs.source);
    // Starts the record afresh, so that whatever the change of source raised does not count.
    changes.clear();
    openList(combo);
    clickRow(combo->listView(), 1);
    QTest::keyClicks(combo->lineEdit(), "x");
    EXPECT_EQ(combo->text(), "G1");
    EXPECT_EQ(readOnlyJobs.table.fieldByName("Grade")->asString(), "G1");
    EXPECT_EQ(readOnlyJobs.table.state(), db::State::Browse);
    EXPECT_EQ(changes, QStringList());
}

TEST_F(DBLookupTest, JobListOpensAtOnceOnALargeTableReadingOnlyWhatItShows) {
    testsupport::BoundTable& t = bigJobTable(100000);
    // Starts in the middle, so that opening has rows to read both before and after the current
    // one.
    ASSERT_TRUE(t.table.findKey({"Job 054321"}));
    ui::DBLookupList* list = jobLookUp(t);
    EXPECT_EQ(list->text(), "Job 054321");

    openList(list);
    QTableView* view = list->listView();
    // The model counts the rows read so far, not the 100000 of the table, so rowCount() shows how
    // much opening has cost.
    const int rowsRead = view->model()->rowCount();
    EXPECT_GT(rowsRead, 0);
    EXPECT_LE(rowsRead, 4 * list->dropDownCount());
    EXPECT_EQ(rowTexts(view, view->currentIndex().row()), (QStringList{"Job 054321", "Accounts", "North"}));

    // Paging down reads the next page, not the rest of the table.
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageDown);
    // Three pages move the table 24 rows, from 54321 to 54345, and may read no more than 4 *
    // dropDownCount() rows beyond the first read.
    EXPECT_LE(view->model()->rowCount(), rowsRead + 4 * list->dropDownCount());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 054345");

    // The ends of the table without reading what lies between.
    QTest::keyClick(view, Qt::Key_End);
    // The bound is no longer added to rowsRead: the jump drops the rows read before and keeps at
    // most one page from the end.
    EXPECT_LE(view->model()->rowCount(), list->dropDownCount());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 099999");
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 099998");
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 000000");
    EXPECT_EQ(list->text(), "Job 000000");
}

TEST_F(DBLookupTest, ScrollingToTheTopReadsThePageBefore) {
    testsupport::BoundTable& t = bigJobTable(1000);
    ASSERT_TRUE(t.table.findKey({"Job 000500"}));
    ui::DBLookupList* list = jobLookUp(t);
    openList(list);
    QTableView* view = list->listView();
    // Row 0 is the earliest row read, not the first of the table. Scrolling to the top puts
    // earlier rows in front, so row 0 then holds a smaller title.
    const QString firstRead = rowTexts(view, 0).first();
    view->verticalScrollBar()->setValue(0);
    EXPECT_LT(rowTexts(view, 0).first(), firstRead);
    // Scrolling only reads; the table stays on its row until a row is chosen.
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 000500");
}

TEST_F(DBLookupTest, PickingARowEndsThePendingEditAndMovesTheTable) {
    testsupport::BoundTable& t = makeTable(
        "JOB.DB", jobKeyFields(), 3, {{"Clerk", "Accounts", "North"}, {"Manager", "Sales", ""}, {"Typist", "", ""}});
    auto* department = new ui::DBEdit(&t.source, "Department", &m_window);
    ui::DBLookupList* list = jobLookUp(t);
    QTest::keyClick(department, Qt::Key_End);
    QTest::keyClicks(department, "2");
    openList(list);
    QTableView* view = list->listView();
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(rowTexts(view, 1), (QStringList{"Manager", "Sales", ""}));
    clickRow(view, 2);
    EXPECT_FALSE(list->isDroppedDown());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Typist");
    EXPECT_EQ(list->text(), "Typist");
    EXPECT_EQ(column(t.table, "Department"), (QStringList{"Accounts2", "Sales", ""}));
}

TEST_F(DBLookupTest, TypingSearchesTheListAndReturnMovesThere) {
    testsupport::BoundTable& t =
        makeTable("JOB.DB", jobKeyFields(), 3, {{"Clerk"}, {"Manager"}, {"Messenger"}, {"Typist"}});
    ui::DBLookupList* list = jobLookUp(t);
    QLineEdit* edit = list->lineEdit();
    // With the text selected, Me replaces Clerk. M alone would match Manager first; Me finds
    // Messenger.
    edit->selectAll();
    QTest::keyClicks(edit, "Me");
    ASSERT_TRUE(list->isDroppedDown());
    QTableView* view = list->listView();
    EXPECT_EQ(rowTexts(view, view->currentIndex().row()).first(), "Messenger");
    // Searching moves only the mark in the list; the table waits for Return.
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Clerk");
    // Typing goes on while the list has the keys.
    QTest::keyClick(view, Qt::Key_Backspace);
    // Keys pressed in the list go on to the edit: Me becomes M and then Ma, which finds Manager.
    QTest::keyClicks(view, "a");
    EXPECT_EQ(edit->text(), "Ma");
    EXPECT_EQ(rowTexts(view, view->currentIndex().row()).first(), "Manager");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(list->isDroppedDown());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Manager");
    EXPECT_EQ(list->text(), "Manager");

    // Escape leaves the table where it is and shows its row again.
    QTest::keyClicks(edit, "x");
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(list->text(), "Manager");
}

TEST_F(DBLookupTest, TabInTheOpenListClosesItWithoutAChoiceAndMovesOn) {
    testsupport::BoundTable& t = makeTable("JOB.DB", jobKeyFields(), 3, {{"Clerk"}, {"Manager"}, {"Typist"}});
    // Qt orders tab stops by creation, so before, list and after have to be made in this order.
    auto* before = new ui::DBEdit(&t.source, "Department", &m_window);
    ui::DBLookupList* list = jobLookUp(t);
    auto* after = new ui::DBEdit(&t.source, "Section", &m_window);
    before->show();
    after->show();
    // Needed for focusWidget() to follow the focus changes below.
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    // Shift+Tab arrives as Key_Backtab, not as Key_Tab with a modifier.
    const struct {
        const char* name;
        Qt::Key key;
        QWidget* focused;
    } cases[] = {{"Tab", Qt::Key_Tab, after}, {"Shift+Tab", Qt::Key_Backtab, before}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->setFocus(Qt::OtherFocusReason);
        list->lineEdit()->selectAll();
        // Ty finds Typist in the list, so a Tab that took the marked row would move the table off
        // Clerk.
        QTest::keyClicks(list->lineEdit(), "Ty");
        ASSERT_TRUE(list->isDroppedDown());
        // The key goes to the list, a window of its own, yet the focus has to move on from the
        // combo's place in m_window.
        QTest::keyClick(list->listView(), c.key);
        EXPECT_FALSE(list->isDroppedDown());
        EXPECT_EQ(QApplication::focusWidget(), c.focused);
        EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Clerk");
        EXPECT_EQ(list->text(), "Clerk");
    }
}

TEST_F(DBLookupTest, ScrollingFarHoldsAFewPagesAndComingBackShowsTheSameRows) {
    testsupport::BoundTable& t = bigJobTable(20000);
    ui::DBLookupList* list = jobLookUp(t);
    openList(list);
    QTableView* view = list->listView();
    QScrollBar* bar = tableScrollBar(list);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const int bound = 4 * list->dropDownCount();
    int mostHeld = 0;

    // Down the list with the page key: each page moves the table, a few pages are held.
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(view, Qt::Key_PageDown);
        mostHeld = std::max(mostHeld, view->model()->rowCount());
    }
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 002400");
    EXPECT_EQ(currentTitle(view), "Job 002400");
    // The scroll bar stands at the place of the top row shown.
    const QStringList shown = shownTitles(list);
    ASSERT_EQ(shown.size(), list->dropDownCount());
    EXPECT_EQ(shown.last(), "Job 002400");
    EXPECT_EQ(bar->value(), number(shown.first()));

    // The wheel scrolls on past the current row without moving the table.
    for (int i = 0; i < 200; ++i) {
        wheel(view, 1);
        mostHeld = std::max(mostHeld, view->model()->rowCount());
    }
    EXPECT_EQ(shownTitles(list).first(), title(number(shown.first()) + 600));
    EXPECT_EQ(bar->value(), number(shown.first()) + 600);
    EXPECT_EQ(currentTitle(view), "");
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 002400");

    // Coming back reads the rows again by key: the same rows, the current one highlighted again.
    wheel(view, -200);
    EXPECT_EQ(shownTitles(list), shown);
    EXPECT_EQ(currentTitle(view), "Job 002400");

    // Scrolled away again, a key moves on from the current row, which is read again by key.
    wheel(view, 200);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 002401");
    EXPECT_EQ(currentTitle(view), "Job 002401");
    EXPECT_TRUE(shownTitles(list).contains("Job 002401"));
    EXPECT_LE(mostHeld, bound);
}

TEST_F(DBLookupTest, DraggingTheThumbShowsThatPlaceOfTheTableInKeyOrder) {
    const struct {
        const char* name;
        const char* file;
        std::function<int(int)> titleOf;
    } cases[] = {
        {"written in key order", "INORDER.DB", [](int i) { return i; }},
        {"written out of key order", "SHUFFLED.DB", [](int i) { return int(qint64(i) * 7919 % 20000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::BoundTable& t = bigJobTable(20000, c.file, c.titleOf);
        ASSERT_TRUE(t.table.findKey({"Job 000000"}));
        ui::DBLookupList* list = jobLookUp(t);
        openList(list);
        QTableView* view = list->listView();
        QScrollBar* bar = tableScrollBar(list);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->maximum(), 20000 - list->dropDownCount());
        EXPECT_EQ(bar->value(), 0);

        // The middle of the track shows rows from the middle of the table (within 1% of it).
        dragThumb(bar, 0.5);
        EXPECT_NEAR(bar->value(), 10000, 200);
        EXPECT_NEAR(number(shownTitles(list).first()), 10000, 200);
        EXPECT_LE(view->model()->rowCount(), 4 * list->dropDownCount());
        // Scrolling does not move the table.
        EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 000000");

        // The rows shown after a drag are read in sequence: a click in the track pages on from them.
        const QStringList middle = shownTitles(list);
        clickTrackBelowThumb(bar);
        EXPECT_EQ(shownTitles(list).first(), title(number(middle.last()) + 1));

        dragThumb(bar, 1.0);
        EXPECT_EQ(shownTitles(list).last(), "Job 019999");
        EXPECT_EQ(bar->value(), bar->maximum());
        dragThumb(bar, 0.0);
        EXPECT_EQ(shownTitles(list).first(), "Job 000000");
        QTest::keyClick(view, Qt::Key_Escape);

        // Typing opens the list at the row found, and the thumb at its place.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "Job 015");
        ASSERT_TRUE(list->isDroppedDown());
        EXPECT_EQ(currentTitle(view), "Job 015000");
        EXPECT_NEAR(bar->value(), 15000, 200);
        QTest::keyClick(view, Qt::Key_Escape);
    }
}

TEST_F(DBLookupTest, RowsThatAnotherWriterChangedAreReadAgainByKey) {
    ui::ScriptedUser user;
    testsupport::BoundTable& t = bigJobTable(20000);
    ui::DBLookupList* list = jobLookUp(t);
    openList(list);
    QTableView* view = list->listView();
    ASSERT_EQ(shownTitles(list).at(4), "Job 000004");

    // Rows that the list shows stay as read; scrolled away and back they show the change.
    writeElsewhere("BIG.DB", R"(INSERT INTO "BIG" VALUES ('Job 000003a', 'Accounts', 'North');)"
                             R"(DELETE FROM "BIG" WHERE "Job Title" = 'Job 000005';)"
                             R"(DELETE FROM "BIG" WHERE "Job Title" BETWEEN 'Job 009000' AND 'Job 010999';)");
    EXPECT_EQ(shownTitles(list).at(4), "Job 000004");
    wheel(view, 100);
    wheel(view, -100);
    EXPECT_EQ(shownTitles(list), (QStringList{"Job 000000", "Job 000001", "Job 000002", "Job 000003", "Job 000003a",
                                              "Job 000004", "Job 000006", "Job 000007"}));

    // A drag to where the rows were deleted shows the rows after them.
    dragThumb(tableScrollBar(list), 0.5);
    EXPECT_EQ(shownTitles(list).first(), "Job 011000");
    clickRow(view, view->indexAt(QPoint(2, 2)).row());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 011000");
    EXPECT_EQ(user.shown(), ui::Shown{});
}

TEST_F(DBLookupTest, AReadThatFailsInTheOpenListShowsTheErrorAndKeepsTheList) {
    // Another program holds the file locked while the list reads: the read waits briefly, fails,
    // and works again once the lock is gone.
    struct ShortBusyWait {
        ShortBusyWait() { db::setBusyTimeout(50); }
        ~ShortBusyWait() { db::setBusyTimeout(db::DefaultBusyTimeoutMs); }
    } shortWait;
    testsupport::BoundTable& t = bigJobTable(20000);
    ui::DBLookupList* list = jobLookUp(t);
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"End", [&] { QTest::keyClick(list->listView(), Qt::Key_End); }},
        {"thumb dragged far", [&] { dragThumb(tableScrollBar(list), 0.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedUser user;
        openList(list);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_dir.file("BIG.DB")).constData(), &other, SQLITE_OPEN_READWRITE,
                                  nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        c.act();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Each read while the lock is held fails (a drag reads at every step of the mouse).
        ASSERT_FALSE(user.shown().isEmpty());
        for (const ui::ShownBox& box : user.shown())
            EXPECT_EQ(box.text, QStringLiteral("Cannot read table: %1 (database is locked).").arg(m_dir.file("BIG.DB")));
        EXPECT_TRUE(list->isDroppedDown());
        // The next reads work again.
        QTest::keyClick(list->listView(), Qt::Key_End);
        EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 019999");
        QTest::keyClick(list->listView(), Qt::Key_Home);
        QTest::keyClick(list->listView(), Qt::Key_Escape);
    }
}

} // namespace
