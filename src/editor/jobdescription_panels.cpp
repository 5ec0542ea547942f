// Working in an element panel: the navigator, OK and Cancel of each of the six panels of the element
// family. The navigator moves through the chosen section and records the element shown as the
// current element; its Insert writes a new element in the job-element dialog and stores it at once
// as a rated entry of the job. OK stores the element shown as a rated entry and closes the panel;
// Cancel closes it and touches no data.

#include "editor/jobdescription.h"

#include "platform/ui/messagebox.h"

// One line per handler, as the family table has one row per member.
// clang-format off
void TJobDescription::ObjectResNavClick(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::Resources), button); }
void TJobDescription::ObjResNavClick(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::Account), button); }
void TJobDescription::ResRespNavClick(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::ResRespGroup), button); }
void TJobDescription::AccountRespNavClick(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::AccountRespGroup), button); }
void TJobDescription::DBNavigator3Click(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::Resedit), button); }
void TJobDescription::DBNavigator2Click(ui::NavButton button) { NavigatorClick(ElementPanelOf(ElementMember::Accedit), button); }
// clang-format on

void TJobDescription::OKPanelResourceClick() { PanelOK(ElementPanelOf(ElementMember::Resources)); }
void TJobDescription::OKAccountObjClick() { PanelOK(ElementPanelOf(ElementMember::Account)); }
void TJobDescription::OKResRespClick() { PanelOK(ElementPanelOf(ElementMember::ResRespGroup)); }
void TJobDescription::OKAccountRespClick() { PanelOK(ElementPanelOf(ElementMember::AccountRespGroup)); }
void TJobDescription::Button4Click() { PanelOK(ElementPanelOf(ElementMember::Resedit)); }
void TJobDescription::Button1Click() { PanelOK(ElementPanelOf(ElementMember::Accedit)); }

void TJobDescription::CancelResObjClick() { PanelCancel(ElementPanelOf(ElementMember::Resources)); }
void TJobDescription::CancelAccObjClick() { PanelCancel(ElementPanelOf(ElementMember::Account)); }
void TJobDescription::CancelResRespClick() { PanelCancel(ElementPanelOf(ElementMember::ResRespGroup)); }
void TJobDescription::CancelAccountRespClick() { PanelCancel(ElementPanelOf(ElementMember::AccountRespGroup)); }
void TJobDescription::Button3Click() { PanelCancel(ElementPanelOf(ElementMember::Resedit)); }
void TJobDescription::Button2Click() { PanelCancel(ElementPanelOf(ElementMember::Accedit)); }

void TJobDescription::NavigatorClick(const ElementPanel& member, ui::NavButton button) {
    if (button == ui::NavButton::Insert) {
        InsertElement(member);
        return;
    }
    // The element the navigator's action left current; an empty section or number reads as 0.
    CurSubSection = JobElemSubSection->asString();
    CurNumber = JobElemNumber->asInteger();
}

void TJobDescription::InsertElement(const ElementPanel& member) {
    // The dialog's creation appends the new element, dropping the blank row the navigator inserted.
    const QString section = member.chosenSection();
    ShowNewJobElem([&] {
        JobElemSection->setAsString(section);
        JobElemSubSection->setAsString(CurSubSection);
        int wanted = CurNumber + 1;
        if (CurNumber < 1)
            CurNumber = wanted = 1;
        // One above the current element may be taken (a higher element follows, or an earlier
        // Insert took it): the first free number from there, so the post meets no key violation.
        // Above 999 the field refuses it with its range message and the dialog is not shown.
        JobElemNumber->setAsInteger(firstFreeElementNumber(section, CurSubSection, wanted));
    });
    Job->edit();
    JobNumber->setAsInteger(CurNumber);
    Job->post();
    // Left pending by the dialog's Cancel: stored before its entry is, so the two go together.
    if (JobElem->state() == db::State::Insert)
        JobElem->post();
    RateAndStoreElement();
}

void TJobDescription::PanelOK(const ElementPanel& member) {
    if (JobElemSubSection->asString().isEmpty()) {
        ui::showMessage(member.okMessage);
        return;
    }
    RateAndStoreElement();
    ClosePanel(member);
}

void TJobDescription::PanelCancel(const ElementPanel& member) { ClosePanel(member); }

void TJobDescription::ClosePanel(const ElementPanel& member) {
    member.panel->setEnabled(false);
    member.panel->setVisible(false);
    member.group->setItemIndex(-1);
    if (member.title)
        member.title->setVisible(false);
}
