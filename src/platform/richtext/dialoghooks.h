#pragma once
// The points where the rich-text editor talks to the user through a modal dialog. Each member left
// empty means the real dialog; tests set them to answer without a modal loop.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace richtext {

struct DialogHooks {
    // Asks for the name of the file to save to; the empty text means the user cancelled.
    std::function<QString(QWidget* parent)> askFileName;
    // Runs a modal dialog (find, replace, print, page set-up, and the file dialog of save when
    // askFileName is empty) and returns its QDialog::DialogCode.
    std::function<int(QDialog& dialog)> runDialog;
    // Shows an error message (a failed save or print) with an OK button.
    std::function<void(QWidget* parent, const QString& text)> showError;
};

} // namespace richtext
