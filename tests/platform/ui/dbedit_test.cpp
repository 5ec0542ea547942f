// DBEdit and DBText on real table files, driven by real key events.
#include "dbcontrolfixture.h"

#include "platform/system/exception.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <optional>

namespace {

using testsupport::jobFields;

// The user's locale for one test: QLocale() is this locale until the guard goes.
class DefaultLocale {
public:
    // m_saved is initialised before this body runs, so it holds the earlier default and not the
    // new one.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT or
    // an exception.
    ~DefaultLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

class DBEditTest : public testsupport::DbControlTest {
protected:
    // Two rows in key order, the table standing on Clerk. The texts fill the first five fields, so
    // "Bottom Pay" and "Key Duties" are empty in both rows.
    testsupport::BoundTable& jobs(bool readOnly = false) {
        return makeTable("JOB.DB", jobFields(), 1,
                         {{"Clerk", "G1", "M", "37.5", "3"}, {"Manager", "G2", "Y", "40", "7"}}, readOnly);
    }
    ui::DBEdit* edit(testsupport::BoundTable& t, const QString& field) {
        // The window is the Qt parent and deletes the edit with itself. Tests that make one edit
        // per case delete it sooner.
        auto* e = new ui::DBEdit(&t.source, field, &m_window);
        e->show();
        return e;
    }
};

// The smaller limit wins: with a field of 30 characters and a limit of 50, the 31st letter is
// dropped.
TEST_F(DBEditTest, TextFieldTakesAtMostItsSizeWhateverLimitIsSet) {
    // Typing into an empty table starts a new row.
    auto& t = makeTable("JOB.DB", jobFields(), 1, {});
    ui::DBEdit* title = edit(t, "Job Title");
    title->setMaxLength(50);
    QTest::keyClicks(title, QString(31, u'a'));
    EXPECT_EQ(title->text(), QString(30, u'a'));
    EXPECT_EQ(t.table.state(), db::State::Insert);
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), QString(30, u'a'));
}

// The filter judges single characters, not the number they form: a point typed after "37.5" is
// taken although "37.5." is no number. Whole-number fields refuse the point and the exponent
// letter as well.
TEST_F(DBEditTest, NumberFieldTakesOnlyTheCharactersOfANumber) {
    auto& t = jobs();
    struct Case {
        const char* field;
        QChar key;
        bool taken;
    };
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
        // The count runs on through all cases, so each case compares with its own starting value.
        const int beeps = m_beeps;
        // With the cursor at the end, a key that is taken must give exactly the old text plus that
        // character.
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, c.key.toLatin1());
        EXPECT_EQ(e->text(), c.taken ? before + c.key : before);
        EXPECT_EQ(m_beeps - beeps, c.taken ? 0 : 1);
        // Drops the typed character and ends the table's edit, so the next case starts from the
        // stored row.
        t.table.cancel();
        // Otherwise the edits of earlier cases would stay bound to the same source while later
        // ones type.
        delete e;
    }
}

// Stored text uses a point whatever the locale, while the box shows and reads the locale's own
// decimal sign. Typed keys are filtered one by one; pasted text is taken whole and judged only at
// the post, so "38.500" under a decimal comma must fail there instead of turning into 38500.
TEST_F(DBEditTest, NumbersAreShownAndReadInTheUsersFormat) {
    struct Case {
        const char* name;
        QLocale::Language language;
        const char* field;
        const char* stored; // written before the edit opens, as a program writes it
        const char* shown;
        QString typed;                // typed over the whole text; empty: nothing typed
        bool pasted;                  // pasted instead of typed
        int beeps;                    // keys refused
        const char* edited;           // the edit's text afterwards
        std::optional<double> posted; // the value after the post
        std::optional<QString> error; // or the post's refusal
    };
    const Case cases[] = {
        {"decimal comma shown", QLocale::German, "Weekly Hours", "37.5", "37,5", "", false, 0, "37,5", 37.5, {}},
        {"decimal comma typed", QLocale::German, "Weekly Hours", "40", "40", "37,5", false, 0, "37,5", 37.5, {}},
        {"dot refused under a decimal comma",
         QLocale::German,
         "Weekly Hours",
         "40",
         "40",
         "38.5",
         false,
         1,
         "385",
         385,
         {}},
        {"no group separator shown",
         QLocale::German,
         "Weekly Hours",
         "12345.5",
         "12345,5",
         "",
         false,
         0,
         "12345,5",
         12345.5,
         {}},
        {"pasted dot is not a group separator",
         QLocale::German,
         "Weekly Hours",
         "40",
         "40",
         "38.500",
         true,
         0,
         "38.500",
         {},
         "'38.500' is not a valid floating point value"},
        {"currency edited as a number",
         QLocale::German,
         "Bottom Pay",
         "1234.5",
         "1234,5",
         "99,95",
         false,
         0,
         "99,95",
         99.95,
         {}},
        {"decimal point in the C locale",
         QLocale::C,
         "Weekly Hours",
         "37.5",
         "37.5",
         "38.5",
         false,
         0,
         "38.5",
         38.5,
         {}},
        {"comma refused in the C locale", QLocale::C, "Weekly Hours", "40", "40", "37,5", false, 1, "375", 375, {}},
        {"pasted comma is not a group separator",
         QLocale::C,
         "Weekly Hours",
         "40",
         "40",
         "1,234",
         true,
         0,
         "1,234",
         {},
         "'1,234' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the table and the edit are made, so that the text is formatted under this
        // locale from the start.
        DefaultLocale locale{QLocale(c.language)};
        // The number of tables made so far gives each case a file of its own: T0.DB, T1.DB and so
        // on.
        auto& t = makeTable(QStringLiteral("T%1.DB").arg(m_tables.size()), jobFields(), 1, {{"Clerk"}});
        t.table.edit();
        t.table.fieldByName(c.field)->setAsString(c.stored);
        t.table.post();
        ui::DBEdit* e = edit(t, c.field);
        EXPECT_EQ(e->text(), c.shown);
        const int beeps = m_beeps;
        if (!c.typed.isEmpty()) {
            // With everything selected, the new text replaces the old instead of being added to
            // it.
            e->selectAll();
            if (c.pasted) {
                QApplication::clipboard()->setText(c.typed);
                e->paste(); // as the context menu pastes
            } else {
                // A refused key is skipped and the rest go on: "38.5" under a decimal comma beeps
                // once at the point and leaves "385".
                QTest::keyClicks(e, c.typed);
            }
        }
        EXPECT_EQ(m_beeps - beeps, c.beeps);
        EXPECT_EQ(e->text(), c.edited);
        try {
            // Posts a pending change, which is where the text is converted and may be refused. In
            // the cases that type nothing there is no change to post.
            t.table.checkBrowseMode();
            EXPECT_FALSE(c.error) << "the post went through";
            // A case that expects a refusal has no posted value; -1 makes it fail here too if the
            // post goes through.
            EXPECT_EQ(t.table.fieldByName(c.field)->asFloat(), c.posted.value_or(-1));
            EXPECT_EQ(e->text(), c.edited);
        } catch (const sys::EConvertError& error) {
            // A refusal in a case that expects a value is compared with "no error", so it fails
            // and prints the message.
            EXPECT_EQ(error.message(), c.error.value_or("no error"));
        }
        // After a refused post the table is still editing; this gives the change up before the
        // edit is deleted.
        t.table.cancel();
        delete e;
    }
}

TEST_F(DBEditTest, NarrowBoxWithoutTheFocusShowsTheStartOfItsText) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "37.55"}, {"Manager", "", "", "12345.75"}});
    auto* hours = new ui::DBEdit(&t.source, "Weekly Hours", &m_window);
    auto* other = edit(t, "Job Title");
    hours->setGeometry(420, 52, 33, 24);
    hours->setFont(ui::makeFont("System", 13));
    hours->show();
    // The character at the left edge of the box's text area: 0 while the start of the text shows.
    // QLineEdit scrolls its text when it paints.
    const auto firstShown = [hours] {
        hours->repaint();
        // A point just inside the left edge and halfway down the box, which is 24 pixels high.
        return hours->cursorPositionAt(QPoint(3, 12));
    };
    EXPECT_EQ(firstShown(), 0);
    // The new row brings a longer text. QLineEdit puts the cursor at the end of a text it is
    // given, which in a box 33 pixels wide would scroll the first digits out of view.
    t.table.next();
    ASSERT_EQ(hours->text(), "12345.75");
    EXPECT_EQ(firstShown(), 0);

    QApplication::setActiveWindow(&m_window);
    // Keyboard focus goes only to a widget in the active window, so the focus steps below depend
    // on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    hours->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hours, Qt::Key_End);
    EXPECT_GT(firstShown(), 0); // too narrow for the whole number
    // Leaving the box must bring the start back, although the End key had moved the cursor to the
    // last digit.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(firstShown(), 0);
}

TEST_F(DBEditTest, UpperCaseEditTurnsTypedLettersIntoCapitals) {
    auto& t = jobs();
    ui::DBEdit* period = edit(t, "Period of Pay");
    period->setUpperCase(true);
    QTest::keyClick(period, Qt::Key_End);
    // The field holds one character and is full with "M", so it must be emptied before a letter
    // can be typed.
    QTest::keyClick(period, Qt::Key_Backspace);
    QTest::keyClick(period, Qt::Key_D);
    EXPECT_EQ(period->text(), "D");
    // The box is full again: the second letter is dropped and does not replace the first.
    QTest::keyClick(period, Qt::Key_M);
    EXPECT_EQ(period->text(), "D");
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Period of Pay")->asString(), "D");
}

TEST_F(DBEditTest, TypingStartsTheEditAndTheTextReachesTheRowBeforePostAndMove) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    ASSERT_EQ(grade->text(), "G1");
    // Moving the cursor is no change, so the table must stay in browse state.
    QTest::keyClick(grade, Qt::Key_End);
    EXPECT_EQ(t.table.state(), db::State::Browse);
    QTest::keyClicks(grade, "x");
    EXPECT_EQ(t.table.state(), db::State::Edit);
    EXPECT_TRUE(grade->isModified());
    // The edit has not lost the focus, so the post itself has to fetch the text from the box.
    t.table.post();
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G1x");
    EXPECT_FALSE(grade->isModified());

    // Two keys take "G1x" back to "G". The move below must post that text to the row being left
    // before the box shows the next row.
    QTest::keyClick(grade, Qt::Key_Backspace);
    QTest::keyClick(grade, Qt::Key_Backspace);
    t.table.next();
    EXPECT_EQ(grade->text(), "G2");
    // Read last, because column() walks the table and leaves it on its last row.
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
    // Filling the box from the row again when the edit starts could lose the cursor: "Gx1" would
    // then come out as "G1x". The full "M" must also give way to "D", since a selected character
    // leaves room for the one that replaces it.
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
        // A case proves something only if its first key is the one that starts the edit, so a
        // table still editing ends the test here.
        ASSERT_EQ(t.table.state(), db::State::Browse);
        QTest::keyClicks(e, c.keys);
        EXPECT_EQ(e->text(), c.shown);
        EXPECT_EQ(t.table.state(), db::State::Edit);
        // Puts the row back as stored, since all cases share one table and count on its first
        // values.
        t.table.cancel();
        delete e;
    }
}

// The exponent letter passes the key filter, so "37.5e" can be typed and is refused only when the
// post converts it.
TEST_F(DBEditTest, TextThatIsNotANumberFailsThePostAndStaysPending) {
    auto& t = jobs();
    ui::DBEdit* hours = edit(t, "Weekly Hours");
    QTest::keyClick(hours, Qt::Key_End);
    QTest::keyClicks(hours, "e");
    try {
        t.table.post();
        ADD_FAILURE() << "the post went through";
    } catch (const sys::EConvertError& e) {
        EXPECT_EQ(e.message(), "'37.5e' is not a valid floating point value");
    }
    EXPECT_EQ(hours->text(), "37.5e");
    // The failed post leaves both the text and the edit state in place, so the user can correct
    // the number and post again.
    EXPECT_EQ(t.table.state(), db::State::Edit);
}

TEST_F(DBEditTest, LeavingTheEditHandsTheTextToTheRow) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    ui::DBEdit* period = edit(t, "Period of Pay");
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    grade->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grade, Qt::Key_End);
    QTest::keyClicks(grade, "9");
    // While the box keeps the focus, the row still has its old value.
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G1");
    period->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(t.table.fieldByName("Grade")->asString(), "G19");
    // Leaving the box hands over the text but does not post it: the row holds "G19" and is still
    // being edited.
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
    // Each case sets one obstacle and leaves the others off, so a failure points to the one that
    // did not hold.
    const Case cases[] = {
        {"read-only table", true, false, false, true, "G1"},
        {"closed table", false, true, false, true, ""},
        {"read-only edit", false, false, true, true, "G1"},
        {"auto edit off", false, false, false, false, "G1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::BoundTable& t = makeTable(QStringLiteral("T%1.DB").arg(m_tables.size()), jobFields(), 1,
                                               {{"Clerk", "G1"}}, c.readOnlyTable);
        t.source.setAutoEdit(c.autoEdit);
        // Closed before the edit is made, so the box never has a row to show and its text is
        // empty.
        if (c.closed)
            t.table.close();
        ui::DBEdit* grade = edit(t, "Grade");
        grade->setReadOnly(c.readOnlyEdit);
        QTest::keyClicks(grade, "x");
        // Deleting is tried as well as typing, since it changes the text without entering a
        // character.
        QTest::keyClick(grade, Qt::Key_Backspace);
        EXPECT_EQ(grade->text(), c.shown);
        EXPECT_EQ(t.table.state(), c.closed ? db::State::Inactive : db::State::Browse);
        // These keys are ignored without a beep, unlike a character that a number field refuses.
        EXPECT_EQ(m_beeps, 0);
    }
}

TEST_F(DBEditTest, FollowsTheRow) {
    auto& t = jobs();
    ui::DBEdit* grade = edit(t, "Grade");
    t.table.next();
    EXPECT_EQ(grade->text(), "G2");
    QTest::keyClicks(grade, "z");
    // The typed "z" goes with the cancelled edit, and the box shows the stored text again,
    // unmodified.
    t.table.cancel();
    EXPECT_EQ(grade->text(), "G2");
    EXPECT_FALSE(grade->isModified());
    t.table.edit();
    // A value set by the program shows at once, before any post.
    t.table.fieldByName("Grade")->setAsString("G7");
    EXPECT_EQ(grade->text(), "G7");
    t.table.close();
    EXPECT_EQ(grade->text(), "");
    // The qualified call asks the QLineEdit base itself, so the box really is locked while the
    // table is closed.
    EXPECT_TRUE(grade->QLineEdit::isReadOnly());
}

TEST_F(DBEditTest, TextShowsTheDisplayTextAndFollowsTheRow) {
    auto& t =
        makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "G1", "", "", "", "1234.5"}, {"Manager", "G2", "", "", "", ""}});
    auto* pay = new ui::DBText(&t.source, "Bottom Pay", &m_window);
    auto* grade = new ui::DBText(&t.source, "Grade", &m_window);
    // DBText shows currency in the locale's money format, whereas DBEdit shows the bare number for
    // editing.
    EXPECT_EQ(pay->text(), QLocale().toCurrencyString(1234.5));
    EXPECT_EQ(grade->text(), "G1");
    t.table.edit();
    t.table.fieldByName("Grade")->setAsString("<b>");
    EXPECT_EQ(grade->text(), "<b>");
    // Plain text keeps "<b>" visible as typed; a label that detects rich text could take it for
    // markup.
    EXPECT_EQ(grade->textFormat(), Qt::PlainText);
    t.table.next();
    // The second row has no pay, which shows as an empty text and not as an amount of zero.
    EXPECT_EQ(pay->text(), "");
    EXPECT_EQ(grade->text(), "G2");
    t.table.close();
    EXPECT_EQ(grade->text(), "");
}

TEST_F(DBEditTest, TextShowsNumbersInTheUsersFormat) {
    DefaultLocale locale{QLocale(QLocale::German)};
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "12345.5"}});
    auto* hours = new ui::DBText(&t.source, "Weekly Hours", &m_window);
    // The locale's decimal comma is used but its group separator is not: "12345,5" and not
    // "12.345,5".
    EXPECT_EQ(hours->text(), "12345,5");
}

} // namespace
