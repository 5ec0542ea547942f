// Saving a document of 50 printed pages in each format that the rich-text editor saves (ODF text,
// Office Open XML, HTML, plain text, PDF): the whole save, from the document to the file on disk.
// Budget: 200 ms each. Ends with a summary in milliseconds.
//
//   build/bin/richtext_bench [Google Benchmark options]

#include "summaryreporter.h"

#include "platform/richtext/richtexteditor.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const char* const kEndings[] = {"odt", "docx", "html", "txt", "pdf"};
constexpr double kBudgetMs = 200;

// A job description of many entries: a heading, then each entry's description of four lines and
// its rating line in one paragraph of line breaks, indented as the compiler indents it; 50 pages
// on A4 at the printer's default margins.
std::unique_ptr<richtext::RichTextEditor> fiftyPages() {
    auto editor = std::make_unique<richtext::RichTextEditor>();
    editor->setWritingFont(QStringLiteral("Times New Roman"), 16, richtext::FontStyle::Bold);
    editor->setAlignment(richtext::Alignment::Center);
    editor->insertText(QStringLiteral("Job Description - Senior Accounts Clerk\r"));
    editor->setAlignment(richtext::Alignment::Justified);
    for (int entry = 1; entry <= 578; ++entry) {
        editor->setWritingFont(QStringLiteral("Times New Roman"), 12, {});
        editor->setIndents(720, 720, 0);
        editor->insertText(QStringLiteral("Keeps the ledgers of section %1 and balances them every month\n"
                                          "against the bank statements and the cash book,\n"
                                          "reports\tdifferences to the supervisor and\n"
                                          "files the vouchers\n"
                                          "Job Rating:75 Company Rating:40\r")
                               .arg(entry));
    }
    return editor;
}

int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    const QString bytes = QString::fromLatin1(file.readAll());
    int pages = 0;
    for (auto it = page.globalMatch(bytes); it.hasNext(); it.next())
        ++pages;
    return pages;
}

int g_pages = 0;

void save(benchmark::State& state, const char* ending) {
    QTemporaryDir dir;
    const std::unique_ptr<richtext::RichTextEditor> editor = fiftyPages();
    const QString path = dir.filePath(QStringLiteral("doc.") + QLatin1String(ending));
    for (auto _ : state) {
        if (!editor->saveAs(path)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
    if (QLatin1String(ending) == QLatin1String("pdf"))
        g_pages = pdfPages(path);
}

std::string benchName(const char* ending) { return std::string("save/") + ending; }

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\nSaving a document of %d printed pages (budget %.0f ms each)\n", g_pages, kBudgetMs);
    std::printf("%-8s %12s %8s\n", "format", "ms per save", "budget");
    for (const char* ending : kEndings) {
        const double ns = reporter.nsPerOperation(benchName(ending));
        if (ns >= 0)
            std::printf("%-8s %12.1f %8s\n", ending, ns / 1e6, ns / 1e6 <= kBudgetMs ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const char* ending : kEndings)
        benchmark::RegisterBenchmark(benchName(ending).c_str(), save, ending)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return bench::runBenchmarks(argc, argv, printSummary);
}
