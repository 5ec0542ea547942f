#pragma once
// TPayScales: the modeless window "Pay Scales" in which the user keeps the pay table: a navigator
// over it and one edit per field. Each window works on a pay table of its own, opened on the data
// directory it is given, so that it keeps working after the editor has gone; a read-only table
// (access level "0") takes no change and its navigator's changing buttons are off. The window is
// owned by the application object (Application::showModeless) and freed when it closes.
//
// Controls are laid out in payscales_layout.cpp.

#include "platform/db/datasource.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/panel.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/scrollbox.h"

class TPayScales : public ui::Form {
    Q_OBJECT
public:
    // The window's pay table ("PAY.DB") is set to directory and readOnly; it stays closed until
    // OpenPayTable.
    TPayScales(const QString& directory, bool readOnly);
    ~TPayScales() override;

    // Opens the window's pay table on its first grade. Fails with the data layer's error, the
    // table left closed.
    void OpenPayTable();

    db::Table* Pay = nullptr;
    db::DataSource* PaySet = nullptr;

    ui::Panel* Panel1 = nullptr;
    ui::DBNavigator* DBNavigator = nullptr;
    ui::PushButton* OKButton = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::ScrollBox* ScrollBox = nullptr;
    ui::Label* Label1 = nullptr; // "Grade"
    ui::DBEdit* EditGrade = nullptr;
    ui::Label* Label2 = nullptr; // "Points on Scale"
    ui::DBEdit* EditPointsonScale = nullptr;
    ui::Label* Label3 = nullptr; // "Bottom Pay"
    ui::DBEdit* EditBottomPay = nullptr;
    ui::Label* Label4 = nullptr; // "Top Pay"
    ui::DBEdit* EditTopPay = nullptr;
    ui::Label* Label5 = nullptr; // "Overtime Rate / hour"
    ui::DBEdit* OTRate = nullptr;

    // Creation: does nothing.
    void FormCreate();
    // Closes the window.
    void OKButtonClick();
    // Every way of closing frees the window.
    void FormClose(ui::CloseAction& action);
    // F1 with any modifiers: help context 12 of the help file set (none before one is set).
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);

protected:
    void buildLayout(ui::LayoutBuilder& b) override;
};

// The pay-scale window created last, while it lives (nullptr otherwise).
extern TPayScales* PayScales;
