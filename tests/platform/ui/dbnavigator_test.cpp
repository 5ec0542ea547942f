// DBNavigator on real table files: each click performs the button's action first and raises the
// click event afterwards; Delete asks first; enabled states follow the table.
#include "dbcontrolfixture.h"
#include "platform/db/indexdamage.h"

#include "platform/db/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace {

using testsupport::jobFields;
using ui::NavButton;

// The flag strings and the hint list below are written in this order, so a change here must be
// carried over to them.
constexpr NavButton kAll[] = {NavButton::First,  NavButton::Prior,  NavButton::Next, NavButton::Last,
                              NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post};

class DBNavigatorTest : public testsupport::DbControlTest {
protected:
    // Three rows give a middle one with a neighbour on each side, so that Prior and Next can both
    // move.
    testsupport::BoundTable& jobs(bool readOnly = false) {
        return makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "G1"}, {"Manager", "G2"}, {"Typist", "G3"}}, readOnly);
    }
    ui::DBNavigator* navigator(testsupport::BoundTable& t) {
        auto* nav = new ui::DBNavigator(&t.source, &m_window);
        nav->resize(232, 25);
        nav->show();
        return nav;
    }
    // The press is a real mouse click, so a disabled button does nothing.
    static void press(ui::DBNavigator* nav, NavButton which) { QTest::mouseClick(nav->button(which), Qt::LeftButton); }
    // Which buttons are enabled, in button order.
    static QString enabled(const ui::DBNavigator* nav) {
        // One digit per button: "00111110" means that First, Prior and Post are off and the rest
        // are on.
        QString flags;
        for (NavButton b : kAll)
            flags += nav->button(b)->isEnabled() ? u'1' : u'0';
        return flags;
    }
};

TEST_F(DBNavigatorTest, PerformsTheActionFirstAndRaisesTheClickAfterwards) {
    auto& t = jobs();
    ui::DBNavigator* nav = navigator(t);
    ui::ScriptedUser user(ui::failTest());
    QList<std::pair<NavButton, QString>> seen;
    // The handler notes the row and the state at the moment of the event. If the click came before
    // the action, Next would record "Clerk" instead of "Manager".
    nav->setOnClick([&](NavButton b) {
        seen.append(
            {b, QStringLiteral("%1 %2").arg(t.table.fieldByName("Job Title")->asString()).arg(int(t.table.state()))});
    });
    const QString browse = QString::number(int(db::State::Browse));
    const QString editing = QString::number(int(db::State::Edit));
    const QString inserting = QString::number(int(db::State::Insert));
    struct Case {
        NavButton button;
        QString seen;
    };
    // The cases build on one another, so their order matters. From Clerk the moves go to Manager,
    // Typist, Manager and back to Clerk; Edit must come before Post, which is enabled only during
    // a change. Insert comes last because it leaves the table on a new row, whose empty title
    // gives the text that starts with a blank.
    const Case cases[] = {
        {NavButton::Next, "Manager " + browse},  {NavButton::Last, "Typist " + browse},
        {NavButton::Prior, "Manager " + browse}, {NavButton::First, "Clerk " + browse},
        {NavButton::Edit, "Clerk " + editing},   {NavButton::Post, "Clerk " + browse},
        {NavButton::Insert, " " + inserting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::DBNavigator::buttonName(c.button).toStdString());
        // Clearing before each press makes the comparison also prove that the button raised
        // exactly one click.
        seen.clear();
        press(nav, c.button);
        EXPECT_EQ(seen, (QList<std::pair<NavButton, QString>>{{c.button, c.seen}}));
    }
    EXPECT_EQ(user.shown(), ui::Shown());
}

TEST_F(DBNavigatorTest, DeleteAsksAndRaisesTheClickOnEitherAnswer) {
    auto& t = jobs();
    ui::DBNavigator* nav = navigator(t);
    ui::ScriptedUser user(ui::failTest());
    QList<NavButton> clicks;
    nav->setOnClick([&](NavButton b) { clicks.append(b); });

    // The answer must be in place before the press, because the box opens during the click. Cancel
    // keeps all three rows, yet the click is still raised.
    user.answer("Delete record?", ui::Button::Cancel);
    press(nav, NavButton::Delete);
    EXPECT_EQ(column(t.table, "Job Title"), (QStringList{"Clerk", "Manager", "Typist"}));
    EXPECT_EQ(clicks, QList<NavButton>{NavButton::Delete});

    // The table goes back to the first row, so the delete hits Clerk wherever the column check
    // left it.
    t.table.first();
    user.answer("Delete record?", ui::Button::OK);
    press(nav, NavButton::Delete);
    // After the delete the following row becomes the current one.
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Manager");
    EXPECT_EQ(column(t.table, "Job Title"), (QStringList{"Manager", "Typist"}));
    EXPECT_EQ(clicks, (QList<NavButton>{NavButton::Delete, NavButton::Delete}));
    const ui::ShownBox asked{"Confirm", "Delete record?", {ui::Button::OK, ui::Button::Cancel}, ui::Icon::Question};
    EXPECT_EQ(user.shown(), (ui::Shown{asked, asked}));
}

TEST_F(DBNavigatorTest, AFailingActionShowsTheErrorBoxAndRaisesNoClick) {
    auto& t = jobs();
    ui::DBNavigator* nav = navigator(t);
    auto* hours = new ui::DBEdit(&t.source, "Weekly Hours", &m_window);
    auto* title = new ui::DBEdit(&t.source, "Job Title", &m_window);
    ui::ScriptedUser user(ui::failTest());
    int clicks = 0;
    nav->setOnClick([&](NavButton) { ++clicks; });
    const QString app = ui::Application::instance().title();

    // The edit's text reaches the row on the post and is not a number.
    QTest::keyClicks(hours, "1e");
    // The post takes over the pending text "1e" and fails on it, so the box appears during the
    // press and needs its answer beforehand.
    user.answer("'1e' is not a valid floating point value.", ui::Button::OK);
    press(nav, NavButton::Post);
    EXPECT_EQ(clicks, 0);
    // The failed post leaves the table in Edit. The cancel then drops the bad text, which would
    // otherwise still be pending when Insert is pressed.
    EXPECT_EQ(t.table.state(), db::State::Edit);
    t.table.cancel();

    // A new row whose key is taken.
    press(nav, NavButton::Insert);
    // This one click belongs to Insert. The count must still be 1 after the next failed post.
    ASSERT_EQ(clicks, 1);
    QTest::keyClicks(title, "Clerk");
    user.answer("Key violation: JOB.DB already holds Clerk.", ui::Button::OK);
    press(nav, NavButton::Post);
    EXPECT_EQ(clicks, 1);
    // The new row is kept after the key violation, so its title can still be corrected or the row
    // cancelled.
    EXPECT_EQ(t.table.state(), db::State::Insert);

    EXPECT_EQ(user.shown(),
              (ui::Shown{{app, "'1e' is not a valid floating point value.", {ui::Button::OK}, ui::Icon::Error},
                         {app, "Key violation: JOB.DB already holds Clerk.", {ui::Button::OK}, ui::Icon::Error}}));
}

TEST_F(DBNavigatorTest, AFailingClickHandlerGoesToTheErrorBox) {
    auto& t = jobs();
    ui::DBNavigator* nav = navigator(t);
    ui::ScriptedUser user(ui::failTest());
    // The exception text has no full stop, while the box shows it with one.
    nav->setOnClick([](NavButton) { throw db::EDatabaseError("Handler failed"); });
    user.answer("Handler failed.", ui::Button::OK);
    press(nav, NavButton::Next);
    // The move to Manager stands: the action was complete before the handler threw.
    EXPECT_EQ(t.table.fieldByName("Job Title")->asString(), "Manager");
    ASSERT_EQ(user.shown().size(), 1);
    EXPECT_EQ(user.shown().first().text, "Handler failed.");
}

TEST_F(DBNavigatorTest, EnabledButtonsFollowTheTable) {
    struct Case {
        const char* name;
        bool readOnly;
        std::function<void(db::Table&)> step;
        const char* enabled; // First Prior Next Last Insert Delete Edit Post
    };
    // With two rows, next() already lands on the last one, yet Next and Last stay enabled; only
    // last() turns them off. Editing on the first row swaps Edit for Post and leaves First and
    // Prior off. A read-only table keeps just the moves, and a closed one has nothing enabled.
    const Case cases[] = {
        {"opened on the first row", false, [](db::Table&) {}, "00111110"},
        {"after next", false, [](db::Table& t) { t.next(); }, "11111110"},
        {"at the end", false, [](db::Table& t) { t.last(); }, "11001110"},
        {"editing", false, [](db::Table& t) { t.edit(); }, "00111101"},
        {"inserting", false, [](db::Table& t) { t.insert(); }, "11111101"},
        {"read-only", true, [](db::Table&) {}, "00110000"},
        {"read-only at the end", true, [](db::Table& t) { t.last(); }, "11000000"},
        {"closed", false, [](db::Table& t) { t.close(); }, "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of tables made so far goes into the name, which gives each case its own file.
        testsupport::BoundTable& t = makeTable(QStringLiteral("T%1.DB").arg(m_tables.size()), jobFields(), 1,
                                               {{"Clerk"}, {"Manager"}}, c.readOnly);
        ui::DBNavigator* nav = navigator(t);
        // The step runs after the navigator is bound, so the buttons have to follow the change and
        // not just the state they started with.
        c.step(t.table);
        EXPECT_EQ(enabled(nav), c.enabled);
    }
    testsupport::BoundTable& empty = makeTable("EMPTY.DB", jobFields(), 1, {});
    // With no row there is nowhere to move and nothing to delete, but Insert and Edit stay
    // enabled.
    EXPECT_EQ(enabled(navigator(empty)), "00001010");
}

TEST_F(DBNavigatorTest, HintsShowOnlyWhenSwitchedOn) {
    auto& t = jobs();
    ui::DBNavigator* nav = navigator(t);
    const QStringList hints{"First record",  "Prior record",  "Next record", "Last record",
                            "Insert record", "Delete record", "Edit record", "Post edit"};
    // The tips are read from the buttons on each call, so the same lambda serves before, during
    // and after the switch.
    auto tips = [&] {
        QStringList shown;
        for (NavButton b : kAll)
            shown.append(nav->button(b)->toolTip());
        return shown;
    };
    EXPECT_EQ(tips(), QStringList(8, QString()));
    nav->showHint();
    EXPECT_EQ(tips(), hints);
    ui::setShowHint(nav, false);
    EXPECT_EQ(tips(), QStringList(8, QString()));
}

// On a damaged key index Next no longer comes back to the same row for ever: the error box names
// the damaged file, and the table stays on its row.
TEST_F(DBNavigatorTest, NextOnADamagedIndexShowsTheErrorAndStays) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Alpha"}, {"Bravo"}, {"Charlie"}, {"Delta"}, {"Echo"}});
    t.table.close();
    // The index entry of "Delta" now holds a blob, which sorts after every text.
    dbtest::damageIndexEntry(m_dir.file("JOB.DB"), 0, 13 + 2 * 5, "Delta", 12 + 2 * 5);
    // The table was closed while its file was altered, so this open works on the damaged index.
    t.table.open();
    ui::DBNavigator* nav = navigator(t);
    ui::ScriptedUser user(ui::failTest());
    const QString error = "Table file is damaged: " + m_dir.file("JOB.DB") + " (its key index is out of order).";
    user.answer(error, ui::Button::OK);
    QStringList rows;
    // Six presses are more than the five rows need, so the loop ends even if Next never reports
    // anything. Otherwise it stops at the first box or when Next is disabled.
    for (int i = 0; i < 6 && nav->button(NavButton::Next)->isEnabled() && user.shown().isEmpty(); ++i) {
        press(nav, NavButton::Next);
        rows << t.table.fieldByName("Job Title")->asString();
    }
    // From Alpha three presses reach Bravo, Charlie and Delta. The fourth fails and leaves the
    // table where it was, so Delta is noted twice, and the box that was shown ends the loop before
    // Echo.
    EXPECT_EQ(rows, (QStringList{"Bravo", "Charlie", "Delta", "Delta"}));
    EXPECT_EQ(user.shown(),
              (ui::Shown{{ui::Application::instance().title(), error, {ui::Button::OK}, ui::Icon::Error}}));
}

} // namespace
