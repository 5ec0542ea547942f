/*
 * Writes an OpenDocument text file as a zip archive in memory. contentXml first runs body, which
 * writes the paragraphs and asks AutomaticStyles for a style name for each paragraph and span;
 * this collects the style elements and font names that must stand before the text in the file. The
 * pieces are separate XML fragments, joined as bytes under a root element that declares their
 * prefixes. stylesXml adds the defaults and the Standard style on which the paragraph styles
 * build.
 */
#include "platform/richtext/odfwriter.h"

#include "platform/richtext/zipcontainer.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QXmlStreamWriter>

namespace richtext {

namespace {

// Must agree with the media type that the manifest gives for "/".
const char* const MimeType = "application/vnd.oasis.opendocument.text";

// Goes into both root elements straight after the tag name, hence the leading blank. The fragments
// use names such as text:p as plain strings, for which the stream writer declares nothing, so a
// new prefix must be added here.
const char* const Namespaces = R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
                               R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
                               R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
                               R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"
                               R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
                               R"( office:version="1.2")";

// A point is 20 twips: 360 gives 18pt and 283 gives 14.15pt. QString::number ignores the locale,
// so the decimal sign is a point.
QString points(double twips) { return QString::number(twips / 20.0, 'g', 12) + QStringLiteral("pt"); }

QString alignmentName(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return QStringLiteral("end");
    case Alignment::Center:
        return QStringLiteral("center");
    case Alignment::Justified:
        return QStringLiteral("justify");
    case Alignment::Left:
        break;
    }
    return QStringLiteral("start");
}

// Every property of a font, also the ones that are off: a span would otherwise take its paragraph's.
void writeTextProperties(QXmlStreamWriter& w, const Run& font) {
    // The attributes below join this element, which the writer keeps open until something else is
    // written; callers must therefore have started the style element before.
    w.writeEmptyElement(QStringLiteral("style:text-properties"));
    w.writeAttribute(QStringLiteral("style:font-name"), font.fontName);
    w.writeAttribute(QStringLiteral("fo:font-size"), QString::number(font.size, 'g', 12) + QStringLiteral("pt"));
    w.writeAttribute(QStringLiteral("fo:font-weight"),
                     font.style.testFlag(FontStyle::Bold) ? QStringLiteral("bold") : QStringLiteral("normal"));
    w.writeAttribute(QStringLiteral("fo:font-style"),
                     font.style.testFlag(FontStyle::Italic) ? QStringLiteral("italic") : QStringLiteral("normal"));
    if (font.style.testFlag(FontStyle::Underline)) {
        w.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("solid"));
        w.writeAttribute(QStringLiteral("style:text-underline-width"), QStringLiteral("auto"));
        w.writeAttribute(QStringLiteral("style:text-underline-color"), QStringLiteral("font-color"));
    } else {
        w.writeAttribute(QStringLiteral("style:text-underline-style"), QStringLiteral("none"));
    }
    w.writeAttribute(QStringLiteral("style:text-line-through-style"),
                     font.style.testFlag(FontStyle::StrikeOut) ? QStringLiteral("solid") : QStringLiteral("none"));
}

QString fontKey(const Run& font) {
    // The separator keeps name and size apart: without it, a font "X1" at 2 points and a font "X"
    // at 12 would both start with "X12". The size is printed as in the file, so sizes that print
    // alike share a style.
    return font.fontName + u'\x1f' + QString::number(font.size, 'g', 12) + u'\x1f' +
           QString::number(font.style.toInt());
}

// The automatic styles of the paragraphs and the spans, each written once and named P1, P2, ...
// and T1, T2, ... in order of first use; and the font names used, for the font face declarations.
class AutomaticStyles {
public:
    AutomaticStyles() : m_writer(&m_xml) {}

    QString paragraphStyle(const Paragraph& p, const Run& mark, bool pageBreakBefore) {
        // The key covers every value that goes into the style element. A new property must join it
        // too, or paragraphs that differ only in that property would share the first one's style.
        const QString key = QStringLiteral("%1 %2 %3 %4 %5 ")
                                .arg(int(p.alignment))
                                .arg(p.firstIndent)
                                .arg(p.leftIndent)
                                .arg(p.rightIndent)
                                .arg(pageBreakBefore) +
                            fontKey(mark);
        QString& name = m_paragraphs[key];
        if (name.isEmpty()) {
            // operator[] has already inserted the new key with an empty name, so the size counts
            // it and the first style becomes P1. The reference stays valid because nothing else is
            // inserted into this hash before the return.
            name = QStringLiteral("P%1").arg(m_paragraphs.size());
            // Collected so that contentXml can declare a font face for each name that a style
            // refers to.
            m_fonts.insert(mark.fontName);
            QXmlStreamWriter& w = m_writer;
            w.writeStartElement(QStringLiteral("style:style"));
            w.writeAttribute(QStringLiteral("style:name"), name);
            w.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
            // Standard is defined in styles.xml by stylesXml; the two names must stay the same.
            w.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
            w.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
            w.writeAttribute(QStringLiteral("fo:text-align"), alignmentName(p.alignment));
            w.writeAttribute(QStringLiteral("fo:margin-left"), points(p.leftIndent));
            w.writeAttribute(QStringLiteral("fo:margin-right"), points(p.rightIndent));
            // ODF measures the first line from the left indent, the editor from the margin.
            w.writeAttribute(QStringLiteral("fo:text-indent"), points(p.firstIndent - p.leftIndent));
            if (pageBreakBefore)
                w.writeAttribute(QStringLiteral("fo:break-before"), QStringLiteral("page"));
            writeTextProperties(w, mark);
            w.writeEndElement();
        }
        return name;
    }

    QString textStyle(const Run& run) {
        // Works like paragraphStyle, but the font alone is the key: runs with different text in
        // the same font share one style.
        QString& name = m_texts[fontKey(run)];
        if (name.isEmpty()) {
            name = QStringLiteral("T%1").arg(m_texts.size());
            m_fonts.insert(run.fontName);
            QXmlStreamWriter& w = m_writer;
            w.writeStartElement(QStringLiteral("style:style"));
            w.writeAttribute(QStringLiteral("style:name"), name);
            w.writeAttribute(QStringLiteral("style:family"), QStringLiteral("text"));
            writeTextProperties(w, run);
            w.writeEndElement();
        }
        return name;
    }

    // A row of complete style elements without a common root; contentXml puts the enclosing
    // element around it.
    const QByteArray& xml() const { return m_xml; }
    const QSet<QString>& fonts() const { return m_fonts; }

private:
    // Must stay declared before m_writer, which writes into it: so it is built first and destroyed
    // last.
    QByteArray m_xml;
    QXmlStreamWriter m_writer;
    QHash<QString, QString> m_paragraphs;
    QHash<QString, QString> m_texts;
    QSet<QString> m_fonts;
};

// Writes text as ODF character content. Readers collapse a row of blanks into one and drop blanks
// at the start of a paragraph, so only a single blank between two characters is written as a blank;
// every other blank is a text:s element. afterCharacter: the last thing written was a character.
void writeText(QXmlStreamWriter& w, QStringView text, bool& afterCharacter) {
    qsizetype chunk = 0; // start of the characters not written yet
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u' ') {
            afterCharacter = true;
            ++i;
            continue;
        }
        // Takes the whole row of blanks at once. In "a  b c", the row from 1 to 3 makes "a" go
        // out, followed by a text:s with count 2; the blank before "c" stays, and "b c" is written
        // in one go at the end.
        qsizetype end = i;
        while (end < text.size() && text[end] == u' ')
            ++end;
        // A blank that ends this piece does not count as between, since what follows is not known
        // here. So the runs "a" and " b" keep a plain blank, thanks to afterCharacter, while "a "
        // and "b" get a text:s.
        const bool between = afterCharacter && end - i == 1 && end < text.size();
        if (i > chunk && !between)
            w.writeCharacters(text.sliced(chunk, i - chunk).toString());
        if (!between) {
            w.writeEmptyElement(QStringLiteral("text:s"));
            // Without text:c the element stands for one blank.
            if (end - i > 1)
                w.writeAttribute(QStringLiteral("text:c"), QString::number(end - i));
            chunk = end;
            // A blank that opens the next piece would now follow a text:s and must become one as
            // well.
            afterCharacter = false;
        }
        i = end;
    }
    if (chunk < text.size())
        w.writeCharacters(text.sliced(chunk).toString());
}

QByteArray body(const DocumentContent& content, AutomaticStyles& styles) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    for (qsizetype i = 0; i < content.paragraphs.size(); ++i) {
        const Paragraph& p = content.paragraphs[i];
        const Run& mark = content.marks[i];
        w.writeStartElement(QStringLiteral("text:p"));
        // Fetching the name also records the style, so the styles come out in the order in which
        // the text uses them.
        w.writeAttribute(QStringLiteral("text:style-name"), styles.paragraphStyle(p, mark, false));
        // Kept across the runs of a paragraph, because readers collapse blanks across span borders
        // too; it starts false so that a leading blank becomes a text:s.
        bool afterCharacter = false;
        for (const Run& run : p.runs) {
            const QString spanStyle = styles.textStyle(run);
            w.writeStartElement(QStringLiteral("text:span"));
            w.writeAttribute(QStringLiteral("text:style-name"), spanStyle);
            forEachPiece(run.text, [&](Piece piece, QStringView text) {
                switch (piece) {
                case Piece::Text:
                    writeText(w, text, afterCharacter);
                    // writeText has already set afterCharacter, so this leaves without the reset
                    // below.
                    return;
                case Piece::Tab:
                    w.writeEmptyElement(QStringLiteral("text:tab"));
                    break;
                case Piece::LineBreak:
                    w.writeEmptyElement(QStringLiteral("text:line-break"));
                    break;
                case Piece::PageBreak:
                    // ODF has no page break inside a paragraph: the rest goes on in a paragraph of
                    // the same style that starts a page.
                    w.writeEndElement();
                    // The first call closed the span and this one closes the paragraph. Both are
                    // started again below, so that the closing calls after the lambda still match,
                    // also when a run holds several page breaks.
                    w.writeEndElement();
                    w.writeStartElement(QStringLiteral("text:p"));
                    // The flag is part of the style's key, so this yields a second style, for
                    // example P2 beside P1, which later breaks in equal paragraphs reuse.
                    w.writeAttribute(QStringLiteral("text:style-name"), styles.paragraphStyle(p, mark, true));
                    w.writeStartElement(QStringLiteral("text:span"));
                    w.writeAttribute(QStringLiteral("text:style-name"), spanStyle);
                    break;
                }
                // Behind a tab or a break, a blank counts as leading and must be written as a
                // text:s.
                afterCharacter = false;
            });
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    return xml;
}

QByteArray fontFaces(QStringList names) {
    // The names come from a QSet, whose order can change from one program run to the next; sorting
    // gives the same file for the same content.
    names.sort();
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("office:font-face-decls"));
    for (const QString& name : names) {
        w.writeEmptyElement(QStringLiteral("style:font-face"));
        w.writeAttribute(QStringLiteral("style:name"), name);
        // A family name with blanks goes in single quotes, so Times New Roman becomes 'Times New
        // Roman'; one that holds a quote itself is written as it is. style:name stays unquoted,
        // since the styles refer to it by the bare name.
        const bool quoted = name.contains(u' ') && !name.contains(u'\'');
        w.writeAttribute(QStringLiteral("svg:font-family"), quoted ? u'\'' + name + u'\'' : name);
    }
    w.writeEndElement();
    return xml;
}

QByteArray contentXml(const DocumentContent& content) {
    AutomaticStyles styles;
    // Must be complete before the expression below reads styles.fonts() and styles.xml(), which
    // are empty until body has run.
    const QByteArray text = body(content, styles);
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      "\n<office:document-content") +
           Namespaces + '>' + fontFaces(styles.fonts().values()) + "<office:automatic-styles>" + styles.xml() +
           "</office:automatic-styles><office:body><office:text>" + text +
           "</office:text></office:body></office:document-content>\n";
}

QByteArray stylesXml(const DocumentContent& content) {
    QByteArray defaults;
    QXmlStreamWriter w(&defaults);
    w.writeStartElement(QStringLiteral("office:styles"));
    w.writeStartElement(QStringLiteral("style:default-style"));
    w.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    w.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
    // This is the only place where the tab spacing is written; the paragraph styles do not repeat
    // it.
    w.writeAttribute(QStringLiteral("style:tab-stop-distance"), points(content.tabStopTwips));
    w.writeEmptyElement(QStringLiteral("style:text-properties"));
    w.writeAttribute(QStringLiteral("style:font-name"), content.defaultFontName);
    w.writeAttribute(QStringLiteral("fo:font-size"),
                     QString::number(content.defaultFontSize, 'g', 12) + QStringLiteral("pt"));
    w.writeEndElement();
    // Sets nothing itself: it is there as the parent of the P styles and passes the default
    // style's values on to them.
    w.writeEmptyElement(QStringLiteral("style:style"));
    w.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
    w.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    w.writeAttribute(QStringLiteral("style:class"), QStringLiteral("text"));
    w.writeEndElement();
    // The default font is declared here as well, since content.xml declares only the fonts that
    // its own styles use.
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      "\n<office:document-styles") +
           Namespaces + '>' + fontFaces({content.defaultFontName}) + defaults + "</office:document-styles>\n";
}

// Lists the package itself and its two content parts; an entry added in writeOdfText needs a line
// here too.
const char* const Manifest =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    "\n"
    R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
    R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.2" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
    R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
    R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)"
    "</manifest:manifest>\n";

} // namespace

QByteArray writeOdfText(const DocumentContent& content) {
    ZipContainer zip;
    // The ODF package format wants this entry first and uncompressed, so that the file type can be
    // read from the first bytes of the archive; keep it ahead of the others.
    zip.add(QStringLiteral("mimetype"), MimeType, ZipContainer::Compression::Stored);
    zip.add(QStringLiteral("META-INF/manifest.xml"), Manifest);
    zip.add(QStringLiteral("content.xml"), contentXml(content));
    zip.add(QStringLiteral("styles.xml"), stylesXml(content));
    return zip.finish();
}

} // namespace richtext
