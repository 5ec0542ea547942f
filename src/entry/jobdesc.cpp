// The library's one export: one call runs the editor once on the host's job.

#include "mirvan/jobdesc.h"

#include "data/accesslevel.h"
#include "editor/jobdescription.h"
#include "platform/system/exception.h"
#include "platform/system/longstringref.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowsystem.h"

#include <QThreadPool>
#include <cstdio>
#include <memory>

namespace {

// Creates the editor, finds or starts the host's job, runs the editor modally and frees it.
void runEditor(const QString& title, const QString& department, const QString& section) {
    ui::Application& application = ui::Application::instance();
    std::unique_ptr<TJobDescription> editor(application.createForm(JobDescription));
    if (editor->Refused())
        return;
    // Values longer than the key fields are cut by the search and by the writes alike.
    if (!editor->Job->findKey({title, department, section}) && !title.isEmpty()) {
        editor->Job->append();
        editor->JobJobTitle->setAsString(title);
        editor->JobDepartment->setAsString(department);
        editor->JobSection->setAsString(section);
    }
    application.runModal(*editor);
    editor.reset();
    // Without the host's own event loop nothing would run the pay-scale windows once the call
    // has returned: they close with the editor. A host with one keeps them open.
    if (application.ownsQApplication()) {
        application.freeModelessForms();
        // Nor does anything need Qt's pooled worker threads (laying text out starts some): end
        // them now rather than leave them idling into the host's exit.
        QThreadPool::globalInstance()->waitForDone();
    }
}

void warnHost(const char* className) noexcept {
    try {
        ui::warning(QStringLiteral("An ") + QString::fromLatin1(className) + QStringLiteral(" occured in Mirvan.DLL"));
    } catch (...) {
    }
}

// Before the library is unloaded, its windows and its application object go while their code is
// still there; a window left open by a host with its own event loop closes with its table.
[[gnu::destructor]] void unloadModule() { ui::Application::release(); }

} // namespace

extern "C" MIRVAN_EXPORT void MIRVAN_CALL JobDesc(const char* title, const char* department, const char* section) {
    // The references are held on every way out, the warning included.
    const sys::LongStringRef titleRef(title);
    const sys::LongStringRef departmentRef(department);
    const sys::LongStringRef sectionRef(section);
    try {
        // Without windows there is no editor and no message box to show: the call returns with one
        // line on standard error, and at a refused level (which opens nothing) with none.
        try {
            ui::Application::instance();
        } catch (const ui::ENoWindowSystem& e) {
            if (readAccessLevel() != AccessLevel::Refused)
                std::fprintf(stderr, "libMirvan.so: cannot show the job description editor: %s\n",
                             e.message().toLocal8Bit().constData());
            return;
        }
        runEditor(titleRef.text(), departmentRef.text(), sectionRef.text());
    } catch (const std::exception& e) {
        warnHost(sys::classNameOf(e));
    } catch (...) {
        warnHost("Exception");
    }
}
