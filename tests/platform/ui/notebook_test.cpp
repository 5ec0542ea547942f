// The tabbed notebook: tabs in rows, and a click event after every page change the user makes.
#include "platform/ui/application.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/tabstrip.h"
#include "uiinput.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// With five tabs to a row these seven names give a row of five (indexes 0 to 4) and a row of two
// (5 and 6). The tests use the positions as plain numbers, 3 for "Key Duties" and 6 for the last
// page, so adding or reordering names means adjusting them too.
const QStringList kPages = {"Job",
                            "Key Objectives",
                            "Key Responsibilities",
                            "Key Duties",
                            "Person Specification",
                            "Job Description",
                            "Person Specification Report"};

class TNotebookForm : public ui::Form {
public:
    ui::TabbedNotebook* Tab1 = nullptr;
    QList<int> clicks; // the page shown when each click event ran

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        setBounds(0, 0, 706, 506);
        // The handler asks for the page when it runs, so an event raised before the page change
        // would record the old page and show up in the tests.
        Tab1 = b.notebook("Tab1", this, 0, 41, 706, 465)
                   ->pages(kPages)
                   ->tabsPerRow(5)
                   ->tabFont("MS Sans Serif", 11)
                   ->onClick([this] { clicks.append(Tab1->pageIndex()); });
        // The form starts on the last page, set with the handler already attached: a click event
        // raised by this call would be left in clicks.
        Tab1->setPageIndex(6);
    }
};

struct NotebookTest : ::testing::Test {
    void SetUp() override {
        // form is still null here; the call must set it before the next line uses it.
        ui::Application::instance().createForm(form);
        form->show();
        form->activateWindow();
        // Keyboard focus needs an active window. When this fails, gtest skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override { delete form; }
    // An arrow key as a person presses it: to the focused widget, with the notebook focused.
    void arrow(Qt::Key key) {
        form->Tab1->setFocus();
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // to its own checks.
        ASSERT_TRUE(form->Tab1->hasFocus());
        // hasFocus() is also true when a focus proxy holds the focus, so the key goes to the
        // widget that really has it, which need not be Tab1 itself.
        ui::pressKey(QApplication::focusWidget(), key);
    }
    TNotebookForm* form = nullptr;
};

TEST_F(NotebookTest, SevenPagesStandInTwoRowsOfFiveAndTwo) {
    ui::TabbedNotebook* nb = form->Tab1;
    ASSERT_EQ(nb->pageCount(), 7);
    EXPECT_EQ(nb->pageNames(), kPages);
    EXPECT_EQ(nb->page("Key Duties"), nb->page(3));
    EXPECT_EQ(nb->page("No such page"), nullptr);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(nb->tabRect(i).top(), nb->tabRect(0).top()) << i;
    EXPECT_GT(nb->tabRect(5).top(), nb->tabRect(0).top());
    EXPECT_EQ(nb->tabRect(5).left(), nb->tabRect(0).left());
    EXPECT_EQ(nb->tabRect(6).top(), nb->tabRect(5).top());
    EXPECT_EQ(nb->tabFontInUse().family(), QString("MS Sans Serif"));
    EXPECT_EQ(nb->tabFontInUse().pixelSize(), 11);
    // The pages start below both rows.
    EXPECT_GE(nb->page(0)->mapTo(nb, QPoint(0, 0)).y(), nb->tabRect(5).bottom());
}

TEST_F(NotebookTest, PageSetByTheProgramRaisesNoClick) {
    EXPECT_EQ(form->Tab1->pageIndex(), 6);
    form->Tab1->setPageIndex(0);
    form->Tab1->setActivePage("Key Duties");
    EXPECT_EQ(form->Tab1->activePage(), QString("Key Duties"));
    // 7 equals the page count and is the first index past the end; page 3 from the call above must
    // stay.
    form->Tab1->setPageIndex(7); // out of range: nothing
    EXPECT_EQ(form->Tab1->pageIndex(), 3);
    EXPECT_TRUE(form->clicks.isEmpty());
}

TEST_F(NotebookTest, ClickRunsAfterThePageChangedAlsoOnTheCurrentTabAndBesideTheTabs) {
    form->Tab1->setPageIndex(0);
    ui::clickTab(*form, "Tab1", 2);
    ui::clickTab(*form, "Tab1", 2);  // the tab already shown
    ui::clickTab(*form, "Tab1", 6);  // second row
    ui::clickTab(*form, "Tab1", -1); // beside the second row's two tabs
    // The second 2 comes from a tab that was already shown, the second 6 from the empty space,
    // which leaves page 6 in place.
    EXPECT_EQ(form->clicks, (QList<int>{2, 2, 6, 6}));
    EXPECT_EQ(form->Tab1->activePage(), QString("Person Specification Report"));
}

TEST_F(NotebookTest, ArrowKeysChangeThePageWithWrapAndRaiseTheClickAfterwards) {
    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {"Right goes to the next page", 2, Qt::Key_Right, 3},
        {"Down goes to the next page", 2, Qt::Key_Down, 3},
        {"Left goes to the previous page", 2, Qt::Key_Left, 1},
        {"Up goes to the previous page", 2, Qt::Key_Up, 1},
        {"Right on the last page wraps to the first", 6, Qt::Key_Right, 0},
        {"Down on the last page wraps to the first", 6, Qt::Key_Down, 0},
        {"Left on the first page wraps to the last", 0, Qt::Key_Left, 6},
        {"Up on the first page wraps to the last", 0, Qt::Key_Up, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Tab1->setPageIndex(c.from);
        // Cleared after the start page is set, so the list holds just what the key causes.
        form->clicks.clear();
        arrow(c.key);
        EXPECT_EQ(form->Tab1->pageIndex(), c.to);
        // One event carrying the new page: Right from page 2 must give {3}; {2} would mean the
        // event ran before the change.
        EXPECT_EQ(form->clicks, QList<int>{c.to});
    }
}

TEST_F(NotebookTest, ControlsOnAPageShowOnlyWithTheirPage) {
    ui::LayoutBuilder b(*form);
    ui::Label* label = b.label("Label1", form->Tab1->page("Key Duties"), 28, 20)->caption("Title");
    form->Tab1->setPageIndex(0);
    EXPECT_FALSE(label->isVisible());
    // Tab 3 is "Key Duties", the page that holds the label.
    ui::clickTab(*form, "Tab1", 3);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(ui::findControl<ui::Label>(*form, "Label1"), label);
}

} // namespace
