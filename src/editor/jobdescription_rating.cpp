// Rated entries: RateAndStoreElement stores the element table's current row as the current job's
// entry for that element, with the two ratings asked in the importance-rating dialog. It is the
// only writer of the job-description table's rows.

#include "editor/jobdescription.h"

#include "dialogs/importancedialog.h"
#include "platform/ui/application.h"

#include <memory>

void TJobDescription::RateAndStoreElement() {
    // The element as the panel shows it: text still in a control of the panel belongs to it.
    JobElem->updateRecord();
    // The look-up first posts a pending change of the entries. The number goes as its text, so an
    // element without one finds an entry without one.
    const bool found =
        JobDesc->findKey({JobJobTitle->asString(), JobDepartment->asString(), JobSection->asString(),
                          JobElemSection->asString(), JobElemSubSection->asString(), JobElemNumber->asString()});
    ui::Application& application = ui::Application::instance();
    std::unique_ptr<TImportanceDialog> dialog;
    if (found) {
        JobDesc->edit();
        JobDescDescription->setAsString(JobElemDescription->asString());
        dialog.reset(application.createForm(ImportanceDialog));
        // The bars take an empty rating as 0 and one outside 0 to 100 at their nearer end.
        dialog->JobImportance->setPosition(JobDescImportance->asInteger());
        dialog->CoImportance->setPosition(JobDescCompanyImportance->asInteger());
        application.runModal(*dialog);
        JobDescElement->setAsString(JobElemSection->asString());
        JobDescSubElement->setAsString(JobElemSubSection->asString());
        JobDescNumber->setAsInteger(JobElemNumber->asInteger());
    } else {
        JobDesc->append();
        JobDescJobTitle->setAsString(JobJobTitle->asString());
        JobDescDepartment->setAsString(JobDepartment->asString());
        JobDescSection->setAsString(JobSection->asString());
        JobDescElement->setAsString(JobElemSection->asString());
        JobDescSubElement->setAsString(JobElemSubSection->asString());
        JobDescNumber->setAsInteger(JobElemNumber->asInteger());
        JobDescDescription->setAsString(JobElemDescription->asString());
        dialog.reset(application.createForm(ImportanceDialog));
        application.runModal(*dialog);
    }
    // However the dialog was closed, the positions it shows are the ratings. It is freed when this
    // returns, as its close action Free would free it after the handler.
    JobDescImportance->setAsInteger(dialog->JobImportance->position());
    JobDescCompanyImportance->setAsInteger(dialog->CoImportance->position());
    JobDesc->post();
}
