#pragma once
// TJobDescription: the editor window that JobDesc runs once per call. A top panel (navigator over the
// jobs, OK, Cancel, the two Recompile buttons) above a notebook of seven pages: the job record, the
// three element pages, the requirements page and the two compiled documents. The window owns
// the five tables with their data sources and field objects (JobTables) and every control below;
// they go when the window is freed, and tables still open close then, dropping a pending edit.
//
// Controls are laid out in jobdescription_layout.cpp, the element panels from the family table of
// elementfamily.cpp; the handlers of opening, leaving and help are in jobdescription_run.cpp; the
// page change is in jobdescription_pagechange.cpp; the category choice in
// jobdescription_category.cpp; the panels' navigators, OK and Cancel in jobdescription_panels.cpp;
// the rated entries in jobdescription_rating.cpp; the two documents are compiled in
// jobdescription_documents.cpp; the job page's pay figures, new job's grade and pay-scale windows
// are in jobdescription_jobpage.cpp.

#include "controls/zoomdbmemo.h"
#include "data/jobtables.h"
#include "data/sectionnames.h"
#include "documents/jobdescriptioncompiler.h"
#include "editor/elementfamily.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombo.h"
#include "platform/ui/dblookuplist.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/form.h"
#include "platform/ui/layoutbuilder.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace richtext {
class RichTextEditor;
class RichTextRuler;
class RichTextToolBar;
} // namespace richtext

class TJobDescription : public ui::Form, public jobdata::JobTables {
    Q_OBJECT
public:
    TJobDescription();
    ~TJobDescription() override;

    // One of the 27 category check boxes, nine on each element page: the section name it stands
    // for (sectionnames.h), made of its category and kind.
    struct CategoryBox {
        QString category;          // "People" .. "External"
        jobdata::SectionKind kind; // the element page: Objectives, Responsibility or Duties
        QString section;           // "People Objectives" .. "External Duties"
        ui::CheckBox* box;
    };
    // The 27 boxes, kind by kind in the order of sectionKinds(), within a kind the categories in
    // the order of sectionCategories(). Filled by the layout; the page change ticks them and the
    // job-description compiler reads which are ticked.
    const QList<CategoryBox>& CategoryBoxes() const { return FCategoryBoxes; }

    // One of the fourteen zooming boxes of page "Person Specification": the memo field of the job
    // record that it edits and the hint that entering it sets.
    struct PersonSpecBox {
        TZoomDBMemo* box;
        QString field;
        QString guidance;
    };
    // The fourteen boxes row by row, each row's mandatory box before its discretionary one. Filled
    // by the layout; the requirements-report compiler reads them in this order.
    const QList<PersonSpecBox>& PersonSpecBoxes() const { return FPersonSpecBoxes; }

    // Areas of the window.
    ui::Panel* Panel1 = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::TabbedNotebook* Tab1 = nullptr;

    // Top panel.
    ui::DBNavigator* DBNavigator1 = nullptr;
    ui::BitBtn* OK1 = nullptr;
    ui::BitBtn* Cancel1 = nullptr;
    ui::PushButton* Button5 = nullptr; // "Recompile Job Description"
    ui::PushButton* Button6 = nullptr; // "Recompile Person Specification"

    // Page "Job".
    ui::Label* Label1 = nullptr;
    ui::DBEdit* JobTitle = nullptr;
    ui::Label* Label2 = nullptr;
    ui::DBEdit* Department = nullptr;
    ui::Label* Label3 = nullptr;
    ui::DBEdit* Section = nullptr;
    ui::Label* Label5 = nullptr;
    ui::DBEdit* PeriodofPay = nullptr;
    ui::Label* Label59 = nullptr;
    ui::Label* Label6 = nullptr;
    ui::DBEdit* Weeklyhours = nullptr;
    ui::Label* Label7 = nullptr;
    ui::DBEdit* Holiday = nullptr;
    ui::Label* Label9 = nullptr;
    ui::DBLookupList* DBLookupCombo1 = nullptr; // "Job Look Up": a list over the whole job table
    ui::Label* Label4 = nullptr;
    ui::DBLookupCombo* Paylookup = nullptr;
    ui::Label* label38 = nullptr;
    ui::DBText* BottomRate = nullptr;
    ui::Label* Label39 = nullptr;
    ui::DBText* TopRate = nullptr;
    ui::Label* scalep = nullptr;
    ui::DBText* Points = nullptr;
    ui::Label* Label41 = nullptr;
    ui::DBText* Overtime = nullptr;
    ui::BitBtn* Payscales = nullptr;

    // Page "Key Objectives".
    ui::Label* Label16 = nullptr; // "Select Resources"
    ui::Label* Label17 = nullptr; // "Select Accountabilities"
    ui::Label* Label11 = nullptr; // "View/Edit" over the resources group
    ui::Label* Label12 = nullptr; // "View/Edit" over the accountability group
    ui::Label* Label8 = nullptr;  // "For Resources under Control"
    ui::Label* Label14 = nullptr; // "To Accountable People"
    ui::CheckBox* People = nullptr;
    ui::CheckBox* buildings = nullptr;
    ui::CheckBox* Equipment = nullptr;
    ui::CheckBox* Money = nullptr;
    ui::CheckBox* Information = nullptr;
    ui::CheckBox* Other = nullptr;
    ui::CheckBox* DirectSupervisor = nullptr;
    ui::CheckBox* Internal1 = nullptr;
    ui::CheckBox* ExternalCustomers = nullptr;

    // Page "Key Responsibilities".
    ui::Label* Label24 = nullptr;
    ui::Label* Label26 = nullptr;
    ui::Label* Label25 = nullptr;
    ui::Label* Label27 = nullptr;
    ui::Label* Label31 = nullptr;
    ui::Label* Label28 = nullptr;
    ui::CheckBox* People2 = nullptr;
    ui::CheckBox* Buildings2 = nullptr;
    ui::CheckBox* Equipment2 = nullptr;
    ui::CheckBox* Money2 = nullptr;
    ui::CheckBox* Information2 = nullptr;
    ui::CheckBox* Other2 = nullptr;
    ui::CheckBox* Direct2 = nullptr;
    ui::CheckBox* Internal2 = nullptr;
    ui::CheckBox* External2 = nullptr;

    // Page "Key Duties".
    ui::Label* Label10 = nullptr;
    ui::Label* Label18 = nullptr;
    ui::Label* Label23 = nullptr;
    ui::Label* Label29 = nullptr;
    ui::Label* Label19 = nullptr;
    ui::Label* Label20 = nullptr;
    ui::CheckBox* Peopledut = nullptr;
    ui::CheckBox* Builddut = nullptr;
    ui::CheckBox* Equipdut = nullptr;
    ui::CheckBox* MoneyDut = nullptr;
    ui::CheckBox* Infodut = nullptr;
    ui::CheckBox* Otherdut = nullptr;
    ui::CheckBox* Directdut = nullptr;
    ui::CheckBox* Internaldut = nullptr;
    ui::CheckBox* ExternalDut = nullptr;

    // The element family (elementfamily.h): the six category radio groups, each with its element panel,
    // one row each in the order of ElementMember. Every control of a row under its own name:
    // clang-format off
    // Page "Key Objectives", resources.
    ui::RadioGroup* Resources() const { return ElementPanelOf(ElementMember::Resources).group; }
    ui::Panel* ResPanel() const { return ElementPanelOf(ElementMember::Resources).panel; }
    ui::Panel* Panel26() const { return ElementPanelOf(ElementMember::Resources).strip; }
    ui::DBNavigator* ObjectResNav() const { return ElementPanelOf(ElementMember::Resources).navigator; }
    ui::PushButton* CancelResObj() const { return ElementPanelOf(ElementMember::Resources).cancel; }
    ui::PushButton* OKPanelResource() const { return ElementPanelOf(ElementMember::Resources).ok; }
    ui::Label* Label13() const { return ElementPanelOf(ElementMember::Resources).sectionLabel; }
    ui::DBText* DBText2() const { return ElementPanelOf(ElementMember::Resources).section; }
    ui::Label* Label42() const { return ElementPanelOf(ElementMember::Resources).subLabel; }
    ui::DBEdit* DBEdit1() const { return ElementPanelOf(ElementMember::Resources).subSection; }
    ui::Label* Label43() const { return ElementPanelOf(ElementMember::Resources).numberLabel; }
    ui::DBEdit* DBLookupCombo4() const { return ElementPanelOf(ElementMember::Resources).number; } // an edit, whatever its name says
    ui::DBMemo* DescriptionObjRes() const { return ElementPanelOf(ElementMember::Resources).description; }
    // Page "Key Objectives", accountabilities.
    ui::RadioGroup* Account() const { return ElementPanelOf(ElementMember::Account).group; }
    ui::Panel* AccountPanel() const { return ElementPanelOf(ElementMember::Account).panel; }
    ui::Panel* Panel27() const { return ElementPanelOf(ElementMember::Account).strip; }
    ui::DBNavigator* ObjResNav() const { return ElementPanelOf(ElementMember::Account).navigator; }
    ui::PushButton* CancelAccObj() const { return ElementPanelOf(ElementMember::Account).cancel; }
    ui::PushButton* OKAccountObj() const { return ElementPanelOf(ElementMember::Account).ok; }
    ui::Label* Label44() const { return ElementPanelOf(ElementMember::Account).sectionLabel; }
    ui::DBText* DBText3() const { return ElementPanelOf(ElementMember::Account).section; }
    ui::Label* Label45() const { return ElementPanelOf(ElementMember::Account).subLabel; }
    ui::DBEdit* DBEdit3() const { return ElementPanelOf(ElementMember::Account).subSection; }
    ui::Label* Label15() const { return ElementPanelOf(ElementMember::Account).numberLabel; }
    ui::DBEdit* DBEdit2() const { return ElementPanelOf(ElementMember::Account).number; }
    ui::DBMemo* DescriptionObjAcc() const { return ElementPanelOf(ElementMember::Account).description; }
    // Page "Key Responsibilities", resources.
    ui::RadioGroup* ResRespGroup() const { return ElementPanelOf(ElementMember::ResRespGroup).group; }
    ui::Panel* ResRespPanel() const { return ElementPanelOf(ElementMember::ResRespGroup).panel; }
    ui::Panel* Panel10() const { return ElementPanelOf(ElementMember::ResRespGroup).strip; }
    ui::DBNavigator* ResRespNav() const { return ElementPanelOf(ElementMember::ResRespGroup).navigator; }
    ui::PushButton* CancelResResp() const { return ElementPanelOf(ElementMember::ResRespGroup).cancel; }
    ui::PushButton* OKResResp() const { return ElementPanelOf(ElementMember::ResRespGroup).ok; }
    ui::Label* Label46() const { return ElementPanelOf(ElementMember::ResRespGroup).sectionLabel; }
    ui::DBText* DBText4() const { return ElementPanelOf(ElementMember::ResRespGroup).section; }
    ui::Label* Label48() const { return ElementPanelOf(ElementMember::ResRespGroup).subLabel; }
    ui::DBEdit* DBEdit5() const { return ElementPanelOf(ElementMember::ResRespGroup).subSection; }
    ui::Label* Label47() const { return ElementPanelOf(ElementMember::ResRespGroup).numberLabel; }
    ui::DBEdit* DBEdit4() const { return ElementPanelOf(ElementMember::ResRespGroup).number; }
    ui::DBMemo* ResRespDesc() const { return ElementPanelOf(ElementMember::ResRespGroup).description; }
    // Page "Key Responsibilities", accountabilities.
    ui::RadioGroup* AccountRespGroup() const { return ElementPanelOf(ElementMember::AccountRespGroup).group; }
    ui::Panel* AccountRespPanel() const { return ElementPanelOf(ElementMember::AccountRespGroup).panel; }
    ui::Panel* Panel8() const { return ElementPanelOf(ElementMember::AccountRespGroup).strip; }
    ui::DBNavigator* AccountRespNav() const { return ElementPanelOf(ElementMember::AccountRespGroup).navigator; }
    ui::PushButton* CancelAccountResp() const { return ElementPanelOf(ElementMember::AccountRespGroup).cancel; }
    ui::PushButton* OKAccountResp() const { return ElementPanelOf(ElementMember::AccountRespGroup).ok; }
    ui::Label* Label49() const { return ElementPanelOf(ElementMember::AccountRespGroup).sectionLabel; }
    ui::DBText* DBText5() const { return ElementPanelOf(ElementMember::AccountRespGroup).section; }
    ui::Label* Label51() const { return ElementPanelOf(ElementMember::AccountRespGroup).subLabel; }
    ui::DBEdit* DBEdit7() const { return ElementPanelOf(ElementMember::AccountRespGroup).subSection; }
    ui::Label* Label50() const { return ElementPanelOf(ElementMember::AccountRespGroup).numberLabel; }
    ui::DBEdit* DBEdit6() const { return ElementPanelOf(ElementMember::AccountRespGroup).number; }
    ui::DBMemo* AccountRespDesc() const { return ElementPanelOf(ElementMember::AccountRespGroup).description; }
    // Page "Key Duties", resources.
    ui::RadioGroup* Resedit() const { return ElementPanelOf(ElementMember::Resedit).group; }
    ui::Panel* ResdutPanel() const { return ElementPanelOf(ElementMember::Resedit).panel; }
    ui::Panel* Panel6() const { return ElementPanelOf(ElementMember::Resedit).strip; }
    ui::DBNavigator* DBNavigator3() const { return ElementPanelOf(ElementMember::Resedit).navigator; }
    ui::PushButton* Button3() const { return ElementPanelOf(ElementMember::Resedit).cancel; }
    ui::PushButton* Button4() const { return ElementPanelOf(ElementMember::Resedit).ok; }
    ui::Label* Label52() const { return ElementPanelOf(ElementMember::Resedit).sectionLabel; }
    ui::DBText* DBText6() const { return ElementPanelOf(ElementMember::Resedit).section; }
    ui::Label* Label54() const { return ElementPanelOf(ElementMember::Resedit).subLabel; }
    ui::DBEdit* DBEdit9() const { return ElementPanelOf(ElementMember::Resedit).subSection; }
    ui::Label* Label53() const { return ElementPanelOf(ElementMember::Resedit).numberLabel; }
    ui::DBEdit* DBEdit8() const { return ElementPanelOf(ElementMember::Resedit).number; }
    ui::DBMemo* Resduties() const { return ElementPanelOf(ElementMember::Resedit).description; }
    ui::Label* Title7() const { return ElementPanelOf(ElementMember::Resedit).title; }
    // Page "Key Duties", accountabilities.
    ui::RadioGroup* Accedit() const { return ElementPanelOf(ElementMember::Accedit).group; }
    ui::Panel* AccDutPanel() const { return ElementPanelOf(ElementMember::Accedit).panel; }
    ui::Panel* Panel4() const { return ElementPanelOf(ElementMember::Accedit).strip; }
    ui::DBNavigator* DBNavigator2() const { return ElementPanelOf(ElementMember::Accedit).navigator; }
    ui::PushButton* Button2() const { return ElementPanelOf(ElementMember::Accedit).cancel; }
    ui::PushButton* Button1() const { return ElementPanelOf(ElementMember::Accedit).ok; }
    ui::Label* Label55() const { return ElementPanelOf(ElementMember::Accedit).sectionLabel; }
    ui::DBText* DBText7() const { return ElementPanelOf(ElementMember::Accedit).section; }
    ui::Label* Label57() const { return ElementPanelOf(ElementMember::Accedit).subLabel; }
    ui::DBEdit* DBEdit11() const { return ElementPanelOf(ElementMember::Accedit).subSection; }
    ui::Label* Label56() const { return ElementPanelOf(ElementMember::Accedit).numberLabel; }
    ui::DBEdit* DBEdit10() const { return ElementPanelOf(ElementMember::Accedit).number; }
    ui::DBMemo* Accountduties() const { return ElementPanelOf(ElementMember::Accedit).description; }
    ui::Label* Title8() const { return ElementPanelOf(ElementMember::Accedit).title; }
    // clang-format on
    const ElementPanel& ElementPanelOf(ElementMember member) const { return FElementPanels[int(member)]; }

    // Page "Person Specification".
    ui::DBText* DBText1 = nullptr;
    ui::Label* Label36 = nullptr;
    ui::Label* Label37 = nullptr;
    ui::Label* Label40 = nullptr;
    ui::Label* Label21 = nullptr;
    ui::Label* Label22 = nullptr;
    ui::Label* Label30 = nullptr;
    ui::Label* Label32 = nullptr;
    ui::Label* Label33 = nullptr;
    ui::Label* Label34 = nullptr;
    ui::Label* Label35 = nullptr;
    TZoomDBMemo* PhysM = nullptr;
    TZoomDBMemo* PhysD = nullptr;
    TZoomDBMemo* AttainM = nullptr;
    TZoomDBMemo* AttainD = nullptr;
    TZoomDBMemo* IntelM = nullptr;
    TZoomDBMemo* IntelD = nullptr;
    TZoomDBMemo* SpecM = nullptr;
    TZoomDBMemo* SpecD = nullptr;
    TZoomDBMemo* IntM = nullptr;
    TZoomDBMemo* IntD = nullptr;
    TZoomDBMemo* DispM = nullptr;
    TZoomDBMemo* DispD = nullptr;
    TZoomDBMemo* CircM = nullptr;
    TZoomDBMemo* CircD = nullptr;

    // Pages "Job Description" and "Person Specification Report".
    richtext::RichTextToolBar* WPToolBar1 = nullptr;
    richtext::RichTextRuler* WPRuler1 = nullptr;
    richtext::RichTextEditor* WPRichText1 = nullptr;
    richtext::RichTextToolBar* ToolBar2 = nullptr;
    richtext::RichTextRuler* Ruler2 = nullptr;
    richtext::RichTextEditor* personwp = nullptr;

    // Creation: reads the settings, sets up and opens the five tables, shows page "Job" and asks
    // the first-run question on an empty job table. A refused access level ends it at once with
    // every table closed (see Refused).
    void FormCreate();
    // Every way of closing frees the window (once, after the modal run).
    void FormClose(ui::CloseAction& action);
    // F1 with any modifiers: help context 99 of "Operations.hlp".
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    // After "Are you sure you wish to exit job description?" and Yes: posts the changed rows of
    // Job, JobDesc and JobElem, closes four tables and the window. A failing post ends it there.
    void OK1Click();
    // Closes four tables without posting, then the window.
    void Cancel1Click();

    // Click of Tab1, after every page change by the user (also a click on the tab shown or beside
    // the tabs): edits the job, numbers it when it has no number (one more than the highest number
    // of its title), posts it, ticks the category boxes of its entries, shows the Recompile
    // button of the page and compiles a document page shown while it is empty. A failure is shown
    // in the error box and ends it at that step; at a read-only level that is the first step.
    void Tab1Click();

    // Entry handlers of the fourteen requirement boxes: each gives its own box its
    // guidance hint (jobdescription_requirements.cpp).
    void PhysMDblClick();
    void PhysDDblClick();
    void AttainMDblClick();
    void AttainDDblClick();
    void IntelMDblClick();
    void IntelDDblClick();
    void SpecMDblClick();
    void SpecDDblClick();
    void IntMDblClick();
    void IntDDblClick();
    void DispMDblClick();
    void DispDDblClick();
    void CircMDblClick();
    void CircDDblClick();

    // The job description (page "Job Description"). Compiling edits the job and, unless its title
    // is empty ("You must enter a Job Title" and nothing else), builds the texts of its entries in
    // the ticked categories, stores them in "Key Objectives", "Key Responsibilities" and "Key
    // Duties" and posts the job, then builds the document in WPRichText1 from them. A failing
    // search or post is shown in the error box and ends it there, the stored texts unchanged.
    void CompjobClick();
    // "Recompile Job Description": clears WPRichText1, then compiles.
    void Button5Click();
    // "Recompile Person Specification": clears personwp, then compiles the requirements report.
    void Button6Click();

    // The job page (jobdescription_jobpage.cpp).
    // Change of the grade combo's text (a choice, typing, another job shown, a new job's grade):
    // moves the pay table to the row of that grade, so that the red figures show it. An empty
    // grade, a grade no row has and a closed pay table move nothing.
    void PaylookupChange();
    // Click of the top navigator, after its action succeeded: after Insert the new job takes the
    // pay table's current "Grade" (empty on an empty pay table); the other buttons set nothing.
    void DBNavigator1Click(ui::NavButton button);
    // "Update Pay Scales": opens one more pay-scale window, owned by the application object, on a
    // pay table of its own in the editor's data directory at the editor's access level. While the
    // editor lives, every row change in the window has the editor read its own pay row again.
    void PayscalesClick();

    // Choosing a category in a radio group of the element family, run after the group has taken the
    // new item (jobdescription_category.cpp). Each opens its panel; when the job has no element of
    // its own in the chosen section (AccountRespGroupClick: when the section holds none) the
    // job-element dialog appends one first, and a dialog closed on an empty description ends the
    // choice there. Otherwise the element table is limited to the section on its first element,
    // which becomes the current element and gives the job its number; the job is posted and the
    // element left in edit. A failing step is shown in the error box and ends the choice there.
    void ResourcesClick();
    void AccountClick();
    void ResRespGroupClick();
    void AccountRespGroupClick();
    void ReseditClick();
    void AcceditClick();

    // The element panels' navigators, run after the navigator's own action (also after a Delete
    // answered Cancel); jobdescription_panels.cpp. Every button but Insert records the element shown
    // as the current element (0 for none or no number). Insert writes a new element in the job-element
    // dialog: the panel's section, the current sub section and the first free number from one above
    // the current one (1 when it has none, and the current number becomes 1); then the job takes
    // the current number and is posted, an element the dialog left pending is posted, and the
    // dialog's last element is stored as a rated entry. A failing step is shown in the error box and
    // ends it there (on a number above 999 the dialog is not shown and its element is dropped).
    void ObjectResNavClick(ui::NavButton button);
    void ObjResNavClick(ui::NavButton button);
    void ResRespNavClick(ui::NavButton button);
    void AccountRespNavClick(ui::NavButton button);
    void DBNavigator3Click(ui::NavButton button);
    void DBNavigator2Click(ui::NavButton button);
    // The panels' OK: with an empty sub section the panel's message and nothing else; otherwise
    // stores the element shown as a rated entry and closes the panel (below). A failing store
    // leaves the panel open.
    void OKPanelResourceClick();
    void OKAccountObjClick();
    void OKResRespClick();
    void OKAccountRespClick();
    void Button4Click();
    void Button1Click();
    // The panels' Cancel: closes the panel (disabled, hidden, its group without a choice, on "Key
    // Duties" its "Title" label hidden); no table is touched.
    void CancelResObjClick();
    void CancelAccObjClick();
    void CancelResRespClick();
    void CancelAccountRespClick();
    void Button3Click();
    void Button2Click();

    // Stores the element table's current row (posted or pending) as the job's entry for it
    // (jobdescription_rating.cpp): the entry found by the job's key and the element's key is
    // edited, else one is appended with the job's key; either takes the element's key and a copy
    // of its description, the importance-rating dialog is run with its bars at the entry's ratings
    // (0 for a new entry), and the positions it closed with, whichever way, are stored with the
    // entry, which is posted. A failing step (read-only tables: before the dialog) is shown by the
    // caller's guard and ends it there, the entry left pending when the post failed.
    void RateAndStoreElement();

    // True when the creation handler refused the access level: nothing was opened or asked, and
    // the window is not to be shown.
    bool Refused() const { return FRefused; }
    // The current element: "Sub Section" and "Number" of the element last made current in a panel;
    // the number is also the running maximum of the job numbering.
    const QString& CurrentSubSection() const { return CurSubSection; }
    int CurrentNumber() const { return CurNumber; }

protected:
    void buildLayout(ui::LayoutBuilder& b) override;

private:
    // Page-by-page parts of the layout.
    void buildTopPanel(ui::LayoutBuilder& b);
    void buildJobPage(ui::LayoutBuilder& b, QWidget* page);
    void buildObjectivesPage(ui::LayoutBuilder& b, QWidget* page);
    void buildResponsibilitiesPage(ui::LayoutBuilder& b, QWidget* page);
    void buildDutiesPage(ui::LayoutBuilder& b, QWidget* page);
    void buildPersonSpecPage(ui::LayoutBuilder& b, QWidget* page);
    void buildDocumentPage(ui::LayoutBuilder& b, QWidget* page, const QString& toolBar, const QString& ruler,
                           const QString& editor, bool withStyleList, richtext::RichTextToolBar*& bar,
                           richtext::RichTextRuler*& rule, richtext::RichTextEditor*& edit);
    // A zooming box of page "Person Specification" with the settings the fourteen share, bound to
    // field, its entry event to handler; added to the family with its guidance hint.
    TZoomDBMemo* personSpecBox(ui::LayoutBuilder& b, const QString& name, QWidget* page, int left, int top,
                               const QString& field, void (TJobDescription::*handler)(), const QString& guidance);
    // Sets the guidance hint of a box of the family.
    void showGuidance(TZoomDBMemo* box);
    // Adds one page's nine category boxes to the family, in the order of sectionCategories().
    void addCategoryBoxes(jobdata::SectionKind kind, const QList<ui::CheckBox*>& boxes);

    // The page change's steps.
    // Gives the job shown one more than the highest "Number" among the jobs of its title.
    void numberJob();
    // Ticks the box of each section in which the job has an entry under its current "Number";
    // unticks none.
    void RefreshCategoryChecks();

    // The requirements report (page "Person Specification Report"), built in personwp from the
    // fourteen boxes and their fields of the job shown; changes nothing else.
    void CompilePersonSpec();
    // Reads the pay table's current row again, so the figures show what another connection (a
    // pay-scale window) committed. Nothing on a closed or empty pay table.
    void RefreshPayFigures();
    // The nine categories of a kind in category order: section name and whether its box is ticked.
    QList<documents::KeyCategory> KeyCategories(jobdata::SectionKind kind) const;

    QList<CategoryBox> FCategoryBoxes;
    QList<PersonSpecBox> FPersonSpecBoxes;

    // Builds the member's radio group, panel and label on its page, filling its row.
    void buildElementPanel(ui::LayoutBuilder& b, QWidget* page, ElementMember member);

    // The category choice, on the member's row.
    void ChooseCategory(const ElementPanel& member);
    // The panels' handlers, on the member's row.
    void NavigatorClick(const ElementPanel& member, ui::NavButton button);
    void InsertElement(const ElementPanel& member);
    void PanelOK(const ElementPanel& member);
    void PanelCancel(const ElementPanel& member);
    // Disables and hides the panel, clears its group's choice (raising no click) and hides its label.
    void ClosePanel(const ElementPanel& member);
    // Creates the job-element dialog (whose creation appends an element), lets fill write the new
    // element, shows the dialog modally, hands what its controls still hold to the element and
    // frees it. When fill fails the dialog is freed unshown and the element it appended is dropped;
    // the failure goes on to the caller.
    void ShowNewJobElem(const std::function<void()>& fill);

    std::array<ElementPanel, kElementMembers> FElementPanels = elementFamily();
    QString CurSubSection; // "Sub Section" of the current element
    int CurNumber = 0;     // "Number" of the current element; running maximum of the job numbering
    bool FRefused = false;
};

// The one editor window of the module while a call of JobDesc runs (nullptr otherwise).
extern TJobDescription* JobDescription;
