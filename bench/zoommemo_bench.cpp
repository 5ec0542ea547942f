// A zooming memo with a text of 1 MiB in its field: showing the field's text in the box (a move to
// the row), zooming and restoring it, and one key typed into it; the text on one line and in
// lines of 64 characters. Ends with a summary in milliseconds.
//
//   build/bin/zoommemo_bench [Google Benchmark options]

#include "summaryreporter.h"

#include "controls/zoomdbmemo.h"
#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "tables/tablefiles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kMiB = 1 << 20;

enum Text { OneLine, Lines };
const char* const kTextNames[] = {"one line", "lines"};

QString textOf(Text kind) {
    if (kind == OneLine)
        return QString(kMiB, QChar('m'));
    QString text;
    while (text.size() < kMiB)
        text += QString(62, QChar('l')) + "\r\n";
    return text;
}

// Two jobs in a fresh JOB.DB, the first with the text in "Physical - M", and a box on a page of
// the editor's size bound to that field, as the editor sets its boxes.
class BoxOnPage {
public:
    explicit BoxOnPage(Text kind) {
        if (!m_dir.isValid())
            throw std::runtime_error("cannot create a temporary directory");
        tools::createTables(m_dir.path());
        m_job.setDatabaseName(m_dir.path());
        m_job.setTableName("JOB.DB");
        m_job.open();
        for (const char* title : {"A", "B"}) {
            m_job.append();
            m_job.fieldByName("Job Title")->setAsString(title);
            if (title == QStringLiteral("A"))
                m_job.fieldByName("Physical - M")->setAsString(textOf(kind));
            m_job.post();
        }
        m_job.last();
        m_source.setDataSet(&m_job);
        m_page.resize(706, 400);
        m_box = new TZoomDBMemo(&m_page);
        m_box->setGeometry(264, 52, 41, 21);
        m_box->setWordWrap(false);
        m_box->setWantTabs(true);
        m_box->setDataSource(&m_source);
        m_box->setDataField("Physical - M");
        m_page.show();
        QApplication::processEvents();
    }

    // To the job with the text and back to the one without, each shown.
    // False when the box does not show the text.
    bool showText() {
        m_job.first();
        QApplication::processEvents();
        return m_box->toPlainText().size() > kMiB / 2;
    }
    void hideText() {
        m_job.last();
        QApplication::processEvents();
    }
    void doubleClick() {
        const QPoint at = m_box->viewport()->rect().center();
        QMouseEvent press(QEvent::MouseButtonDblClick, at, m_box->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_box->viewport(), &press);
        QApplication::processEvents();
    }
    void typeKey() {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(m_box, &key);
        QApplication::processEvents();
    }
    void cancel() { m_job.cancel(); }

private:
    QTemporaryDir m_dir;
    db::Table m_job;
    db::DataSource m_source;
    QWidget m_page;
    TZoomDBMemo* m_box;
};

void show(benchmark::State& state, Text kind) {
    BoxOnPage box(kind);
    for (auto _ : state) {
        if (!box.showText()) {
            state.SkipWithError("the box does not show the text");
            break;
        }
        state.PauseTiming();
        box.hideText();
        state.ResumeTiming();
    }
}

void zoomAndRestore(benchmark::State& state, Text kind) {
    BoxOnPage box(kind);
    box.showText();
    for (auto _ : state) {
        box.doubleClick();
        box.doubleClick();
    }
}

void typeKey(benchmark::State& state, Text kind) {
    BoxOnPage box(kind);
    box.showText();
    for (auto _ : state)
        box.typeKey();
    box.cancel();
}

const struct {
    const char* name;
    void (*run)(benchmark::State&, Text);
} kOperations[] = {{"show", show}, {"zoomAndRestore", zoomAndRestore}, {"typeKey", typeKey}};

std::string benchName(const char* operation, Text kind) {
    return std::string(operation) + (kind == OneLine ? "/oneLine" : "/lines");
}

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\n%-16s %-10s %12s\n", "1 MiB text", "", "ms per op");
    for (const auto& op : kOperations) {
        for (Text kind : {OneLine, Lines}) {
            const double ns = reporter.nsPerOperation(benchName(op.name, kind));
            if (ns >= 0)
                std::printf("%-16s %-10s %12.1f\n", op.name, kTextNames[kind], ns / 1e6);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& op : kOperations) {
        for (Text kind : {OneLine, Lines})
            benchmark::RegisterBenchmark(benchName(op.name, kind).c_str(), op.run, kind)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    return bench::runBenchmarks(argc, argv, printSummary);
}
