#include "platform/ui/application.h"

#include "platform/system/exception.h"
#include "platform/system/settingsdirectory.h"
#include "platform/ui/fonts.h"
#include "platform/ui/windowsystem.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace ui {

namespace {

// Plain, so that it still reads right while the library is unloaded (after its static objects
// have gone); the application object clears it as it goes.
Application* s_instance = nullptr;

// Run as the QApplication goes, while its widgets still work: forms left open go with it.
void freeModelessAtQuit() {
    if (s_instance)
        s_instance->freeModelessForms();
}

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

// A message box centred on the window that owns it, frames included (Qt's own placement centres
// it on the window's client area). It is taken to get the same frame as its owner, which is all
// that can be known before it is mapped, and it stays on the owner's screen.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner)
            return;
        const QRect over = owner->frameGeometry();
        const QSize outer = size() + (over.size() - owner->size());
        QPoint place =
            over.topLeft() + QPoint((over.width() - outer.width()) / 2, (over.height() - outer.height()) / 2);
        if (const QScreen* screen = owner->screen()) {
            const QRect area = screen->availableGeometry();
            place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - outer.width())));
            place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - outer.height())));
        }
        // The box's native window exists by now, so move takes the place of the frame as far as the
        // box knows its own frame (on X11 not before it is mapped): the client area goes to the
        // frame's place plus the owner's left and top frame edges.
        const QPoint ownerEdges = owner->geometry().topLeft() - over.topLeft();
        const QPoint knownEdges = geometry().topLeft() - frameGeometry().topLeft();
        move(place + ownerEdges - knownEdges);
    }
};

} // namespace

Application& Application::instance() {
    if (!s_instance) {
        // Qt would end the process when its platform plugin cannot start: refuse before that. The
        // probe's X connection stays open until the application object is made.
        const WindowSystem system = probeWindowSystem();
        if (!system.available())
            throw ENoWindowSystem(system.problem);
        const bool create = !QCoreApplication::instance();
        if (create) {
            // The host has no application object of its own: make one for the life of the process.
            static int argc = 1;
            static char name[] = "Mirvan";
            static char platformOption[] = "-platform";
            static QByteArray platform;
            static char* argv[] = {name, nullptr, nullptr, nullptr};
            if (!system.platform.isEmpty()) {
                platform = system.platform;
                argv[argc++] = platformOption;
                argv[argc++] = platform.data();
            }
            new QApplication(argc, argv);
        }
        s_instance = new Application(QCoreApplication::instance(), create);
    }
    return *s_instance;
}

void Application::release() {
    if (s_instance && !s_instance->m_ownsQApplication)
        delete s_instance;
}

Application::Application(QObject* parent, bool ownsQApplication)
    : QObject(parent), m_ownsQApplication(ownsQApplication) {
    installFontSubstitutes();
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(&m_destroyedWindows);
    qAddPostRoutine(freeModelessAtQuit);
    s_instance = this;
}

Application::~Application() {
    // The event filter goes with the object; the post routine is this library's code.
    qRemovePostRoutine(freeModelessAtQuit);
    freeModelessForms();
    s_instance = nullptr;
}

QString Application::title() const { return m_title.isEmpty() ? QGuiApplication::applicationDisplayName() : m_title; }

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease || m_delivering || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A pop-up (a look-up combo's list) belongs to the form of the control it drops from.
    QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    auto* form = qobject_cast<Form*>(window);
    if (!form)
        return false;
    // First sighting of this key release: the form's handler sees it before the control (with key
    // preview) or as the form's own key. The event is then delivered here in full, propagation to
    // the parents included, so that the form does not see it a second time on its way up.
    // A held key repeats as release and press pairs marked auto-repeat; only the last release, when
    // the key goes up, is the form's key release.
    auto* key = static_cast<QKeyEvent*>(event);
    QPointer<QWidget> target(widget);
    if ((widget == form || form->keyPreview()) && !key->isAutoRepeat())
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
    // Each window disabled for the run, with the control that had its focus: disabling a window
    // takes the focus from its control, and the run gives it back.
    struct Disabled {
        QPointer<QWidget> window, focus;
    };
    QList<Disabled> disabled;
    const QPointer<QWidget> active = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == &form || !w->isVisible() || !w->isEnabled() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        disabled.append(Disabled{w, w->focusWidget()});
        w->setEnabled(false);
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
    for (const Disabled& d : disabled) {
        if (!d.window)
            continue;
        d.window->setEnabled(true);
        if (d.focus && !d.window->focusWidget() && d.focus->isEnabled() && d.focus->isVisible())
            d.focus->setFocus(Qt::OtherFocusReason);
    }
    // The window that was active before the run is again: a window manager would pick one, but
    // without one the keyboard would go to no window at all.
    if (active && active->isVisible() && active->isEnabled() && active != guard.data())
        active->activateWindow();
    if (guard) {
        guard->m_modalLoop = nullptr;
        if (guard->m_freeAfterRun)
            guard->deleteLater();
    }
}

// Does nothing for a form that is not running modally. exit() only asks the loop to stop; runModal
// does the re-enabling once exec returns.
void Application::endModal(Form& form) {
    if (form.m_modalLoop) {
        form.m_modalEnded = true;
        form.m_modalLoop->exit();
        form.hide();
    }
}

void Application::showModeless(Form& form) {
    // Drops entries of deleted forms; the check below keeps one entry per form.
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
    // Cleared before the deletion, so code run by a form's destructor finds no half-deleted list.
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
    const QString path = helpFilePath();
    bool shown = false;
    if (m_script)
        shown = m_script->helpRequested({m_helpFile, context}) && !path.isEmpty();
    else if (!path.isEmpty())
        shown = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!shown)
        showMessageBox({title(),
                        QStringLiteral("Cannot open the help file %1.").arg(path.isEmpty() ? m_helpFile : path),
                        {Button::OK},
                        Icon::Warning});
    return true;
}

Button Application::showMessageBox(const ShownBox& box) {
    if (m_script)
        return m_script->messageBox(box);
    // Owned by the active window, so that it is centred on that window (and goes with it, should
    // the window be freed while the box is open).
    QPointer<QMessageBox> dialog = new CentredMessageBox(toStandard(box.icon), box.title, box.text,
                                                         QMessageBox::NoButton, QApplication::activeWindow());
    QList<QPair<QAbstractButton*, Button>> buttons;
    for (Button b : box.buttons)
        buttons.append({dialog->addButton(toStandard(b)), b});
    if (!buttons.isEmpty()) {
        dialog->setDefaultButton(static_cast<QPushButton*>(buttons.first().first));
        const Button escape = escapeButton(box.buttons);
        for (const auto& [qb, b] : buttons)
            if (b == escape)
                dialog->setEscapeButton(qb);
    }
    dialog->exec();
    Button pressed = escapeButton(box.buttons);
    if (dialog) {
        for (const auto& [qb, b] : buttons)
            if (dialog->clickedButton() == qb)
                pressed = b;
        delete dialog;
    }
    return pressed;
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
