#pragma once
// A top-level window; the module derives its window classes from it. A form class puts its
// controls in place in buildLayout (in a layout file of its own), binding its handlers there:
//
//     class TPayScales : public ui::Form {
//         Q_OBJECT
//     public:
//         ui::PushButton* OKButton = nullptr;
//         void OKButtonClick();
//     protected:
//         void buildLayout(ui::LayoutBuilder& b) override;
//     };
//
//     void TPayScales::buildLayout(ui::LayoutBuilder& b) {   // the form's layout file
//         OKButton = b.button("OKButton", this, 8, 8, 75, 25)->caption("OK");
//         OKButton->onClick([this] { OKButtonClick(); });
//     }
//
// Forms are created with Application::createForm and run with Application::runModal or
// showModeless. Every handler bound here runs inside the guard.

#include "platform/ui/fonts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEventLoop;

namespace ui {

class LayoutBuilder;

// What happens to a form that closes: nothing (it stays open), hidden, or freed once the event
// handler that closed it has returned (for a modal form: after its modal run has returned).
enum class CloseAction { None, Hide, Free };
enum class BorderStyle { Sizeable, Dialog };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The class name of the most derived form class without namespace ("TJobDescription").
    QString className() const;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Position on the screen and size, in pixels, of the whole window, frame included. The client
    // area is made smaller by the window manager's frame as soon as the frame is known; without a
    // frame (or until it is known) the client area has the whole size.
    void setBounds(int left, int top, int width, int height);
    // Shows the form in the centre of the screen instead of at its position; once the window
    // manager's frame is known, the frame is centred.
    void setCentred(bool on) { m_centred = on; }
    // The form's font; every control without a font of its own uses it.
    void setTypeface(const QString& family, int pixelHeight, int style = Plain);
    // Dialog: fixed size. The border icons decide the title bar's close, minimise and maximise
    // boxes (no system menu: no close box).
    void setBorderStyle(BorderStyle style);
    void setBorderIcons(bool systemMenu, bool minimize, bool maximize);

    // With key preview on, the key-release handler sees the keys released in every control of the
    // form, before the control does; with it off only those released on the form itself.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Enter clicks the default button, Esc the cancel button, where the focused control does not
    // use the key itself (a memo uses Enter; a focused button takes Enter as its own click).
    QAbstractButton* defaultButton() const { return m_defaultButton; }
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    // The focus moves through these controls in this order with Tab.
    void setTabSequence(const QList<QWidget*>& controls);
    // The control that has the focus when the form is shown (nullptr: the first in Qt's tab order).
    QWidget* activeControl() const { return m_activeControl; }
    void setActiveControl(QWidget* control) { m_activeControl = control; }

    // Event handlers (one each; binding again replaces). Close: the action starts as Hide; the close
    // box of a form disabled by a modal run raises nothing and closes nothing.
    void onCreate(std::function<void()> handler) { m_onCreate = std::move(handler); }
    void onClose(std::function<void(CloseAction&)> handler) { m_onClose = std::move(handler); }
    void onKeyUp(std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler) {
        m_onKeyUp = std::move(handler);
    }

protected:
    // Creates the form's controls; run once by Application::createForm before the creation handler.
    virtual void buildLayout(LayoutBuilder& b);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class Application;
    void loadLayout();
    void runCreate();
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    static bool pressIfUsable(QAbstractButton* button);
    void fitOuterSize();
    void centreWithFrame();

    BorderStyle m_borderStyle = BorderStyle::Sizeable;
    bool m_keyPreview = false;
    bool m_centred = false;
    bool m_placed = false;
    QSize m_outerSize;           // the size setBounds gave, frame included
    bool m_outerFitted = false;  // the client area has been fitted to the frame
    bool m_centreFitted = false; // a centred form has been centred with its frame
    bool m_freeAfterRun = false;
    bool m_modalEnded = false;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    QPointer<QWidget> m_activeControl;
    QEventLoop* m_modalLoop = nullptr;
    std::function<void()> m_onCreate;
    std::function<void(CloseAction&)> m_onClose;
    std::function<void(int, Qt::KeyboardModifiers)> m_onKeyUp;
};

} // namespace ui
