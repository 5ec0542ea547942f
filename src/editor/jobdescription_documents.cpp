// The two document pages: compiling the job description (which also stores the job's three key
// texts) and the requirements report, and their Recompile buttons. The values are gathered here
// from the job, its entries and the controls; the compilers in src/documents build the documents.

#include "editor/jobdescription.h"

#include "documents/jobdescriptioncompiler.h"
#include "documents/requirementscompiler.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/ui/messagebox.h"

#include <array>

namespace {

// The seven requirement headings in the order of the report: the row
// labels of page "Person Specification".
const QStringList kAttributeHeadings{"Physical",       "Attainments", "Intelligence", "Special Aptitude",
                                     "Interest Types", "Disposition", "Circumstances"};

documents::JobKey jobKeyOf(const TJobDescription& editor) {
    return {editor.JobJobTitle->asString(), editor.JobDepartment->asString(), editor.JobSection->asString()};
}

} // namespace

void TJobDescription::Button5Click() {
    WPRichText1->clear();
    CompjobClick();
}

void TJobDescription::CompjobClick() {
    Job->edit();
    JobDesc->cancelRange();
    if (JobJobTitle->asString().isEmpty()) {
        ui::showMessage("You must enter a Job Title");
        return;
    }
    const documents::JobKey job = jobKeyOf(*this);
    // The first entry of the job in the section, in key order.
    const documents::EntryFinder find = [this, &job](const QString& section) -> std::optional<documents::RatedEntry> {
        if (!JobDesc->findKey({job.title, job.department, job.section, section}))
            return std::nullopt;
        return documents::RatedEntry{JobDescDescription->asString(), JobDescImportance->asString(),
                                     JobDescCompanyImportance->asString()};
    };
    // All three texts are built before any is written, so that a search that fails leaves the job's
    // texts as they were.
    const std::array<db::Field*, 3> keyFields{JobKeyObjectives, JobKeyResponsibilities, JobKeyDuties};
    std::array<QString, 3> texts;
    for (const jobdata::SectionKindInfo& kind : jobdata::sectionKinds())
        texts[int(kind.kind)] = documents::compileKeyText(KeyCategories(kind.kind), find);
    for (size_t i = 0; i < keyFields.size(); ++i)
        keyFields[i]->setAsString(texts[i]);
    Job->post();

    // The document shows the texts as the job now holds them.
    documents::writeJobDescription(
        *WPRichText1, job,
        {JobKeyObjectives->asString(), JobKeyResponsibilities->asString(), JobKeyDuties->asString()});
}

void TJobDescription::Button6Click() {
    personwp->clear();
    CompilePersonSpec();
}

void TJobDescription::CompilePersonSpec() {
    // A box decides whether its attribute is written, its field gives the text. The boxes come row
    // by row, the mandatory box before the discretionary one, as the report lists the attributes.
    QList<documents::Requirement> mandatory;
    QList<documents::Requirement> discretionary;
    for (qsizetype i = 0; i < FPersonSpecBoxes.size(); ++i) {
        const PersonSpecBox& row = FPersonSpecBoxes[i];
        (i % 2 == 0 ? mandatory : discretionary)
            .append({kAttributeHeadings[i / 2], row.box->lineCount(), Job->fieldByName(row.field)->asString()});
    }
    Q_ASSERT(mandatory.size() == kAttributeHeadings.size() && discretionary.size() == kAttributeHeadings.size());
    documents::writePersonSpecification(*personwp, jobKeyOf(*this), mandatory, discretionary);
}

QList<documents::KeyCategory> TJobDescription::KeyCategories(jobdata::SectionKind kind) const {
    QList<documents::KeyCategory> categories;
    for (const CategoryBox& c : FCategoryBoxes) {
        if (c.kind == kind)
            categories.append({c.section, c.box->isChecked()});
    }
    return categories;
}
