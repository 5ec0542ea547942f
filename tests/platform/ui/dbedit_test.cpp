// DBEdit and DBText on real table files, driven by real key events.
#include "dbcontrolfixture.h"

#include "platform/system/exception.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbtext.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace {

using testsupport::jobFields;

class DBEditTest : public testsupport::DbControlTest {
protected:
    testsupport::BoundTable& jobs(bool readOnly = false) {
        // The texts follow the field order of jobFields(): Clerk has 37.5 weekly hours and number
        // 3, while Bottom Pay and Key Duties stay empty in both rows.
        return makeTable("JOB.DB", jobFields(), 1,
                         {{"Clerk", "G1", "M", "37.5", "3"}, {"Manager", "G2", "Y", "40", "7"}}, readOnly);
    }
    ui::DBEdit* edit(testsupport::BoundTable& t, const QString& field) {
        auto* e = new ui::DBEdit(&t.source, field, &m_window);
        e->show();
        return e;
    }
};

TEST_F(DBEditTest, TextFieldTakesAtMostItsSizeWhateverLimitIsSet) {
    // Typing into an empty table starts a new row.
    auto& t = makeTable("JOB.DB", jobFields(), 1, {});
    ui::DBEdit* title = edit(t, "Job Title");
    // The limit of 50 is above the field's size of 30, so the field's size has to win: 31 letters
    // are typed and 30 stay.
    title->setMaxLength(50);
    QTest::keyClicks(title, QString(31, u'a'));
    EXPECT_EQ(title->text(), QString(30, u'a'));
    EXPECT_EQ(t.table.state(), db::State::Insert);
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), QString(30, u'a'));
}

// Each key is typed into a fresh edit on the Clerk row. A taken key lands at the end of the shown
// text, so 7 in Weekly Hours turns 37.5 into 37.57; a refused one leaves the text alone and beeps
// once.
TEST_F(DBEditTest, NumberFieldTakesOnlyTheCharactersOfANumber) {
    auto& t = jobs();
    struct Case {
        const char* field;
        QChar key;
        bool taken;
    };
    // Only the character is judged here, not the whole text: + after 37.5 is taken although 37.5+
    // is no number.
    const Case cases[] = {
        {"Weekly Hours", u'7', true},  {"Weekly Hours", u'+', true},  {"Weekly Hours", u'-', true},
        {"Weekly Hours", u'e', true},  {"Weekly Hours", u'E', true},  {"Weekly Hours", u'.', true},
        {"Weekly Hours", u'x', false}, {"Weekly Hours", u'D', false}, {"Weekly Hours", u',', false},
        {"Weekly Hours", u' ', false}, {"Number", u'5', true},        {"Number", u'-', true},
        {"Number", u'e', false},       {"Number", u'.', false},       {"Bottom Pay", u'.', true},
        {"Bottom Pay", u'$', false},   {"Grade", u'x', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 <- '%2'").arg(c.field, c.key).toStdString());
        ui::DBEdit* e = edit(t, c.field);
        const QString before = e->text();
        const int beeps = m_beeps;
        QTest::keyClick(e, c.key.toLatin1());
        EXPECT_EQ(e->text(), c.taken ? before + c.key : before);
        EXPECT_EQ(m_beeps - beeps, c.taken ? 0 : 1);
        // Drops the typed key, so that the next case starts from the stored value again.
        t.table.cancel();
        delete e;
    }
}

TEST_F(DBEditTest, UpperCaseEditTurnsTypedLettersIntoCapitals) {
    auto& t = jobs();
    ui::DBEdit* period = edit(t, "Period of Pay");
    period->setUpperCase(true);
    // The field holds one character, so M has to go before D fits; the later M finds the field
    // full and is refused.
    QTest::keyClick(period, Qt::Key_Backspace);
    QTest::keyClick(period, Qt::Key_D);
    EXPECT_EQ(period->text(), "D");
    QTest::keyClick(period, Qt::Key_M);
    EXPECT_EQ(period->text(), "D");
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Period of Pay")->asString(), "D");
}

TEST_F(DBEditTest, TypingStartsTheEditAndTheTextReachesTheRowBeforePostAndMove) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    ASSERT_EQ(grade->text(), "G1");
    QTest::keyClick(grade, Qt::Key_End);
    EXPECT_EQ(t.table.state(), db::State::Browse);
    QTest::keyClicks(grade, "x");
    EXPECT_EQ(t.table.state(), db::State::Edit);
    EXPECT_TRUE(grade->isModified());
    // The post has to collect the text from the edit first: the field reads G1x after it although
    // nothing else handed the text over.
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G1x");
    EXPECT_FALSE(grade->isModified());

    // Two Backspaces turn G1x into G, and the move to the next row posts that without a call to
    // post().
    QTest::keyClick(grade, Qt::Key_Backspace);
    QTest::keyClick(grade, Qt::Key_Backspace);
    t.table.next();
    EXPECT_EQ(grade->text(), "G2");
    EXPECT_EQ(column(t.table, "Grade"), (QStringList{"G", "G2"}));
}

TEST_F(DBEditTest, FirstKeyOfAnEditActsWhereTheCursorAndSelectionStand) {
    // The first key typed in browse state starts the table's edit; the key must still go where
    // the user put the cursor, or replace what the user selected.
    struct Case {
        const char* name;
        const char* field;
        bool upperCase;
        int start;
        int length; // selected characters from start; 0 places the cursor there
        QString keys;
        const char* shown;
    };
    // Clerk's values give the ranges: G1 is two characters long, M is one and 37.5 is four. In the
    // full one-character field d fits only because it replaces the selected M.
    const Case cases[] = {
        {"cursor inside a text", "Grade", false, 1, 0, "x", "Gx1"},
        {"cursor at the start", "Grade", false, 0, 0, "x", "xG1"},
        {"whole text selected", "Grade", false, 0, 2, "x", "x"},
        {"selection replaced in a full one-character text", "Period of Pay", true, 0, 1, "d", "D"},
        {"number selected", "Weekly Hours", false, 0, 4, "40", "40"},
    };
    auto& t = jobs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DBEdit* e = edit(t, c.field);
        e->setUpperCase(c.upperCase);
        if (c.length > 0)
            e->setSelection(c.start, c.length);
        else
            e->setCursorPosition(c.start);
        ASSERT_EQ(t.table.state(), db::State::Browse);
        QTest::keyClicks(e, c.keys);
        EXPECT_EQ(e->text(), c.shown);
        EXPECT_EQ(t.table.state(), db::State::Edit);
        // Back to browse state and the stored value, which the next case's start depends on.
        t.table.cancel();
        delete e;
    }
}

TEST_F(DBEditTest, TextThatIsNotANumberFailsThePostAndStaysPending) {
    auto& t = jobs();
    ui::DBEdit* hours = edit(t, "Weekly Hours");
    // An e is allowed in a float field, so 37.5e can be typed; only the conversion during the post
    // finds that it is no number.
    QTest::keyClick(hours, Qt::Key_End);
    QTest::keyClicks(hours, "e");
    try {
        t.table.post();
        ADD_FAILURE() << "the post went through";
    } catch (const sys::EConvertError& e) {
        EXPECT_EQ(e.message(), "'37.5e' is not a valid floating point value");
    }
    EXPECT_EQ(hours->text(), "37.5e");
    EXPECT_EQ(t.table.state(), db::State::Edit);
}

TEST_F(DBEditTest, LeavingTheEditHandsTheTextToTheRow) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    ui::DBEdit* period = edit(t, "Period of Pay");
    // Focus changes reach the edits only in an active window.
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    grade->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grade, Qt::Key_End);
    QTest::keyClicks(grade, "9");
    // While the edit has the focus the row still holds the old grade; losing the focus writes G19
    // to the field but does not post, so the table stays in edit state.
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G1");
    period->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G19");
    EXPECT_EQ(t.table.state(), db::State::Edit);
}

TEST_F(DBEditTest, TakesNoTypingWhereTheRowCannotChange) {
    struct Case {
        const char* name;
        bool readOnlyTable;
        bool closed;
        bool readOnlyEdit;
        bool autoEdit;
        const char* shown;
    };
    const Case cases[] = {
        {"read-only table", true, false, false, true, "G1"},
        {"closed table", false, true, false, true, ""},
        {"read-only edit", false, false, true, true, "G1"},
        {"auto edit off", false, false, false, false, "G1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of tables made so far gives each case a file of its own, T0.DB, T1.DB and so
        // on.
        testsupport::BoundTable& t = makeTable(QStringLiteral("T%1.DB").arg(m_tables.size()), jobFields(), 1,
                                               {{"Clerk", "G1"}}, c.readOnlyTable);
        t.source.setAutoEdit(c.autoEdit);
        if (c.closed)
            t.table.close();
        ui::DBEdit* grade = edit(t, "Grade");
        grade->setReadOnly(c.readOnlyEdit);
        QTest::keyClicks(grade, "x");
        QTest::keyClick(grade, Qt::Key_Backspace);
        EXPECT_EQ(grade->text(), c.shown);
        EXPECT_EQ(t.table.state(), c.closed ? db::State::Inactive : db::State::Browse);
        // Typing into a row that cannot change is ignored silently, unlike a wrong character in a
        // number field, which beeps.
        EXPECT_EQ(m_beeps, 0);
    }
}

TEST_F(DBEditTest, FollowsTheRow) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    t.table.next();
    EXPECT_EQ(grade->text(), "G2");
    QTest::keyClicks(grade, "z");
    t.table.cancel();
    EXPECT_EQ(grade->text(), "G2");
    EXPECT_FALSE(grade->isModified());
    t.table.edit();
    t.table.fieldByName("Grade")->setAsString("G7");
    EXPECT_EQ(grade->text(), "G7");
    t.table.close();
    EXPECT_EQ(grade->text(), "");
    // The qualified call asks the underlying line edit, which takes no typing once the table is
    // closed.
    EXPECT_TRUE(grade->QLineEdit::isReadOnly());
}

TEST_F(DBEditTest, TextShowsTheDisplayTextAndFollowsTheRow) {
    auto& t =
        makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "G1", "", "", "", "1234.5"}, {"Manager", "G2", "", "", "", ""}});
    auto* pay = new ui::DBText(&t.source, "Bottom Pay", &m_window);
    auto* grade = new ui::DBText(&t.source, "Grade", &m_window);
    // The amount is formatted by the default locale, so the expected text is computed rather than
    // fixed.
    EXPECT_EQ(pay->text(), QLocale().toCurrencyString(1234.5));
    EXPECT_EQ(grade->text(), "G1");
    t.table.edit();
    t.table.fieldByName("Grade")->setAsString("<b>");
    EXPECT_EQ(grade->text(), "<b>");
    EXPECT_EQ(grade->textFormat(), Qt::PlainText);
    // The Manager row has no pay, so the text is empty rather than a zero amount.
    t.table.next();
    EXPECT_EQ(pay->text(), "");
    EXPECT_EQ(grade->text(), "G2");
    t.table.close();
    EXPECT_EQ(grade->text(), "");
}

} // namespace
