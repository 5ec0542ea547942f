#pragma once
// The application object, one per process. It creates and runs forms, owns modeless forms that
// outlive their caller, shows message boxes, and keeps the help file name and help requests.
// On first use it takes the host's QApplication, or creates one when the host has none.

#include "platform/ui/destroyedwindowwatch.h"
#include "platform/ui/form.h"
#include "platform/ui/userscript.h"
#include "platform/ui/windowsystem.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
#include <utility>

namespace ui {

class Application : public QObject {
    Q_OBJECT
public:
    // The one application object; created on the first call. Throws ENoWindowSystem, with the
    // problem that probeWindowSystem names, when no window can be shown.
    static Application& instance();
    // Before the library that holds this code is unloaded from a host with a QApplication of its
    // own: frees the modeless forms and the application object (their code goes with the library);
    // the host's QApplication stays. Does nothing when there is no application object, or when
    // instance() made the QApplication (it and its child live for the process; the forms went with
    // the editor).
    static void release();
    // True when instance() had to create the QApplication (a host without Qt of its own): nothing
    // runs its events once the module's own modal runs have returned.
    bool ownsQApplication() const { return m_ownsQApplication; }

    // Title of plain message boxes and of the standard error box; the QApplication's display
    // name unless set.
    QString title() const;
    void setTitle(const QString& title) { m_title = title; }

    // Creates a form: constructs it with args, sets ref to it, builds its layout, then runs its
    // creation handler inside the guard (an exception there goes to the error box and the creation
    // completes). An exception from the constructor or the layout reaches the caller, with the
    // form freed and ref untouched (constructor) or reset to nullptr (layout). The caller owns
    // the form.
    template <class F, class... Args> F* createForm(F*& ref, Args&&... args);

    // Shows the form, disables the other visible top-level windows and runs a nested event loop
    // until the form closes (by a handler or its close box; the run ends after the close event) or
    // is freed; then enables those windows again, each with the focus on the control that had it
    // (disabling a window takes it), and activates the window that was active before the run. A
    // close action Free frees the form once the event handler that called runModal has returned.
    void runModal(Form& form);
    // True from the start of the form's modal run until the close (or endModal) that ends it.
    bool isRunningModal(const Form& form) const { return form.m_modalLoop && !form.m_modalEnded; }
    // Ends a modal run without a close event (the scripted user's last resort).
    void endModal(Form& form);

    // Shows the form modeless and takes it over: it lives until it is closed with action Free
    // or until freeModelessForms(), release() or the end of the QApplication.
    void showModeless(Form& form);
    // The modeless forms taken over and not freed yet, in the order they were first shown.
    QList<Form*> modelessForms() const;
    // Frees every one of them now.
    void freeModelessForms();

    // The help file name: set by the module, kept for the life of the process.
    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString& name) { m_helpFile = name; }
    // Asks for a help context of the help file. Without a help file set: nothing, false. Else the
    // help file is looked for in the settings directory and opened with the desktop's viewer (the
    // scripted user stands in for the viewer when one is installed); when the file is missing or
    // no viewer opened it, a message box says "Cannot open the help file <name or path>.". Returns
    // true when a file is set.
    bool helpContext(int context);
    // Where the help file would be found: the settings directory's file, or empty when missing.
    QString helpFilePath() const;

    // Shows a message box (or hands it to the scripted user) and returns the button pressed.
    Button showMessageBox(const ShownBox& box);

    // Runs a plain dialog modally (QDialog::exec), handing it to the scripted user inside its
    // modal loop when one is installed; returns its result (QDialog::DialogCode).
    int runDialog(QDialog& dialog);

    // The installed scripted user, nullptr in production.
    UserScript* userScript() const { return m_script; }
    void setUserScript(UserScript* script) { m_script = script; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Application(QObject* parent, bool ownsQApplication);
    ~Application() override;

    QString m_title;
    QString m_helpFile;
    UserScript* m_script = nullptr;
    QList<QPointer<Form>> m_modeless;
    bool m_delivering = false;
    bool m_ownsQApplication = false;
    DestroyedWindowWatch m_destroyedWindows;
};

template <class F, class... Args> F* Application::createForm(F*& ref, Args&&... args) {
    F* form = new F(std::forward<Args>(args)...);
    ref = form;
    try {
        form->loadLayout();
    } catch (...) {
        ref = nullptr;
        delete form;
        throw;
    }
    form->runCreate();
    return form;
}

} // namespace ui
