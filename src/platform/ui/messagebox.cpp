#include "platform/ui/messagebox.h"

#include "platform/system/exception.h"
#include "platform/ui/application.h"

namespace ui {

Button messageBox(const QString& title, const QString& text, const QList<Button>& buttons, Icon icon) {
    return Application::instance().showMessageBox({title, text, buttons, icon});
}

Button confirm(const QString& text) {
    return messageBox(QStringLiteral("Confirm"), text, {Button::Yes, Button::No}, Icon::Question);
}

Button confirmOkCancel(const QString& text) {
    return messageBox(QStringLiteral("Confirm"), text, {Button::OK, Button::Cancel}, Icon::Question);
}

void warning(const QString& text) { messageBox(QStringLiteral("Warning"), text, {Button::OK}, Icon::Warning); }

void showMessage(const QString& text) { messageBox(Application::instance().title(), text, {Button::OK}, Icon::None); }

void showException(const std::exception& e) {
    const auto* own = dynamic_cast<const sys::Exception*>(&e);
    showError(own ? own->message() : QString::fromUtf8(e.what()));
}

void showError(const QString& message) {
    messageBox(Application::instance().title(), errorBoxText(message), {Button::OK}, Icon::Error);
}

QString errorBoxText(const QString& message) {
    // Only a full stop counts as an ending: "Disk full" becomes "Disk full.", and "Retry?" gains
    // one too.
    if (message.isEmpty() || message.endsWith(QChar('.')))
        return message;
    return message + QChar('.');
}

Button escapeButton(const QList<Button>& buttons) {
    if (buttons.contains(Button::Cancel))
        return Button::Cancel;
    if (buttons.contains(Button::No))
        return Button::No;
    // first() needs a non-empty list, so a box without buttons counts as answered with OK.
    return buttons.isEmpty() ? Button::OK : buttons.first();
}

} // namespace ui
