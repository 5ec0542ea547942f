// The job look-up list (DBLookupList over the job table) on a job table of 1,000,000 rows: opening
// the list on a job in the middle, End, dragging the thumb to the middle of the table and a typed
// search, each timed over five runs (median, min and max of the runs); and the growth of resident
// memory while the list scrolls through 100,000 rows with the scroll bar's page steps, over three
// runs. Ends with a summary against the budgets: 50 ms per operation, a few MB of memory.
//
//   build/bin/lookup_bench [Google Benchmark options]

#include "bulkinsert.h"
#include "summaryreporter.h"

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/ui/dblookuplist.h"
#include "platform/ui/lookuplistmodel.h"
#include "platform/ui/scripteduser.h"
#include "tables/tablefiles.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kScrolledRows = 100000;

QString titleOf(int row) { return QStringLiteral("Job %1").arg(row, 7, 10, QLatin1Char('0')); }

// The job table of kRows jobs, open, with the look-up list over it in a shown window; the table
// stands on the middle job.
class LookupData {
public:
    LookupData() {
        if (!m_dir.isValid())
            throw std::runtime_error("cannot create a temporary directory");
        tools::createTables(m_dir.path());
        bench::bulkInsert(m_dir.filePath("JOB.DB"),
                          R"(INSERT INTO "JOB" ("Job Title", "Department", "Section", "Grade") )"
                          R"(VALUES (?1, ?2, 'Head Office', 'G1'))",
                          kRows, [](sqlite3_stmt* insert, int row) {
                              bench::bindText(insert, 1, titleOf(row));
                              bench::bindText(insert, 2, QStringLiteral("Department %1").arg(row % 100));
                          });
        m_table.setDatabaseName(m_dir.path());
        m_table.setTableName("JOB.DB");
        m_table.open();
        m_source.setDataSet(&m_table);
        m_window.resize(600, 400);
        m_list = new ui::DBLookupList(&m_source, &m_window);
        m_list->setListFields("Job Title;Department;Section");
        m_list->setValueField("Job Title");
        m_list->resize(561, 25);
        m_window.show();
        toMiddle();
    }

    ui::DBLookupList* list() const { return m_list; }
    QScrollBar* scrollBar() const { return m_list->findChild<QScrollBar*>("scrollBar"); }
    db::Table& table() { return m_table; }
    void toMiddle() {
        if (!m_table.findKey({titleOf(kRows / 2)}))
            throw std::runtime_error("the middle job is missing");
    }

private:
    QTemporaryDir m_dir;
    db::Table m_table;
    db::DataSource m_source;
    QWidget m_window;
    ui::DBLookupList* m_list = nullptr;
};

// Built on first use; freed before the application object (its widgets need it).
std::unique_ptr<LookupData> built;

LookupData& data() {
    std::unique_ptr<LookupData>& d = built;
    if (!d) {
        std::fprintf(stderr, "building a job table of %d rows\n", kRows);
        d = std::make_unique<LookupData>();
    }
    return *d;
}

void press(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

QString topTitle(ui::DBLookupList* list) {
    QTableView* view = list->listView();
    const QModelIndex top = view->indexAt(QPoint(2, 2));
    return top.isValid() ? top.data().toString() : QString();
}

// What the event loop does after each input: the views' queued updates.
void settle() { QApplication::processEvents(); }

// Skips the run with message when the scripted user was shown anything (an error box).
bool quiet(benchmark::State& state, const ui::ScriptedUser& user) {
    if (user.shown().isEmpty() && user.unexpected().isEmpty())
        return true;
    state.SkipWithError("the list reported an error");
    return false;
}

void openList(benchmark::State& state) {
    ui::ScriptedUser user;
    LookupData& d = data();
    for (auto _ : state) {
        d.list()->dropDown();
        state.PauseTiming();
        settle();
        if (topTitle(d.list()).isEmpty())
            state.SkipWithError("the list showed no rows");
        d.list()->closeUp();
        state.ResumeTiming();
    }
    quiet(state, user);
}

void end(benchmark::State& state) {
    ui::ScriptedUser user;
    LookupData& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        d.toMiddle();
        d.list()->dropDown();
        state.ResumeTiming();
        press(d.list()->listView(), Qt::Key_End);
        state.PauseTiming();
        settle();
        if (d.table().fieldByName("Job Title")->asString() != titleOf(kRows - 1))
            state.SkipWithError("End did not reach the last job");
        d.list()->closeUp();
        state.ResumeTiming();
    }
    d.toMiddle();
    quiet(state, user);
}

void thumbToMiddle(benchmark::State& state) {
    ui::ScriptedUser user;
    LookupData& d = data();
    d.list()->dropDown();
    QScrollBar* bar = d.scrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setSliderPosition(0);
        state.ResumeTiming();
        // What a drag of the thumb does: the slider moves and, tracking, sets the value.
        bar->setSliderPosition(bar->maximum() / 2);
        state.PauseTiming();
        settle();
        const int shown = topTitle(d.list()).mid(4).toInt();
        if (std::abs(shown - kRows / 2) > kRows / 100)
            state.SkipWithError("the drag did not land near the middle");
        state.ResumeTiming();
    }
    d.list()->closeUp();
    quiet(state, user);
}

// The last key of "Job 0500000" typed with the list closed: it opens the list at the job found.
void typedSearch(benchmark::State& state) {
    ui::ScriptedUser user;
    LookupData& d = data();
    QLineEdit* edit = d.list()->lineEdit();
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(titleOf(kRows / 2).chopped(1));
        edit->end(false);
        state.ResumeTiming();
        press(edit, Qt::Key_0, QStringLiteral("0"));
        state.PauseTiming();
        settle();
        if (!d.list()->isDroppedDown() || topTitle(d.list()) != titleOf(kRows / 2))
            state.SkipWithError("the search did not show the job");
        d.list()->closeUp();
        state.ResumeTiming();
    }
    quiet(state, user);
}

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

std::vector<double> residentGrowth; // kB, one figure per run
int mostRowsHeld = 0;

// Opens the list on the first job and pages through kScrolledRows rows with the scroll bar, the
// event loop running after each page as it does between a user's clicks.
void scroll100000Rows(benchmark::State& state) {
    ui::ScriptedUser user;
    LookupData& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        if (!d.table().findKey({titleOf(0)}))
            state.SkipWithError("the first job is missing");
        d.list()->dropDown();
        QScrollBar* bar = d.scrollBar();
        const long before = residentKilobytes();
        state.ResumeTiming();
        for (int rows = 0; rows < kScrolledRows; rows += bar->pageStep()) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QApplication::processEvents();
            mostRowsHeld = std::max(mostRowsHeld, d.list()->listModel()->rowCount());
        }
        state.PauseTiming();
        residentGrowth.push_back(double(residentKilobytes() - before));
        if (topTitle(d.list()) != titleOf(kScrolledRows))
            state.SkipWithError("the list did not scroll through the rows");
        d.list()->closeUp();
        state.ResumeTiming();
    }
    d.toMiddle();
    quiet(state, user);
}

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\n%-22s %10s %10s %10s %10s\n", "at 1,000,000 jobs", "median ms", "min ms", "max ms", "budget ms");
    for (const char* name : {"openList", "end", "thumbToMiddle", "typedSearch"}) {
        const double median = reporter.nsPerOperation(name, "median");
        if (median < 0)
            continue;
        std::printf("%-22s %10.2f %10.2f %10.2f %10d\n", name, median / 1e6, reporter.nsPerOperation(name, "min") / 1e6,
                    reporter.nsPerOperation(name, "max") / 1e6, 50);
    }
    if (!residentGrowth.empty()) {
        std::vector<double> sorted = residentGrowth;
        std::sort(sorted.begin(), sorted.end());
        std::printf("scrolling %d rows: resident memory +%.0f kB median, %.0f min, %.0f max over %zu runs; "
                    "at most %d rows held; %.0f ms per run\n",
                    kScrolledRows, sorted[sorted.size() / 2], sorted.front(), sorted.back(), sorted.size(),
                    mostRowsHeld, reporter.nsPerOperation("scroll100000Rows", "median") / 1e6);
    }
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Drops the screenless platform's notices that it cannot raise a window or grab the keyboard.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    // The list's windows are made without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietHandler);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> timed[] = {
        {"openList", openList}, {"end", end}, {"thumbToMiddle", thumbToMiddle}, {"typedSearch", typedSearch}};
    for (const auto& [name, function] : timed)
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20) // each also reopens the list, untimed: a time-based count would take minutes
            ->Repetitions(5)
            ->ComputeStatistics("min", minimum)
            ->ComputeStatistics("max", maximum)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    benchmark::RegisterBenchmark("scroll100000Rows", scroll100000Rows)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ComputeStatistics("min", minimum)
        ->ComputeStatistics("max", maximum)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    const int result = bench::runBenchmarks(argc, argv, printSummary);
    built.reset();
    return result;
}
