// DBMemo on real table files: CR LF line breaks in the field, line feeds in the widget.
#include "dbcontrolfixture.h"

#include "platform/ui/dbmemo.h"

#include <QApplication>
#include <QTest>

namespace {

using testsupport::jobFields;

class DBMemoTest : public testsupport::DbControlTest {
protected:
    // The window is passed as the parent, so the tests never delete the memo themselves. A child
    // added to a window that is already visible stays hidden until it is shown, and a hidden
    // widget cannot take the focus.
    ui::DBMemo* memo(testsupport::BoundTable& t) {
        auto* m = new ui::DBMemo(&t.source, "Key Duties", &m_window);
        m->show();
        return m;
    }
};

TEST_F(DBMemoTest, LineBreaksAreCrLfInTheFieldAndLineFeedsInTheWidget) {
    // Row values are given in field order. Key Duties is the seventh field, so five empty strings
    // stand between the title and the memo text.
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "", "", "", "first\r\nsecond"}});
    ui::DBMemo* m = memo(t);
    EXPECT_EQ(m->toPlainText(), "first\nsecond");
    // Keys go in at the caret, so it must first move behind "second"; otherwise the new line would
    // land inside the loaded text.
    m->moveCursor(QTextCursor::End);
    QTest::keyClick(m, Qt::Key_Return);
    QTest::keyClicks(m, "third");
    // Nothing here calls edit(): typing into the memo alone has put the table into the Edit state.
    EXPECT_EQ(t.table.state(), db::State::Edit);
    t.table.post();
    // The loaded break and the typed one both reach the field as CR LF, while the widget goes on
    // showing single line feeds.
    EXPECT_EQ(t.table.fieldByName("Key Duties")->asString(), "first\r\nsecond\r\nthird");
    EXPECT_EQ(m->toPlainText(), "first\nsecond\nthird");
}

TEST_F(DBMemoTest, ConvertsAtItsEdge) {
    struct Case {
        QString field;
        QString widget;
        QString back;
    };
    // Each CR LF pair becomes exactly one line feed, so the blank line and the final break in the
    // fourth case survive both ways. The last case does not round-trip: a lone CR shows as a line
    // feed and comes back as CR LF.
    const Case cases[] = {
        {"", "", ""},
        {"one", "one", "one"},
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"lone\rcr", "lone\ncr", "lone\r\ncr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        EXPECT_EQ(ui::DBMemo::toWidgetText(c.field), c.widget);
        EXPECT_EQ(ui::DBMemo::toFieldText(c.widget), c.back);
    }
}

// The line count of the text shown: an empty text has none, a final line break adds none.
TEST_F(DBMemoTest, LineCountOfTheFieldsText) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk"}});
    ui::DBMemo* m = memo(t);
    // Each break closes one line, so two bare breaks count as 2, and "one\r\ntwo\r\n" is 2 rather
    // than 3. A lone CR counts as a break too.
    const struct {
        const char* field;
        int lines;
    } cases[] = {
        {"", 0},           {" ", 1},       {"\r\n", 1},           {"one", 1},
        {"one\r\ntwo", 2}, {"one\r\n", 1}, {"one\r\ntwo\r\n", 2}, {"\r\n\r\n", 2},
        {"lone\rcr", 2},   {"\t", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The count is read before any post, so the memo has to follow the field while the row is
        // still being edited. The cancel at the end of the round drops the value, and each case
        // starts from the same stored row.
        t.table.edit();
        t.table.fieldByName("Key Duties")->setAsString(c.field);
        EXPECT_EQ(m->lineCount(), c.lines);
        t.table.cancel();
    }
}

TEST_F(DBMemoTest, UntouchedMemoLeavesTheFieldAsItWas) {
    // A lone CR reveals any write-back: had the memo returned its own text on the post, the field
    // would now hold "lone\r\ncr".
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "G1", "", "", "", "", "lone\rcr"}});
    ui::DBMemo* m = memo(t);
    t.table.edit();
    // Changing another column makes the post write the row without the memo being touched.
    t.table.fieldByName("Grade")->setAsString("G2");
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Key Duties")->asString(), "lone\rcr");
    EXPECT_FALSE(m->isModified());
}

TEST_F(DBMemoTest, TabTypesATabOnlyWhenWanted) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk"}});
    ui::DBMemo* m = memo(t);
    // Qt's tab order follows creation order, so this second control is where Tab leads from the
    // memo.
    auto* other = new ui::DBMemo(&t.source, "Job Title", &m_window);
    other->show();
    // hasFocus() is true only in the active window, so the focus checks below depend on this wait.
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    m->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m, Qt::Key_Tab);
    EXPECT_EQ(m->toPlainText(), "");
    EXPECT_TRUE(other->hasFocus());

    // The same key now goes into the text, and the focus stays where it is.
    m->setWantTabs(true);
    m->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m, Qt::Key_Tab);
    EXPECT_EQ(m->toPlainText(), "\t");
    EXPECT_TRUE(m->hasFocus());
    // Leaving the memo hands its text to the row.
    other->setFocus(Qt::TabFocusReason);
    // No post has run; the tab is read from the row still being edited.
    EXPECT_EQ(t.table.fieldByName("Key Duties")->asString(), "\t");
}

TEST_F(DBMemoTest, OptionsAndReadOnlyTable) {
    // The final true makes the table read-only.
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "", "", "", "kept"}}, true);
    ui::DBMemo* m = memo(t);
    EXPECT_TRUE(m->wordWrap());
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    m->setWordWrap(false);
    m->setShowVerticalScrollBar(true);
    EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // A printable key and Return are both tried. Neither may change the text or move the table out
    // of Browse.
    QTest::keyClicks(m, "x");
    QTest::keyClick(m, Qt::Key_Return);
    EXPECT_EQ(m->toPlainText(), "kept");
    EXPECT_EQ(t.table.state(), db::State::Browse);
}

// Entry runs when the focus comes from another control, by keyboard or mouse; not when the window
// or a menu gives it back.
TEST_F(DBMemoTest, EntryEvent) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk"}});
    ui::DBMemo* a = memo(t);
    ui::DBMemo* b = memo(t);
    b->move(0, 100);
    QStringList entered;
    a->onEnter([&] { entered << "a"; });
    b->onEnter([&] { entered << "b"; });
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    // Starting with the focus on b makes the click on a a real change of focus, and clearing the
    // list drops the entries caused by this setup.
    b->setFocus(Qt::OtherFocusReason);
    entered.clear();

    // The mouse enters a, then Tab enters b, so both ways in are covered with one entry each.
    QTest::mouseClick(a->viewport(), Qt::LeftButton);
    QTest::keyClick(a, Qt::Key_Tab);
    ASSERT_TRUE(b->hasFocus());
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The events are sent straight to a without moving the focus, which stays on b. Only the
        // reason they carry can keep a from reporting an entry.
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(a, &in);
    }
    QTest::mouseClick(b->viewport(), Qt::LeftButton); // already focused: no entry
    EXPECT_EQ(entered, (QStringList{"a", "b"}));
}

// A left double click first selects the word, as the widget does, then raises the event; other
// buttons raise nothing.
TEST_F(DBMemoTest, DoubleClickEvent) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "", "", "", "word"}});
    ui::DBMemo* m = memo(t);
    QString selected;
    int clicks = 0;
    // The selection is read inside the handler, so finding "word" there proves that the selection
    // came before the event.
    m->onDblClick([&] {
        ++clicks;
        selected = m->textCursor().selectedText();
    });
    // The caret stands at the start of the text, and four pixels to its right lies within the
    // word. The rectangle is in viewport coordinates, which is why the clicks go to the viewport.
    const QPoint onWord = m->cursorRect(m->textCursor()).center() + QPoint(4, 0);
    QTest::mouseDClick(m->viewport(), Qt::RightButton, Qt::NoModifier, onWord);
    EXPECT_EQ(clicks, 0);
    QTest::mouseDClick(m->viewport(), Qt::LeftButton, Qt::NoModifier, onWord);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selected, "word");
}

} // namespace
