// richtext-save DIR: compiles a job description and a requirements report in a rich-text editor
// and saves each as DIR/jd.* and DIR/ps.* in every format that the editor saves; prints the
// editor's logical DPI. Tests run it at different screen resolutions and compare the files.

#include "documents/jobdescriptioncompiler.h"
#include "documents/requirementscompiler.h"
#include "platform/richtext/richtexteditor.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: richtext-save DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    richtext::RichTextEditor jd;
    documents::writeJobDescription(
        jd, {QStringLiteral("Clerk"), QStringLiteral("Accounts"), QStringLiteral("North")},
        {QStringLiteral(" \r\nKeep the books\r\nJob Rating:75 Company Rating:40\r\n \r\n"), QStringLiteral(" \r\n"),
         QStringLiteral(" \r\nAnswer the telephone\r\nJob Rating:10 Company Rating:20\r\n \r\n")});
    richtext::RichTextEditor ps;
    documents::writePersonSpecification(ps, {QStringLiteral("Clerk"), QStringLiteral("Accounts"), {}},
                                        {{QStringLiteral("Physical"), 1, QStringLiteral("Fit")}},
                                        {{QStringLiteral("Disposition"), 2, QStringLiteral("Calm\r\nand\tpatient")}});
    bool saved = true;
    for (const char* ending : {"odt", "docx", "html", "txt", "pdf"}) {
        saved = jd.saveAs(dir + QStringLiteral("/jd.") + QLatin1String(ending)) && saved;
        saved = ps.saveAs(dir + QStringLiteral("/ps.") + QLatin1String(ending)) && saved;
    }
    std::printf("%g\n", jd.dpi());
    return saved ? 0 : 1;
}
