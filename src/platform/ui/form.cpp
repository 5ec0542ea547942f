#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/layoutbuilder.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace ui {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    Application::instance(); // key preview and font substitutes come with it
}

Form::~Form() {
    // A form destroyed during its modal run could no longer be closed to end the loop, so the loop
    // is ended here.
    if (m_modalLoop)
        m_modalLoop->exit();
}

QString Form::className() const {
    // typeid looks up the dynamic type, so this must not be called from a constructor, where it
    // would name only the class under construction.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
    // the null of a failed call.
    std::free(demangled);
    // In "ui::TPayScales" the last "::" is at 2, so mid(4) leaves "TPayScales".
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"));
    return colon >= 0 ? name.mid(colon + 2) : name;
}

void Form::setBounds(int left, int top, int width, int height) {
    // A window's position is its frame's; its size is the client area's.
    move(left, top);
    resize(width, height);
    m_outerSize = QSize(width, height);
    m_outerFitted = false;
    fitOuterSize();
}

void Form::fitOuterSize() {
    if (m_outerFitted || m_outerSize.isEmpty() || !isVisible() || (windowState() & ~Qt::WindowActive))
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return; // no frame yet; the window manager's frame shows up as a move or a resize
    m_outerFitted = true;
    if (m_borderStyle == BorderStyle::Dialog)
        setFixedSize(m_outerSize - frame);
    else
        resize(m_outerSize - frame);
}

void Form::centreWithFrame() {
    if (!m_centred || m_centreFitted || !isVisible() || (windowState() & ~Qt::WindowActive))
        return;
    const QRect outer = frameGeometry();
    if (outer.size() == size())
        return; // no frame yet, or none at all: the client area was centred
    m_centreFitted = true;
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window manager that keeps the client where it was asked to be sends no move once its frame
    // is round the window; by the time the window is active the frame is known.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        centreWithFrame();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize();
    centreWithFrame();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOuterSize();
    centreWithFrame();
}

void Form::setTypeface(const QString& family, int pixelHeight, int style) {
    setFont(makeFont(family, pixelHeight, style));
}

void Form::setBorderStyle(BorderStyle style) { m_borderStyle = style; }

void Form::setBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    // Replaces all earlier flags. Qt hides a visible window when its flags change, so this belongs
    // before the form is shown.
    setWindowFlags(flags);
}

void Form::setTabSequence(const QList<QWidget*>& controls) {
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void Form::buildLayout(LayoutBuilder&) {}

void Form::loadLayout() {
    LayoutBuilder builder(*this);
    buildLayout(builder);
}

void Form::runCreate() {
    if (m_onCreate)
        guarded(m_onCreate);
}

void Form::keyReleased(int key, Qt::KeyboardModifiers modifiers) {
    if (m_onKeyUp)
        guarded([&] { m_onKeyUp(key, modifiers); });
}

bool Form::pressIfUsable(QAbstractButton* button) {
    // The form holds its buttons in QPointers, so one that was deleted arrives here as null.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Only keys that no control used come here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric keypad carries KeypadModifier and counts as a plain Enter.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (pressIfUsable(m_defaultButton)) {
                event->accept();
                return;
            }
        }
        break;
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier && pressIfUsable(m_cancelButton)) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // A window that a modal run disabled takes no input, its close box included (the window
    // manager still offers it); the program's own closing goes on as usual.
    if (event->spontaneous() && !isEnabled()) {
        event->ignore();
        return;
    }
    CloseAction action = CloseAction::Hide;
    if (m_onClose)
        guarded([&] { m_onClose(action); });
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    if (action == CloseAction::Free) {
        if (m_modalLoop)
            m_freeAfterRun = true; // runModal frees it once its caller's handler has returned
        else
            deleteLater();
    }
    if (m_modalLoop) {
        m_modalEnded = true;
        m_modalLoop->exit();
    }
}

void Form::showEvent(QShowEvent* event) {
    // Taken at once, or when the window becomes active if it is not yet.
    if (m_activeControl)
        m_activeControl->setFocus(Qt::OtherFocusReason);
    if (!m_placed) {
        m_placed = true;
        if (m_centred) {
            if (QScreen* s = screen()) {
                const QRect area = s->availableGeometry();
                move(area.center() - QPoint(width() / 2, height() / 2));
            }
        }
        if (m_borderStyle == BorderStyle::Dialog)
            setFixedSize(size());
    }
    QWidget::showEvent(event);
    fitOuterSize();
    centreWithFrame();
}

} // namespace ui
