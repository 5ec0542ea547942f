// The look-up combos on real table files: the grade list over a field, and the job list over a
// whole table that must open at once on a large table.
#include "dbcontrolfixture.h"

#include "platform/db/tablefile.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombo.h"
#include "platform/ui/dblookuplist.h"
#include "platform/ui/fonts.h"
#include "platform/ui/lookuplistmodel.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <sqlite3.h>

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
    // A job table of count rows ("Job 000000" ...), written in one transaction.
    testsupport::BoundTable& bigJobTable(int count) {
        db::createTableFile(m_dir.path(), "BIG.DB", jobKeyFields(), 3);
        sqlite3* file = nullptr;
        EXPECT_EQ(sqlite3_open(QString(m_dir.file("BIG.DB")).toUtf8().constData(), &file), SQLITE_OK);
        sqlite3_exec(file, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(file, R"(INSERT INTO "BIG" ("Job Title", "Department", "Section") VALUES (?, ?, ?))", -1,
                           &insert, nullptr);
        for (int i = 0; i < count; ++i) {
            const QByteArray title = QStringLiteral("Job %1").arg(i, 6, 10, QChar('0')).toUtf8();
            sqlite3_bind_text(insert, 1, title.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "Accounts", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, "North", -1, SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        EXPECT_EQ(sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
        auto bound = std::make_unique<testsupport::BoundTable>();
        bound->table.setDatabaseName(m_dir.path());
        bound->table.setTableName("BIG.DB");
        bound->table.open();
        bound->source.setDataSet(&bound->table);
        m_tables.push_back(std::move(bound));
        return *m_tables.back();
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

TEST_F(GradeListTest, TypingAGradeRaisesChangeAndReachesTheRowOnPost) {
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), "3");
    EXPECT_EQ(changes, (QStringList{"G", "G3"}));
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G1");
    EXPECT_TRUE(combo->isModified());
    jobs->table.post();
    EXPECT_EQ(jobs->table.fieldByName("Grade")->asString(), "G3");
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
    // A row is no taller than the combo it drops from.
    EXPECT_LE(view->rowHeight(0), combo->height());
}

TEST_F(GradeListTest, ReadOnlyJobTableKeepsItsGrade) {
    testsupport::BoundTable& readOnlyJobs = makeTable("RJOB.DB", jobFields(), 1, {{"Clerk", "G1"}}, true);
    combo->setDataSource(&readOnlyJobs.source);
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
    ASSERT_TRUE(t.table.findKey({"Job 054321"}));
    ui::DBLookupList* list = jobLookUp(t);
    EXPECT_EQ(list->text(), "Job 054321");

    openList(list);
    QTableView* view = list->listView();
    const int rowsRead = view->model()->rowCount();
    EXPECT_GT(rowsRead, 0);
    EXPECT_LE(rowsRead, 4 * list->dropDownCount());
    EXPECT_EQ(rowTexts(view, view->currentIndex().row()), (QStringList{"Job 054321", "Accounts", "North"}));

    // Paging down reads the next page, not the rest of the table.
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_LE(view->model()->rowCount(), rowsRead + 4 * list->dropDownCount());
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Job 054345");

    // The ends of the table without reading what lies between.
    QTest::keyClick(view, Qt::Key_End);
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
    const QString firstRead = rowTexts(view, 0).first();
    view->verticalScrollBar()->setValue(0);
    EXPECT_LT(rowTexts(view, 0).first(), firstRead);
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
    edit->selectAll();
    QTest::keyClicks(edit, "Me");
    ASSERT_TRUE(list->isDroppedDown());
    QTableView* view = list->listView();
    EXPECT_EQ(rowTexts(view, view->currentIndex().row()).first(), "Messenger");
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Clerk");
    // Typing goes on while the list has the keys.
    QTest::keyClick(view, Qt::Key_Backspace);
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
    auto* before = new ui::DBEdit(&t.source, "Department", &m_window);
    ui::DBLookupList* list = jobLookUp(t);
    auto* after = new ui::DBEdit(&t.source, "Section", &m_window);
    before->show();
    after->show();
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    const struct {
        const char* name;
        Qt::Key key;
        QWidget* focused;
    } cases[] = {{"Tab", Qt::Key_Tab, after}, {"Shift+Tab", Qt::Key_Backtab, before}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->setFocus(Qt::OtherFocusReason);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "Ty");
        ASSERT_TRUE(list->isDroppedDown());
        QTest::keyClick(list->listView(), c.key);
        EXPECT_FALSE(list->isDroppedDown());
        EXPECT_EQ(QApplication::focusWidget(), c.focused);
        EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Clerk");
        EXPECT_EQ(list->text(), "Clerk");
    }
}

} // namespace
