// The editor on large tables, with a scripted user:
// - opening it on a job table of 1,000 and of 1,000,000 rows: JobDesc on a job in the middle of the
//   table, left with Cancel at once. Reports the time per open (the median of five runs) and the
//   growth of the process's resident and peak memory over the opens of the last run;
// - choosing a category on page "Key Objectives" (the search for the job's element, the range on
//   the section, its first element, the job's post) on element libraries of 1,000 and of 1,000,000
//   elements, two categories in turn, each holding the job's own element.
// It ends with a summary per size and the ratios of the million rows to the thousand.
//
//   build/bin/editor_bench [Google Benchmark options]

#include "bulkinsert.h"
#include "summaryreporter.h"

#include "data/sectionnames.h"
#include "editor/jobdescription.h"
#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"
#include "platform/ui/control.h"
#include "platform/ui/scripteduser.h"
#include "tables/tablefiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kSizes[] = {1000, 1000000};
constexpr int kGrades = 6;

QString titleOf(int row) { return QStringLiteral("Job %1").arg(row, 7, 10, QLatin1Char('0')); }
QString departmentOf(int row) { return QStringLiteral("Department %1").arg(row % 100); }
QString gradeOf(int row) { return QStringLiteral("G%1").arg(row % kGrades); }

// The element library: element row r lies in section r % 27, its sub section and number counting
// up within the section; the sub sections all sort after the job titles.
QString elementSectionOf(int row) { return jobdata::sectionNames().at(row % 27); }
QString elementSubSectionOf(int row) { return QStringLiteral("Sub %1").arg(row / 27 / 999, 5, 10, QLatin1Char('0')); }
int elementNumberOf(int row) { return row / 27 % 999 + 1; }

// The two categories chosen in turn, and the job's own element in each.
const QString kChosenSections[] = {QStringLiteral("People Objectives"), QStringLiteral("Buildings Objectives")};

// A settings directory and a data directory with the five tables; JOB.DB holds rows jobs, each
// numbered 1, and PAY.DB a few grades. JOBELEM.DB holds elements elements and, when there are
// any, the middle job's own element of each chosen section. The other tables stay empty.
class EditorData {
public:
    explicit EditorData(int rows, int elements = 0) : m_rows(rows) {
        if (!m_dir.isValid())
            throw std::runtime_error("cannot create a temporary directory");
        tools::createTables(dataDir());
        bench::bulkInsert(
            dataDir() + "/JOB.DB",
            R"(INSERT INTO "JOB" ("Job Title", "Department", "Section", "Grade", "Period of Pay", )"
            R"("Weekly Hours", "Holiday entitlement/year", "Number") VALUES (?1, ?2, ?3, ?4, 'M', 37.5, 25, 1))",
            rows, [](sqlite3_stmt* insert, int row) {
                bench::bindText(insert, 1, titleOf(row));
                bench::bindText(insert, 2, departmentOf(row));
                bench::bindText(insert, 3, QStringLiteral("Head Office"));
                bench::bindText(insert, 4, gradeOf(row));
            });
        bench::bulkInsert(dataDir() + "/PAY.DB",
                          R"(INSERT INTO "PAY" ("Grade", "Bottom Pay", "Top Pay") VALUES (?1, ?2, ?3))", kGrades,
                          [](sqlite3_stmt* insert, int row) {
                              bench::bindText(insert, 1, gradeOf(row));
                              sqlite3_bind_double(insert, 2, 10000.0 + 2000.0 * row);
                              sqlite3_bind_double(insert, 3, 12000.0 + 2000.0 * row);
                          });
        if (elements > 0) {
            bench::bulkInsert(dataDir() + "/JOBELEM.DB",
                              R"(INSERT INTO "JOBELEM" ("Section", "Sub Section", "Number") VALUES (?1, ?2, ?3))",
                              elements, [](sqlite3_stmt* insert, int row) {
                                  bench::bindText(insert, 1, elementSectionOf(row));
                                  bench::bindText(insert, 2, elementSubSectionOf(row));
                                  sqlite3_bind_int(insert, 3, elementNumberOf(row));
                              });
            bench::bulkInsert(dataDir() + "/JOBELEM.DB",
                              R"(INSERT INTO "JOBELEM" ("Section", "Sub Section", "Number") VALUES (?1, ?2, 1))", 2,
                              [this](sqlite3_stmt* insert, int row) {
                                  bench::bindText(insert, 1, kChosenSections[row]);
                                  bench::bindText(insert, 2, title());
                              });
        }
        write("Quorix.ini", "[Default]\r\nDirectory=" + dataDir() + "\r\n");
        write("sc", "[Security]\r\nLevel=1\r\n");
    }

    QString dataDir() const { return m_dir.filePath("data"); }
    QString settingsDir() const { return m_dir.path(); }
    // The job opened: the middle row.
    QString title() const { return titleOf(m_rows / 2); }
    QString department() const { return departmentOf(m_rows / 2); }

private:
    void write(const QString& name, const QString& text) const {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            throw std::runtime_error("cannot write " + name.toStdString());
    }

    QTemporaryDir m_dir;
    int m_rows;
};

// Built on first use and kept for the run; the million-row table takes a few seconds.
EditorData& editorData(int rows) {
    static std::map<int, std::unique_ptr<EditorData>> data;
    std::unique_ptr<EditorData>& d = data[rows];
    if (!d) {
        std::fprintf(stderr, "building a job table of %d rows\n", rows);
        d = std::make_unique<EditorData>(rows);
    }
    return *d;
}

// A thousand jobs and an element library of elements rows.
EditorData& elementData(int elements) {
    static std::map<int, std::unique_ptr<EditorData>> data;
    std::unique_ptr<EditorData>& d = data[elements];
    if (!d) {
        std::fprintf(stderr, "building an element library of %d elements\n", elements);
        d = std::make_unique<EditorData>(kSizes[0], elements);
    }
    return *d;
}

// One open: JobDesc on the middle job; the scripted user checks that the editor shows that job
// and presses Cancel. False when the editor did not show the job or anything unexpected came up.
bool openOnce(const EditorData& data) {
    bool showed = false;
    ui::ScriptedUser user;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        auto& editor = static_cast<TJobDescription&>(form);
        showed = editor.JobJobTitle->asString() == data.title() && editor.Job->state() == db::State::Browse;
        ui::findControl<QAbstractButton>(form, "Cancel1")->click();
    });
    const mirvan::LongString title(data.title().toStdString());
    const mirvan::LongString department(data.department().toStdString());
    const mirvan::LongString section("Head Office");
    JobDesc(title.data(), department.data(), section.data());
    return showed && user.unexpected().isEmpty() && user.shown().isEmpty();
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long statusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Sets the peak resident size back to the current one (Linux: 5 written to clear_refs).
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Memory {
    long residentGrowth = -1; // kB, over the timed opens
    long peakGrowth = -1;     // kB, highest resident size during the opens over the size before them
};
std::map<int, Memory> memoryFigures;

std::string benchName(int rows) { return "openEditor/" + std::to_string(rows); }
std::string chooseName(int elements) { return "chooseCategory/" + std::to_string(elements); }

// In the editor on the middle job: "People" and "Buildings" of the resources group on page
// "Key Objectives" in turn, each choice timed from the item taken to the job posted.
void chooseCategory(benchmark::State& state, int elements) {
    const EditorData& data = elementData(elements);
    qputenv("WINDIR", data.settingsDir().toUtf8());
    QString failure;
    ui::ScriptedUser user;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        auto& editor = static_cast<TJobDescription&>(form);
        editor.Tab1->setActivePage("Key Objectives");
        int item = 0;
        for (auto _ : state) {
            editor.Resources()->setItemIndex(item);
            editor.ResourcesClick();
            if (editor.JobElemSubSection->asString() != data.title() || editor.Job->state() != db::State::Browse ||
                editor.JobElemSection->asString() != kChosenSections[item]) {
                failure = "the choice did not show the job's element";
                break;
            }
            item = 1 - item;
        }
        ui::findControl<QAbstractButton>(form, "Cancel1")->click();
    });
    const mirvan::LongString title(data.title().toStdString());
    const mirvan::LongString department(data.department().toStdString());
    const mirvan::LongString section("Head Office");
    JobDesc(title.data(), department.data(), section.data());
    if (failure.isEmpty() && (!user.unexpected().isEmpty() || !user.shown().isEmpty()))
        failure = "something unexpected was shown";
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
}

void openEditor(benchmark::State& state, int rows) {
    const EditorData& data = editorData(rows);
    qputenv("WINDIR", data.settingsDir().toUtf8());
    // The first open builds what lives for the process (fonts, styles); it is not timed.
    if (!openOnce(data)) {
        state.SkipWithError("the editor did not show the job");
        return;
    }
    resetPeak();
    const long residentBefore = statusKilobytes("VmRSS");
    for (auto _ : state) {
        if (!openOnce(data)) {
            state.SkipWithError("the editor did not show the job");
            return;
        }
    }
    const long residentAfter = statusKilobytes("VmRSS");
    const long peak = statusKilobytes("VmHWM");
    Memory& m = memoryFigures[rows];
    m.residentGrowth = residentAfter - residentBefore;
    m.peakGrowth = peak - residentBefore;
    state.counters["rss_growth_kB"] = double(m.residentGrowth);
    state.counters["peak_growth_kB"] = double(m.peakGrowth);
}

void printChoiceSummary(const bench::SummaryReporter& reporter) {
    const double small = reporter.nsPerOperation(chooseName(kSizes[0]));
    std::printf("\n%-16s %9s %15s\n", "operation", "elements", "ms per choice");
    for (int elements : kSizes) {
        const double ns = reporter.nsPerOperation(chooseName(elements));
        if (ns >= 0)
            std::printf("%-16s %9d %15.3f\n", "choose category", elements, ns / 1e6);
    }
    // The budget: at most 1.2 times as long at a million elements, and under 20 ms.
    const double large = reporter.nsPerOperation(chooseName(kSizes[1]));
    if (small > 0 && large >= 0)
        std::printf("choose category at %d elements against %d: time %.2f (budget 1.20), %.3f ms (budget 20)\n",
                    kSizes[1], kSizes[0], large / small, large / 1e6);
}

void printSummary(const bench::SummaryReporter& reporter) {
    const double small = reporter.nsPerOperation(benchName(kSizes[0]));
    const Memory smallMemory = memoryFigures[kSizes[0]];
    std::printf("\n%-12s %9s %12s %16s %16s\n", "operation", "rows", "ms per open", "resident +kB", "peak +kB");
    for (int rows : kSizes) {
        const double ns = reporter.nsPerOperation(benchName(rows));
        if (ns < 0)
            continue;
        const Memory m = memoryFigures[rows];
        std::printf("%-12s %9d %12.2f %16ld %16ld\n", "open editor", rows, ns / 1e6, m.residentGrowth, m.peakGrowth);
    }
    // The budget: the same time (within 20%) and the same memory at a million rows as at a thousand.
    for (int rows : kSizes) {
        const double ns = reporter.nsPerOperation(benchName(rows));
        if (rows == kSizes[0] || ns < 0 || small <= 0)
            continue;
        const Memory m = memoryFigures[rows];
        std::printf("open editor at %d rows against %d: time %.2f (budget 1.20), resident %+ld kB, peak %+ld kB\n",
                    rows, kSizes[0], ns / small, m.residentGrowth - smallMemory.residentGrowth,
                    m.peakGrowth - smallMemory.peakGrowth);
    }
    printChoiceSummary(reporter);
}

// Drops the screenless platform's notice that it cannot raise a window, printed on every open.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    // The editor's windows are made without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietHandler);
    }
    for (int rows : kSizes)
        benchmark::RegisterBenchmark(benchName(rows).c_str(), openEditor, rows)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    for (int elements : kSizes)
        benchmark::RegisterBenchmark(chooseName(elements).c_str(), chooseCategory, elements)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    return bench::runBenchmarks(argc, argv, printSummary);
}
