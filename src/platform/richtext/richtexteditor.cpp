/*
 * Wraps a text edit in a word-processor widget that keeps paragraph indents in twips, exports the
 * text to several file types and prints it. Text put in by code carries the writing font held in
 * the fields, while paragraph commands act on the paragraph with the cursor. Twips stored in each
 * block format are the exact values, and pixel margins are derived from them for whatever
 * resolution is being laid out. Saving builds all the bytes first, choosing the format by the file
 * name's ending, and then replaces the file. The page layout, shared by screen, printer and PDF,
 * sets the wrap width, so a change to it has to go through layOutPage.
 */
#include "platform/richtext/richtexteditor.h"

#include "platform/richtext/documentcontent.h"
#include "platform/richtext/documentcopy.h"
#include "platform/richtext/docxwriter.h"
#include "platform/richtext/finddialog.h"
#include "platform/richtext/odfwriter.h"
#include "platform/richtext/richtextedit.h"
#include "platform/system/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace richtext {

namespace {

// Block-format properties that keep a paragraph's indents in twips.
constexpr int FirstIndentProperty = QTextFormat::UserProperty + 0x101;
constexpr int LeftIndentProperty = QTextFormat::UserProperty + 0x102;
constexpr int RightIndentProperty = QTextFormat::UserProperty + 0x103;

const QString DefaultFontName = QStringLiteral("Arial");
constexpr double DefaultMarginInches = 1;
constexpr double DefaultFontSize = 10;

// A twip is 1/1440 inch, so 720 twips at 96 dpi are 48 pixels. The way back rounds to whole twips,
// so pixels alone do not guarantee the exact value.
double twipsToPixels(int twips, double dpi) { return twips * dpi / TwipsPerInch; }
int pixelsToTwips(double pixels, double dpi) { return qRound(pixels * TwipsPerInch / dpi); }

// Text with its LFs made line breaks and its CRs dropped.
QString withLineBreaks(QString text) {
    // QTextCursor::insertText turns a raw LF into a new paragraph, so LFs have to become LineBreak
    // before text gets there. "a\r\nb" comes out as a, one line break, b.
    text.remove(QChar(u'\r'));
    text.replace(QChar(u'\n'), LineBreak);
    return text;
}

// A CSS pixel, what HTML's lengths are in.
constexpr double CssPixelsPerInch = 96;

// Each paragraph's margins laid out again from its twips at dpi (stored by the editor at screenDpi).
void layOutIndents(QTextDocument& doc, double screenDpi, double dpi) {
    QTextCursor edit(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Starting from the block's own format keeps its alignment and other properties, since
        // setBlockFormat below replaces the whole format. With 720 twips, a margin of 60 pixels at
        // 120 dpi becomes 48 at 96 dpi.
        QTextBlockFormat fmt = block.blockFormat();
        RichTextEditor::applyIndents(fmt, RichTextEditor::firstIndentOf(fmt, screenDpi),
                                     RichTextEditor::leftIndentOf(fmt, screenDpi),
                                     RichTextEditor::rightIndentOf(fmt, screenDpi), dpi);
        edit.setPosition(block.position());
        edit.setBlockFormat(fmt);
    }
}

} // namespace

// The edit has to stay a direct child of this widget: it looks through its parent's actions to
// decide which keys belong to commands.
RichTextEditor::RichTextEditor(QWidget* parent)
    : QWidget(parent), m_edit(new RichTextEdit(this)), m_fontName(DefaultFontName), m_fontSize(DefaultFontSize) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);

    m_edit->setReadOnly(false);
    m_edit->setOverwriteMode(false);
    m_edit->setTabChangesFocus(false);
    m_edit->setAcceptRichText(true);
    m_edit->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_edit->setLineWidth(1);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // layOutPage measures m_page, so the page has to be set first.
    m_page = defaultPageLayout();
    layOutPage();
    // Black on white whatever the desktop's colours are, in keeping with the black text that
    // printTo draws.
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    m_edit->setPalette(pal);
    // Comes before clear, whose empty character formats take their font from this default.
    document()->setDefaultFont(QFont(DefaultFontName, DefaultFontSize));
    clear();
}

// Defined here, where QPrinter is a complete type, as deleting m_printer requires.
RichTextEditor::~RichTextEditor() = default;

QTextEdit* RichTextEditor::textEdit() const { return m_edit; }

QTextDocument* RichTextEditor::document() const { return m_edit->document(); }

double RichTextEditor::dpi() const { return m_edit->logicalDpiX(); }

// Leaves an empty, unmodified document of one left-aligned paragraph without indents. The file
// name is forgotten, so the next save asks for one; the writing font and the page are kept.
void RichTextEditor::clear() {
    m_found = QTextCursor();
    m_edit->clear();
    QTextCursor cursor(document());
    QTextBlockFormat fmt;
    fmt.setAlignment(qtAlignment(Alignment::Left));
    applyIndents(fmt, 0, 0, 0, dpi());
    cursor.setBlockFormat(fmt);
    cursor.setBlockCharFormat(QTextCharFormat());
    m_edit->setTextCursor(cursor);
    m_edit->setCurrentCharFormat(QTextCharFormat());
    // Setting the formats above is itself an undoable change that marks the document modified, so
    // both are reset only after it.
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_fileName.clear();
}

// These setters only store the font for later insertText and appendParagraph calls; text already
// in the document keeps its own.
void RichTextEditor::setFontName(const QString& name) { m_fontName = name; }
void RichTextEditor::setFontSize(double points) { m_fontSize = points; }
void RichTextEditor::setFontStyle(FontStyles style) { m_fontStyle = style; }

void RichTextEditor::setWritingFont(const QString& name, double points, FontStyles style) {
    m_fontName = name;
    m_fontSize = points;
    m_fontStyle = style;
}

QTextCharFormat RichTextEditor::writingFormat() const {
    QTextCharFormat fmt;
    fmt.setFontFamilies(QStringList{m_fontName});
    fmt.setFontPointSize(m_fontSize);
    // Weight, italic, underline and strike-out are set even when off, so that the run states its
    // whole style instead of falling back to the document's default font.
    fmt.setFontWeight(m_fontStyle.testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
    fmt.setFontItalic(m_fontStyle.testFlag(FontStyle::Italic));
    fmt.setFontUnderline(m_fontStyle.testFlag(FontStyle::Underline));
    fmt.setFontStrikeOut(m_fontStyle.testFlag(FontStyle::StrikeOut));
    return fmt;
}

void RichTextEditor::mergeCursorBlockFormat(const QTextBlockFormat& fmt) {
    // Only the paragraph that holds the cursor, also when a selection spans several.
    QTextCursor cursor(m_edit->textCursor().block());
    // Merging changes only the properties present in fmt: a new alignment leaves the indents
    // alone, and new indents leave the alignment.
    cursor.mergeBlockFormat(fmt);
}

void RichTextEditor::setAlignment(Alignment alignment) {
    QTextBlockFormat fmt;
    fmt.setAlignment(qtAlignment(alignment));
    mergeCursorBlockFormat(fmt);
}

// The indents are written together because Qt's text indent depends on both first and left. The
// two that do not change are read back from the cursor's paragraph first.
void RichTextEditor::setFirstIndent(int twips) {
    const QTextBlockFormat current = m_edit->textCursor().blockFormat();
    setIndents(twips, leftIndentOf(current, dpi()), rightIndentOf(current, dpi()));
}

void RichTextEditor::setLeftIndent(int twips) {
    const QTextBlockFormat current = m_edit->textCursor().blockFormat();
    // The first line stays where it is when the left indent moves. With first 720 and left going
    // from 0 to 1440 at 96 dpi, the text indent goes from 48 to -48 pixels while the left margin
    // grows to 96.
    setIndents(firstIndentOf(current, dpi()), twips, rightIndentOf(current, dpi()));
}

void RichTextEditor::setIndents(int firstTwips, int leftTwips, int rightTwips) {
    QTextBlockFormat fmt;
    applyIndents(fmt, firstTwips, leftTwips, rightTwips, dpi());
    mergeCursorBlockFormat(fmt);
}

// Writes each indent twice: in twips, which the getters below prefer, and in pixels, which Qt lays
// out. Changing a margin directly would leave the twips stale, so indents should be set through
// here. fmt's other properties are untouched.
void RichTextEditor::applyIndents(QTextBlockFormat& fmt, int firstTwips, int leftTwips, int rightTwips, double dpi) {
    fmt.setProperty(FirstIndentProperty, firstTwips);
    fmt.setProperty(LeftIndentProperty, leftTwips);
    fmt.setProperty(RightIndentProperty, rightTwips);
    // Qt's text indent is relative to the left margin; ours is measured from the margin itself.
    fmt.setLeftMargin(twipsToPixels(leftTwips, dpi));
    // A hanging indent comes out negative: first 720 and left 1440 at 96 dpi give a margin of 96
    // and a text indent of -48, so the first line starts at 48 pixels.
    fmt.setTextIndent(twipsToPixels(firstTwips - leftTwips, dpi));
    fmt.setRightMargin(twipsToPixels(rightTwips, dpi));
}

// A format that never went through applyIndents, such as one from pasted HTML, has no twips; they
// are then worked out from its pixel margins, so dpi must be the resolution those were laid out
// at. Margin 96 and text indent -48 at 96 dpi give 720.
int RichTextEditor::firstIndentOf(const QTextBlockFormat& fmt, double dpi) {
    if (fmt.hasProperty(FirstIndentProperty))
        return fmt.intProperty(FirstIndentProperty);
    return pixelsToTwips(fmt.leftMargin() + fmt.textIndent(), dpi);
}

int RichTextEditor::leftIndentOf(const QTextBlockFormat& fmt, double dpi) {
    if (fmt.hasProperty(LeftIndentProperty))
        return fmt.intProperty(LeftIndentProperty);
    return pixelsToTwips(fmt.leftMargin(), dpi);
}

int RichTextEditor::rightIndentOf(const QTextBlockFormat& fmt, double dpi) {
    if (fmt.hasProperty(RightIndentProperty))
        return fmt.intProperty(RightIndentProperty);
    return pixelsToTwips(fmt.rightMargin(), dpi);
}

// Puts text in at the cursor in the writing font, as a single undo step. A selection is dropped,
// not replaced, and the cursor ends behind the new text.
void RichTextEditor::insertText(const QString& text) {
    QTextCursor cursor = m_edit->textCursor();
    cursor.clearSelection();
    const QTextCharFormat fmt = writingFormat();
    cursor.beginEditBlock();
    const QStringList pieces = text.split(QChar(u'\r'));
    // Each CR starts a paragraph and each LF is a line break within one: "a\rb\nc" makes two
    // paragraphs, the second of two lines. An empty piece still gets its block, so "a\r\rb" leaves
    // an empty paragraph between, while an empty text inserts nothing.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(); // takes over the block format: alignment and indents
        const QString piece = withLineBreaks(pieces[i]);
        if (!piece.isEmpty())
            cursor.insertText(piece, fmt);
    }
    cursor.endEditBlock();
    m_edit->setTextCursor(cursor);
}

// Adds at most one paragraph, since CRs are dropped here and LFs become line breaks. It takes the
// alignment and indents of the last paragraph, and the user's cursor and selection stay as they
// were.
void RichTextEditor::appendParagraph(const QString& text) {
    // Remember the cursor: text inserted at its position would otherwise push it along.
    const QTextCursor before = m_edit->textCursor();
    const int anchor = before.anchor();
    const int position = before.position();

    QTextDocument* doc = document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat fmt = writingFormat();
    cursor.beginEditBlock();
    // A block's length counts its paragraph separator, so 1 means empty. The lone empty paragraph
    // of a new document is filled rather than left standing above the text.
    const bool singleEmpty = doc->blockCount() == 1 && doc->firstBlock().length() <= 1;
    if (!singleEmpty)
        cursor.insertBlock(cursor.blockFormat(), fmt);
    const QString body = withLineBreaks(text);
    if (!body.isEmpty())
        cursor.insertText(body, fmt);
    cursor.endEditBlock();

    QTextCursor restored(doc);
    // Both positions are still valid because text was added only at the end. Setting the anchor
    // first and then the position keeps the selection's direction.
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(restored);
}

void RichTextEditor::moveToStart() {
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_edit->setTextCursor(cursor);
}

void RichTextEditor::moveToEnd() {
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_edit->setTextCursor(cursor);
}

// A document holding just one empty paragraph counts as 0; two empty paragraphs count as 2.
int RichTextEditor::paragraphCount() const {
    const QTextDocument* doc = document();
    if (doc->blockCount() == 1 && doc->firstBlock().length() <= 1)
        return 0;
    return doc->blockCount();
}

// Searches from the start on each call, so repeating it finds the same first match. A failed or
// empty search also forgets the previous match, which leaves replaceFound nothing to work on.
bool RichTextEditor::find(const QString& text) {
    m_found = QTextCursor();
    if (text.isEmpty())
        return false;
    const QTextCursor hit = document()->find(text, 0, QTextDocument::FindCaseSensitively);
    if (hit.isNull())
        return false;
    // A separate cursor follows edits made elsewhere in the document, so the match stays marked
    // even if the user moves the visible selection.
    m_found = hit;
    m_edit->setTextCursor(hit); // anchor at the start of the match, cursor behind it
    return true;
}

// Replaces the match of the last successful find, not the current selection, and only once: a
// second call without a new find does nothing. An empty text just deletes the match.
void RichTextEditor::replaceFound(const QString& text) {
    if (m_found.isNull() || !m_found.hasSelection())
        return;
    QTextCursor cursor = m_found;
    m_found = QTextCursor();
    // The replacement takes the font of the found text's first character.
    QTextCursor first(document());
    // charFormat describes the character before the position, hence the + 1: for a match starting
    // at 5, position 6 gives the format of its first character, while 5 would give that of the
    // text in front. It has to be read before the match is removed.
    first.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat fmt = first.charFormat();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QString body = withLineBreaks(text);
    if (!body.isEmpty())
        cursor.insertText(body, fmt);
    cursor.endEditBlock();
    m_edit->setTextCursor(cursor);
}

QList<Paragraph> RichTextEditor::model() const { return documentModel(*document(), dpi()); }

// --- Tool-bar commands ---

namespace {

int runDialog(QDialog& dialog, const char* name) {
    dialog.setObjectName(QString::fromLatin1(name));
    return ui::Application::instance().runDialog(dialog);
}

enum class FileFormat { Odf, OfficeOpenXml, Html, PlainText, Pdf };

// The file types that save writes, as the save dialog offers them; the first ending of each is
// the one that the dialog gives a name typed without one.
struct FileType {
    const char* name;
    // Lower case and without the dot, as fileTypeOf compares them with a lower-cased suffix.
    QStringList endings;
    FileFormat format;
    // "HTML (*.html *.htm)"
    QString filter() const {
        QStringList patterns;
        for (const QString& ending : endings)
            patterns.append(QStringLiteral("*.") + ending);
        return QString::fromLatin1(name) + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
};
const QList<FileType>& fileTypes() {
    // The order is that of the save dialog, whose first entry is preselected. The list is static,
    // so the pointers fileTypeOf returns stay valid.
    static const QList<FileType> types{
        {"ODF text", {QStringLiteral("odt")}, FileFormat::Odf},
        {"Word document", {QStringLiteral("docx")}, FileFormat::OfficeOpenXml},
        {"HTML", {QStringLiteral("html"), QStringLiteral("htm")}, FileFormat::Html},
        {"Text", {QStringLiteral("txt")}, FileFormat::PlainText},
        {"PDF", {QStringLiteral("pdf")}, FileFormat::Pdf},
    };
    return types;
}

const FileType* fileTypeOf(const QString& path) {
    // Only the part after the last dot counts, in any case: "notes.v2.HTM" is HTML. A name without
    // an ending matches no type and gives null.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FileType& type : fileTypes()) {
        if (type.endings.contains(suffix))
            return &type;
    }
    return nullptr;
}

// "ODF text (*.odt), ... or PDF (*.pdf)": the types that an unknown ending is refused with.
QString fileTypeList() {
    QStringList filters;
    for (const FileType& type : fileTypes())
        filters.append(type.filter());
    // takeLast needs a list that is not empty, so at least one file type has to exist.
    const QString last = filters.takeLast();
    return filters.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

// Returns an empty string when the dialog is cancelled, which save takes as a reason to stop.
QString RichTextEditor::askFileName() {
    auto endingOf = [](const QString& filter) {
        for (const FileType& type : fileTypes()) {
            if (filter == type.filter())
                return type.endings.first();
        }
        return QString();
    };
    QFileDialog dialog(this, tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : fileTypes())
        filters.append(type.filter());
    dialog.setNameFilters(filters);
    // filterSelected reports only later choices, so the first filter's ending is set by hand. The
    // filter merely completes a name typed without an ending; fileBytes decides by the ending
    // itself, so "a.txt" is saved as plain text under any filter.
    dialog.setDefaultSuffix(endingOf(filters.first()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, endingOf](const QString& filter) { dialog.setDefaultSuffix(endingOf(filter)); });
    if (runDialog(dialog, "SaveDialog") != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool RichTextEditor::save() {
    const QString path = m_fileName.isEmpty() ? askFileName() : m_fileName;
    if (path.isEmpty())
        return false;
    return saveAs(path);
}

// An empty optional means that the user has already been shown the error, so callers just stop.
// Empty bytes are a valid result: an empty document saved as text gives a file of length 0.
std::optional<QByteArray> RichTextEditor::fileBytes(const QString& path) {
    const FileType* type = fileTypeOf(path);
    if (!type) {
        // Passing both values to one arg call fills the places in a single pass, so a "%2" within
        // the path is not mistaken for a place to fill.
        ui::showError(tr("Cannot save \"%1\": files are saved as %2, chosen by the file name's ending")
                          .arg(path, fileTypeList()));
        return std::nullopt;
    }
    try {
        switch (type->format) {
        case FileFormat::Odf:
        case FileFormat::OfficeOpenXml: {
            const DocumentContent content = documentContent(*document(), dpi());
            // The writers require content without such characters, so this check has to come
            // before them. The message pads the code to at least four digits: 0xB is shown as
            // U+000B.
            if (const std::optional<Unwritable> bad = firstUnwritable(content)) {
                ui::showError(tr("Cannot save \"%1\": paragraph %2 holds the character U+%3, which %4 cannot hold")
                                  .arg(path, QString::number(bad->paragraph),
                                       QString::number(bad->character, 16).toUpper().rightJustified(4, u'0'),
                                       QString::fromLatin1(type->name)));
                return std::nullopt;
            }
            return type->format == FileFormat::Odf ? writeOdfText(content) : writeOfficeOpenXml(content);
        }
        case FileFormat::Html: {
            // Margins in CSS pixels (1/96 inch) from the twips, whatever the screen's resolution.
            const std::unique_ptr<QTextDocument> copy(document()->clone());
            // Working on a clone keeps the open document's margins, undo history and modified
            // state out of the export.
            layOutIndents(*copy, dpi(), CssPixelsPerInch);
            completeFonts(*copy);
            return copy->toHtml().toUtf8();
        }
        case FileFormat::PlainText:
            return document()->toPlainText().toUtf8();
        case FileFormat::Pdf:
            return pdfBytes(path);
        }
    } catch (const sys::Exception& e) {
        ui::showError(tr("Cannot save \"%1\": %2").arg(path, e.message()));
    }
    return std::nullopt;
}

bool RichTextEditor::saveAs(const QString& path) {
    // The whole file is made in memory first, then saved in one go, so that a failure leaves the old
    // file as it was.
    const std::optional<QByteArray> bytes = fileBytes(path);
    if (!bytes)
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only on commit; leaving early
    // discards it. Comparing the count also catches a partial write.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        ui::showError(tr("Cannot save \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    // Reached only after the commit, so a failed save keeps both the old file name and the
    // modified mark.
    m_fileName = path;
    document()->setModified(false);
    return true;
}

QPageLayout RichTextEditor::defaultPageLayout() {
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    const double margin = DefaultMarginInches;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Inch);
}

void RichTextEditor::layOutPage() {
    // The document margin lies inside the wrap width, on both sides.
    m_edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Letter with 1-inch margins has 6.5 printable inches, 624 pixels at 96 dpi; a document margin
    // of 4 makes the wrap width 632. The text itself gets 624, the width pagedCopy uses with no
    // document margin, so lines break alike on screen and on paper.
    m_edit->setLineWrapColumnOrWidth(pageWidth() + 2 * qRound(document()->documentMargin()));
    emit pageChanged();
}

std::optional<QByteArray> RichTextEditor::pdfBytes(const QString& path) {
    // The printer writes to a file of its own; its bytes then go to the save file.
    QTemporaryFile out;
    // Opening the file is what gives it the name that the printer needs below.
    if (!out.open()) {
        ui::showError(tr("Cannot save \"%1\": %2").arg(path, out.errorString()));
        return std::nullopt;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(out.fileName());
    pdf.setPageLayout(printer().pageLayout());
    // The new printer has no page range or selection set, so the whole document goes into the PDF.
    // printTo ends its painter before returning, which completes the file that is read next.
    if (!printTo(pdf)) {
        ui::showError(tr("Cannot save \"%1\": the document could not be printed to it").arg(path));
        return std::nullopt;
    }
    out.seek(0);
    return out.readAll();
}

// Made at first use with the current page layout. Later dialogs and print jobs share the same
// object, so settings chosen once carry over.
QPrinter& RichTextEditor::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(m_page);
    }
    return *m_printer;
}

void RichTextEditor::takePageFromPrinter() {
    // Accepting a dialog without changing the page causes no new layout and no pageChanged signal.
    if (printer().pageLayout().isEquivalentTo(m_page))
        return;
    m_page = printer().pageLayout();
    layOutPage();
}

void RichTextEditor::print() {
    QPrintDialog dialog(&printer(), this);
    if (m_edit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (runDialog(dialog, "PrintDialog") != QDialog::Accepted)
        return;
    // The dialog can change paper and margins too, so the screen takes them over along with the
    // job.
    takePageFromPrinter();
    if (!printTo(printer()))
        ui::showError(tr("The document could not be printed."));
}

int RichTextEditor::pageWidth() const { return widthOf(m_page); }

int RichTextEditor::widthOf(const QPageLayout& page) const {
    return qRound(page.paintRect(QPageLayout::Inch).width() * dpi());
}

std::unique_ptr<QTextDocument> RichTextEditor::pagedCopy(const QPageLayout& page, bool selectionOnly) const {
    const QTextCursor cursor = m_edit->textCursor();
    std::unique_ptr<QTextDocument> doc;
    // Without a selection the whole document is copied, even when the printer's range asks for the
    // selection.
    if (selectionOnly && cursor.hasSelection())
        doc = copyOfSelection(cursor);
    else
        doc.reset(document()->clone());
    // The page layout's margins already lie outside the paint area, so a document margin would be
    // added to them and narrow the lines.
    doc->setDocumentMargin(0);
    doc->setPageSize(QSizeF(widthOf(page), page.paintRect(QPageLayout::Inch).height() * dpi()));
    return doc;
}

bool RichTextEditor::printTo(QPrinter& printer) const {
    // Laid out as on screen, at this editor's resolution and the width of the page's printable area,
    // and drawn scaled to the printer's resolution: lines break where they break on screen. The
    // painter's origin is the corner of the margins; nothing is added to them.
    const std::unique_ptr<QTextDocument> doc =
        pagedCopy(printer.pageLayout(), printer.printRange() == QPrinter::Selection);
    const QSizeF page = doc->pageSize();
    const double screen = dpi();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // From here on, drawing is in screen pixels: at 1200 dpi on the printer and 96 on screen the
    // factor is 12.5.
    painter.scale(printer.logicalDpiX() / screen, printer.logicalDpiY() / screen);
    // pageCount also completes the layout, which the line positions read below depend on.
    const int count = doc->pageCount();
    // A page number of 0 means that no range was set. Others are limited to the page count: 2 to 9
    // in a document of 3 pages prints 2 and 3.
    const int first = printer.fromPage() > 0 ? qMin(printer.fromPage(), count) : 1;
    const int last = printer.toPage() > 0 ? qMin(printer.toPage(), count) : count;
    // Each page draws the lines whose middle lies on it. The layout draws every line that touches
    // the area drawn, and a line may reach a little over a page's end: the area runs from the middle
    // of the page's first line to the middle of its last.
    QList<double> middles;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            middles.append(layout->position().y() + layout->lineAt(i).rect().center().y());
    }
    // The binary searches rely on middles being in ascending order. The range takes in top but not
    // bottom, so a line centred exactly on a page boundary is drawn on the later page only.
    // Middles 10, 50, 98 and 104 with pages 100 high give page 1 the area from 10 to 98 and leave
    // 104 to page 2.
    auto linesOn = [&middles, width = page.width()](double top, double bottom) {
        const auto first = std::lower_bound(middles.cbegin(), middles.cend(), top);
        const auto end = std::lower_bound(first, middles.cend(), bottom);
        // A page with a single line would give a height of 0, which QRectF calls invalid, and the
        // line would be skipped below; 0.01 prevents that. No lines at all give an invalid
        // rectangle, and the page stays blank.
        return first == end ? QRectF() : QRectF(0, *first, width, std::max(*(end - 1) - *first, 0.01));
    };
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int number = first; number <= last; ++number) {
        if (number > first)
            printer.newPage();
        // In document coordinates: with pages 900 high, page 2 covers 900 to 1800 and is shifted
        // up by 900. The clip is set after the shift, so it takes the same coordinates.
        // context.clip picks the lines, while the painter's clip cuts at the page's edges.
        const QRectF shown(0, (number - 1) * page.height(), page.width(), page.height());
        context.clip = linesOn(shown.top(), shown.bottom());
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        if (context.clip.isValid())
            doc->documentLayout()->draw(&painter, context);
        // Undoes the shift and the clip; otherwise the shifts would add up from page to page.
        painter.restore();
    }
    // Ending the painter finishes the job, so the state is read only afterwards.
    painter.end();
    return printer.printerState() != QPrinter::Error;
}

// Prints nothing; an accepted change of paper or margins also rewraps the text on screen.
void RichTextEditor::printSetup() {
    QPageSetupDialog dialog(&printer(), this);
    if (runDialog(dialog, "PrintSetupDialog") == QDialog::Accepted)
        takePageFromPrinter();
}

void RichTextEditor::showFindDialog() {
    FindDialog dialog(m_edit, false, this);
    runDialog(dialog, "FindDialog");
}

void RichTextEditor::showReplaceDialog() {
    FindDialog dialog(m_edit, true, this);
    runDialog(dialog, "ReplaceDialog");
}

} // namespace richtext
