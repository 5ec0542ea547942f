/*
 * Copies a selection into a document of its own, and writes resolved fonts into a document's
 * formats. copyOfSelection inserts the selected fragment, then walks source and copy block by
 * block to restore paragraph formats. completeFonts changes the document it is given, in place.
 */
#include "platform/richtext/documentcopy.h"

#include "platform/richtext/documentmodel.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace richtext {

std::unique_ptr<QTextDocument> copyOfSelection(const QTextCursor& selection) {
    auto copy = std::make_unique<QTextDocument>();
    const QTextDocument* source = selection.document();
    if (!source)
        return copy;
    // Set before the check for a selection, so that an empty copy has the source's default font
    // too.
    copy->setDefaultFont(source->defaultFont());
    if (!selection.hasSelection())
        return copy;
    QTextCursor(copy.get()).insertFragment(selection.selection());
    // The fragment drops the format of a paragraph that it holds only in part, and its first one
    // merges into the empty paragraph it is inserted into: give every paragraph its own again.
    QTextBlock from = source->findBlock(selection.selectionStart());
    QTextCursor edit(copy.get());
    for (QTextBlock to = copy->begin(); to.isValid() && from.isValid(); to = to.next(), from = from.next()) {
        edit.setPosition(to.position());
        edit.setBlockFormat(from.blockFormat());
        edit.setBlockCharFormat(from.charFormat());
    }
    return copy;
}

void completeFonts(QTextDocument& doc) {
    const QFont font = doc.defaultFont();
    // Holds only the family and size, so merging it leaves other properties, such as bold or
    // colour, as they were.
    auto completed = [&font](const QTextCharFormat& fmt) {
        QTextCharFormat add;
        const QString name = fontNameOf(fmt, font);
        add.setFontFamilies(QStringList{name});
        add.setProperty(QTextFormat::OldFontFamily, name);
        add.setFontPointSize(fontSizeOf(fmt, font));
        return add;
    };
    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        // The block's own character format is completed separately because an empty paragraph has
        // no fragments for the loop below to visit.
        cursor.mergeBlockCharFormat(completed(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            cursor.setPosition(fragment.position());
            // Selects exactly one fragment, so that each stretch of text keeps the font resolved
            // from its own format.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(completed(fragment.charFormat()));
        }
    }
}

} // namespace richtext
