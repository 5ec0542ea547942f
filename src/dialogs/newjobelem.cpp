#include "dialogs/newjobelem.h"

#include "platform/ui/messagebox.h"

TNewJobElem* NewJobElem = nullptr;

TNewJobElem::TNewJobElem(jobdata::JobTables& tables) : ui::Form(nullptr), FTables(tables) {}

TNewJobElem::~TNewJobElem() {
    if (NewJobElem == this)
        NewJobElem = nullptr;
}

void TNewJobElem::FormCreate() {
    // Appending first ends the pending edit: a changed element is posted, an untouched new one (the
    // blank row of a panel navigator's Insert) is dropped.
    FTables.JobElem->append();
    FTables.JobElemSubSection->setAsString(FTables.JobJobTitle->asString());
}

void TNewJobElem::BitBtn1Click() {
    if (elemsubheading->text().isEmpty()) {
        ui::showMessage("You must enter a sub heading");
        return;
    }
    FTables.JobElem->edit(); // nothing changes while the element is being inserted
    FTables.JobElem->post();
    close();
}

void TNewJobElem::BitBtn2Click() { close(); }

void TNewJobElem::Button1Click() {
    db::Table& elements = *FTables.JobElem;
    if (elements.state() == db::State::Edit || elements.state() == db::State::Insert)
        elements.post();
    const QString section = FTables.JobElemSection->asString();
    const QString subSection = FTables.JobElemSubSection->asString();
    const int next = FTables.JobElemNumber->asInteger() + 1; // an empty number reads as 0
    elements.append();
    FTables.JobElemSection->setAsString(section);
    FTables.JobElemSubSection->setAsString(subSection);
    // The next number may be taken already: the first free one from there, so that the post meets
    // no key violation. The field takes 1 to 999; 1000 is refused with its range message.
    FTables.JobElemNumber->setAsInteger(FTables.firstFreeElementNumber(section, subSection, next));
}

void TNewJobElem::FormClose(ui::CloseAction& action) { action = ui::CloseAction::Free; }
