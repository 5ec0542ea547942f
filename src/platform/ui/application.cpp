#include "platform/ui/application.h"

#include "platform/system/exception.h"
#include "platform/system/settingsdirectory.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace ui {

namespace {

QPointer<Application> s_instance;

QMessageBox::StandardButton toStandard(Button button) {
    switch (button) {
    case Button::OK:
        return QMessageBox::Ok;
    case Button::Cancel:
        return QMessageBox::Cancel;
    case Button::Yes:
        return QMessageBox::Yes;
    case Button::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toStandard(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Application& Application::instance() {
    if (!s_instance) {
        if (!QCoreApplication::instance()) {
            // The host has no application object of its own: make one for the life of the process.
            static int argc = 1;
            static char name[] = "Mirvan";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            throw sys::Exception(QStringLiteral("The host application cannot show windows"));
        }
        s_instance = new Application(QCoreApplication::instance());
    }
    return *s_instance;
}

Application::Application(QObject* parent) : QObject(parent) {
    installFontSubstitutes();
    QCoreApplication::instance()->installEventFilter(this);
}

QString Application::title() const { return m_title.isEmpty() ? QGuiApplication::applicationDisplayName() : m_title; }

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease || m_delivering || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(widget->window());
    if (!form)
        return false;
    // First sighting of this key release: the form's handler sees it before the control (with key
    // preview) or as the form's own key. The event is then delivered here in full, propagation to
    // the parents included, so that the form does not see it a second time on its way up.
    auto* key = static_cast<QKeyEvent*>(event);
    QPointer<QWidget> target(widget);
    if (widget == form || form->keyPreview())
        form->keyReleased(key->key(), key->modifiers());
    if (target) {
        m_delivering = true;
        QCoreApplication::sendEvent(target, event);
        m_delivering = false;
    }
    event->accept();
    return true;
}

void Application::runModal(Form& form) {
    QPointer<Form> guard(&form);
    QList<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == &form || !w->isVisible() || !w->isEnabled() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        w->setEnabled(false);
        disabled.append(w);
    }
    QEventLoop loop;
    form.m_modalLoop = &loop;
    form.m_freeAfterRun = false;
    form.m_modalEnded = false;
    form.show();
    form.raise();
    form.activateWindow();
    if (m_script) {
        // A posted call: it runs in whichever loop runs next, a nested one included.
        QMetaObject::invokeMethod(
            &form,
            [this, guard] {
                if (guard && m_script && isRunningModal(*guard))
                    m_script->modalShown(*guard);
            },
            Qt::QueuedConnection);
    }
    loop.exec(QEventLoop::DialogExec);
    for (const QPointer<QWidget>& w : disabled)
        if (w)
            w->setEnabled(true);
    if (guard) {
        guard->m_modalLoop = nullptr;
        if (guard->m_freeAfterRun)
            guard->deleteLater();
    }
}

void Application::endModal(Form& form) {
    if (form.m_modalLoop) {
        form.m_modalEnded = true;
        form.m_modalLoop->exit();
        form.hide();
    }
}

void Application::showModeless(Form& form) {
    m_modeless.removeAll(nullptr);
    if (!m_modeless.contains(&form))
        m_modeless.append(&form);
    form.show();
    form.raise();
    form.activateWindow();
}

QList<Form*> Application::modelessForms() const {
    QList<Form*> forms;
    for (const QPointer<Form>& f : m_modeless)
        if (f)
            forms.append(f);
    return forms;
}

void Application::freeModelessForms() {
    const QList<Form*> forms = modelessForms();
    m_modeless.clear();
    qDeleteAll(forms);
}

QString Application::helpFilePath() const {
    if (m_helpFile.isEmpty())
        return {};
    const QString path = sys::settingsFilePath(m_helpFile);
    return QFileInfo::exists(path) ? path : QString();
}

bool Application::helpContext(int context) {
    if (m_helpFile.isEmpty())
        return false;
    if (m_script) {
        m_script->helpRequested({m_helpFile, context});
        return true;
    }
    const QString path = helpFilePath();
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return true;
}

Button Application::showMessageBox(const ShownBox& box) {
    if (m_script)
        return m_script->messageBox(box);
    QMessageBox dialog(toStandard(box.icon), box.title, box.text);
    QList<QPair<QAbstractButton*, Button>> buttons;
    for (Button b : box.buttons)
        buttons.append({dialog.addButton(toStandard(b)), b});
    if (!buttons.isEmpty()) {
        dialog.setDefaultButton(static_cast<QPushButton*>(buttons.first().first));
        const Button escape = escapeButton(box.buttons);
        for (const auto& [qb, b] : buttons)
            if (b == escape)
                dialog.setEscapeButton(qb);
    }
    dialog.exec();
    for (const auto& [qb, b] : buttons)
        if (dialog.clickedButton() == qb)
            return b;
    return escapeButton(box.buttons);
}

int Application::runDialog(QDialog& dialog) {
    if (m_script) {
        // Posted, like the hand-over of a modal form: it runs inside the dialog's own loop.
        QPointer<QDialog> guard(&dialog);
        QMetaObject::invokeMethod(
            &dialog,
            [this, guard] {
                if (guard && m_script && guard->isVisible())
                    m_script->dialogShown(*guard);
            },
            Qt::QueuedConnection);
    }
    return dialog.exec();
}

} // namespace ui
