#pragma once
// The find dialog and, in replace mode, the replace dialog of the rich-text editor: Find Next
// searches forward from the cursor and wraps round once; Replace replaces the selected match and
// finds the next; Replace All replaces every match in the document as one undo step. What happened
// is shown in the dialog's status line. A dialog that stands over the match it found moves below
// it (above it when there is no room below on the screen).

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextCursor;
class QTextEdit;

namespace richtext {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // Works on edit, which must outlive the dialog. Object names of the parts, for tests:
    // "findText", "replaceText", "matchCase", "findNext", "replace", "replaceAll", "close", "status".
    FindDialog(QTextEdit* edit, bool replaceMode, QWidget* parent = nullptr);

    // Selects the next match after the cursor (wrapping round once); false when there is none.
    bool findNext();
    // Replaces the current selection when it is a match, then finds the next one.
    void replace();
    // Replaces every match; returns how many.
    int replaceAll();

    QString statusText() const;

private:
    bool isMatch(const QString& selected) const;
    void moveAsideOf(const QTextCursor& match);
    int findFlags() const;

    QTextEdit* m_edit;
    QLineEdit* m_findText;
    QLineEdit* m_replaceText = nullptr;
    QCheckBox* m_matchCase;
    QLabel* m_status;
};

} // namespace richtext
