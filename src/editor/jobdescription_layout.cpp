// Layout of the editor window: every control with its place, size, caption, font, binding and
// initial state, one line per control. Places are left, top within the parent; sizes width, height.

#include "editor/jobdescription.h"

#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/richtextruler.h"
#include "platform/richtext/richtexttoolbar.h"
#include "platform/richtext/toolbarhints.h"

#include <QColor>

namespace {

// Text colours used on the pages: navy for the key to the pay periods, maroon for the double-click
// instruction, red for the four pay figures, black for the headings and a few labels.
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Used for the bound fields in an element panel's strip, so that their text has the face and size
// of the labels beside them, which set MS Sans Serif 11 themselves.
QFont smallFont(int style = ui::Plain) { return ui::makeFont("MS Sans Serif", 11, style); }

// The data source decides which table the buttons work on: Jobset for the navigator in the top
// panel, JobElemset for those in the six element panels. No click handler is set here, because the
// handlers differ and each caller attaches its own afterwards.
ui::DBNavigator* dbNavigator(ui::LayoutBuilder& b, const QString& name, QWidget* parent, int l, int t, int w, int h,
                             db::DataSource* source) {
    auto* navigator = b.place<ui::DBNavigator>(name, parent, l, t, w, h);
    navigator->setDataSource(source);
    return navigator;
}

// Returns the control with its own type, so that a placement can be wrapped in the call and the
// result still assigned to a member of that type. Switching the hint on here matters as much as
// its text, since the control then does not depend on its parent's setting.
template <class W> W* withHint(W* control, const QString& text) {
    ui::setHint(control, text);
    ui::setShowHint(control, true);
    return control;
}

// Like withHint, it passes the control through so that placing, binding and font fit in one
// expression.
template <class W> W* withFont(W* control, const QFont& font) {
    control->setFont(font);
    return control;
}

} // namespace

// One line per control reads best here, so the formatter leaves this function alone.
// clang-format off
void TJobDescription::buildLayout(ui::LayoutBuilder& b) {
    setCaption("Job Description/Person Specification");
    setBounds(73, 38, 706, 506);
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(true, true, true);
    setTypeface("System", 13);
    setKeyPreview(true);
    // The handlers are only registered at this point. FormCreate runs once the layout is complete,
    // so it can rely on the controls and on the two lists of boxes that the page builders fill.
    onCreate([this] { FormCreate(); });
    onClose([this](ui::CloseAction& action) { FormClose(action); });
    onKeyUp([this](int key, Qt::KeyboardModifiers shift) { FormKeyUp(key, shift); });

    // Panel1 keeps its 41 pixels at the top and Panel2 takes the rest: 41 + 465 gives the 506 of
    // the window's height. When the window is resized, the alignment lets Panel2 absorb the
    // change.
    Panel1 = b.panel("Panel1", this, 0, 0, 706, 41)->align(ui::Align::Top)->bevelInner(ui::BevelCut::Lowered)->bevelWidth(2);
    Panel2 = b.panel("Panel2", this, 0, 41, 706, 465)->align(ui::Align::Client);
    // The order of the captions is the page numbering: the builders below fetch their pages by
    // index 0 to 6, so a caption inserted or moved here has to be matched there. With five tabs to
    // a row, the seven tabs need two rows.
    Tab1 = b.notebook("Tab1", Panel2, 0, 0, 706, 465)->align(ui::Align::Client)->tabsPerRow(5)->tabFont("MS Sans Serif", 11)
               ->pages({"Job", "Key Objectives", "Key Responsibilities", "Key Duties", "Person Specification",
                        "Job Description", "Person Specification Report"})->onClick([this] { Tab1Click(); });

    // Panel1 and the pages of Tab1 must exist before these calls, as they are the parents of what
    // is built. The three category pages may be built in another order, because KeyCategories
    // picks its boxes by kind; within one page the order of the boxes does count.
    buildTopPanel(b);
    buildJobPage(b, Tab1->page(0));
    buildObjectivesPage(b, Tab1->page(1));
    buildResponsibilitiesPage(b, Tab1->page(2));
    buildDutiesPage(b, Tab1->page(3));
    buildPersonSpecPage(b, Tab1->page(4));
    // The last three arguments are members passed by reference, which the call fills with the new
    // controls. The two document pages differ in the flag as well: the job description's tool bar
    // gets the style list, the report's does not.
    buildDocumentPage(b, Tab1->page(5), "WPToolBar1", "WPRuler1", "WPRichText1", true, WPToolBar1, WPRuler1, WPRichText1);
    buildDocumentPage(b, Tab1->page(6), "ToolBar2", "Ruler2", "personwp", false, ToolBar2, Ruler2, personwp);

    // The page stored with the window; the creation handler selects the first.
    Tab1->setPageIndex(6);
}

void TJobDescription::buildTopPanel(ui::LayoutBuilder& b) {
    DBNavigator1 = dbNavigator(b, "DBNavigator1", Panel1, 8, 8, 232, 25, Jobset);
    OK1 = b.bitBtn("OK1", Panel1, 256, 8, 81, 25)->glyph(ui::Glyph::Tick)->caption("OK");
    Cancel1 = b.bitBtn("Cancel1", Panel1, 352, 8, 81, 25)->glyph(ui::Glyph::Cross)->caption("Cancel");
    // Both recompile buttons start at the same spot, 440 pixels from the left, and would cover
    // each other if shown together: one reaches to 633, the other to 669. They start hidden, so
    // whoever shows one has to hide the other.
    Button5 = b.button("Button5", Panel1, 440, 8, 193, 25)->caption("Recompile Job Description")->visible(false);
    Button6 = b.button("Button6", Panel1, 440, 8, 229, 25)->caption("Recompile Person Specification")->visible(false);
    ui::setShowHint(DBNavigator1, true);
    // The handler receives whichever button was pressed but acts on Insert alone, where it gives
    // the new job the grade of the current pay row.
    DBNavigator1->setOnClick([this](ui::NavButton button) { DBNavigator1Click(button); });
    setDefaultButton(OK1);
    setCancelButton(Cancel1);
    OK1->onClick([this] { OK1Click(); });
    Cancel1->onClick([this] { Cancel1Click(); });
    // These two handlers clear and refill WPRichText1 and personwp, which are created later in the
    // layout by buildDocumentPage. They can therefore only work once buildLayout has run to its
    // end.
    Button5->onClick([this] { Button5Click(); });
    Button6->onClick([this] { Button6Click(); });
}

// Two tables meet on this page. The edit fields are bound to Jobset and change the job, while the
// four figures at the bottom are bound to PaySet and show whichever pay row is current. The grade
// combo is the link that keeps that row in step with the job.
void TJobDescription::buildJobPage(ui::LayoutBuilder& b, QWidget* page) {
    Label1 = b.label("Label1", page, 28, 20)->caption("Job Title:")->bold()->color(kBlack);
    JobTitle = b.bound<ui::DBEdit>("JobTitle", page, 92, 16, 201, 24, Jobset, "Job Title");
    Label2 = b.label("Label2", page, 8, 56)->caption("Department:");
    Department = b.bound<ui::DBEdit>("Department", page, 92, 52, 201, 24, Jobset, "Department");
    Label3 = b.label("Label3", page, 32, 92)->caption("Section:");
    Section = b.bound<ui::DBEdit>("Section", page, 92, 88, 201, 24, Jobset, "Section");
    Label5 = b.label("Label5", page, 320, 20)->caption("Period of Pay:");
    PeriodofPay = withHint(b.bound<ui::DBEdit>("PeriodofPay", page, 420, 16, 29, 24, Jobset, "Period of Pay"), "(D)Daily, (M)Monthly,@(Y)Yearly,(P)Periodic");
    Label59 = b.label("Label59", page, 456, 16, 105, 29)->caption("(D)Daily, (M)Monthly, (Y)Yearly,(P)Periodic")->wrap(true)->color(kNavy)->typeface("MS Sans Serif", 11);
    Label6 = b.label("Label6", page, 316, 56)->caption("Weekly Hours:");
    Weeklyhours = b.bound<ui::DBEdit>("Weeklyhours", page, 420, 52, 33, 24, Jobset, "Weekly Hours");
    Label7 = b.label("Label7", page, 300, 88, 137, 65)->caption("Holiday Entitlement per Year (Days):")->wrap(true)->alignText(Qt::AlignRight | Qt::AlignTop);
    Holiday = withHint(b.bound<ui::DBEdit>("Holiday", page, 444, 96, 45, 24, Jobset, "Holiday entitlement/year"), "Number of days/year");
    Label9 = b.label("Label9", page, 32, 136)->caption("Job Look Up");
    DBLookupCombo1 = b.place<ui::DBLookupList>("DBLookupCombo1", page, 32, 156, 561, 25);
    Label4 = b.label("Label4", page, 64, 236)->caption("Grade:");
    Paylookup = withHint(b.place<ui::DBLookupCombo>("Paylookup", page, 116, 232, 65, 25), "Select Grade from list.");
    label38 = b.label("label38", page, 32, 268)->caption("Bottom Pay");
    BottomRate = b.bound<ui::DBText>("BottomRate", page, 116, 268, 105, 17, PaySet, "Bottom Pay");
    Label39 = b.label("Label39", page, 52, 300)->caption("Top Pay");
    TopRate = b.bound<ui::DBText>("TopRate", page, 116, 300, 105, 17, PaySet, "Top Pay");
    scalep = b.label("scalep", page, 256, 268)->caption("Points on scale");
    Points = b.bound<ui::DBText>("Points", page, 364, 268, 61, 17, PaySet, "Points on Scale");
    Label41 = b.label("Label41", page, 232, 300)->caption("Overtime Rate/hour");
    Overtime = b.bound<ui::DBText>("Overtime", page, 364, 300, 85, 17, PaySet, "Overtime Rate/Hour");
    Payscales = b.bitBtn("Payscales", page, 476, 268, 157, 25)->glyph(ui::Glyph::Pound)->caption("Update Pay Scales");

    // The stored letter is thus always a capital when typed here, as in the hint: an entered "m"
    // becomes "M" for monthly.
    PeriodofPay->setUpperCase(true);
    // The list shows the rows of Jobset itself and is given no data field, so it is not tied to a
    // column of the job as the grade combo is. Three columns are listed because title, department
    // and section together form the key by which a job's entries are found; jobs with the same
    // title can be told apart by the other two.
    DBLookupCombo1->setListSource(Jobset);
    DBLookupCombo1->setListFields("Job Title;Department;Section");
    DBLookupCombo1->setValueField("Job Title");
    // The combo reads its choices from the pay table but keeps the chosen value in the job.
    // Choosing grade "B", for example, puts "B" in the job's Grade; PaylookupChange then finds "B"
    // in the pay table, and the four figures show that row.
    Paylookup->setDataSource(Jobset);
    Paylookup->setDataField("Grade");
    Paylookup->setListSource(PaySet);
    Paylookup->setListFields("Grade");
    Paylookup->setValueField("Grade");
    for (QWidget* figure : {static_cast<QWidget*>(BottomRate), static_cast<QWidget*>(TopRate),
                            static_cast<QWidget*>(Points), static_cast<QWidget*>(Overtime)})
        ui::setTextColor(figure, kRed);
    // Attached after the bindings, so that nothing set up above reaches the handler. It leaves the
    // pay table where it is when that table is closed or the grade is empty, so the figures do not
    // follow a job without a grade.
    Paylookup->setOnChange([this] { PaylookupChange(); });
    Payscales->onClick([this] { PayscalesClick(); });
    // Follows the order of creation except for Paylookup, which comes straight after Section
    // instead of after DBLookupCombo1. A control added to the page needs its place in this list
    // too.
    setTabSequence({JobTitle, Department, Section, Paylookup, PeriodofPay, Weeklyhours, Holiday, DBLookupCombo1, Payscales});
}

// The page has two halves, resources above and accountable people below, each with check boxes on
// the left and one element panel. The check boxes decide which categories go into the compiled key
// text; the radio group made by buildElementPanel chooses the element to view or edit. The two are
// independent of each other.
void TJobDescription::buildObjectivesPage(ui::LayoutBuilder& b, QWidget* page) {
    Label8 = b.label("Label8", page, 212, 6)->caption("For Resources under Control")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label16 = b.label("Label16", page, 36, 32)->caption("Select Resources");
    Label11 = b.label("Label11", page, 124, 14)->caption("View/Edit")->bold();
    People = b.checkBox("People", page, 36, 52, 97, 17)->caption("People");
    buildings = b.checkBox("buildings", page, 36, 76, 97, 17)->caption("Buildings");
    Equipment = b.checkBox("Equipment", page, 36, 100, 97, 17)->caption("Equipment");
    Money = b.checkBox("Money", page, 36, 124, 97, 17)->caption("Money");
    Information = b.checkBox("Information", page, 36, 148, 97, 17)->caption("Information");
    Other = b.checkBox("Other", page, 36, 172, 97, 17)->caption("Other");
    buildElementPanel(b, page, ElementMember::Resources);

    Label14 = b.label("Label14", page, 212, 197)->caption("To Accountable People")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label17 = b.label("Label17", page, 0, 248)->caption("Select Accountabilities");
    Label12 = b.label("Label12", page, 132, 226)->caption("View/Edit");
    DirectSupervisor = b.checkBox("DirectSupervisor", page, 0, 268, 145, 17)->caption("Direct Supervisor");
    Internal1 = b.checkBox("Internal1", page, 0, 296, 145, 17)->caption("Internal Customers");
    ExternalCustomers = b.checkBox("ExternalCustomers", page, 0, 324, 145, 17)->caption("External Customers");
    // Boxes are matched to categories by position, not by caption: the first box gets the first
    // category, the ninth the last. Two boxes swapped here would pass the count check in
    // addCategoryBoxes and still switch the wrong sections on and off in the compiled text.
    addCategoryBoxes(jobdata::SectionKind::Objectives, {People, buildings, Equipment, Money, Information, Other, DirectSupervisor, Internal1, ExternalCustomers});
    buildElementPanel(b, page, ElementMember::Account);
}

// Built like the objectives page with controls of its own. The categories are the same nine, but
// the kind passed below gives them other section names, so ticking a box here has no effect on the
// objectives text.
void TJobDescription::buildResponsibilitiesPage(ui::LayoutBuilder& b, QWidget* page) {
    Label31 = b.label("Label31", page, 212, 6)->caption("For Resources under Control")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label24 = b.label("Label24", page, 40, 32)->caption("Select Resources");
    Label25 = b.label("Label25", page, 124, 14)->caption("View/Edit")->bold();
    People2 = b.checkBox("People2", page, 40, 52, 97, 17)->caption("People");
    Buildings2 = b.checkBox("Buildings2", page, 40, 76, 97, 17)->caption("Buildings");
    Equipment2 = b.checkBox("Equipment2", page, 40, 100, 97, 17)->caption("Equipment");
    Money2 = b.checkBox("Money2", page, 40, 124, 97, 17)->caption("Money");
    Information2 = b.checkBox("Information2", page, 40, 148, 97, 17)->caption("Information");
    Other2 = b.checkBox("Other2", page, 40, 172, 97, 17)->caption("Other");
    buildElementPanel(b, page, ElementMember::ResRespGroup);

    Label28 = b.label("Label28", page, 212, 197)->caption("To Accountable People")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label26 = b.label("Label26", page, 0, 248)->caption("Select Accountabilities");
    Label27 = b.label("Label27", page, 132, 226)->caption("View/Edit");
    Direct2 = b.checkBox("Direct2", page, 0, 268, 145, 17)->caption("Direct Supervisor");
    Internal2 = b.checkBox("Internal2", page, 0, 296, 145, 17)->caption("Internal Customers");
    External2 = b.checkBox("External2", page, 0, 324, 145, 17)->caption("External Customers");
    // The order must be that of the objectives page, because both lists are matched against the
    // same categories.
    addCategoryBoxes(jobdata::SectionKind::Responsibility, {People2, Buildings2, Equipment2, Money2, Information2, Other2, Direct2, Internal2, External2});
    buildElementPanel(b, page, ElementMember::AccountRespGroup);
}

// The third page of the same pattern, with its upper check boxes 8 pixels lower than on the other
// two. Its two element panels also have a title label, which ChooseCategory shows together with
// the panel.
void TJobDescription::buildDutiesPage(ui::LayoutBuilder& b, QWidget* page) {
    Label19 = b.label("Label19", page, 212, 6)->caption("For Resources under Control")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label10 = b.label("Label10", page, 44, 40)->caption("Select Resources");
    Label23 = b.label("Label23", page, 132, 22)->caption("View/Edit")->bold();
    Peopledut = b.checkBox("Peopledut", page, 44, 60, 97, 17)->caption("People");
    Builddut = b.checkBox("Builddut", page, 44, 84, 97, 17)->caption("Buildings");
    Equipdut = b.checkBox("Equipdut", page, 44, 108, 97, 17)->caption("Equipment");
    MoneyDut = b.checkBox("MoneyDut", page, 44, 132, 97, 17)->caption("Money");
    Infodut = b.checkBox("Infodut", page, 44, 156, 97, 17)->caption("Information");
    Otherdut = b.checkBox("Otherdut", page, 44, 180, 97, 17)->caption("Other");
    buildElementPanel(b, page, ElementMember::Resedit);

    Label20 = b.label("Label20", page, 212, 197)->caption("To Accountable People")->typeface("Times New Roman", 19, ui::Bold | ui::Underline)->color(kBlack);
    Label18 = b.label("Label18", page, 0, 248)->caption("Select Accountabilities");
    Label29 = b.label("Label29", page, 132, 226)->caption("View/Edit");
    Directdut = b.checkBox("Directdut", page, 0, 268, 145, 17)->caption("Direct Supervisor");
    Internaldut = b.checkBox("Internaldut", page, 0, 296, 145, 17)->caption("Internal Customers");
    ExternalDut = b.checkBox("ExternalDut", page, 0, 324, 145, 17)->caption("External Customers");
    // With this call the list holds 27 boxes, nine for each kind. KeyCategories returns the nine
    // of the kind asked for, in the order given here.
    addCategoryBoxes(jobdata::SectionKind::Duties, {Peopledut, Builddut, Equipdut, MoneyDut, Infodut, Otherdut, Directdut, Internaldut, ExternalDut});
    buildElementPanel(b, page, ElementMember::Accedit);
}

// The order of the personSpecBox calls is data for the report. CompilePersonSpec takes even
// positions as mandatory, odd ones as discretionary, and half the position as the heading: IntelD
// is at position 5, so it is discretionary and belongs to heading 2, "Intelligence". A new row
// needs its mandatory box first and a heading at the same place in kAttributeHeadings.
void TJobDescription::buildPersonSpecPage(ui::LayoutBuilder& b, QWidget* page) {
    DBText1 = b.bound<ui::DBText>("DBText1", page, 200, 8, 65, 17, Jobset, "Job Title");
    Label36 = b.label("Label36", page, 252, 12, 69, 16)->caption("Mandatory")->typeface("System", 13, ui::Bold | ui::Underline)->color(kBlack);
    Label37 = b.label("Label37", page, 416, 12, 87, 16)->caption("Discretionary")->typeface("System", 13, ui::Bold | ui::Underline)->color(kBlack);
    Label40 = b.label("Label40", page, 256, 32, 232, 16)->caption("Double Click on Boxes to edit and close")->typeface("Arial", 13, ui::Underline)->color(kMaroon);
    Label21 = b.label("Label21", page, 68, 60, 56, 16)->caption("Physical");
    PhysM = personSpecBox(b, "PhysM", page, 264, 52, "Physical - M", &TJobDescription::PhysMDblClick, "Enter physical attributes and appearance of the individual that are essential. Double Click to Close.");
    PhysD = personSpecBox(b, "PhysD", page, 432, 52, "Physical - D", &TJobDescription::PhysDDblClick, "Enter physical attributes and appearance of the individual that are useful. Double Click to Close.");
    Label22 = b.label("Label22", page, 48, 102, 76, 16)->caption("Attainments");
    AttainM = personSpecBox(b, "AttainM", page, 264, 95, "Attainments - M", &TJobDescription::AttainMDblClick, "Enter Occupation experience and training. Educational qualifications required. Double Click to Close.");
    AttainD = personSpecBox(b, "AttainD", page, 432, 95, "Attainments - D", &TJobDescription::AttainDDblClick, "Enter Occupation experience and training. Educational qualifications useful. Double Click to Close.");
    Label30 = b.label("Label30", page, 49, 144, 75, 16)->caption("Intelligence");
    IntelM = personSpecBox(b, "IntelM", page, 264, 137, "Intelligence - M", &TJobDescription::IntelMDblClick, "Enter intelligence measures to do job well. Double Click to Close.");
    IntelD = personSpecBox(b, "IntelD", page, 432, 137, "Intelligence - D", &TJobDescription::IntelDDblClick, "Enter intelligence measures helpful in job. Double Click to Close.");
    Label32 = b.label("Label32", page, 20, 186, 104, 16)->caption("Special Aptitude");
    // The field name is the column of the job table and may differ from the label and the report's
    // heading, here "Special Aptitudes" against "Special Aptitude". CompilePersonSpec looks the
    // column up by this spelling, so it must not be adapted to the label.
    SpecM = personSpecBox(b, "SpecM", page, 264, 180, "Special Aptitudes - M", &TJobDescription::SpecMDblClick, "Requirement for mechanical aptitude, manual dexterity, verbal skills, artistic skills. Double Click to Close.");
    SpecD = personSpecBox(b, "SpecD", page, 432, 180, "Special Aptitudes - D", &TJobDescription::SpecDDblClick, "Requirement for mechanical aptitude, manual dexterity, verbal skills, artistic skills. Double Click to Close.");
    Label33 = b.label("Label33", page, 31, 228, 93, 16)->caption("Interest Types");
    IntM = personSpecBox(b, "IntM", page, 264, 223, "Interest types - M", &TJobDescription::IntMDblClick, "Any physical, social, artistic activity essential for job. Double Click to Close.");
    IntD = personSpecBox(b, "IntD", page, 432, 223, "Interest types - D", &TJobDescription::IntDDblClick, "Any physical, social, artistic activity useful for job. Double Click to Close.");
    Label34 = b.label("Label34", page, 50, 270, 74, 16)->caption("Disposition");
    DispM = personSpecBox(b, "DispM", page, 264, 265, "Disposition - M", &TJobDescription::DispMDblClick, "Dependability, self-reliance, influential, personally acceptable. Double Click to Close.");
    DispD = personSpecBox(b, "DispD", page, 432, 265, "Disposition - D", &TJobDescription::DispDDblClick, "Dependability, self-reliance, influential, personally acceptable. Double Click to Close.");
    Label35 = b.label("Label35", page, 28, 312, 96, 16)->caption("Circumstances");
    CircM = personSpecBox(b, "CircM", page, 264, 308, "Circumstances - M", &TJobDescription::CircMDblClick, "Domestic, family activity, external commitments. Double Click to Close.");
    CircD = personSpecBox(b, "CircD", page, 432, 308, "Circumstances - D", &TJobDescription::CircDDblClick, "Domestic, family activity, external commitments. Double Click to Close.");

    // The sequence does not go row by row: after three mandatory boxes it climbs the discretionary
    // column from CircD to PhysD, then the remaining mandatory ones from CircM to SpecM. It
    // affects the keyboard alone; the report goes by the order in which the boxes were created.
    setTabSequence({PhysM, IntelM, AttainM, CircD, DispD, IntD, SpecD, IntelD, AttainD, PhysD, CircM, DispM, IntM, SpecM});

    // The row labels end at x = 124 whatever the font's widths: right-aligned in their places.
    for (ui::Label* label : {Label21, Label22, Label30, Label32, Label33, Label34, Label35})
        label->alignText(Qt::AlignRight);
}

// Makes one box of the person specification and registers it for the report. The handler is a
// pointer to a member function, so that the fourteen boxes share this code and still call a method
// of their own.
TZoomDBMemo* TJobDescription::personSpecBox(ui::LayoutBuilder& b, const QString& name, QWidget* page, int left, int top, const QString& field,
                                            void (TJobDescription::*handler)(), const QString& guidance) {
    // Each box shows its hint whatever the window's own setting, types a tab with Tab, does not
    // wrap its lines and has no scroll bars and no length limit. The lines are set before the box
    // is bound: a long text laid out at the box's width would take minutes.
    auto* box = withHint(b.place<TZoomDBMemo>(name, page, left, top, 41, 21), "Double Click Mouse Button To Edit");
    box->setWantTabs(true);
    box->setWordWrap(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setDataSource(Jobset);
    box->setDataField(field);
    // The handlers have double-click names but are attached to entering the box, so they run when
    // it is entered, without waiting for a second click.
    box->onEnter([this, handler] { (this->*handler)(); });
    // The guidance is not displayed by this function, which gives the box a general hint; it is
    // kept beside the box and its field. Appending is what gives the box its position, and with it
    // its heading and column in the report.
    FPersonSpecBoxes.append({box, field, guidance});
    return box;
}

// Records for each box the section it stands for, worked out from its category and the page's
// kind. KeyCategories later reads the check state from the box itself, so a tick made at any time
// counts at the next compilation.
void TJobDescription::addCategoryBoxes(jobdata::SectionKind kind, const QList<ui::CheckBox*>& boxes) {
    const QStringList& categories = jobdata::sectionCategories();
    // The loop reads a category for each box, so a longer list of boxes would run past the
    // categories. Q_ASSERT checks this in debug builds only.
    Q_ASSERT(boxes.size() == categories.size());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        FCategoryBoxes.append({categories[i], kind, jobdata::sectionName(categories[i], kind), boxes[i]});
}

// One member of the element family on its page: its radio group of the member's categories, and its
// panel on the element table, disabled and hidden: a strip of 48 pixels along its top (navigator,
// Cancel, OK, the section, the read-only sub heading and number) above the description memo, which
// fills the rest; on "Key Duties" also the hidden "Title" label.
void TJobDescription::buildElementPanel(ui::LayoutBuilder& b, QWidget* page, ElementMember member) {
    // The entry already holds the names, places, categories and handlers of this member; the
    // function adds the controls to it. It has to be a reference, since ChooseCategory later uses
    // the panel and title stored in the entry.
    ElementPanel& m = FElementPanels[int(member)];
    const ElementPanelNames& n = m.names;
    const QRect g = m.groupBounds;
    const QRect p = m.panelBounds;
    const int w = p.width();
    // The group is placed on the page and not in the panel, so it can be clicked while the panel
    // is still disabled and hidden. The handler pointer is copied into the lambda, which outlives
    // this call; it leads through a method such as ResourcesClick to ChooseCategory.
    m.group = b.radioGroup(n.group, page, g.x(), g.y(), g.width(), g.height())->items(m.categories())->onClick([this, choose = m.choose] { (this->*choose)(); });
    if (!n.title.isEmpty())
        m.title = b.label(n.title, page, m.titlePlace.x(), m.titlePlace.y())->caption("Title")->visible(false);
    // Disabled and hidden until ChooseCategory enables and shows it, which it does before looking
    // for an element.
    m.panel = b.panel(n.panel, page, p.x(), p.y(), w, p.height())->enabled(false)->visible(false);
    m.strip = b.panel(n.strip, m.panel, 0, 0, w, 48)->align(ui::Align::Top);
    // The six panels share JobElemset, so they all show the same current element. What a panel
    // displays depends on the range and position last set by ChooseCategory, not on the panel
    // itself.
    m.navigator = dbNavigator(b, n.navigator, m.strip, 4, 4, 144, 18, JobElemset);
    m.navigator->setOnClick([this, click = m.navigatorClick](ui::NavButton button) { (this->*click)(button); });
    m.cancel = b.button(n.cancel, m.strip, 152, 2, 57, 22)->caption("Cancel")->typeface("MS Sans Serif", 11, ui::Bold)->onClick([this, click = m.cancelClick] { (this->*click)(); });
    m.ok = b.button(n.ok, m.strip, 212, 2, 41, 22)->caption("OK")->onClick([this, click = m.okClick] { (this->*click)(); });
    m.sectionLabel = b.label(n.sectionLabel, m.strip, 260, 6)->caption("Section:")->typeface("MS Sans Serif", 11, ui::Bold);
    m.section = withFont(b.bound<ui::DBText>(n.section, m.strip, 306, 6, 140, 14, JobElemset, "Section"), smallFont());
    m.subLabel = b.label(n.subLabel, m.strip, 4, 28)->caption("Sub Headings")->typeface("MS Sans Serif", 11, ui::Bold);
    m.subSection = withFont(b.bound<ui::DBEdit>(n.subSection, m.strip, 80, 24, 121, 21, JobElemset, "Sub Section"), smallFont());
    m.numberLabel = b.label(n.numberLabel, m.strip, 212, 28)->caption("Item Number")->typeface("MS Sans Serif", 11, ui::Bold);
    m.number = withFont(b.bound<ui::DBEdit>(n.number, m.strip, 284, 24, 53, 21, JobElemset, "Number"), smallFont());
    // The memo starts where the strip ends, so 48 here, in the height and in the strip must change
    // together. A panel 160 pixels high would leave the memo 112.
    m.description = b.bound<ui::DBMemo>(n.description, m.panel, 0, 48, w, p.height() - 48, JobElemset, "Description");
    // Section, sub heading and number are what ChooseCategory searches an element by, and the job
    // keeps the number. They are shown for orientation, and the description is left as the part to
    // edit here.
    m.subSection->setReadOnly(true);
    m.number->setReadOnly(true);
    m.description->setShowVerticalScrollBar(true);
    ui::setAlign(m.description, ui::Align::Client);
}

void TJobDescription::buildDocumentPage(ui::LayoutBuilder& b, QWidget* page, const QString& toolBar, const QString& ruler,
                                        const QString& editor, bool withStyleList, richtext::RichTextToolBar*& bar,
                                        richtext::RichTextRuler*& rule, richtext::RichTextEditor*& edit) {
    // Tool bar (30 pixels) and ruler (of its own fixed height) along the top, the editor below them.
    const int width = page->width();
    // The editor comes first because the tool bar and the ruler are both constructed with it. It
    // covers the whole page for the moment, as the height of the ruler is not yet known.
    edit = b.place<richtext::RichTextEditor>(editor, page, 0, 0, width, page->height());
    bar = b.place<richtext::RichTextToolBar>(toolBar, page, 0, 0, width, 30, edit, withStyleList);
    // The height of 0 is only a placeholder: the ruler sets its own, which is read back on the
    // next line. If it were 24, the editor would start at 30 + 24 = 54 and lose those 54 pixels of
    // the page's height.
    rule = b.place<richtext::RichTextRuler>(ruler, page, 0, bar->height(), width, 0, edit);
    const int top = bar->height() + rule->height();
    edit->setGeometry(0, top, width, page->height() - top);
    bar->setHints(richtext::defaultToolBarHints());
    // Bar and ruler are aligned in the order in which they stand, the bar above the ruler, and the
    // editor fills what they leave when the page is resized.
    ui::setAlign(bar, ui::Align::Top);
    ui::setAlign(rule, ui::Align::Top);
    ui::setAlign(edit, ui::Align::Client);
}
// clang-format on
