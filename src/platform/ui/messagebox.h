#pragma once
// Message boxes and the standard error box. Each is run modally, or handed to the scripted user
// when a test has installed one (see scripteduser.h); the caller gets the button pressed.

#include <QList>
#include <QString>
#include <exception>

namespace ui {

enum class Button { OK, Cancel, Yes, No };
enum class Icon { None, Information, Question, Warning, Error };

// The general form; returns the button pressed (the escape button when the box was closed).
Button messageBox(const QString& title, const QString& text, const QList<Button>& buttons, Icon icon);

// Confirmation titled "Confirm" with Yes and No.
Button confirm(const QString& text);
// Confirmation titled "Confirm" with OK and Cancel (a navigator's "Delete record?").
Button confirmOkCancel(const QString& text);
// Warning titled "Warning" with OK.
void warning(const QString& text);
// Plain message with OK, titled with the application's title.
void showMessage(const QString& text);
// The standard error box: the exception's message with a full stop added, an error icon, OK.
void showException(const std::exception& e);
// The standard error box for a message of the platform's own (a failed save or print).
void showError(const QString& message);

// The text the standard error box shows for a message: a full stop added unless it ends in one
// (an empty message stays empty).
QString errorBoxText(const QString& message);

// The button that Esc and the close box of a box with these buttons stand for: Cancel, else No,
// else the first button.
Button escapeButton(const QList<Button>& buttons);

} // namespace ui
