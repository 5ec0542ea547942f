#pragma once
// An ODF text read as a reader sees it, for tests that read back saved documents: our content.xml
// with its styles.xml, or a flat ODF (.fodt) that an office suite wrote. Each paragraph as the
// document model shows one, with the properties that its styles give it after inheritance
// (automatic style, its parents, the default style), lengths in twips.

#include "modelprinting.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace richtext {

struct OdfDocument {
    QList<Paragraph> paragraphs; // runs of adjacent characters in one font are one run, as in the model
    QList<Run> marks;            // each paragraph's own font: what its styles give text outside spans
    QList<bool> pageBreakBefore; // fo:break-before="page"
    double tabStopTwips = 0;     // the default style's tab-stop-distance
};

namespace odf {

// A length ("36pt", "0.5in", "1.27cm", "12.7mm") in twips, rounded.
inline int twips(const QString& length) {
    static const QRegularExpression form(QStringLiteral("^(-?[0-9.]+)(pt|in|cm|mm)$"));
    const QRegularExpressionMatch m = form.match(length);
    EXPECT_TRUE(m.hasMatch()) << "length " << length.toStdString();
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    const double perUnit = unit == u"pt" ? 20 : unit == u"in" ? 1440 : unit == u"cm" ? 1440 / 2.54 : 144 / 2.54;
    return int(std::lround(value * perUnit));
}

struct Style {
    QString parent;
    QXmlStreamAttributes paragraph, text; // the style's paragraph and text properties
};

class Reader {
public:
    OdfDocument read(const QList<QByteArray>& parts) {
        for (const QByteArray& xml : parts)
            readPart(xml);
        m_document.tabStopTwips = lengthOr(defaultProperty(u"paragraph", false, "style:tab-stop-distance"));
        return m_document;
    }

private:
    void readPart(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        Style* style = nullptr;
        QList<QString> spans; // style names of the open spans
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                const QString name = r.qualifiedName().toString();
                const QXmlStreamAttributes a = r.attributes();
                if (name == u"style:style") {
                    style = &m_styles[attr(a, "style:family") + u':' + attr(a, "style:name")];
                    style->parent = attr(a, "style:parent-style-name");
                } else if (name == u"style:default-style") {
                    style = &m_styles[attr(a, "style:family") + u':'];
                } else if (name == u"style:paragraph-properties" && style) {
                    style->paragraph = a;
                } else if (name == u"style:text-properties" && style) {
                    style->text = a;
                } else if (name == u"style:font-face") {
                    QString family = attr(a, "svg:font-family");
                    if (family.size() > 1 && family.startsWith(u'\'') && family.endsWith(u'\''))
                        family = family.mid(1, family.size() - 2);
                    m_fontFaces.insert(attr(a, "style:name"), family);
                } else if (name == u"text:p" || name == u"text:h") {
                    startParagraph(attr(a, "text:style-name"));
                } else if (name == u"text:span") {
                    spans.append(attr(a, "text:style-name"));
                } else if (name == u"text:line-break") {
                    append(QString(LineBreak), spans);
                } else if (name == u"text:tab") {
                    append(QStringLiteral("\t"), spans);
                } else if (name == u"text:s") {
                    const QString c = attr(a, "text:c");
                    append(QString(c.isEmpty() ? 1 : c.toInt(), u' '), spans);
                }
            } else if (r.isEndElement()) {
                const QStringView name = r.qualifiedName();
                if (name == u"style:style" || name == u"style:default-style")
                    style = nullptr;
                else if (name == u"text:span")
                    spans.removeLast();
                else if (name == u"text:p" || name == u"text:h")
                    m_inParagraph = false;
            } else if (r.isCharacters() && m_inParagraph) {
                appendCharacters(r.text().toString(), spans);
            }
        }
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    }

    static QString attr(const QXmlStreamAttributes& a, const char* name) {
        return a.value(QLatin1String(name)).toString();
    }

    // A property of a style, looked up through its parents and then the family's default style.
    std::optional<QString> property(const QString& family, const QString& styleName, bool text,
                                    const char* name) const {
        QString current = styleName;
        for (int depth = 0; !current.isEmpty() && depth < 32; ++depth) {
            const auto it = m_styles.find(family + u':' + current);
            if (it == m_styles.end())
                break;
            const QXmlStreamAttributes& a = text ? it->text : it->paragraph;
            if (a.hasAttribute(QLatin1String(name)))
                return a.value(QLatin1String(name)).toString();
            current = it->parent;
        }
        return defaultProperty(family, text, name);
    }
    std::optional<QString> defaultProperty(QStringView family, bool text, const char* name) const {
        const auto it = m_styles.find(family.toString() + u':');
        if (it == m_styles.end())
            return std::nullopt;
        const QXmlStreamAttributes& a = text ? it->text : it->paragraph;
        if (a.hasAttribute(QLatin1String(name)))
            return a.value(QLatin1String(name)).toString();
        return std::nullopt;
    }
    static int lengthOr(const std::optional<QString>& length) { return length ? twips(*length) : 0; }

    // The font that a paragraph style, and then the spans' styles over it, give.
    Run fontOf(const QString& paragraphStyle, const QList<QString>& spans) const {
        auto get = [&](const char* name) {
            for (qsizetype i = spans.size() - 1; i >= 0; --i) {
                if (auto value = property(QStringLiteral("text"), spans[i], true, name))
                    return value;
            }
            return property(QStringLiteral("paragraph"), paragraphStyle, true, name);
        };
        Run font;
        if (auto face = get("style:font-name"))
            font.fontName = m_fontFaces.value(*face, *face);
        else if (auto family = get("fo:font-family"))
            font.fontName = *family;
        if (auto size = get("fo:font-size")) {
            EXPECT_TRUE(size->endsWith(u"pt")) << "font size " << size->toStdString();
            font.size = size->chopped(2).toDouble();
        }
        const QString weight = get("fo:font-weight").value_or(QString());
        if (weight == u"bold" || weight.toInt() >= 600)
            font.style |= FontStyle::Bold;
        if (get("fo:font-style").value_or(QString()) == u"italic")
            font.style |= FontStyle::Italic;
        if (get("style:text-underline-style").value_or(QStringLiteral("none")) != u"none")
            font.style |= FontStyle::Underline;
        if (get("style:text-line-through-style").value_or(QStringLiteral("none")) != u"none")
            font.style |= FontStyle::StrikeOut;
        return font;
    }

    void startParagraph(const QString& styleName) {
        m_inParagraph = true;
        m_paragraphStyle = styleName;
        m_collapsing = true; // blanks at the start of a paragraph are dropped
        Paragraph p;
        const QString family = QStringLiteral("paragraph");
        const QString align = property(family, styleName, false, "fo:text-align").value_or(QStringLiteral("start"));
        p.alignment = align == u"end" || align == u"right" ? Alignment::Right
                      : align == u"center"                 ? Alignment::Center
                      : align == u"justify"                ? Alignment::Justified
                                                           : Alignment::Left;
        p.leftIndent = lengthOr(property(family, styleName, false, "fo:margin-left"));
        p.rightIndent = lengthOr(property(family, styleName, false, "fo:margin-right"));
        // ODF measures the first line from the left indent, the model from the margin.
        p.firstIndent = p.leftIndent + lengthOr(property(family, styleName, false, "fo:text-indent"));
        m_document.paragraphs.append(p);
        m_document.marks.append(fontOf(styleName, {}));
        m_document.pageBreakBefore.append(property(family, styleName, false, "fo:break-before") == u"page");
    }

    // Character data as ODF readers take it: each row of blanks, tabs and line ends is one blank,
    // dropped after another blank and at the start of the paragraph.
    void appendCharacters(const QString& data, const QList<QString>& spans) {
        QString text;
        for (QChar c : data) {
            const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
            if (blank && m_collapsing)
                continue;
            text += blank ? QChar(u' ') : c;
            m_collapsing = blank;
        }
        if (!text.isEmpty())
            addText(text, spans);
    }
    void append(const QString& text, const QList<QString>& spans) {
        if (!m_inParagraph)
            return;
        m_collapsing = false;
        addText(text, spans);
    }
    void addText(const QString& text, const QList<QString>& spans) {
        Paragraph& p = m_document.paragraphs.last();
        p.text += text;
        Run run = fontOf(m_paragraphStyle, spans);
        run.text = text;
        if (!p.runs.isEmpty() && p.runs.last().fontName == run.fontName && p.runs.last().size == run.size &&
            p.runs.last().style == run.style)
            p.runs.last().text += text;
        else
            p.runs.append(run);
    }

    QHash<QString, Style> m_styles; // by family ':' name; a family's default style under family ':'
    QHash<QString, QString> m_fontFaces;
    OdfDocument m_document;
    bool m_inParagraph = false;
    bool m_collapsing = true;
    QString m_paragraphStyle;
};

} // namespace odf

// The ODF text whose parts (styles.xml, then content.xml; or one flat ODF) are parts.
inline OdfDocument readOdf(const QList<QByteArray>& parts) { return odf::Reader().read(parts); }

} // namespace richtext
