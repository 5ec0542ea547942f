// Opening, leaving and help of the editor window: its creation, OK, Cancel, close and key handlers.

#include "editor/jobdescription.h"

#include "data/accesslevel.h"
#include "platform/system/profile.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"

namespace {

const QString kHelpFile = QStringLiteral("Operations.hlp");
constexpr int kHelpContext = 99;

} // namespace

void TJobDescription::FormCreate() {
    const QString directory = sys::readProfileString("Quorix.ini", "Default", "Directory", "ERROR");
    for (db::Table* table : tables())
        table->close();
    for (db::Table* table : tables())
        table->setDatabaseName(directory);
    const AccessLevel level = readAccessLevel();
    if (level == AccessLevel::Refused) {
        FRefused = true;
        return;
    }
    for (db::Table* table : tables())
        table->setReadOnly(level == AccessLevel::ReadOnly);
    // An open that fails ends the handler here, leaving that table and the later ones closed.
    for (db::Table* table : tables())
        table->open();
    // The grade combo showed the job's grade while the pay table was still closed.
    PaylookupChange();
    Tab1->setPageIndex(0);
    if (Job->eof() && ui::confirm("Do you wish to insert a new record?") == ui::Button::Yes) {
        Job->append();
        JobGrade->assign(*PayGrade);
    }
}

void TJobDescription::FormClose(ui::CloseAction& action) { action = ui::CloseAction::Free; }

void TJobDescription::FormKeyUp(int key, Qt::KeyboardModifiers /*shift*/) {
    if (key != Qt::Key_F1)
        return;
    ui::Application& application = ui::Application::instance();
    application.setHelpFile(kHelpFile);
    application.helpContext(kHelpContext);
}

void TJobDescription::OK1Click() {
    if (ui::confirm("Are you sure you wish to exit job description?") != ui::Button::Yes)
        return;
    // Ending the pending edit hands the controls' text to the row, then posts a changed row and
    // drops an unchanged one. A failing post ends the handler with nothing closed.
    for (db::Table* table : {Job, JobDesc, JobElem}) {
        if (table->state() == db::State::Edit || table->state() == db::State::Insert)
            table->checkBrowseMode();
    }
    for (db::Table* table : {Job, EmplJob, JobDesc, JobElem})
        table->close();
    close();
}

void TJobDescription::Cancel1Click() {
    for (db::Table* table : {Job, EmplJob, JobDesc, JobElem})
        table->close();
    close();
}
