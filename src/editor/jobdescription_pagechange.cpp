// The page change: Tab1's click, after every page change by the user. It numbers the job shown
// when it has no number, stores it, ticks the category boxes of the sections in which it has
// entries, shows the Recompile button of the page now shown and compiles that page's document when
// it is empty.

#include "editor/jobdescription.h"

#include "platform/richtext/richtexteditor.h"

#include <algorithm>

void TJobDescription::Tab1Click() {
    // A job already in edit or not stored yet stays as it is; an empty table starts a new job.
    Job->edit();
    if (JobNumber->asInteger() < 1)
        numberJob();
    Job->post();
    RefreshCategoryChecks();

    const QString page = Tab1->activePage();
    if (page == "Job Description") {
        Button6->hide();
        Button5->show();
        if (WPRichText1->paragraphCount() == 0)
            CompjobClick();
    } else if (page == "Person Specification Report") {
        Button5->hide();
        Button6->show();
        if (personwp->paragraphCount() == 0)
            CompilePersonSpec();
    } else {
        Button5->hide();
        Button6->hide();
    }
}

void TJobDescription::numberJob() {
    // The pending edit ends first, so that a changed job is stored under the key it has now (an
    // untouched new job is dropped, which leaves an empty table empty); the job is then edited
    // where it stands. The jobs of its title are read without moving the table, so the job shown
    // stays and its controls are not refreshed once per job.
    Job->checkBrowseMode();
    Job->edit();
    if (JobNumber->asInteger() >= 1)
        return; // an untouched new job was dropped and the job it stood over has a number
    CurNumber = 0;
    Job->forEachInRange({JobJobTitle->asString()}, *JobNumber, [this](const QVariant& number) {
        CurNumber = std::max(CurNumber, number.toInt()); // empty reads as 0
    });
    ++CurNumber;
    // 32767 is the highest number a job can hold; the field refuses one more with its range message.
    JobNumber->setAsInteger(CurNumber);
}

void TJobDescription::RefreshCategoryChecks() {
    JobDesc->cancelRange();
    JobDesc->setRange({JobJobTitle->asString(), JobDepartment->asString(), JobSection->asString()});
    const int number = JobNumber->asInteger();
    for (JobDesc->first(); !JobDesc->eof(); JobDesc->next()) {
        if (JobDescNumber->asInteger() != number)
            continue;
        // Exact comparison: same characters, same case, no blanks trimmed.
        const QString element = JobDescElement->asString();
        const auto box = std::find_if(FCategoryBoxes.begin(), FCategoryBoxes.end(),
                                      [&](const CategoryBox& c) { return c.section == element; });
        if (box != FCategoryBoxes.end())
            box->box->setChecked(true);
    }
    JobDesc->cancelRange();
}
