#pragma once
// TNewJobElem: the modal dialog "Job Element Description" in which the user writes the text of a new
// element of the element library. It holds no data of its own: its data-aware controls are bound to
// the element data source of the tables it is given (the editor's, reached through the editor's
// global JobDescription by the caller), and its handlers act on that element table. What it edits is
// always the element table's current row: the one its creation appends, or the next one that
// "Insert New Element" appends. It reports no result; callers judge by the element row they find.
//
// Controls are laid out in newjobelem_layout.cpp.

#include "data/jobtables.h"
#include "platform/ui/bitbtn.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/panel.h"
#include "platform/ui/pushbutton.h"

class TNewJobElem : public ui::Form {
    Q_OBJECT
public:
    // The dialog works on these tables (not owned; they outlive the dialog).
    explicit TNewJobElem(jobdata::JobTables& tables);
    ~TNewJobElem() override;

    ui::Panel* Panel1 = nullptr;
    ui::Label* Label1 = nullptr;           // "Category:"
    ui::DBText* elemheading = nullptr;     // "Section"
    ui::Label* Label2 = nullptr;           // "Sub Heading"
    ui::DBEdit* elemsubheading = nullptr;  // "Sub Section", read-only
    ui::Label* Label3 = nullptr;           // "Number"
    ui::DBEdit* elemnumber = nullptr;      // "Number", read-only
    ui::BitBtn* BitBtn1 = nullptr;         // "OK", the default button
    ui::BitBtn* BitBtn2 = nullptr;         // "Cancel", the cancel button
    ui::PushButton* Button1 = nullptr;     // "Insert New Element"
    ui::DBMemo* elemdescription = nullptr; // "Description": the one control typed into

    // Creation: appends an element (ending the element table's pending edit first) whose
    // "Sub Section" is the current job's title. On a read-only table the append fails (error box)
    // and no element is pending.
    void FormCreate();
    // OK: with an empty sub heading "You must enter a sub heading" and nothing else; otherwise posts
    // the element and closes. A failing post ends it there, the dialog open.
    void BitBtn1Click();
    // Cancel: closes; the pending element stays pending.
    void BitBtn2Click();
    // "Insert New Element": posts the element, appends the next one with the same section and sub
    // heading and the first free number above it, and stays open. Above 999 the number is refused with the
    // field's range message, the new element left without a number.
    void Button1Click();
    // Every way of closing frees the dialog (after its modal run).
    void FormClose(ui::CloseAction& action);

protected:
    void buildLayout(ui::LayoutBuilder& b) override;

private:
    jobdata::JobTables& FTables;
};

// The dialog from its creation until it is freed (nullptr otherwise).
extern TNewJobElem* NewJobElem;
