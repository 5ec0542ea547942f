#pragma once
// The seam between the application object and a scripted user (tests only). When a script is
// installed, message boxes, modal runs (of forms and of plain dialogs) and help requests are handed
// to it instead of a person.

#include "platform/ui/messagebox.h"

#include <QList>
#include <QString>

class QDialog;

namespace ui {

class Form;

// One message box as it was shown.
struct ShownBox {
    QString title;
    QString text;
    QList<Button> buttons;
    Icon icon = Icon::None;
    bool operator==(const ShownBox&) const = default;
};

// One request for help: the help file set at the time and the context.
struct HelpRequest {
    QString helpFile;
    int context = 0;
    bool operator==(const HelpRequest&) const = default;
};

class UserScript {
public:
    virtual ~UserScript() = default;
    // A message box is shown; returns the button pressed.
    virtual Button messageBox(const ShownBox& box) = 0;
    // A form runs modally; called inside its modal loop. The script acts on the form and closes it.
    virtual void modalShown(Form& form) = 0;
    // A plain dialog (file, find, print, ...) runs modally; called inside its modal loop. The script
    // acts on the dialog and ends it (accept, reject or done).
    virtual void dialogShown(QDialog& dialog) = 0;
    // Help was asked for (only while a help file is set). Returns whether a viewer would show the
    // help file when it is found; the application says so in a message box when it is not shown.
    virtual bool helpRequested(const HelpRequest& request) = 0;
};

} // namespace ui
