// The zooming memo as a widget: double clicks zoom it to its parent's right and bottom edges, in
// front of the other boxes, and restore it; its text is its field's, whatever the field holds.
#include "controls/zoomdbmemo.h"
#include "platform/ui/dbcontrolfixture.h"
#include "uiinput.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <memory>

namespace {

using testsupport::jobFields;

// Every change of a widget's bounds, as "move x,y" and "resize w×h", in order.
class BoundsLog : public QObject {
public:
    explicit BoundsLog(QWidget* watched) { watched->installEventFilter(this); }
    QStringList changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move)
            changes << QStringLiteral("move %1,%2").arg(w->x()).arg(w->y());
        else if (event->type() == QEvent::Resize)
            changes << QStringLiteral("resize %1x%2").arg(w->width()).arg(w->height());
        return false;
    }
};

class ZoomDBMemoTest : public testsupport::DbControlTest {
protected:
    void SetUp() override {
        page = new QWidget(&m_window);
        page->setGeometry(0, 20, 580, 360);
        page->show();
    }
    // A box as the editor sets them: no word wrap, no scroll bars, Tab typed into the text.
    TZoomDBMemo* box(testsupport::BoundTable& t, int left, int top) {
        auto* b = new TZoomDBMemo(page);
        b->setWordWrap(false);
        b->setWantTabs(true);
        b->setDataSource(&t.source);
        b->setDataField("Key Duties");
        b->setGeometry(left, top, 41, 21);
        b->show();
        return b;
    }
    // A real double click with the left button in the middle of the box.
    static void doubleClick(TZoomDBMemo* b) {
        QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->viewport()->rect().center());
    }
    // The box that a click at this point of the page would reach.
    QWidget* boxAt(const QPoint& point) const {
        QWidget* w = page->childAt(point);
        while (w && w->parentWidget() != page)
            w = w->parentWidget();
        return w;
    }

    QWidget* page = nullptr;
};

TEST_F(ZoomDBMemoTest, ZoomsToTheParentsEdgesInFrontAndRestores) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "", "", "", "text"}});
    TZoomDBMemo* phys = box(t, 264, 52);
    TZoomDBMemo* attain = box(t, 264, 95); // lies in the area that phys covers once zoomed
    TZoomDBMemo* circ = box(t, 432, 308);
    const struct {
        const char* name;
        TZoomDBMemo* box;
        QRect own;
    } cases[] = {{"at 264, 52", phys, {264, 52, 41, 21}}, {"at 432, 308", circ, {432, 308, 41, 21}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoundsLog log(c.box);
        doubleClick(c.box);
        const QRect zoomed(c.own.topLeft(), QSize(580 - c.own.left(), 360 - c.own.top()));
        EXPECT_EQ(c.box->geometry(), zoomed);
        EXPECT_TRUE(c.box->zoomed());
        // Width first, then height; Left and Top stay.
        EXPECT_EQ(log.changes, (QStringList{QString("resize %1x21").arg(zoomed.width()),
                                            QString("resize %1x%2").arg(zoomed.width()).arg(zoomed.height())}));
        EXPECT_EQ(page->children().last(), c.box);
        log.changes.clear();
        doubleClick(c.box);
        EXPECT_EQ(c.box->geometry(), c.own);
        EXPECT_FALSE(c.box->zoomed());
        EXPECT_EQ(log.changes, (QStringList{QString("resize 41x%1").arg(zoomed.height()), "resize 41x21"}));
        EXPECT_EQ(page->children().last(), c.box); // restoring leaves the stacking as it is
    }
    doubleClick(phys);
    EXPECT_EQ(boxAt(attain->geometry().center()), phys);
    EXPECT_EQ(phys->toPlainText(), "text");
}

// Several boxes zoomed at once: the one zoomed last lies in front; each restores to its own bounds.
TEST_F(ZoomDBMemoTest, SeveralZoomedAtOnce) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk"}});
    TZoomDBMemo* phys = box(t, 264, 52);
    TZoomDBMemo* intel = box(t, 264, 137);
    doubleClick(intel);
    doubleClick(phys);
    EXPECT_EQ(boxAt(QPoint(300, 200)), phys);
    doubleClick(phys);
    EXPECT_EQ(phys->geometry(), QRect(264, 52, 41, 21));
    EXPECT_EQ(intel->geometry(), QRect(264, 137, 580 - 264, 360 - 137));
    EXPECT_EQ(boxAt(QPoint(300, 200)), intel);
    doubleClick(intel);
    EXPECT_EQ(intel->geometry(), QRect(264, 137, 41, 21));
}

// The double click replaces the double-click event: a bound handler never runs, while the widget's
// own handling of the double click (selecting the word) still happens.
TEST_F(ZoomDBMemoTest, RaisesNoDoubleClickEvent) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk", "", "", "", "", "", "word"}});
    TZoomDBMemo* b = box(t, 264, 52);
    int raised = 0;
    b->onDblClick([&] { ++raised; });
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_TRUE(b->zoomed());
    EXPECT_EQ(b->textCursor().selectedText(), "word");
    QTest::mouseDClick(b->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_TRUE(b->zoomed()); // only the left button zooms
    doubleClick(b);
    EXPECT_FALSE(b->zoomed());
    EXPECT_EQ(raised, 0);
}

// The zoomed size is worked out once: resizing the parent leaves it, and the next double click
// restores the saved bounds.
TEST_F(ZoomDBMemoTest, ParentResizedWhileZoomed) {
    auto& t = makeTable("JOB.DB", jobFields(), 1, {{"Clerk"}});
    TZoomDBMemo* b = box(t, 264, 52);
    doubleClick(b);
    page->resize(400, 300);
    EXPECT_EQ(b->geometry(), QRect(264, 52, 580 - 264, 360 - 52));
    doubleClick(b);
    EXPECT_EQ(b->geometry(), QRect(264, 52, 41, 21));
    doubleClick(b);
    EXPECT_EQ(b->geometry(), QRect(264, 52, 400 - 264, 300 - 52));
}

// Texts that a field may hold are shown and zoomed without harm and stay in the field exactly as
// they were when the row is posted untouched.
TEST_F(ZoomDBMemoTest, AnyFieldTextIsShownAndKept) {
    const QString mib(1 << 20, QChar('m'));
    QString mibLines;
    while (mibLines.size() < (1 << 20))
        mibLines += QString(62, QChar('l')) + "\r\n";
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"CR alone", "one\rtwo\r"},       {"LF alone", "one\ntwo\n"}, {"NUL", QString("nul") + QChar(0) + "after"},
        {"tabs and CR LF", "\ta\r\n\tb"}, {"1 MiB on one line", mib}, {"1 MiB in lines", mibLines},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& t = makeTable(QString("JOB%1.DB").arg(++n), jobFields(), 1, {{"Clerk"}});
        t.table.edit();
        t.table.fieldByName("Key Duties")->setAsString(c.text);
        t.table.post();
        auto b = std::unique_ptr<TZoomDBMemo>(box(t, 264, 52));
        EXPECT_EQ(b->toPlainText().size(), ui::DBMemo::toWidgetText(c.text).size());
        doubleClick(b.get());
        EXPECT_TRUE(b->zoomed());
        QApplication::processEvents();
        doubleClick(b.get());
        t.table.edit();
        t.table.fieldByName("Grade")->setAsString("G1");
        t.table.post();
        EXPECT_EQ(t.table.fieldByName("Key Duties")->asString(), c.text);
    }
}

} // namespace
