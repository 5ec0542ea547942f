#include "platform/richtext/richtextedit.h"

#include "platform/richtext/documentcopy.h"
#include "platform/richtext/richtexteditor.h"

#include <QAction>
#include <QBuffer>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace richtext {

namespace {

const QString OdfMimeType = QStringLiteral("application/vnd.oasis.opendocument.text");

} // namespace

RichTextEdit::RichTextEdit(QWidget* parent) : ui::PasteGuarded<QTextEdit>(parent) {}

bool RichTextEdit::isCommandKey(const QKeyEvent& event) const {
    if (!parentWidget())
        return false;
    const QKeySequence pressed(event.keyCombination());
    for (const QAction* action : parentWidget()->actions()) {
        if (action->isEnabled() && action->shortcut() == pressed)
            return true;
    }
    return false;
}

bool RichTextEdit::event(QEvent* event) {
    // The text control claims keys such as Ctrl+A, Ctrl+E and Ctrl+U for itself before shortcuts
    // see them; the editor's commands come first.
    if (event->type() == QEvent::ShortcutOverride && isCommandKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return ui::PasteGuarded<QTextEdit>::event(event);
}

void RichTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
        event->accept(); // a word processor's centring key, never a cursor move
        return;
    }
    // Qt's text control takes Return in an empty paragraph that has a block format of its own (every
    // paragraph here has one: its alignment and indents) as a request to reset that format, and
    // inserts nothing. Here it starts a new paragraph that takes the format over, as everywhere else.
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator) && !cursor.hasSelection() &&
        cursor.block().length() == 1) {
        cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    ui::PasteGuarded<QTextEdit>::keyPressEvent(event);
}

QMimeData* RichTextEdit::createMimeDataFromSelection() const {
    const std::unique_ptr<QTextDocument> copy = copyOfSelection(textCursor());
    completeFonts(*copy);
    auto* data = new QMimeData;
    data->setText(copy->toPlainText());
    data->setHtml(copy->toHtml());
    QBuffer odf;
    odf.open(QIODevice::WriteOnly);
    if (QTextDocumentWriter(&odf, "odf").write(copy.get()))
        data->setData(OdfMimeType, odf.data());
    return data;
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasHtml() || !acceptRichText()) {
        ui::PasteGuarded<QTextEdit>::insertFromMimeData(source); // plain text, or nothing at all
        return;
    }
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setHtml(source->html());
    const double dpi = logicalDpiX();

    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int firstBlock = cursor.blockNumber();
    const QTextBlockFormat into = cursor.blockFormat();
    cursor.insertFragment(QTextDocumentFragment(&pasted));
    cursor.setBlockFormat(into);
    // A paragraph's format goes with its end: each pasted paragraph that ends in the pasted text
    // keeps its alignment and indents (laid out from their twips here); the last one joins the
    // paragraph it was pasted into and takes its format, as typed text does.
    QTextBlock to = document()->findBlockByNumber(firstBlock);
    for (QTextBlock from = pasted.begin(); from.isValid() && from.next().isValid() && to.isValid();
         from = from.next(), to = to.next()) {
        QTextBlockFormat fmt = from.blockFormat();
        RichTextEditor::applyIndents(fmt, RichTextEditor::firstIndentOf(fmt, dpi),
                                     RichTextEditor::leftIndentOf(fmt, dpi), RichTextEditor::rightIndentOf(fmt, dpi),
                                     dpi);
        QTextCursor(to).setBlockFormat(fmt);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace richtext
