#pragma once
// The paragraphs of an ODF text's content.xml with their styles, for tests that read back saved
// documents.

#include "modelprinting.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <ostream>

namespace richtext {

// content.xml of an ODF text as paragraphs: text (line break U+2028, tab '\t', text:s blanks),
// the paragraph style's properties and the spans' text properties.
struct OdfSpan {
    QString text;
    QString family, size, weight, fontStyle, underline;
    bool operator==(const OdfSpan&) const = default;
};
struct OdfParagraph {
    QString text, align, marginLeft, marginRight, textIndent;
    QList<OdfSpan> spans;
    bool operator==(const OdfParagraph&) const = default;
};
inline void PrintTo(const OdfSpan& s, std::ostream* os) {
    *os << "[\"" << visible(s.text).toStdString() << "\" " << s.family.toStdString() << " " << s.size.toStdString()
        << " " << s.weight.toStdString() << " " << s.fontStyle.toStdString() << " " << s.underline.toStdString() << "]";
}
inline void PrintTo(const OdfParagraph& p, std::ostream* os) {
    *os << "\n  {\"" << visible(p.text).toStdString() << "\" " << p.align.toStdString() << " "
        << p.marginLeft.toStdString() << "/" << p.marginRight.toStdString() << "/" << p.textIndent.toStdString();
    for (const OdfSpan& s : p.spans)
        PrintTo(s, os);
    *os << "}";
}

inline QList<OdfParagraph> parseContent(const QByteArray& xml) {
    QHash<QString, QXmlStreamAttributes> styles;
    QList<OdfParagraph> paragraphs;
    QXmlStreamReader r(xml);
    QString styleName;
    OdfSpan* span = nullptr;
    auto attr = [](const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toString(); };
    auto append = [&](const QString& text) {
        if (paragraphs.isEmpty())
            return;
        paragraphs.last().text += text;
        if (span)
            span->text += text;
    };
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString name = r.qualifiedName().toString();
            if (name == u"style:style")
                styleName = attr(r.attributes(), "style:name");
            else if (name == u"style:paragraph-properties" || name == u"style:text-properties")
                styles.insert(styleName, r.attributes());
            else if (name == u"text:p") {
                const QXmlStreamAttributes a = styles.value(attr(r.attributes(), "text:style-name"));
                paragraphs.append({{},
                                   attr(a, "fo:text-align"),
                                   attr(a, "fo:margin-left"),
                                   attr(a, "fo:margin-right"),
                                   attr(a, "fo:text-indent"),
                                   {}});
            } else if (name == u"text:span") {
                const QXmlStreamAttributes a = styles.value(attr(r.attributes(), "text:style-name"));
                paragraphs.last().spans.append({{},
                                                attr(a, "fo:font-family"),
                                                attr(a, "fo:font-size"),
                                                attr(a, "fo:font-weight"),
                                                attr(a, "fo:font-style"),
                                                attr(a, "style:text-underline-style")});
                span = &paragraphs.last().spans.last();
            } else if (name == u"text:line-break") {
                append(QString(LineBreak));
            } else if (name == u"text:tab") {
                append(QStringLiteral("\t"));
            } else if (name == u"text:s") {
                const QString c = attr(r.attributes(), "text:c");
                append(QString(c.isEmpty() ? 1 : c.toInt(), u' '));
            }
        } else if (r.isEndElement() && r.qualifiedName() == u"text:span") {
            span = nullptr;
        } else if (r.isCharacters() && !(r.isWhitespace() && r.text().contains(u'\n'))) {
            append(r.text().toString()); // a line end with indentation is the writer's layout, not text
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return paragraphs;
}

} // namespace richtext
