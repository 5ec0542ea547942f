// The job page: the pay figures that follow the job's grade, the grade of a job inserted with the
// top navigator, and the pay-scale windows.

#include "editor/jobdescription.h"

#include "dialogs/payscales.h"
#include "platform/ui/application.h"

#include <memory>

void TJobDescription::PaylookupChange() {
    // The combo shows the job's grade as soon as the job table opens, before the pay table does
    // (the fixed order), and again on every job shown while the pay table may be closed.
    const QString grade = Paylookup->text();
    if (!Pay->active() || grade.isEmpty())
        return;
    Pay->findKey({grade});
}

void TJobDescription::DBNavigator1Click(ui::NavButton button) {
    if (button != ui::NavButton::Insert)
        return;
    // The grade combo then shows the copied grade, and its change moves the pay table to it.
    JobGrade->assign(*PayGrade);
}

void TJobDescription::PayscalesClick() {
    ui::Application& application = ui::Application::instance();
    std::unique_ptr<TPayScales> window(application.createForm(PayScales, Pay->databaseName(), Pay->readOnly()));
    window->OpenPayTable();
    // A post, delete or move in the window may have changed the row the figures show.
    connect(window->PaySet, &db::DataSource::dataChanged, this, [this](db::Field* field) {
        if (!field)
            RefreshPayFigures();
    });
    application.showModeless(*window.release());
}

void TJobDescription::RefreshPayFigures() {
    if (!Pay->active() || Pay->isEmpty() || Pay->state() != db::State::Browse)
        return;
    Pay->findKey({PayGrade->asString()});
}
