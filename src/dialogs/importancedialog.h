#pragma once
// TImportanceDialog: the modal dialog "Importance Rating" in which the user rates an element on two
// scroll bars from 0 to 100: its importance to the job and to the company. It keeps no state of
// its own: the caller sets the two bars' positions before the modal run and reads them after it,
// whichever way the dialog was closed (OK, Cancel, Esc and the close box all just close it).
//
// Controls are laid out in importancedialog_layout.cpp.

#include "platform/ui/bevel.h"
#include "platform/ui/bitbtn.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/scrollbar.h"

class TImportanceDialog : public ui::Form {
    Q_OBJECT
public:
    TImportanceDialog();
    ~TImportanceDialog() override;

    ui::Bevel* Bevel1 = nullptr;
    ui::Label* Label1 = nullptr; // "Job Importance Rating"
    ui::Label* Label3 = nullptr; // "0%"
    ui::Label* Label6 = nullptr; // "50%"
    ui::Label* Label4 = nullptr; // "100%"
    ui::ScrollBar* JobImportance = nullptr;
    ui::Label* Label2 = nullptr; // "Company Importance Rating"
    ui::Label* Label5 = nullptr; // "0%"
    ui::Label* Label7 = nullptr; // "50%"
    ui::Label* Label8 = nullptr; // "100%"
    ui::ScrollBar* CoImportance = nullptr;
    ui::BitBtn* OKBtn = nullptr;     // the default button
    ui::BitBtn* CancelBtn = nullptr; // the cancel button

    // OK and Cancel: close the dialog, nothing else.
    void OKBtnClick();
    void CancelBtnClick();
    // Every way of closing frees the dialog (after its modal run).
    void FormClose(ui::CloseAction& action);

protected:
    void buildLayout(ui::LayoutBuilder& b) override;
};

// The dialog from its creation until it is freed (nullptr otherwise).
extern TImportanceDialog* ImportanceDialog;
