#pragma once
// The rich-text editor widget: a text edit on a QTextDocument with the operations that the document
// compilers use, the tool bar's commands (save, print, printer set-up, find, replace) and a
// read-only model view of the document. Its dialogs run through ui::Application::runDialog under
// these object names: "SaveDialog" (the file dialog of save), "FindDialog", "ReplaceDialog",
// "PrintDialog" and "PrintSetupDialog"; its errors go to the standard error box (ui::showError).

#include "platform/richtext/documentmodel.h"
#include "platform/richtext/richtexttypes.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

#include <memory>
#include <optional>

class QPrinter;
class QTextBlockFormat;
class QTextDocument;
class QTextEdit;

namespace richtext {

class RichTextEdit;

class RichTextEditor : public QWidget {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);
    ~RichTextEditor() override;

    // The text edit inside (owned by this widget); the tool bar and the ruler work on it.
    QTextEdit* textEdit() const;
    QTextDocument* document() const;

    // --- Operations of the compilers ---

    // Removes the whole document, leaving one empty left-aligned paragraph with indents 0 and the
    // cursor in it, and forgets the file name. The writing font stays as it is.
    void clear();

    // The writing font: what insertText and appendParagraph write with from now on. Text already in
    // the document keeps its font. The default is "Arial", 10 points, no style.
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontStyle(FontStyles style);
    void setWritingFont(const QString& name, double points, FontStyles style);
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    FontStyles fontStyle() const { return m_fontStyle; }

    // Alignment and indents (twips) of the paragraph that holds the cursor. The first-line indent is
    // measured from the left margin like the left indent, not added to it.
    void setAlignment(Alignment alignment);
    void setFirstIndent(int twips);
    void setLeftIndent(int twips);
    void setIndents(int firstTwips, int leftTwips, int rightTwips);

    // Inserts text at the cursor in the writing font; the cursor moves behind it. A CR ends the
    // paragraph there; the new paragraph takes over alignment and indents. An LF is a line break.
    void insertText(const QString& text);
    // Adds text as one paragraph behind the last one (or into the document's single empty paragraph),
    // in the writing font, with the alignment and indents of the paragraph it follows. An LF is a line
    // break inside it; CRs are dropped. The cursor does not move.
    void appendParagraph(const QString& text);

    void moveToStart();
    void moveToEnd();

    // The number of paragraphs; a document that is one empty paragraph counts 0.
    int paragraphCount() const;

    // Searches from the start of the document for text (case-sensitive, within one paragraph). On
    // success selects it, puts the cursor behind it and returns true; otherwise returns false.
    bool find(const QString& text);
    // Replaces what the last successful find selected by text (the empty text deletes it); the cursor
    // goes behind the replacement. Does nothing after a failed find or a second time.
    void replaceFound(const QString& text);

    // The document as paragraphs (see documentmodel.h).
    QList<Paragraph> model() const;

    // --- Indents of a block format, in twips ---
    // Stores the twips in fmt and sets the margins that lay the paragraph out at dpi.
    static void applyIndents(QTextBlockFormat& fmt, int firstTwips, int leftTwips, int rightTwips, double dpi);
    // The twips stored in fmt, or derived from its margins at dpi when none are stored.
    static int firstIndentOf(const QTextBlockFormat& fmt, double dpi);
    static int leftIndentOf(const QTextBlockFormat& fmt, double dpi);
    static int rightIndentOf(const QTextBlockFormat& fmt, double dpi);
    // Pixels per inch that this editor lays its indents out at (its logical horizontal DPI).
    double dpi() const;

    // --- Tool-bar commands ---

    // The file last saved to; empty after clear and for a new editor.
    QString fileName() const { return m_fileName; }
    // Saves to fileName(), asking for a name first when there is none (a name typed without an
    // ending gets the ending of the file type chosen in the dialog). Returns false when the user
    // cancelled or writing failed (the error was shown).
    bool save();
    // Writes the document to path by its ending, without regard to case: ".odt" ODF text, ".docx"
    // Office Open XML, ".htm"/".html" HTML, ".txt" plain text (UTF-8), ".pdf" the document printed
    // at the page and margins of printer(). Any other ending is refused, as is a control character
    // that ODF or Office Open XML cannot hold. The file is made in memory first and then replaces
    // the old one at once. On success path becomes fileName(); on failure nothing is written, the
    // error is shown and false returned.
    bool saveAs(const QString& path);
    // The print dialog (which also prints to a PDF file); prints the document when accepted.
    void print();
    // Prints the document, or the selection when printer's print range is Selection, on the page of
    // printer inside its margins, without page numbers, with the lines broken as on screen. Returns
    // false when the printer could not start or failed (nothing is shown).
    bool printTo(QPrinter& printer) const;
    // The page set-up dialog; its choices hold for later printing and for the page on screen.
    void printSetup();
    // The find dialog and the replace dialog on this editor's text.
    void showFindDialog();
    void showReplaceDialog();
    // The printer that print and printSetup use, created on first use with pageLayout(); owned by
    // the editor.
    QPrinter& printer();

    // --- The page ---

    // The page that the text is laid out on: the printer set-up's, until one is chosen A4 (Letter
    // where the user's locale measures in US units) with margins of 1 inch.
    QPageLayout pageLayout() const { return m_page; }
    static QPageLayout defaultPageLayout();
    // The width of the page's printable area in this editor's pixels: the width that lines wrap at.
    int pageWidth() const;
    // A copy of the document (or of the selection, when selectionOnly and there is one) laid out on
    // the printable area of page at this editor's resolution, without a document margin: one page of
    // the copy for each printed page. The caller owns it.
    std::unique_ptr<QTextDocument> pagedCopy(const QPageLayout& page, bool selectionOnly = false) const;

signals:
    // The page or its margins changed (the ruler follows).
    void pageChanged();

private:
    QTextCharFormat writingFormat() const;
    // The file name for save from the file dialog; empty when the user cancelled.
    QString askFileName();
    // The width of page's printable area in this editor's pixels.
    int widthOf(const QPageLayout& page) const;
    // Lays the text out at the page's printable width.
    void layOutPage();
    // Takes over the page chosen in a printer dialog.
    void takePageFromPrinter();
    // The bytes of the file that saveAs writes to path; nothing when the error was shown.
    std::optional<QByteArray> fileBytes(const QString& path);
    std::optional<QByteArray> pdfBytes(const QString& path);
    void mergeCursorBlockFormat(const QTextBlockFormat& fmt);

    RichTextEdit* m_edit;
    QString m_fontName;
    double m_fontSize;
    FontStyles m_fontStyle;
    QTextCursor m_found; // selection of the last successful find, null otherwise
    QString m_fileName;
    QPageLayout m_page;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace richtext
