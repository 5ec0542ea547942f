// Choosing an element category: the click of each of the six radio groups of the element family.
// It opens the group's panel, makes sure the job has an element of its own in the chosen section
// (the job-element dialog writes a missing one), limits the element table to the section, records
// its first element as the current element and gives its number to the job.

#include "editor/jobdescription.h"

#include "dialogs/newjobelem.h"
#include "platform/ui/application.h"

#include <memory>

void TJobDescription::ResourcesClick() { ChooseCategory(ElementPanelOf(ElementMember::Resources)); }
void TJobDescription::AccountClick() { ChooseCategory(ElementPanelOf(ElementMember::Account)); }
void TJobDescription::ResRespGroupClick() { ChooseCategory(ElementPanelOf(ElementMember::ResRespGroup)); }
void TJobDescription::AccountRespGroupClick() { ChooseCategory(ElementPanelOf(ElementMember::AccountRespGroup)); }
void TJobDescription::ReseditClick() { ChooseCategory(ElementPanelOf(ElementMember::Resedit)); }
void TJobDescription::AcceditClick() { ChooseCategory(ElementPanelOf(ElementMember::Accedit)); }

void TJobDescription::ChooseCategory(const ElementPanel& member) {
    member.panel->setEnabled(true);
    member.panel->setVisible(true);
    if (member.title)
        member.title->setVisible(true);
    // Both end the pending edit: a changed element (typed in a panel, or left by a dialog) is posted.
    JobElem->cancelRange();
    JobElem->first();

    const QString section = member.chosenSection();
    // The key fields convert the values: the title is cut to the 25 characters of "Sub Section", an
    // empty number searches for an element without one, a number outside 1 to 999 is refused.
    const bool found = member.searchesJobsElement
                           ? JobElem->findKey({section, JobJobTitle->asString(), JobNumber->asString()})
                           : JobElem->findKey({section});
    if (!found) {
        ShowNewJobElem([&] {
            JobElemSection->setAsString(section);
            const bool numbered = !JobNumber->asString().isEmpty() && JobNumber->asInteger() > 0;
            JobElemNumber->setAsInteger(numbered ? JobNumber->asInteger() : 1);
        });
        if (JobElemDescription->asString().isEmpty())
            return; // the panel stays open on the dialog's element, the table without a range
    }

    // A new element still pending from the dialog is posted here.
    JobElem->setRange({section});
    CurSubSection = JobElemSubSection->asString();
    CurNumber = JobElemNumber->asInteger();
    // A job already in edit or insert stays so and is posted with everything pending in it.
    Job->edit();
    JobNumber->setAsInteger(CurNumber);
    Job->post();
    JobElem->edit();
}

void TJobDescription::ShowNewJobElem(const std::function<void()>& fill) {
    ui::Application& application = ui::Application::instance();
    // The dialog binds to the editor's element data source, reached through the global instance.
    // It is freed when this returns, as the close action Free would free it after the handler.
    const std::unique_ptr<TNewJobElem> dialog(application.createForm(NewJobElem, *JobDescription));
    try {
        fill();
    } catch (...) {
        // Never shown: the element its creation appended goes with it.
        JobElem->cancel();
        throw;
    }
    application.runModal(*dialog);
    // What its memo still holds (typed last, left with Esc) belongs to the element.
    JobElem->updateRecord();
}
