// The rich-text editor with a document of 50 printed pages, laid out at the page's printable width:
// a whole layout of the document, and one key typed into its middle with the editor shown. Ends
// with a summary in milliseconds (budgets: 200 ms a layout, 16 ms a key).
//
//   build/bin/richtext_layout_bench [Google Benchmark options]

#include "summaryreporter.h"

#include "platform/richtext/richtexteditor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kPages = 50;

// Paragraphs of a few lines each in the compilers' fonts, until the printed document has kPages pages.
void fill(richtext::RichTextEditor& editor) {
    QString paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += QStringLiteral("responsibility%1 ").arg(i % 7);
    for (int i = 0;; ++i) {
        editor.setWritingFont(QStringLiteral("Times New Roman"), 12, {});
        editor.setIndents(i % 3 == 0 ? 360 : 0, 360, 0);
        editor.appendParagraph(paragraph);
        if (i % 50 == 49 && editor.pagedCopy(editor.pageLayout())->pageCount() >= kPages)
            break;
    }
}

class Editor {
public:
    Editor() {
        m_editor.resize(800, 600);
        fill(m_editor);
        m_editor.show();
        QApplication::processEvents();
    }
    richtext::RichTextEditor& operator*() { return m_editor; }
    richtext::RichTextEditor* operator->() { return &m_editor; }

private:
    richtext::RichTextEditor m_editor;
};

void layout(benchmark::State& state) {
    Editor editor;
    QTextDocument* doc = editor->document();
    for (auto _ : state) {
        doc->markContentsDirty(0, doc->characterCount());
        benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
    }
    state.counters["pages"] = editor->pagedCopy(editor->pageLayout())->pageCount();
    state.counters["paragraphs"] = doc->blockCount();
}

void typeKey(benchmark::State& state) {
    Editor editor;
    QTextEdit* edit = editor->textEdit();
    QTextCursor middle(editor->document()->findBlockByNumber(editor->document()->blockCount() / 2));
    edit->setTextCursor(middle);
    edit->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(edit, &key);
        edit->viewport()->repaint();
        QApplication::processEvents();
    }
}

const struct {
    const char* name;
    void (*run)(benchmark::State&);
} kOperations[] = {{"layout", layout}, {"typeKey", typeKey}};

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\n%-24s %12s %12s\n", "50 pages at page width", "ms per op", "budget ms");
    const double budgets[] = {200, 16};
    int i = 0;
    for (const auto& op : kOperations) {
        const double ns = reporter.nsPerOperation(op.name);
        if (ns >= 0)
            std::printf("%-24s %12.2f %12.0f\n", op.name, ns / 1e6, budgets[i]);
        ++i;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& op : kOperations)
        benchmark::RegisterBenchmark(op.name, op.run)->Unit(benchmark::kMillisecond)->UseRealTime();
    return bench::runBenchmarks(argc, argv, printSummary);
}
