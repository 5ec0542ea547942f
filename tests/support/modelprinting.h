/*
 * Prints runs and paragraphs as single-line text in which control characters show as tags.
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must stay in the
 * namespace of the model types. The paragraph printer builds on those for alignment and runs.
 */
#pragma once
// Readable output of document models in test failures, and a short way to write expected runs.

#include "platform/richtext/documentmodel.h"

#include "qtprinting.h"

#include <QString>

#include <ostream>

namespace richtext {

inline QString visible(QString text) {
    return text.replace(LineBreak, QStringLiteral("<LB>"))
        .replace(u'\r', QStringLiteral("<CR>"))
        .replace(u'\t', QStringLiteral("<TAB>"));
}

inline std::ostream& operator<<(std::ostream& os, FontStyles style) {
    // Bold with italic prints "BI"; no flags at all print "regular", so the field is never blank.
    os << (style.testFlag(FontStyle::Bold) ? "B" : "") << (style.testFlag(FontStyle::Italic) ? "I" : "")
       << (style.testFlag(FontStyle::Underline) ? "U" : "") << (style.testFlag(FontStyle::StrikeOut) ? "S" : "")
       << (style ? "" : "regular");
    return os;
}

inline void PrintTo(const Run& run, std::ostream* os) {
    *os << "\"" << visible(run.text).toStdString() << "\" " << run.fontName.toStdString() << " " << run.size << " "
        << run.style;
}

inline void PrintTo(Alignment a, std::ostream* os) {
    // Indexed by the enumerator's value, so the order must follow the declaration of Alignment.
    static const char* const names[] = {"left", "right", "centre", "justified"};
    *os << names[int(a)];
}

inline void PrintTo(const Paragraph& p, std::ostream* os) {
    *os << "\n  {\"" << visible(p.text).toStdString() << "\" ";
    PrintTo(p.alignment, os);
    *os << " " << p.firstIndent << "/" << p.leftIndent << "/" << p.rightIndent << " runs:";
    for (const Run& run : p.runs) {
        *os << " [";
        PrintTo(run, os);
        *os << "]";
    }
    *os << "}";
}

} // namespace richtext
