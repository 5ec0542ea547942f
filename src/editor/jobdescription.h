#pragma once
// TJobDescription: the editor window that JobDesc runs once per call. A top panel (navigator over the
// jobs, OK, Cancel, the two Recompile buttons) above a notebook of seven pages: the job record, the
// three element pages, the person specification and the two compiled documents. The window owns
// the five tables with their data sources and field objects (JobTables) and every control below;
// they go when the window is freed, and tables still open close then, dropping a pending edit.
//
// Controls are laid out in jobdescription_layout.cpp; the handlers of opening, leaving and help
// are in src/entry/jobdescription_run.cpp; the page change is in jobdescription_pagechange.cpp; the
// two documents are compiled in jobdescription_documents.cpp.

#include "controls/zoomdbmemo.h"
#include "data/jobtables.h"
#include "data/sectionnames.h"
#include "documents/jobdescriptioncompiler.h"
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
    // by the layout; the person-specification compiler reads them in this order.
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
    ui::RadioGroup* Resources = nullptr;
    ui::RadioGroup* Account = nullptr;
    ui::Panel* ResPanel = nullptr;
    ui::Panel* Panel26 = nullptr;
    ui::DBNavigator* ObjectResNav = nullptr;
    ui::PushButton* CancelResObj = nullptr;
    ui::PushButton* OKPanelResource = nullptr;
    ui::Label* Label13 = nullptr;
    ui::DBText* DBText2 = nullptr;
    ui::Label* Label42 = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;
    ui::Label* Label43 = nullptr;
    ui::DBEdit* DBLookupCombo4 = nullptr; // a read-only edit of "Number", whatever its name says
    ui::DBMemo* DescriptionObjRes = nullptr;
    ui::Panel* AccountPanel = nullptr;
    ui::Panel* Panel27 = nullptr;
    ui::DBNavigator* ObjResNav = nullptr;
    ui::PushButton* CancelAccObj = nullptr;
    ui::PushButton* OKAccountObj = nullptr;
    ui::Label* Label44 = nullptr;
    ui::DBText* DBText3 = nullptr;
    ui::Label* Label45 = nullptr;
    ui::DBEdit* DBEdit3 = nullptr;
    ui::Label* Label15 = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;
    ui::DBMemo* DescriptionObjAcc = nullptr;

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
    ui::RadioGroup* ResRespGroup = nullptr;
    ui::RadioGroup* AccountRespGroup = nullptr;
    ui::Panel* ResRespPanel = nullptr;
    ui::Panel* Panel10 = nullptr;
    ui::DBNavigator* ResRespNav = nullptr;
    ui::PushButton* CancelResResp = nullptr;
    ui::PushButton* OKResResp = nullptr;
    ui::Label* Label46 = nullptr;
    ui::DBText* DBText4 = nullptr;
    ui::Label* Label48 = nullptr;
    ui::DBEdit* DBEdit5 = nullptr;
    ui::Label* Label47 = nullptr;
    ui::DBEdit* DBEdit4 = nullptr;
    ui::DBMemo* ResRespDesc = nullptr;
    ui::Panel* AccountRespPanel = nullptr;
    ui::Panel* Panel8 = nullptr;
    ui::DBNavigator* AccountRespNav = nullptr;
    ui::PushButton* CancelAccountResp = nullptr;
    ui::PushButton* OKAccountResp = nullptr;
    ui::Label* Label49 = nullptr;
    ui::DBText* DBText5 = nullptr;
    ui::Label* Label51 = nullptr;
    ui::DBEdit* DBEdit7 = nullptr;
    ui::Label* Label50 = nullptr;
    ui::DBEdit* DBEdit6 = nullptr;
    ui::DBMemo* AccountRespDesc = nullptr;

    // Page "Key Duties".
    ui::Label* Label10 = nullptr;
    ui::Label* Label18 = nullptr;
    ui::Label* Label23 = nullptr;
    ui::Label* Label29 = nullptr;
    ui::Label* Label19 = nullptr;
    ui::Label* Label20 = nullptr;
    ui::Label* Title7 = nullptr; // shown while ResdutPanel is open
    ui::Label* Title8 = nullptr; // shown while AccDutPanel is open
    ui::CheckBox* Peopledut = nullptr;
    ui::CheckBox* Builddut = nullptr;
    ui::CheckBox* Equipdut = nullptr;
    ui::CheckBox* MoneyDut = nullptr;
    ui::CheckBox* Infodut = nullptr;
    ui::CheckBox* Otherdut = nullptr;
    ui::CheckBox* Directdut = nullptr;
    ui::CheckBox* Internaldut = nullptr;
    ui::CheckBox* ExternalDut = nullptr;
    ui::RadioGroup* Resedit = nullptr;
    ui::RadioGroup* Accedit = nullptr;
    ui::Panel* ResdutPanel = nullptr;
    ui::Panel* Panel6 = nullptr;
    ui::DBNavigator* DBNavigator3 = nullptr;
    ui::PushButton* Button3 = nullptr; // Cancel
    ui::PushButton* Button4 = nullptr; // OK
    ui::Label* Label52 = nullptr;
    ui::DBText* DBText6 = nullptr;
    ui::Label* Label54 = nullptr;
    ui::DBEdit* DBEdit9 = nullptr;
    ui::Label* Label53 = nullptr;
    ui::DBEdit* DBEdit8 = nullptr;
    ui::DBMemo* Resduties = nullptr;
    ui::Panel* AccDutPanel = nullptr;
    ui::Panel* Panel4 = nullptr;
    ui::DBNavigator* DBNavigator2 = nullptr;
    ui::PushButton* Button2 = nullptr; // Cancel
    ui::PushButton* Button1 = nullptr; // OK
    ui::Label* Label55 = nullptr;
    ui::DBText* DBText7 = nullptr;
    ui::Label* Label57 = nullptr;
    ui::DBEdit* DBEdit11 = nullptr;
    ui::Label* Label56 = nullptr;
    ui::DBEdit* DBEdit10 = nullptr;
    ui::DBMemo* Accountduties = nullptr;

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

    // Entry handlers of the fourteen person-specification boxes: each gives its own box its
    // guidance hint (jobdescription_personspec.cpp).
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
    // "Recompile Person Specification": clears personwp, then compiles the person specification.
    void Button6Click();

    // True when the creation handler refused the access level: nothing was opened or asked, and
    // the window is not to be shown.
    bool Refused() const { return FRefused; }
    // "Number" of the current element, also the running maximum of the job numbering.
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

    // The person specification (page "Person Specification Report"), built in personwp from the
    // fourteen boxes and their fields of the job shown; changes nothing else.
    void CompilePersonSpec();
    // The nine categories of a kind in category order: section name and whether its box is ticked.
    QList<documents::KeyCategory> KeyCategories(jobdata::SectionKind kind) const;

    QList<CategoryBox> FCategoryBoxes;
    QList<PersonSpecBox> FPersonSpecBoxes;
    QString CurSubSection; // "Sub Section" of the current element
    int CurNumber = 0;     // "Number" of the current element; running maximum of the job numbering
    bool FRefused = false;
};

// The one editor window of the module while a call of JobDesc runs (nullptr otherwise).
extern TJobDescription* JobDescription;
