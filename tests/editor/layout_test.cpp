// The editor window as its layout builds it: every named control in its place with its caption and
// binding, and the state the window is in before its creation handler has opened anything.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/richtextruler.h"
#include "platform/richtext/richtexttoolbar.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Text shown by a label, a data-aware text or a button.
QString captionOf(const QWidget* control) {
    // The casts are tried in turn, so a control that is neither a label nor a button yields a
    // marker text. No caption in the tables equals that marker, so a control of the wrong kind
    // shows up as a readable mismatch rather than as an empty string.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return QStringLiteral("<no caption>");
}

// The parent's name; a notebook page is named by its caption.
QString parentNameOf(const TJobDescription& editor, const QWidget* control) {
    // The control must have a parent, since the last line dereferences it. Pages are recognised by
    // pointer and then named by the caption at the same index: JobTitle sits on page 0 and gives
    // "page Job", while the parent of OK1 is no page and gives its own object name, "Panel1". The
    // "page " prefix keeps the two kinds of name apart.
    QWidget* parent = control->parentWidget();
    for (int i = 0; i < editor.Tab1->pageCount(); ++i) {
        if (editor.Tab1->page(i) == parent)
            return "page " + editor.Tab1->pageNames().at(i);
    }
    return parent->objectName();
}

// Each test gets its own session, scripted user and window, because googletest builds a new
// fixture object for every TEST_F. A test may therefore change the window, as TabOrder does,
// without affecting the others.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A refused level leaves the window exactly as its layout built it.
        session.setLevel(std::nullopt);
        // The level has to be set before this call, because the form has already decided whether
        // it is refused when the next line asks. The unique_ptr takes ownership of the new form
        // and deletes it with the fixture.
        editor.reset(ui::Application::instance().createForm(JobDescription));
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to
        // judge the layout of a window that was not refused and may have been changed since it was
        // built.
        ASSERT_TRUE(editor->Refused());
    }

    // Members are destroyed in reverse order of declaration: the window goes first, then the
    // scripted user, then the session. Keep editor last, so that the window never outlives the two
    // objects it was created under.
    editortest::EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
    std::unique_ptr<TJobDescription> editor;
};

TEST_F(LayoutTest, Window) {
    EXPECT_EQ(editor->caption(), "Job Description/Person Specification");
    EXPECT_EQ(editor->geometry().size(), QSize(706, 506));
    EXPECT_EQ(editor->font().family(), "System");
    EXPECT_EQ(editor->font().pixelSize(), 13);
    EXPECT_TRUE(editor->keyPreview());
    // Both buttons are compared by pointer with the form's own members, so a second button with
    // the same caption would not pass.
    EXPECT_EQ(editor->defaultButton(), editor->OK1);
    EXPECT_EQ(editor->cancelButton(), editor->Cancel1);
    // The order matters as well as the texts. TabOrder opens the job page as index 0 and the
    // requirements page as index 4, and the other tables name their pages by these captions, so
    // renaming or moving a page means changing those tests too.
    EXPECT_EQ(editor->Tab1->pageNames(),
              (QStringList{"Job", "Key Objectives", "Key Responsibilities", "Key Duties", "Person Specification",
                           "Job Description", "Person Specification Report"}));
    // With seven pages and five tabs to a row, the tabs cannot fit in a single row.
    EXPECT_EQ(editor->Tab1->tabsPerRowCount(), 5);
    EXPECT_EQ(editor->Tab1->tabFontInUse().family(), "MS Sans Serif");
    EXPECT_EQ(editor->Tab1->tabFontInUse().pixelSize(), 11);
}

// Place (left, top; width and height where the layout fixes them), parent and caption of the
// controls that carry one.
TEST_F(LayoutTest, PlacesAndCaptions) {
    const struct {
        const char* name;
        const char* parent;
        QRect bounds; // an empty size: sized by its caption
        // A null caption means that the case makes no statement about the text. It is used for
        // edit boxes, panels and groups, and also for data-aware texts, whose content comes from a
        // record and not from the layout.
        const char* caption;
    } cases[] = {
        {"DBNavigator1", "Panel1", {8, 8, 232, 25}, nullptr},
        {"OK1", "Panel1", {256, 8, 81, 25}, "OK"},
        {"Cancel1", "Panel1", {352, 8, 81, 25}, "Cancel"},
        {"Button5", "Panel1", {440, 8, 193, 25}, "Recompile Job Description"},
        {"Button6", "Panel1", {440, 8, 229, 25}, "Recompile Person Specification"},
        {"Label1", "page Job", {28, 20, 0, 0}, "Job Title:"},
        {"JobTitle", "page Job", {92, 16, 201, 24}, nullptr},
        {"Label2", "page Job", {8, 56, 0, 0}, "Department:"},
        {"Department", "page Job", {92, 52, 201, 24}, nullptr},
        {"Label3", "page Job", {32, 92, 0, 0}, "Section:"},
        {"Section", "page Job", {92, 88, 201, 24}, nullptr},
        {"Label5", "page Job", {320, 20, 0, 0}, "Period of Pay:"},
        {"PeriodofPay", "page Job", {420, 16, 29, 24}, nullptr},
        {"Label59", "page Job", {456, 16, 105, 29}, "(D)Daily, (M)Monthly, (Y)Yearly,(P)Periodic"},
        {"Label6", "page Job", {316, 56, 0, 0}, "Weekly Hours:"},
        {"Weeklyhours", "page Job", {420, 52, 33, 24}, nullptr},
        {"Label7", "page Job", {300, 88, 137, 65}, "Holiday Entitlement per Year (Days):"},
        {"Holiday", "page Job", {444, 96, 45, 24}, nullptr},
        {"Label9", "page Job", {32, 136, 0, 0}, "Job Look Up"},
        {"DBLookupCombo1", "page Job", {32, 156, 561, 25}, nullptr},
        {"Label4", "page Job", {64, 236, 0, 0}, "Grade:"},
        {"Paylookup", "page Job", {116, 232, 65, 25}, nullptr},
        {"label38", "page Job", {32, 268, 0, 0}, "Bottom Pay"},
        {"BottomRate", "page Job", {116, 268, 105, 17}, nullptr},
        {"Label39", "page Job", {52, 300, 0, 0}, "Top Pay"},
        {"TopRate", "page Job", {116, 300, 105, 17}, nullptr},
        {"scalep", "page Job", {256, 268, 0, 0}, "Points on scale"},
        {"Points", "page Job", {364, 268, 61, 17}, nullptr},
        {"Label41", "page Job", {232, 300, 0, 0}, "Overtime Rate/hour"},
        {"Overtime", "page Job", {364, 300, 85, 17}, nullptr},
        {"Payscales", "page Job", {476, 268, 157, 25}, "Update Pay Scales"},
        {"Resources", "page Key Objectives", {140, 32, 29, 165}, nullptr},
        {"Account", "page Key Objectives", {152, 244, 29, 109}, nullptr},
        {"ResRespGroup", "page Key Responsibilities", {140, 32, 29, 165}, nullptr},
        {"AccountRespGroup", "page Key Responsibilities", {152, 244, 29, 109}, nullptr},
        {"Resedit", "page Key Duties", {148, 40, 29, 165}, nullptr},
        {"Accedit", "page Key Duties", {152, 244, 29, 109}, nullptr},
        {"ResPanel", "page Key Objectives", {212, 32, 473, 165}, nullptr},
        {"AccountPanel", "page Key Objectives", {212, 220, 473, 153}, nullptr},
        {"ResRespPanel", "page Key Responsibilities", {212, 32, 461, 165}, nullptr},
        {"AccountRespPanel", "page Key Responsibilities", {212, 220, 461, 153}, nullptr},
        {"ResdutPanel", "page Key Duties", {212, 32, 453, 165}, nullptr},
        {"AccDutPanel", "page Key Duties", {212, 220, 453, 153}, nullptr},
        {"Title7", "page Key Duties", {520, 16, 0, 0}, "Title"},
        {"Title8", "page Key Duties", {524, 204, 0, 0}, "Title"},
        {"Label8", "page Key Objectives", {}, "For Resources under Control"},
        {"Label14", "page Key Objectives", {}, "To Accountable People"},
        {"Label16", "page Key Objectives", {}, "Select Resources"},
        {"Label17", "page Key Objectives", {}, "Select Accountabilities"},
        {"Label11", "page Key Objectives", {}, "View/Edit"},
        {"Label12", "page Key Objectives", {}, "View/Edit"},
        {"Label31", "page Key Responsibilities", {}, "For Resources under Control"},
        {"Label28", "page Key Responsibilities", {}, "To Accountable People"},
        {"Label24", "page Key Responsibilities", {}, "Select Resources"},
        {"Label26", "page Key Responsibilities", {}, "Select Accountabilities"},
        {"Label25", "page Key Responsibilities", {}, "View/Edit"},
        {"Label27", "page Key Responsibilities", {}, "View/Edit"},
        {"Label19", "page Key Duties", {}, "For Resources under Control"},
        {"Label20", "page Key Duties", {}, "To Accountable People"},
        {"Label10", "page Key Duties", {}, "Select Resources"},
        {"Label18", "page Key Duties", {}, "Select Accountabilities"},
        {"Label23", "page Key Duties", {}, "View/Edit"},
        {"Label29", "page Key Duties", {}, "View/Edit"},
        {"DBText1", "page Person Specification", {200, 8, 65, 17}, nullptr},
        {"Label36", "page Person Specification", {252, 12, 69, 16}, "Mandatory"},
        {"Label37", "page Person Specification", {416, 12, 87, 16}, "Discretionary"},
        {"Label40", "page Person Specification", {256, 32, 232, 16}, "Double Click on Boxes to edit and close"},
        {"Label21", "page Person Specification", {68, 60, 56, 16}, "Physical"},
        {"Label22", "page Person Specification", {48, 102, 76, 16}, "Attainments"},
        {"Label30", "page Person Specification", {49, 144, 75, 16}, "Intelligence"},
        {"Label32", "page Person Specification", {20, 186, 104, 16}, "Special Aptitude"},
        {"Label33", "page Person Specification", {31, 228, 93, 16}, "Interest Types"},
        {"Label34", "page Person Specification", {50, 270, 74, 16}, "Disposition"},
        {"Label35", "page Person Specification", {28, 312, 96, 16}, "Circumstances"},
        {"PhysM", "page Person Specification", {264, 52, 41, 21}, nullptr},
        {"PhysD", "page Person Specification", {432, 52, 41, 21}, nullptr},
        {"AttainM", "page Person Specification", {264, 95, 41, 21}, nullptr},
        {"AttainD", "page Person Specification", {432, 95, 41, 21}, nullptr},
        {"IntelM", "page Person Specification", {264, 137, 41, 21}, nullptr},
        {"IntelD", "page Person Specification", {432, 137, 41, 21}, nullptr},
        {"SpecM", "page Person Specification", {264, 180, 41, 21}, nullptr},
        {"SpecD", "page Person Specification", {432, 180, 41, 21}, nullptr},
        {"IntM", "page Person Specification", {264, 223, 41, 21}, nullptr},
        {"IntD", "page Person Specification", {432, 223, 41, 21}, nullptr},
        {"DispM", "page Person Specification", {264, 265, 41, 21}, nullptr},
        {"DispD", "page Person Specification", {432, 265, 41, 21}, nullptr},
        {"CircM", "page Person Specification", {264, 308, 41, 21}, nullptr},
        {"CircD", "page Person Specification", {432, 308, 41, 21}, nullptr},
        {"WPRichText1", "page Job Description", {}, nullptr},
        {"WPToolBar1", "page Job Description", {}, nullptr},
        {"WPRuler1", "page Job Description", {}, nullptr},
        {"personwp", "page Person Specification Report", {}, nullptr},
        {"ToolBar2", "page Person Specification Report", {}, nullptr},
        {"Ruler2", "page Person Specification Report", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name that finds no control ends only its own case. The loop goes on, so one run
        // reports on the whole table instead of stopping at the first missing control.
        auto* control = ui::requireControl(*editor, c.name);
        if (!control)
            continue;
        EXPECT_EQ(parentNameOf(*editor, control), QString(c.parent));
        if (!c.bounds.isNull()) {
            EXPECT_EQ(control->pos(), c.bounds.topLeft());
            if (!c.bounds.isEmpty()) {
                EXPECT_EQ(control->size(), c.bounds.size());
            }
        }
        if (c.caption) {
            EXPECT_EQ(captionOf(control), QString(c.caption));
        }
    }
}

// The requirements page's row labels, right-aligned in their places, end at x = 124 (as
// drawn: the last column of ink, which may stop a pixel or two short of the glyph's advance).
TEST_F(LayoutTest, RequirementsRowLabelsEndAt124) {
    // The seven labels start at different x positions and have different widths, so the shared
    // right edge has to be checked on its own. Geometry alone would not prove it, because
    // left-aligned text in the same rectangle would end earlier; that is why the drawn pixels are
    // examined too.
    for (const char* name : {"Label21", "Label22", "Label30", "Label32", "Label33", "Label34", "Label35"}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<QLabel*>(ui::requireControl(*editor, name));
        if (!label)
            continue;
        // QRect::right() is the last column inside the rectangle, one less than left plus width.
        // Label21 starts at 68 and is 56 wide, so right() is 123 and adding one gives the edge,
        // 124.
        EXPECT_EQ(label->geometry().right() + 1, 124);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << "text cut off";
        const QImage image = label->grab().toImage();
        // The corner pixel stands for the background, which relies on no glyph reaching the top
        // left corner of the label. If one did, the plain background would count as ink and the
        // measured end would be the label's full width.
        const QRgb background = image.pixel(0, 0);
        int inkEnd = 0; // one past the last column with ink
        // Columns are scanned from left to right, so the last assignment belongs to the rightmost
        // column with ink. If that column is x = 54 in Label21, inkEnd is 55 and the text ends at
        // 68 + 55 = 123, which passes the check for at least 122. A label that draws nothing
        // leaves inkEnd at 0 and fails, since 68 is below 122.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background)
                    inkEnd = x + 1;
        EXPECT_GE(label->x() + inkEnd, 122);
    }
}

// The 27 category check boxes: page, caption and place, all unticked.
TEST_F(LayoutTest, CategoryCheckBoxes) {
    // One caption list serves all three pages: the name at index i in a page's list must belong to
    // the box with caption i. The first six are the resource boxes and the last three the
    // accountability boxes, and the position check below depends on that split.
    const QStringList captions{"People",
                               "Buildings",
                               "Equipment",
                               "Money",
                               "Information",
                               "Other",
                               "Direct Supervisor",
                               "Internal Customers",
                               "External Customers"};
    const struct {
        const char* page;
        int left;     // of the resource boxes
        int firstTop; // of the first resource box
        QStringList names;
    } pages[] = {
        {"Key Objectives",
         36,
         52,
         {"People", "buildings", "Equipment", "Money", "Information", "Other", "DirectSupervisor", "Internal1",
          "ExternalCustomers"}},
        {"Key Responsibilities",
         40,
         52,
         {"People2", "Buildings2", "Equipment2", "Money2", "Information2", "Other2", "Direct2", "Internal2",
          "External2"}},
        {"Key Duties",
         44,
         60,
         {"Peopledut", "Builddut", "Equipdut", "MoneyDut", "Infodut", "Otherdut", "Directdut", "Internaldut",
          "ExternalDut"}},
    };
    // The accountability boxes stand at the same heights on all three pages, 28 pixels apart
    // instead of the 24 of the resource boxes, so one array serves them all and the page table has
    // no field for them.
    const int accountabilityTops[] = {268, 296, 324};
    for (const auto& p : pages) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(p.names[i].toStdString());
            auto* box = ui::requireControl<ui::CheckBox>(*editor, p.names[i]);
            if (!box)
                continue;
            EXPECT_EQ(box->parentWidget(), editor->Tab1->page(p.page));
            EXPECT_EQ(box->text(), captions[i]);
            EXPECT_FALSE(box->isChecked());
            // Indexes 0 to 5 step down from the page's first resource box, and 6 to 8 take a fixed
            // height at the left edge. On "Key Duties", Equipdut has index 2 and lies at (44, 60 +
            // 48) = (44, 108); Internaldut has index 7 and takes accountabilityTops[1], so it lies
            // at (0, 296).
            const QPoint place = i < 6 ? QPoint(p.left, p.firstTop + 24 * i) : QPoint(0, accountabilityTops[i - 6]);
            EXPECT_EQ(box->pos(), place);
        }
    }
}

// Data-aware controls: their data source and field.
TEST_F(LayoutTest, Bindings) {
    // Paylookup is listed under "job" although its rows come from the pay table: what it edits is
    // the job's Grade field. Its list side is checked separately at the end of this test. The four
    // figures beside it are bound to the pay row itself.
    const struct {
        const char* name;
        const char* source; // "job", "pay" or "element"
        const char* field;
    } cases[] = {
        {"JobTitle", "job", "Job Title"},
        {"Department", "job", "Department"},
        {"Section", "job", "Section"},
        {"PeriodofPay", "job", "Period of Pay"},
        {"Weeklyhours", "job", "Weekly Hours"},
        {"Holiday", "job", "Holiday entitlement/year"},
        {"Paylookup", "job", "Grade"},
        {"BottomRate", "pay", "Bottom Pay"},
        {"TopRate", "pay", "Top Pay"},
        {"Points", "pay", "Points on Scale"},
        {"Overtime", "pay", "Overtime Rate/Hour"},
        {"DBText1", "job", "Job Title"},
        {"PhysM", "job", "Physical - M"},
        {"PhysD", "job", "Physical - D"},
        {"AttainM", "job", "Attainments - M"},
        {"AttainD", "job", "Attainments - D"},
        {"IntelM", "job", "Intelligence - M"},
        {"IntelD", "job", "Intelligence - D"},
        {"SpecM", "job", "Special Aptitudes - M"},
        {"SpecD", "job", "Special Aptitudes - D"},
        {"IntM", "job", "Interest types - M"},
        {"IntD", "job", "Interest types - D"},
        {"DispM", "job", "Disposition - M"},
        {"DispD", "job", "Disposition - D"},
        {"CircM", "job", "Circumstances - M"},
        {"CircD", "job", "Circumstances - D"},
        {"DBText2", "element", "Section"},
        {"DBEdit1", "element", "Sub Section"},
        {"DBLookupCombo4", "element", "Number"},
        {"DescriptionObjRes", "element", "Description"},
        {"DBText3", "element", "Section"},
        {"DBEdit3", "element", "Sub Section"},
        {"DBEdit2", "element", "Number"},
        {"DescriptionObjAcc", "element", "Description"},
        {"DBText4", "element", "Section"},
        {"DBEdit5", "element", "Sub Section"},
        {"DBEdit4", "element", "Number"},
        {"ResRespDesc", "element", "Description"},
        {"DBText5", "element", "Section"},
        {"DBEdit7", "element", "Sub Section"},
        {"DBEdit6", "element", "Number"},
        {"AccountRespDesc", "element", "Description"},
        {"DBText6", "element", "Section"},
        {"DBEdit9", "element", "Sub Section"},
        {"DBEdit8", "element", "Number"},
        {"Resduties", "element", "Description"},
        {"DBText7", "element", "Section"},
        {"DBEdit11", "element", "Sub Section"},
        {"DBEdit10", "element", "Number"},
        {"Accountduties", "element", "Description"},
    };
    // Any key other than "job" and "pay" falls through to the element source, so a further data
    // source needs both a key of its own in the table and a branch here.
    const auto sourceOf = [&](const QString& which) {
        return which == "job" ? editor->Jobset : which == "pay" ? editor->PaySet : editor->JobElemset;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No null check is needed here: qobject_cast returns null for a null pointer, so a missing
        // control passes through all four casts and is reported by the final branch like a control
        // of the wrong type.
        QWidget* control = ui::requireControl(*editor, c.name);
        db::DataSource* source = nullptr;
        QString field;
        // The four control classes are asked one by one, each through its own dataSource() and
        // dataField(). Only edit boxes are also checked for being read-only, and the check works
        // both ways: DBEdit1, bound to an element, must be read-only, while JobTitle, bound to the
        // job, must accept typing.
        if (auto* edit = qobject_cast<ui::DBEdit*>(control)) {
            source = edit->dataSource();
            field = edit->dataField();
            // The sub heading and number of an element panel are shown, never typed into.
            EXPECT_EQ(edit->isReadOnly(), QString(c.source) == "element");
        } else if (auto* memo = qobject_cast<ui::DBMemo*>(control)) {
            source = memo->dataSource();
            field = memo->dataField();
        } else if (auto* text = qobject_cast<ui::DBText*>(control)) {
            source = text->dataSource();
            field = text->dataField();
        } else if (auto* combo = qobject_cast<ui::DBLookupCombo*>(control)) {
            source = combo->dataSource();
            field = combo->dataField();
        } else {
            ADD_FAILURE() << "not a data-aware control";
            continue;
        }
        EXPECT_EQ(source, sourceOf(c.source));
        EXPECT_EQ(field, QString(c.field));
    }
    // Only DBNavigator1 moves through the jobs. The other six must step through the job elements;
    // bound to Jobset, they would change the current job instead of the entry within it.
    for (ui::DBNavigator* navigator :
         {editor->DBNavigator1, editor->ObjectResNav(), editor->ObjResNav(), editor->ResRespNav(),
          editor->AccountRespNav(), editor->DBNavigator3(), editor->DBNavigator2()}) {
        SCOPED_TRACE(navigator->objectName().toStdString());
        EXPECT_EQ(navigator->dataSource(), navigator == editor->DBNavigator1 ? editor->Jobset : editor->JobElemset);
    }
    // This combo has the job table itself as its list, the same source the edit boxes of the page
    // are bound to, so the list and the boxes work on one current record. "Job Title" is the
    // value, and department and section are further columns that tell jobs with equal titles
    // apart.
    EXPECT_EQ(editor->DBLookupCombo1->listSource(), editor->Jobset);
    EXPECT_EQ(editor->DBLookupCombo1->listFields(), (QStringList{"Job Title", "Department", "Section"}));
    EXPECT_EQ(editor->DBLookupCombo1->valueField(), "Job Title");
    EXPECT_EQ(editor->Paylookup->listSource(), editor->PaySet);
    EXPECT_EQ(editor->Paylookup->listFields(), QStringList{"Grade"});
    EXPECT_EQ(editor->Paylookup->valueField(), "Grade");
    EXPECT_TRUE(editor->PeriodofPay->upperCase());
}

// Before the creation handler: the notebook on its last page, the panels, "Title" labels and
// Recompile buttons hidden, no category chosen, both documents empty.
TEST_F(LayoutTest, InitialState) {
    EXPECT_EQ(editor->Tab1->activePage(), "Person Specification Report");
    // The checks use isHidden() because the window has not been shown in this test. isVisible()
    // would be false for every control here, whereas isHidden() is true only for a control that
    // was itself hidden, and so it also tells the panels from the OK and Cancel buttons below.
    // Each panel must be disabled as well as hidden.
    for (ui::Panel* panel : {editor->ResPanel(), editor->AccountPanel(), editor->ResRespPanel(),
                             editor->AccountRespPanel(), editor->ResdutPanel(), editor->AccDutPanel()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(panel->isEnabled());
    }
    // The casts give the labels and the buttons one common type, without which the braced list
    // could not be used in a range-based for.
    for (QWidget* hidden : {static_cast<QWidget*>(editor->Title7()), static_cast<QWidget*>(editor->Title8()),
                            static_cast<QWidget*>(editor->Button5), static_cast<QWidget*>(editor->Button6)}) {
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_TRUE(hidden->isHidden());
    }
    // These texts belong to the radio groups and differ from those of the check boxes:
    // "Supervisor" here is "Direct Supervisor" there. The table below holds references to the two
    // lists, so they must be declared before it and live as long as it does.
    const QStringList resources{"People", "Buildings", "Equipment", "Money", "Information", "Other"};
    const QStringList accountabilities{"Supervisor", "Internal", "External"};
    const struct {
        ui::RadioGroup* group;
        const QStringList& items;
    } groups[] = {
        {editor->Resources(), resources},
        {editor->ResRespGroup(), resources},
        {editor->Resedit(), resources},
        {editor->Account(), accountabilities},
        {editor->AccountRespGroup(), accountabilities},
        {editor->Accedit(), accountabilities},
    };
    for (const auto& [group, items] : groups) {
        SCOPED_TRACE(group->objectName().toStdString());
        // An index of -1 means that no item is selected; 0 would already be the first category.
        EXPECT_EQ(group->itemIndex(), -1);
        EXPECT_EQ(group->itemTexts(), items);
    }
    // All fourteen boxes must keep the Tab key for their text. TabOrder relies on knowing this and
    // switches it off before its walk.
    for (ui::DBMemo* box :
         {editor->PhysM, editor->PhysD, editor->AttainM, editor->AttainD, editor->IntelM, editor->IntelD, editor->SpecM,
          editor->SpecD, editor->IntM, editor->IntD, editor->DispM, editor->DispD, editor->CircM, editor->CircD}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->wantTabs());
        EXPECT_FALSE(box->wordWrap());
    }
    EXPECT_EQ(editor->WPRichText1->paragraphCount(), 0);
    EXPECT_EQ(editor->personwp->paragraphCount(), 0);
    EXPECT_FALSE(editor->OK1->isHidden());
    EXPECT_FALSE(editor->Cancel1->isHidden());
}

// Hints show only where they are switched on, with their texts.
TEST_F(LayoutTest, HintsShownOnlyWhereSwitchedOn) {
    QSet<QString> shown;
    // findChildren searches at every depth and so also returns the unnamed inner widgets of
    // composite controls, which are left out because they could not be listed by name. Comparing
    // the complete set catches both a missing hint and one that shows where it should not.
    for (QWidget* control : editor->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && ui::showsHint(control))
            shown.insert(control->objectName());
    }
    EXPECT_EQ(shown, (QSet<QString>{"DBNavigator1", "PeriodofPay", "Holiday", "Paylookup", "PhysM", "PhysD", "AttainM",
                                    "AttainD", "IntelM", "IntelD", "SpecM", "SpecD", "IntM", "IntD", "DispM", "DispD",
                                    "CircM", "CircD"}));
    EXPECT_EQ(ui::hint(editor->PeriodofPay), "(D)Daily, (M)Monthly,@(Y)Yearly,(P)Periodic");
    EXPECT_EQ(ui::hint(editor->Holiday), "Number of days/year");
    EXPECT_EQ(ui::hint(editor->Paylookup), "Select Grade from list.");
    EXPECT_EQ(ui::hint(editor->CircD), "Double Click Mouse Button To Edit");
    // The two navigators show the effect of the switch on a single button: DBNavigator1 is in the
    // set above and its First button has a tool tip, while ObjectResNav is not in it and the same
    // button has none.
    EXPECT_EQ(editor->DBNavigator1->button(ui::NavButton::First)->toolTip(), "First record");
    EXPECT_EQ(editor->ObjectResNav()->button(ui::NavButton::First)->toolTip(), "");
}

// The member that holds the focus: the focused widget or the named control it belongs to.
QString focusedControl(const QStringList& names) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (names.contains(w->objectName()))
            return w->objectName();
    }
    return QStringLiteral("<none>");
}

// Tab walks the job page and the requirement boxes in their set orders.
TEST_F(LayoutTest, TabOrder) {
    // The expected order is not the order on screen. On the requirements page it goes from PhysM
    // (top 52) to IntelM (137) and back to AttainM (95), then up the right column from CircD to
    // PhysD, and finally up the left column from CircM to SpecM.
    const struct {
        int page;
        QStringList order;
    } cases[] = {
        {0,
         {"JobTitle", "Department", "Section", "Paylookup", "PeriodofPay", "Weeklyhours", "Holiday", "DBLookupCombo1",
          "Payscales"}},
        {4,
         {"PhysM", "IntelM", "AttainM", "CircD", "DispD", "IntD", "SpecD", "IntelD", "AttainD", "PhysD", "CircM",
          "DispM", "IntM", "SpecM"}},
    };
    // Qt reports a focus widget only for an active window. Without showing and activating the
    // form, and waiting until that has happened, focusWidget() could be null and there would be
    // nothing to send the Tab key to.
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.first().toStdString());
        // The page has to be opened before the focus is set, because a control on a hidden page
        // cannot take the focus at once.
        editor->Tab1->setPageIndex(c.page);
        // The requirement boxes take Tab as text; for the walk they pass it on.
        for (const QString& name : c.order) {
            // The cast leaves controls of other types alone, so the same loop can run over the job
            // page. Without the change the first requirement box would swallow the Tab and the
            // walk would never leave it.
            if (auto* box = qobject_cast<ui::DBMemo*>(ui::findControl(*editor, name)))
                box->setWantTabs(false);
        }
        ui::findControl(*editor, c.order.first())->setFocus(Qt::OtherFocusReason);
        QStringList visited{focusedControl(c.order)};
        // The first control is recorded before the loop, so a list of n names takes n - 1 key
        // presses: 8 for the nine controls of the job page and 13 for the fourteen boxes. Where
        // Tab goes after the last one is not tested.
        for (int i = 1; i < c.order.size(); ++i) {
            // The focus widget is read again for each press, because the previous Tab has moved
            // it.
            ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedControl(c.order);
        }
        EXPECT_EQ(visited, c.order);
    }
}

} // namespace
