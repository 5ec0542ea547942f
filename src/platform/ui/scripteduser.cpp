#include "platform/ui/scripteduser.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <exception>

namespace ui {

ScriptedUser::ScriptedUser(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {
    Application& app = Application::instance();
    // Scripted users nest like a stack: each puts back the one it found, so they must be destroyed
    // in reverse order of creation.
    m_previous = app.userScript();
    app.setUserScript(this);
}

ScriptedUser::~ScriptedUser() {
    Application::instance().setUserScript(m_previous);
    // Leftovers are reported through the callback alone, since the unexpected() list goes away
    // with this object.
    if (m_onFailure)
        for (const QString& left : pending())
            m_onFailure(QStringLiteral("never used: ") + left);
}

void ScriptedUser::answer(const QString& text, Button button) { m_answers.append({text, button}); }

void ScriptedUser::onModal(const QString& formClass, std::function<void(Form&)> handler) {
    m_modals.append({formClass, std::move(handler)});
}

void ScriptedUser::onDialog(const QString& name, std::function<void(QDialog&)> handler) {
    m_dialogs.append({name, std::move(handler)});
}

void ScriptedUser::answerFileName(const QString& name, const QString& path) {
    onDialog(name, [this, name, path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) {
            fail(QStringLiteral("dialog %1 is not a file dialog").arg(name));
            return;
        }
        if (path.isEmpty())
            return; // left open: rejected, as by Cancel
        files->selectFile(path);
        // done, not accept: accept would ask its own questions (overwrite?) outside the script.
        dialog.done(QDialog::Accepted);
    });
}

QString ScriptedUser::dialogName(const QDialog& dialog) {
    return dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName();
}

QStringList ScriptedUser::pending() const {
    QStringList left;
    for (const Answer& a : m_answers)
        left.append(QStringLiteral("answer: ") + a.text);
    for (const ModalHandler& m : m_modals)
        left.append(QStringLiteral("modal: ") + m.formClass);
    for (const DialogHandler& d : m_dialogs)
        left.append(QStringLiteral("dialog: ") + d.name);
    return left;
}

void ScriptedUser::clearRecords() {
    m_shown.clear();
    m_modalRuns.clear();
    m_help.clear();
    m_unexpected.clear();
}

void ScriptedUser::fail(const QString& what) {
    m_unexpected.append(what);
    if (m_onFailure)
        m_onFailure(what);
}

Button ScriptedUser::messageBox(const ShownBox& box) {
    m_shown.append(box);
    // Only the text is compared; title and icon play no part in the match.
    if (m_answers.isEmpty() || m_answers.first().text != box.text) {
        // Both values go into one arg call, so a "%2" inside the title is not taken for a
        // placeholder.
        QString what = QStringLiteral("unexpected message box \"%1\": \"%2\"").arg(box.title, box.text);
        if (!m_answers.isEmpty())
            what += QStringLiteral(" (next answer is for \"%1\")").arg(m_answers.first().text);
        fail(what);
        return escapeButton(box.buttons);
    }
    // Used up even if its button turns out not to be in the box.
    const Answer a = m_answers.takeFirst();
    if (!box.buttons.contains(a.button)) {
        fail(QStringLiteral("answer %1 is not a button of \"%2\"").arg(QLatin1String(buttonName(a.button)), box.text));
        return escapeButton(box.buttons);
    }
    return a.button;
}

void ScriptedUser::modalShown(Form& form) {
    const QString cls = form.className();
    m_modalRuns.append(cls);
    // The handler may destroy the form; the guard then turns null and finish is skipped. The class
    // name was copied above for the same reason.
    QPointer<Form> guard(&form);
    if (m_modals.isEmpty() || m_modals.first().formClass != cls) {
        QString what = QStringLiteral("unexpected modal form %1").arg(cls);
        if (!m_modals.isEmpty())
            what += QStringLiteral(" (next handler is for %1)").arg(m_modals.first().formClass);
        fail(what);
    } else {
        // Taken off before it runs, so a modal form opened by the handler meets the next entry in
        // the queue.
        const ModalHandler m = m_modals.takeFirst();
        try {
            m.handler(form);
        } catch (const std::exception& e) {
            fail(QStringLiteral("handler of %1 threw: %2").arg(cls, QString::fromUtf8(e.what())));
        } catch (...) {
            fail(QStringLiteral("handler of %1 threw").arg(cls));
        }
    }
    if (guard)
        finish(*guard);
}

void ScriptedUser::dialogShown(QDialog& dialog) {
    const QString name = dialogName(dialog);
    m_modalRuns.append(name);
    QPointer<QDialog> guard(&dialog);
    if (m_dialogs.isEmpty() || m_dialogs.first().name != name) {
        QString what = QStringLiteral("unexpected dialog %1").arg(name);
        if (!m_dialogs.isEmpty())
            what += QStringLiteral(" (next handler is for %1)").arg(m_dialogs.first().name);
        fail(what);
    } else {
        const DialogHandler d = m_dialogs.takeFirst();
        try {
            d.handler(dialog);
        } catch (const std::exception& e) {
            fail(QStringLiteral("handler of %1 threw: %2").arg(name, QString::fromUtf8(e.what())));
        } catch (...) {
            fail(QStringLiteral("handler of %1 threw").arg(name));
        }
    }
    if (guard && guard->isVisible())
        guard->reject();
}

void ScriptedUser::finish(Form& form) {
    Application& app = Application::instance();
    // A handler that already ended the run, say by clicking a button, leaves nothing to do.
    if (!app.isRunningModal(form))
        return;
    QPointer<Form> guard(&form);
    form.close();
    // close() can be refused by the form or can destroy it, hence both checks; ending the run by
    // force keeps the test from hanging.
    if (guard && app.isRunningModal(*guard)) {
        fail(QStringLiteral("modal form %1 did not close").arg(guard->className()));
        app.endModal(*guard);
    }
}

bool ScriptedUser::helpRequested(const HelpRequest& request) {
    m_help.append(request);
    return m_helpViewer;
}

const char* buttonName(Button button) {
    switch (button) {
    case Button::OK:
        return "OK";
    case Button::Cancel:
        return "Cancel";
    case Button::Yes:
        return "Yes";
    case Button::No:
        return "No";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const char* iconName(Icon icon) {
    switch (icon) {
    case Icon::None:
        return "None";
    case Icon::Information:
        return "Information";
    case Icon::Question:
        return "Question";
    case Icon::Warning:
        return "Warning";
    case Icon::Error:
        return "Error";
    }
    return "?";
}

// Prints in the shape of an initializer, such as {"Confirm", "Delete?", {Yes, No}, Question}.
std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
    out << "{\"" << box.title.toStdString() << "\", \"" << box.text.toStdString() << "\", {";
    for (qsizetype i = 0; i < box.buttons.size(); ++i)
        out << (i ? ", " : "") << buttonName(box.buttons[i]);
    return out << "}, " << iconName(box.icon) << "}";
}

std::ostream& operator<<(std::ostream& out, const HelpRequest& request) {
    return out << "{\"" << request.helpFile.toStdString() << "\", " << request.context << "}";
}

} // namespace ui
