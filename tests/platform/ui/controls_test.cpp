// Controls: radio groups, scroll bars, hints, memos, fonts, glyphs, bitmap buttons, alignment, labels.
#include "platform/ui/application.h"
#include "platform/ui/layoutbuilder.h"
#include "uiinput.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Puts the ui controls into a real, shown form and checks that what they report, draw and emit
// follows from what was set, clicked or typed. The fixture makes the form and binds the builder to
// it; a test then places named controls through the builder, works them by clicks, keys or
// setters, and reads them back. A click handler records into a list in its fixture, and two
// helpers fetch what no getter gives: the tool-tip on show and the green columns of a drawn
// button. Fonts and glyphs are checked without a form.
struct ControlsTest : ::testing::Test {
    ControlsTest() : form(std::make_unique<ui::Form>()), b(*form) {
        form->setBounds(0, 0, 706, 506);
        form->show();
    }
    // Must stay declared before the builder: members are initialised in declaration order, and the
    // builder is made from *form.
    std::unique_ptr<ui::Form> form;
    ui::LayoutBuilder b;
};

// The resources group of an element page: six items, no caption, 29 pixels wide.
struct RadioGroupTest : ControlsTest {
    RadioGroupTest() {
        // The handler reads group through this when a click comes, after the whole chain has been
        // assigned. Run during the chain, it would find group still null.
        group = b.radioGroup("Resources", form.get(), 140, 32, 29, 165)
                    ->items({"People", "Buildings", "Equipment", "Money", "Information", "Other"})
                    ->onClick([this] { clicks.append(group->itemIndex()); });
    }
    ui::RadioGroup* group = nullptr;
    // The index that each run of the click handler saw, in order, so both the number of runs and
    // their timing can be checked.
    QList<int> clicks;
};

TEST_F(RadioGroupTest, ClickRunsOnlyWhenTheChosenItemChanges) {
    EXPECT_EQ(group->itemIndex(), -1);
    ui::clickItem(*form, "Resources", 2);
    ui::clickItem(*form, "Resources", 2); // the chosen item again
    ui::clickItem(*form, "Resources", 0);
    EXPECT_EQ(clicks, (QList<int>{2, 0}));
    EXPECT_EQ(group->itemIndex(), 0);
}

// Clearing must also forget the last item. If 4 were still remembered as the choice, the second
// click on 4 would look like no change and the list would hold one entry.
TEST_F(RadioGroupTest, ClearingTheChoiceRunsNoClickAndTheSameItemCountsAsAChangeAfterwards) {
    ui::clickItem(*form, "Resources", 4);
    group->setItemIndex(-1);
    EXPECT_EQ(group->itemIndex(), -1);
    // The index alone could say -1 while a button still looks chosen, so the buttons are asked as
    // well.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(group->button(i)->isChecked()) << i;
    ui::clickItem(*form, "Resources", 4);
    EXPECT_EQ(clicks, (QList<int>{4, 4}));
}

TEST_F(RadioGroupTest, ChoiceFromTheProgramRunsNoClick) {
    group->setItemIndex(3);
    EXPECT_TRUE(group->button(3)->isChecked());
    EXPECT_EQ(group->itemIndex(), 3);
    // Item 3 is already chosen by the program, so the click is no change either, and the list
    // stays empty through both steps.
    ui::clickItem(*form, "Resources", 3);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(RadioGroupTest, ItemsStandInOneColumnInsideTheNarrowGroup) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRect r = group->button(i)->geometry();
        EXPECT_TRUE(group->rect().contains(r));
        if (i > 0) {
            // QRect::bottom() is top + height - 1: a button with top 0 and height 20 has bottom
            // 19, and the next one passes with a top of 19 or more.
            EXPECT_GE(r.top(), group->button(i - 1)->geometry().bottom());
        }
    }
}

TEST_F(ControlsTest, ScrollBarPositionStaysWithinItsRange) {
    ui::ScrollBar* bar = b.scrollBar("JobImportance", form.get(), 32, 52, 253, 17)->range(0, 100)->steps(1, 1);
    // Both ends, the values just outside them and values far outside: 101 and 250 both end at 100,
    // -1 and -40 both at 0.
    const struct {
        int set, expected;
    } cases[] = {{50, 50}, {0, 0}, {100, 100}, {101, 100}, {250, 100}, {-1, 0}, {-40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        bar->setPosition(c.set);
        EXPECT_EQ(bar->position(), c.expected);
    }
    // Keys move by the single step of 1: 10 goes to 11, then two steps left give 9.
    bar->setPosition(10);
    ui::pressKey(bar, Qt::Key_Right);
    EXPECT_EQ(bar->position(), 11);
    ui::pressKey(bar, Qt::Key_Left);
    ui::pressKey(bar, Qt::Key_Left);
    EXPECT_EQ(bar->position(), 9);
    // The limit holds for keys as well as for setPosition: a step right from 100 stays at 100.
    bar->setPosition(100);
    ui::pressKey(bar, Qt::Key_Right);
    EXPECT_EQ(bar->position(), 100);
}

// The text of the tool-tip that pops up over a control, empty when none does.
QString tipShownOver(QWidget* control) {
    QToolTip::hideText();
    // hideText() may leave the tip up for a moment. Without the wait, a tip from an earlier call
    // could be taken for this control's own.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // The event is sent straight to the control, so the test needs neither a resting mouse nor the
    // usual delay before a tip.
    QHelpEvent event(QEvent::ToolTip, control->rect().center(), control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(ControlsTest, HintsShowOnlyOnControlsWhoseHintDisplayIsOn) {
    ui::PushButton* shown = b.button("Shown", form.get(), 8, 8, 80, 25)->hint("Number of days/year")->showHint();
    ui::PushButton* silent = b.button("Silent", form.get(), 100, 8, 80, 25)->hint("Never shown");
    EXPECT_EQ(tipShownOver(shown), QString("Number of days/year"));
    EXPECT_EQ(tipShownOver(silent), QString());
    // A hint changed later shows from the next time.
    ui::setHint(shown, "Enter physical attributes");
    EXPECT_EQ(tipShownOver(shown), QString("Enter physical attributes"));
    // The text given while display was off has been kept, so switching display on is enough to
    // show it.
    ui::setShowHint(silent, true);
    EXPECT_EQ(tipShownOver(silent), QString("Never shown"));
    ui::setShowHint(shown, false);
    EXPECT_EQ(tipShownOver(shown), QString());
    // Switching display off hides the hint but does not erase it.
    EXPECT_EQ(ui::hint(shown), QString("Enter physical attributes"));
    // The tool-tip belongs to the application, not to the form, so it is taken down here before
    // the next test.
    QToolTip::hideText();
}

// Line ends of each kind come back as CR LF, whichever way they went in: "one\ntwo\rthree" returns
// with two CR LF pairs and counts three lines.
TEST_F(ControlsTest, MemoTextCrossesItsEdgeWithCrLf) {
    ui::Memo* memo = b.memo("Memo1", form.get(), 8, 8, 200, 100);
    const struct {
        const char* set;
        const char* text;
        int lines;
    } cases[] = {
        {"", "", 0},
        {"one", "one", 1},
        {"one\r\ntwo", "one\r\ntwo", 2},
        {"one\ntwo\rthree", "one\r\ntwo\r\nthree", 3},
        {"one\r\n", "one\r\n", 1},
        {"\r\n", "\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        memo->setText(c.set);
        EXPECT_EQ(memo->text(), QString(c.text));
        // A line end closes a line and does not open another: "one\r\n" counts 1, not 2, and
        // "\r\n" alone also counts 1, while an empty memo counts 0.
        EXPECT_EQ(memo->lineCount(), c.lines);
    }
}

TEST_F(ControlsTest, MemoTypesTabsOnlyWithWantTabs) {
    ui::Memo* tabs = b.memo("Tabs", form.get(), 8, 8, 200, 50)->wantTabs(true)->wordWrap(false);
    ui::Memo* plain = b.memo("Plain", form.get(), 8, 60, 200, 50);
    EXPECT_EQ(tabs->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(plain->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    ui::typeInto(*form, "Tabs", "a\tb");
    // Here the tab leaves no character behind, yet the letters on both sides of it arrive, giving
    // "ab".
    ui::typeInto(*form, "Plain", "a\tb");
    EXPECT_EQ(tabs->text(), QString("a\tb"));
    EXPECT_EQ(plain->text(), QString("ab"));
}

TEST(FontTest, LayoutFontNamesStayAndMapToFontsOfSimilarMetrics) {
    const struct {
        const char* family;
        const char* installed;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const QFont font = ui::makeFont(c.family, 13, ui::Bold | ui::Underline);
        // family() gives the name asked for, while QFontInfo below gives the font really used. The
        // layout's name must survive even where another font stands in for it, and the check needs
        // the Liberation fonts installed.
        EXPECT_EQ(font.family(), QString(c.family));
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(QFontInfo(font).family(), QString(c.installed));
    }
}

TEST(GlyphTest, EachGlyphHasItsColourAndAGreyDisabledImage) {
    const struct {
        const char* name;
        ui::Glyph glyph;
        int channel; // 0 red, 1 green, 2 blue: the one that dominates the normal image
    } cases[] = {{"tick", ui::Glyph::Tick, 1}, {"cross", ui::Glyph::Cross, 0}, {"pound", ui::Glyph::Pound, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QIcon icon = ui::glyphIcon(c.glyph);
        // The loops below read 16 x 16 pixels, so the size asked for here and their bounds must
        // change together.
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        long sum[3] = {0, 0, 0};
        int painted = 0, colouredWhenDisabled = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor n = normal.pixelColor(x, y);
                // Transparent and faint edge pixels are left out, as their colour says little
                // about the glyph.
                if (n.alpha() > 128) {
                    ++painted;
                    sum[0] += n.red();
                    sum[1] += n.green();
                    sum[2] += n.blue();
                }
                const QColor d = disabled.pixelColor(x, y);
                // Grey means three equal channels, so one differing pair is enough to count the
                // pixel as coloured.
                if (d.alpha() > 128 && (d.red() != d.green() || d.green() != d.blue()))
                    ++colouredWhenDisabled;
            }
        EXPECT_GT(painted, 10);
        for (int other = 0; other < 3; ++other)
            if (other != c.channel) {
                // The glyph's own channel must sum to more than twice each other one: with green
                // at 3000, red and blue must each stay below 1500.
                EXPECT_GT(sum[c.channel], 2 * sum[other]) << other;
            }
        EXPECT_EQ(colouredWhenDisabled, 0);
    }
    EXPECT_TRUE(ui::glyphIcon(ui::Glyph::None).isNull());
}

// The columns of a button's face in which its tick glyph shows green: first and last, -1 for none.
std::pair<int, int> greenColumns(QWidget* button) {
    const QImage image = button->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Green must be bright and stand well above the rest: (40, 160, 60) counts, as 160
            // exceeds both 80 and 120, while the grey (150, 150, 150) does not.
            if (c.green() > 100 && c.green() > 2 * c.red() && c.green() > 2 * c.blue()) {
                if (first < 0)
                    first = x;
                last = x;
                // One green pixel settles the column. Columns run from left to right, so first is
                // set once and last ends at the rightmost.
                break;
            }
        }
    return {first, last};
}

TEST_F(ControlsTest, BitBtnGlyphStandsAtItsMarginOrInTheMiddle) {
    ui::BitBtn* centred = b.bitBtn("Centred", form.get(), 8, 8, 77, 27)->glyph(ui::Glyph::Tick)->caption("OK");
    ui::BitBtn* atMargin =
        b.bitBtn("AtMargin", form.get(), 8, 48, 77, 27)->glyph(ui::Glyph::Tick)->margin(2)->caption("OK");
    const auto [centredFirst, centredLast] = greenColumns(centred);
    EXPECT_GT(centredFirst, 16);
    EXPECT_LT(centredLast, 60);
    const auto [first, last] = greenColumns(atMargin);
    EXPECT_GE(first, 2);
    // The glyph's square starts at column 2, but its image may have clear columns at the edge, so
    // the first green one may come a little later.
    EXPECT_LE(first, 6);
    EXPECT_LE(last, 17);
    // The glyph is centred in height: (27 - 16) / 2 gives 5 in whole numbers. Its columns run from
    // 2 to 2 + 16 - 1 = 17, which is the limit for the last green column above.
    EXPECT_EQ(atMargin->glyphRect(), QRect(2, 5, 16, 16));
    // Disabled, the glyph is the grey image.
    atMargin->setEnabled(false);
    EXPECT_EQ(greenColumns(atMargin).first, -1);
}

TEST_F(ControlsTest, AlignedPanelsFollowTheirParentsSize) {
    // Of the size given here only the height of 41 lasts; alignment to the top replaces the width
    // of 100 by the form's.
    ui::Panel* top = b.panel("Panel1", form.get(), 0, 0, 100, 41)
                         ->align(ui::Align::Top)
                         ->bevelInner(ui::BevelCut::Lowered)
                         ->bevelWidth(2);
    ui::Panel* rest = b.panel("Panel2", form.get(), 0, 0, 10, 10)->align(ui::Align::Client);
    ui::TabbedNotebook* nb = b.notebook("Tab1", rest, 0, 0, 10, 10)->align(ui::Align::Client);
    // The client area: 706 x 506 less the window's frame.
    const QSize client = form->size();
    EXPECT_EQ(top->geometry(), QRect(0, 0, client.width(), 41));
    EXPECT_EQ(rest->geometry(), QRect(0, 41, client.width(), client.height() - 41));
    // The notebook fills the panel's contents rectangle, which leaves out any frame, and not its
    // whole area.
    EXPECT_EQ(nb->geometry(), rest->contentsRect());
    form->resize(800, 600);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 800, 41));
    // The second panel takes what the top one leaves: 600 - 41 = 559.
    EXPECT_EQ(rest->geometry(), QRect(0, 41, 800, 559));
    EXPECT_EQ(nb->geometry(), rest->contentsRect());
}

TEST_F(ControlsTest, LabelSizesItselfToItsCaptionUnlessGivenASize) {
    ui::Label* autoSized = b.label("Label1", form.get(), 28, 20)->caption("Job Title:")->bold();
    const QSize first = autoSized->size();
    // The bold font comes after the caption, so this match also shows that a change of font sizes
    // the label again.
    EXPECT_EQ(first, autoSized->sizeHint());
    autoSized->setCaption("Job Title: and much more");
    EXPECT_GT(autoSized->width(), first.width());
    ui::Label* fixed = b.label("Label7", form.get(), 300, 88, 137, 65)
                           ->caption("Holiday Entitlement per Year (Days):")
                           ->alignText(Qt::AlignRight)
                           ->wrap(true);
    EXPECT_EQ(fixed->geometry(), QRect(300, 88, 137, 65));
    // alignment() may carry a vertical flag too, so the bit is tested rather than the whole value.
    EXPECT_TRUE(fixed->alignment() & Qt::AlignRight);
    EXPECT_TRUE(autoSized->font().bold());
    EXPECT_EQ(autoSized->pos(), QPoint(28, 20));
}

// A widget from elsewhere, as the data-aware controls are.
class Foreign : public QWidget {
public:
    Foreign(const QString& field, QWidget* parent) : QWidget(parent), m_field(field) {}
    QString m_field;
};

TEST_F(ControlsTest, BuilderPlacesWidgetsFromElsewhere) {
    // The trailing argument goes to the widget's constructor ahead of the parent, so a class
    // placed this way needs its parent as the last parameter.
    Foreign* made = b.place<Foreign>("JobTitle", form.get(), 92, 16, 201, 24, QString("Job Title"));
    EXPECT_EQ(made->objectName(), QString("JobTitle"));
    EXPECT_EQ(made->parentWidget(), form.get());
    EXPECT_EQ(made->geometry(), QRect(92, 16, 201, 24));
    EXPECT_EQ(made->m_field, QString("Job Title"));
    // The widget arrives without a parent or a name; adopt supplies both, which is why the search
    // from the form finds it.
    auto* lone = b.adopt(new QWidget, "Lone", form.get(), 1, 2, 3, 4);
    EXPECT_EQ(ui::findControl(*form, "Lone"), lone);
    EXPECT_EQ(lone->geometry(), QRect(1, 2, 3, 4));
}

} // namespace
