// Page "Person Specification" through the real editor window on real table files: the fourteen
// zooming boxes with their settings, tab order, zooming, guidance hints and the texts they keep.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;

const QString kInitialHint = "Double Click Mouse Button To Edit";
const QString kReadOnly = "Cannot modify a read-only dataset.";

// Box, field and guidance hint, row by row.
const char* const kBoxes[][3] = {
    {"PhysM", "Physical - M",
     "Enter physical attributes and appearance of the individual that are essential. Double Click to Close."},
    {"PhysD", "Physical - D",
     "Enter physical attributes and appearance of the individual that are useful. Double Click to Close."},
    {"AttainM", "Attainments - M",
     "Enter Occupation experience and training. Educational qualifications required. Double Click to Close."},
    {"AttainD", "Attainments - D",
     "Enter Occupation experience and training. Educational qualifications useful. Double Click to Close."},
    {"IntelM", "Intelligence - M", "Enter intelligence measures to do job well. Double Click to Close."},
    {"IntelD", "Intelligence - D", "Enter intelligence measures helpful in job. Double Click to Close."},
    {"SpecM", "Special Aptitudes - M",
     "Requirement for mechanical aptitude, manual dexterity, verbal skills, artistic skills. Double Click to Close."},
    {"SpecD", "Special Aptitudes - D",
     "Requirement for mechanical aptitude, manual dexterity, verbal skills, artistic skills. Double Click to Close."},
    {"IntM", "Interest types - M", "Any physical, social, artistic activity essential for job. Double Click to Close."},
    {"IntD", "Interest types - D", "Any physical, social, artistic activity useful for job. Double Click to Close."},
    {"DispM", "Disposition - M",
     "Dependability, self-reliance, influential, personally acceptable. Double Click to Close."},
    {"DispD", "Disposition - D",
     "Dependability, self-reliance, influential, personally acceptable. Double Click to Close."},
    {"CircM", "Circumstances - M", "Domestic, family activity, external commitments. Double Click to Close."},
    {"CircD", "Circumstances - D", "Domestic, family activity, external commitments. Double Click to Close."},
};

TZoomDBMemo* boxOf(const TJobDescription& editor, const QString& name) {
    auto* box = editor.findChild<TZoomDBMemo*>(name);
    EXPECT_NE(box, nullptr) << name.toStdString();
    return box;
}

void clickInto(TZoomDBMemo* box) { QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
void doubleClick(TZoomDBMemo* box) {
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
}

// The box that a click at this point of the page would reach.
QWidget* boxAt(QWidget* page, const QPoint& point) {
    QWidget* w = page->childAt(point);
    while (w && w->parentWidget() != page)
        w = w->parentWidget();
    return w;
}

QStringList hints(const TJobDescription& editor) {
    QStringList all;
    for (const auto& row : kBoxes)
        all << ui::hint(boxOf(editor, row[0]));
    return all;
}

// A job's fields by name, written straight into JOB.DB.
void setJobFields(const EditorSession& session, const QString& title,
                  const QList<std::pair<QString, QString>>& values) {
    db::Table job;
    job.setDatabaseName(session.dataDir());
    job.setTableName("JOB.DB");
    job.open();
    ASSERT_TRUE(job.findKey({title}));
    job.edit();
    for (const auto& [field, value] : values)
        job.fieldByName(field)->setAsString(value);
    job.post();
}

QString jobField(const EditorSession& session, const QString& title, const QString& field) {
    db::Table job;
    job.setDatabaseName(session.dataDir());
    job.setTableName("JOB.DB");
    job.setReadOnly(true);
    job.open();
    EXPECT_TRUE(job.findKey({title}));
    return job.fieldByName(field)->asString();
}

class PersonSpecTest : public ::testing::Test {
protected:
    void SetUp() override { session.addJob("Clerk", "Accounts", "South"); }

    // Runs JobDesc on the Clerk with page "Person Specification" shown; act is what the user does
    // there; then leaves with Cancel (or OK, when asked).
    void run(const std::function<void(TJobDescription&, QWidget* page)>& act, bool ok = false) {
        bool ran = false;
        if (ok)
            user.answer("Are you sure you wish to exit job description?", Button::Yes);
        user.onModal("TJobDescription", [&](ui::Form& form) {
            ran = true;
            TJobDescription& editor = editorOf(form);
            editor.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            ui::clickTab(editor, "Tab1", 4);
            act(editor, editor.Tab1->page("Person Specification"));
            ui::click(form, ok ? "OK1" : "Cancel1");
        });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_TRUE(ran);
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

TEST_F(PersonSpecTest, BoxesAndTheirSettings) {
    run([](TJobDescription& editor, QWidget* page) {
        ASSERT_EQ(editor.PersonSpecBoxes().size(), 14);
        for (int i = 0; i < 14; ++i) {
            const TJobDescription::PersonSpecBox& row = editor.PersonSpecBoxes()[i];
            SCOPED_TRACE(kBoxes[i][0]);
            TZoomDBMemo* box = boxOf(editor, kBoxes[i][0]);
            EXPECT_EQ(row.box, box);
            EXPECT_EQ(row.field, kBoxes[i][1]);
            EXPECT_EQ(row.guidance, kBoxes[i][2]);
            EXPECT_EQ(box->dataField(), kBoxes[i][1]);
            EXPECT_EQ(box->dataSource(), editor.Jobset);
            EXPECT_EQ(box->parentWidget(), page);
            EXPECT_EQ(box->geometry(), QRect(i % 2 ? 432 : 264, box->y(), 41, 21));
            EXPECT_EQ(ui::hint(box), kInitialHint);
            EXPECT_TRUE(ui::showsHint(box));
            EXPECT_TRUE(box->wantTabs());
            EXPECT_FALSE(box->wordWrap());
            EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_FALSE(box->isReadOnly());
            EXPECT_EQ(box->font(), editor.font());
            EXPECT_FALSE(box->zoomed());
        }
        QList<int> tops;
        for (int i = 0; i < 14; i += 2)
            tops << editor.PersonSpecBoxes()[i].box->y();
        EXPECT_EQ(tops, (QList<int>{52, 95, 137, 180, 223, 265, 308}));

        // The tab order: the boxes in the focus chain, starting at PhysM.
        QStringList order;
        QWidget* w = editor.PhysM;
        do {
            if (qobject_cast<TZoomDBMemo*>(w))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != editor.PhysM);
        EXPECT_EQ(order, (QStringList{"PhysM", "IntelM", "AttainM", "CircD", "DispD", "IntD", "SpecD", "IntelD",
                                      "AttainD", "PhysD", "CircM", "DispM", "IntM", "SpecM"}));
    });
}

// A double click zooms a box to the page's right and bottom edges in front of the other boxes; the
// next puts it back. With two zoomed, the last lies in front and each restores to its own place.
TEST_F(PersonSpecTest, DoubleClickZoomsAndRestores) {
    run([](TJobDescription& editor, QWidget* page) {
        const QSize area = page->size();
        ASSERT_GT(area.height(), 340);
        for (const char* name : {"PhysM", "CircD"}) {
            SCOPED_TRACE(name);
            TZoomDBMemo* box = boxOf(editor, name);
            const QRect own = box->geometry();
            doubleClick(box);
            EXPECT_EQ(box->geometry(), QRect(own.topLeft(), area - QSize(own.left(), own.top())));
            doubleClick(box);
            EXPECT_EQ(box->geometry(), own);
        }
        doubleClick(editor.IntelM);
        doubleClick(editor.PhysM);
        EXPECT_EQ(boxAt(page, editor.AttainM->geometry().center()), editor.PhysM);
        EXPECT_EQ(boxAt(page, editor.SpecM->geometry().center()), editor.PhysM);
        EXPECT_EQ(boxAt(page, editor.CircD->geometry().center()), editor.PhysM);
        doubleClick(editor.PhysM);
        EXPECT_EQ(editor.PhysM->geometry(), QRect(264, 52, 41, 21));
        EXPECT_EQ(boxAt(page, editor.SpecM->geometry().center()), editor.IntelM);
        EXPECT_EQ(editor.IntelM->geometry(), QRect(264, 137, area.width() - 264, area.height() - 137));

        // The zoom survives a page change and a resize of the window; the next double click
        // restores the saved bounds.
        ui::clickTab(editor, "Tab1", 0);
        editor.resize(900, 700);
        ui::clickTab(editor, "Tab1", 4);
        EXPECT_EQ(editor.IntelM->geometry(), QRect(264, 137, area.width() - 264, area.height() - 137));
        doubleClick(editor.IntelM);
        EXPECT_EQ(editor.IntelM->geometry(), QRect(264, 137, 41, 21));
        doubleClick(editor.CircD);
    });
    // The next run of the editor starts with every box in its place and its first hint.
    run([](TJobDescription& editor, QWidget*) {
        for (const TJobDescription::PersonSpecBox& row : editor.PersonSpecBoxes()) {
            EXPECT_FALSE(row.box->zoomed()) << row.box->objectName().toStdString();
            EXPECT_EQ(row.box->width(), 41);
        }
        EXPECT_EQ(hints(editor), QStringList(14, kInitialHint));
    });
}

// Entering a box, by mouse or keyboard, gives that box alone its guidance hint; leaving it,
// zooming and restoring it and moving to another job keep it.
TEST_F(PersonSpecTest, EnteringSetsTheGuidanceHint) {
    session.addJob("Typist", "Admin", "East");
    run([](TJobDescription& editor, QWidget*) {
        QStringList expected(14, kInitialHint);
        for (int i : {0, 13, 6, 7}) {
            SCOPED_TRACE(kBoxes[i][0]);
            clickInto(boxOf(editor, kBoxes[i][0]));
            expected[i] = kBoxes[i][2];
            EXPECT_EQ(hints(editor), expected);
        }
        // The focus arriving as the Tab key moves it.
        editor.IntelD->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), editor.IntelD);
        expected[5] = kBoxes[5][2];
        EXPECT_EQ(hints(editor), expected);

        doubleClick(editor.PhysM);
        doubleClick(editor.PhysM);
        QTest::mouseClick(editor.DBNavigator1->button(ui::NavButton::Next), Qt::LeftButton);
        EXPECT_EQ(editor.JobTitle->text(), "Typist");
        EXPECT_EQ(hints(editor), expected);
    });
}

// Tab types a tab into the text and keeps the focus; the text reaches the job at the page change.
TEST_F(PersonSpecTest, TabTypesATab) {
    run(
        [](TJobDescription& editor, QWidget*) {
            clickInto(editor.DispM);
            QTest::keyClicks(editor.DispM, "calm");
            QTest::keyClick(editor.DispM, Qt::Key_Tab);
            QTest::keyClicks(editor.DispM, "kind");
            // Shift+Tab, as the window system sends it, types a tab too.
            QTest::keyClick(editor.DispM, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClicks(editor.DispM, "ly");
            EXPECT_EQ(QApplication::focusWidget(), editor.DispM);
            EXPECT_EQ(editor.DispM->toPlainText(), "calm\tkind\tly");
            ui::clickTab(editor, "Tab1", 4);
            EXPECT_EQ(editor.JobDispositionM->asString(), "calm\tkind\tly");
        },
        true);
    EXPECT_EQ(jobField(session, "Clerk", "Disposition - M"), "calm\tkind\tly");
}

// Whatever the fields hold is shown, zoomed and posted back exactly as it was.
TEST_F(PersonSpecTest, FieldTextsAreShownAndKeptExactly) {
    QString mib(1 << 20, QChar('w'));
    const QList<std::pair<QString, QString>> texts{
        {"Physical - M", "one\rtwo\r"},
        {"Physical - D", "one\ntwo\n"},
        {"Attainments - M", QString("nul") + QChar(0) + "after"},
        {"Intelligence - M", mib},
        {"Circumstances - D", "\tq\r\nr"},
    };
    setJobFields(session, "Clerk", texts);
    run(
        [&](TJobDescription& editor, QWidget*) {
            EXPECT_EQ(editor.PhysM->toPlainText(), "one\ntwo\n");
            EXPECT_EQ(editor.PhysD->toPlainText(), "one\ntwo\n");
            EXPECT_EQ(editor.IntelM->toPlainText().size(), mib.size());
            for (const TJobDescription::PersonSpecBox& row : editor.PersonSpecBoxes()) {
                doubleClick(row.box);
                QApplication::processEvents();
                doubleClick(row.box);
            }
            clickInto(editor.IntelM);
            ui::clickTab(editor, "Tab1", 4);
            ui::clickTab(editor, "Tab1", 1);
        },
        true);
    for (const auto& [field, text] : texts)
        EXPECT_EQ(jobField(session, "Clerk", field), text) << field.toStdString();
}

// At level "0" a box takes no typing and shows no message of its own; zooming and hints work.
TEST_F(PersonSpecTest, ReadOnlyLevel) {
    setJobFields(session, "Clerk", {{"Physical - M", "kept"}});
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    user.answer(kReadOnly, Button::OK);
    run([](TJobDescription& editor, QWidget* page) {
        clickInto(editor.PhysM);
        QTest::keyClicks(editor.PhysM, "x");
        // Return and Tab stay in the box as on a writable table: no OK question, no focus move.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            QTest::keyClick(editor.PhysM, key);
            EXPECT_EQ(QApplication::focusWidget(), editor.PhysM);
        }
        EXPECT_EQ(editor.PhysM->toPlainText(), "kept");
        EXPECT_EQ(ui::hint(editor.PhysM), kBoxes[0][2]);
        doubleClick(editor.PhysM);
        EXPECT_EQ(editor.PhysM->geometry(), QRect(264, 52, page->width() - 264, page->height() - 52));
    });
    EXPECT_EQ(user.shown(), (ui::Shown{{ui::Application::instance().title(), kReadOnly, {Button::OK}, Icon::Error}}));
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
