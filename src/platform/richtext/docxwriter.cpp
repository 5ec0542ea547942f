/*
 * Builds a .docx package in memory from three constant parts and three generated ones, which
 * writeOfficeOpenXml puts into one zip archive. Each generated part comes from part(), which
 * writes the XML frame and lets a lambda fill the root element. The text goes from documentXml
 * through writeParagraph, which splits each run into text, tabs and breaks. Runs, paragraph marks
 * and the default font share writeRunProperties, so a font is expressed the same way in each
 * place.
 */
#include "platform/richtext/docxwriter.h"

#include "platform/richtext/zipcontainer.h"

#include <QXmlStreamWriter>

#include <cmath>

namespace richtext {

namespace {

// The w: elements and attributes are written with this URI, and the stream writer turns it into
// the prefix that part() declares.
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Each Override names an entry that writeOfficeOpenXml adds, with a leading slash that the entry's
// own name lacks; rename them together.
const char* const ContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    "</Types>\n";

// Leads a reader from the package to the main document; Target counts from the package root.
const char* const PackageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    "</Relationships>\n";

// Targets count from the folder of document.xml, so styles.xml here means the entry
// word/styles.xml.
const char* const DocumentRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    "</Relationships>\n";

// A part: the XML declaration and the root element in the main namespace, filled by body.
template <typename Body> QByteArray part(const QString& root, Body body) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the root element is started, the namespace lands on the root, and everything
    // that body writes can use the prefix w.
    w.writeNamespace(W, QStringLiteral("w"));
    w.writeStartElement(W, root);
    // body must close each element that it starts, since the next call closes whichever element is
    // innermost at that point.
    body(w);
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

void writeValue(QXmlStreamWriter& w, const QString& element, const QString& value) {
    // The writer keeps the tag of an empty element open until the next element or text, so the
    // attribute still joins it. The same holds wherever writeAttribute follows writeEmptyElement.
    w.writeEmptyElement(W, element);
    w.writeAttribute(W, QStringLiteral("val"), value);
}

QString jc(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return QStringLiteral("right");
    case Alignment::Center:
        return QStringLiteral("center");
    case Alignment::Justified:
        // WordprocessingML's name for justified text is "both".
        return QStringLiteral("both");
    case Alignment::Left:
        break;
    }
    return QStringLiteral("left");
}

// The run properties of a font; what is off is left out (nothing in the styles turns it on).
void writeRunProperties(QXmlStreamWriter& w, const QString& name, double size, FontStyles style) {
    w.writeStartElement(W, QStringLiteral("rPr"));
    w.writeEmptyElement(W, QStringLiteral("rFonts"));
    // Word chooses among these four slots by the script of each character; with one left out, text
    // in that script could show in another font.
    for (const char* script : {"ascii", "hAnsi", "eastAsia", "cs"})
        w.writeAttribute(W, QLatin1String(script), name);
    if (style.testFlag(FontStyle::Bold)) {
        // b applies to ordinary text and bCs to complex scripts such as Arabic, hence the pairs
        // here, for italic and for the size.
        w.writeEmptyElement(W, QStringLiteral("b"));
        w.writeEmptyElement(W, QStringLiteral("bCs"));
    }
    if (style.testFlag(FontStyle::Italic)) {
        w.writeEmptyElement(W, QStringLiteral("i"));
        w.writeEmptyElement(W, QStringLiteral("iCs"));
    }
    if (style.testFlag(FontStyle::StrikeOut))
        w.writeEmptyElement(W, QStringLiteral("strike"));
    // Sizes go out in whole half points: 10.5 gives 21, while 10.3 gives 20.6, which rounds to 21
    // and so reads back as 10.5.
    const QString halfPoints = QString::number(std::lround(size * 2));
    writeValue(w, QStringLiteral("sz"), halfPoints);
    writeValue(w, QStringLiteral("szCs"), halfPoints);
    if (style.testFlag(FontStyle::Underline))
        writeValue(w, QStringLiteral("u"), QStringLiteral("single"));
    w.writeEndElement();
}

// Only the font of the Run is used, not its text, so this takes a paragraph's mark as well as a
// run.
void writeRunProperties(QXmlStreamWriter& w, const Run& font) {
    writeRunProperties(w, font.fontName, font.size, font.style);
}

void writeParagraph(QXmlStreamWriter& w, const Paragraph& p, const Run& mark) {
    w.writeStartElement(W, QStringLiteral("p"));
    w.writeStartElement(W, QStringLiteral("pPr"));
    writeValue(w, QStringLiteral("jc"), jc(p.alignment));
    w.writeEmptyElement(W, QStringLiteral("ind"));
    w.writeAttribute(W, QStringLiteral("left"), QString::number(p.leftIndent));
    w.writeAttribute(W, QStringLiteral("right"), QString::number(p.rightIndent));
    // Word measures the first line from the left indent, the editor from the margin.
    const int first = p.firstIndent - p.leftIndent;
    // firstLine and hanging are alternatives and neither takes a sign. With leftIndent 360, a
    // firstIndent of 720 gives firstLine 360, and a firstIndent of 0 gives hanging 360.
    if (first >= 0)
        w.writeAttribute(W, QStringLiteral("firstLine"), QString::number(first));
    else
        w.writeAttribute(W, QStringLiteral("hanging"), QString::number(-first));
    // An empty paragraph has no runs, so this is the only place where its font is written, and
    // with it the height of its line.
    writeRunProperties(w, mark); // the paragraph mark's font
    w.writeEndElement();
    for (const Run& run : p.runs) {
        w.writeStartElement(W, QStringLiteral("r"));
        writeRunProperties(w, run);
        forEachPiece(run.text, [&w](Piece piece, QStringView text) {
            switch (piece) {
            case Piece::Text:
                w.writeStartElement(W, QStringLiteral("t"));
                // Without this, blanks at either end of the text may be dropped, for example
                // between two runs. The xml prefix is predefined, so the name is written as it
                // stands.
                w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                w.writeCharacters(text.toString());
                w.writeEndElement();
                break;
            case Piece::Tab:
                w.writeEmptyElement(W, QStringLiteral("tab"));
                break;
            case Piece::LineBreak:
                w.writeEmptyElement(W, QStringLiteral("br"));
                break;
            case Piece::PageBreak:
                w.writeEmptyElement(W, QStringLiteral("br"));
                // A w:br without a type is a line break; this attribute is all that makes it a
                // page break.
                w.writeAttribute(W, QStringLiteral("type"), QStringLiteral("page"));
                break;
            }
        });
        w.writeEndElement();
    }
    w.writeEndElement();
}

QByteArray documentXml(const DocumentContent& content) {
    return part(QStringLiteral("document"), [&content](QXmlStreamWriter& w) {
        w.writeStartElement(W, QStringLiteral("body"));
        // marks runs parallel to paragraphs, so it must have an entry for each of them.
        for (qsizetype i = 0; i < content.paragraphs.size(); ++i)
            writeParagraph(w, content.paragraphs[i], content.marks[i]);
        w.writeEndElement();
    });
}

// The default font, no spacing between paragraphs and single lines, as the editor lays them out.
QByteArray stylesXml(const DocumentContent& content) {
    return part(QStringLiteral("styles"), [&content](QXmlStreamWriter& w) {
        w.writeStartElement(W, QStringLiteral("docDefaults"));
        w.writeStartElement(W, QStringLiteral("rPrDefault"));
        // The empty style leaves just the font name and size in the defaults.
        writeRunProperties(w, content.defaultFontName, content.defaultFontSize, {});
        w.writeEndElement();
        w.writeStartElement(W, QStringLiteral("pPrDefault"));
        w.writeStartElement(W, QStringLiteral("pPr"));
        w.writeEmptyElement(W, QStringLiteral("spacing"));
        w.writeAttribute(W, QStringLiteral("before"), QStringLiteral("0"));
        w.writeAttribute(W, QStringLiteral("after"), QStringLiteral("0"));
        // With lineRule auto the value counts in 240ths of a line, so 240 means single spacing.
        w.writeAttribute(W, QStringLiteral("line"), QStringLiteral("240"));
        w.writeAttribute(W, QStringLiteral("lineRule"), QStringLiteral("auto"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(W, QStringLiteral("style"));
        w.writeAttribute(W, QStringLiteral("type"), QStringLiteral("paragraph"));
        // Makes this the style of paragraphs that name none, as those from writeParagraph do. It
        // sets nothing itself, so the document defaults above show through.
        w.writeAttribute(W, QStringLiteral("default"), QStringLiteral("1"));
        w.writeAttribute(W, QStringLiteral("styleId"), QStringLiteral("Normal"));
        writeValue(w, QStringLiteral("name"), QStringLiteral("Normal"));
        w.writeEndElement();
    });
}

QByteArray settingsXml(const DocumentContent& content) {
    return part(QStringLiteral("settings"), [&content](QXmlStreamWriter& w) {
        // The attribute takes whole twips, hence the rounding.
        writeValue(w, QStringLiteral("defaultTabStop"), QString::number(std::lround(content.tabStopTwips)));
    });
}

} // namespace

QByteArray writeOfficeOpenXml(const DocumentContent& content) {
    ZipContainer zip;
    // These entry names are repeated in the constants above: a new part needs its content type and
    // a relationship that leads to it.
    zip.add(QStringLiteral("[Content_Types].xml"), ContentTypes);
    zip.add(QStringLiteral("_rels/.rels"), PackageRelationships);
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), DocumentRelationships);
    zip.add(QStringLiteral("word/document.xml"), documentXml(content));
    zip.add(QStringLiteral("word/styles.xml"), stylesXml(content));
    zip.add(QStringLiteral("word/settings.xml"), settingsXml(content));
    return zip.finish();
}

} // namespace richtext
