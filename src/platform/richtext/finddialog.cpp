/*
 * Searches and replaces text in a QTextEdit that the dialog only points to. The constructor builds
 * the fields and buttons and connects the clicks; the searches go through QTextDocument::find. The
 * editor's own cursor is the search state: findNext starts from it and leaves the match selected
 * there, and replace acts on that selection before it searches on. replaceAll uses cursors of its
 * own over the whole document instead.
 */
#include "platform/richtext/finddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace richtext {

FindDialog::FindDialog(QTextEdit* edit, bool replaceMode, QWidget* parent)
    : QDialog(parent), m_edit(edit), m_findText(new QLineEdit(this)),
      m_matchCase(new QCheckBox(tr("Match case"), this)), m_status(new QLabel(this)) {
    setWindowTitle(replaceMode ? tr("Replace") : tr("Find"));
    m_findText->setObjectName(QStringLiteral("findText"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_status->setObjectName(QStringLiteral("status"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Find what:"), m_findText);
    // In find mode m_replaceText stays null, which replace and replaceAll test before they change
    // anything.
    if (replaceMode) {
        m_replaceText = new QLineEdit(this);
        m_replaceText->setObjectName(QStringLiteral("replaceText"));
        fields->addRow(tr("Replace with:"), m_replaceText);
        // Tab goes from the searched text to its replacement, then to the check box.
        QWidget::setTabOrder(m_findText, m_replaceText);
        QWidget::setTabOrder(m_replaceText, m_matchCase);
    }
    fields->addRow(QString(), m_matchCase);

    auto* buttons = new QVBoxLayout;
    auto addButton = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // With auto-default left on, Enter would press whichever button has the focus; this way it
        // goes to Find Next, the one default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* next = addButton(tr("Find Next"), "findNext");
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    if (replaceMode) {
        connect(addButton(tr("Replace"), "replace"), &QPushButton::clicked, this, &FindDialog::replace);
        connect(addButton(tr("Replace All"), "replaceAll"), &QPushButton::clicked, this, &FindDialog::replaceAll);
    }
    connect(addButton(tr("Close"), "close"), &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_status);

    // Start with the selected text, as word processors do.
    const QString selected = m_edit->textCursor().selectedText();
    // selectedText gives a paragraph break as U+2029. The search does not match across paragraphs,
    // so such a selection is not taken over.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_findText->setText(selected);
}

// Callers wrap the int in FindFlags again; 0 means forward and without regard to case.
int FindDialog::findFlags() const { return m_matchCase->isChecked() ? int(QTextDocument::FindCaseSensitively) : 0; }

bool FindDialog::isMatch(const QString& selected) const {
    const Qt::CaseSensitivity cs = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The whole selection must equal the text. The first test matters when both are empty, which
    // would otherwise compare as equal.
    return !selected.isEmpty() && selected.compare(m_findText->text(), cs) == 0;
}

QString FindDialog::statusText() const { return m_status->text(); }

bool FindDialog::findNext() {
    const QString text = m_findText->text();
    m_status->clear();
    if (text.isEmpty())
        return false;
    QTextDocument* doc = m_edit->document();
    const auto flags = QTextDocument::FindFlags(findFlags());
    // The search begins behind the cursor's selection, so repeated calls step from match to match.
    QTextCursor hit = doc->find(text, m_edit->textCursor(), flags);
    if (hit.isNull())
        hit = doc->find(text, 0, flags); // wrap round to the start
    if (hit.isNull()) {
        m_status->setText(tr("\"%1\" was not found.").arg(text));
        return false;
    }
    m_edit->setTextCursor(hit);
    moveAsideOf(hit);
    return true;
}

void FindDialog::moveAsideOf(const QTextCursor& match) {
    QTextCursor start = match;
    // setPosition drops the copy's selection; the editor's cursor stays as it is.
    start.setPosition(match.selectionStart());
    QTextCursor end = match;
    end.setPosition(match.selectionEnd());
    const QWidget* viewport = m_edit->viewport();
    const QRect local = m_edit->cursorRect(start).united(m_edit->cursorRect(end));
    // cursorRect answers in viewport coordinates, while the dialog's frame is in global ones.
    const QRect found(viewport->mapToGlobal(local.topLeft()), local.size());
    const QRect frame = frameGeometry();
    if (!frame.intersects(found))
        return;
    // Below the match when the dialog fits there on the screen, else above it.
    const QScreen* screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    constexpr int Gap = 8;
    // QRect::bottom() is the last row inside, hence the + 1. A match at 900 with height 20 gives
    // 928; a dialog 200 high would end at 1128, so on a screen ending at 1080 it goes to 900 - 8 -
    // 200 = 692.
    int top = found.bottom() + 1 + Gap;
    if (available.isValid() && top + frame.height() > available.bottom() + 1)
        top = found.top() - Gap - frame.height();
    // Shifts by the difference in height only, so the dialog keeps its horizontal place.
    move(pos() + QPoint(0, top - frame.top()));
}

void FindDialog::replace() {
    if (!m_replaceText)
        return;
    QTextCursor cursor = m_edit->textCursor();
    if (isMatch(cursor.selectedText())) {
        cursor.insertText(m_replaceText->text());
        // textCursor() gave a copy. Setting it back puts the editor's cursor behind the new text,
        // so findNext goes on from there.
        m_edit->setTextCursor(cursor);
    }
    findNext();
}

int FindDialog::replaceAll() {
    const QString text = m_findText->text();
    if (!m_replaceText || text.isEmpty())
        return 0;
    QTextDocument* doc = m_edit->document();
    const auto flags = QTextDocument::FindFlags(findFlags());
    int count = 0;
    QTextCursor edit(doc);
    // Edit blocks belong to the document, so the insertions made through the hit cursors join this
    // one undo step.
    edit.beginEditBlock();
    // Each search starts behind the last replacement, so a replacement holding the text is not
    // searched again.
    for (QTextCursor hit = doc->find(text, 0, flags); !hit.isNull(); hit = doc->find(text, hit, flags)) {
        hit.insertText(m_replaceText->text());
        ++count;
    }
    edit.endEditBlock();
    m_status->setText(count == 1 ? tr("1 replacement made.") : tr("%1 replacements made.").arg(count));
    return count;
}

} // namespace richtext
