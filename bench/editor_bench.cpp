// The editor on tables of 1,000 and of 1,000,000 rows (jobs, and job-description entries): opening
// it (JobDesc on a job in the middle of the table, with a scripted user that leaves the editor with
// Cancel at once), and within one open each compile: the job description by its Recompile button,
// the person specification by its own, and a page change to the empty job-description page, which
// compiles it. Reports the time per operation (the median of five runs) and the growth of the
// process's resident and peak memory over the operations of the last run, and ends with a summary
// per size and the ratios of the million rows to the thousand.
//
//   build/bin/editor_bench [Google Benchmark options]

#include "bulkinsert.h"
#include "summaryreporter.h"

#include "data/sectionnames.h"
#include "editor/jobdescription.h"
#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"
#include "platform/richtext/richtexteditor.h"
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

void bindMemo(sqlite3_stmt* insert, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_blob(insert, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The fourteen person-specification fields, all filled for the job opened.
const char* const kPersonSpecFields[] = {
    "Physical - M",     "Physical - D",          "Attainments - M",       "Attainments - D",    "Intelligence - M",
    "Intelligence - D", "Special Aptitudes - M", "Special Aptitudes - D", "Interest types - M", "Interest types - D",
    "Disposition - M",  "Disposition - D",       "Circumstances - M",     "Circumstances - D"};

// A settings directory and a data directory with the five tables. JOB.DB holds rows jobs, JobDesc
// one entry per job (its section by the row) and, for the job opened, one more in each of the 27
// sections; the job opened has its fourteen person-specification texts. PAY.DB holds a few grades;
// the other tables stay empty.
class EditorData {
public:
    explicit EditorData(int rows) : m_rows(rows) {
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
        const QStringList& sections = jobdata::sectionNames();
        const int extra = int(sections.size());
        const int middle = rows / 2;
        bench::bulkInsert(
            dataDir() + "/JobDesc.DB",
            R"(INSERT INTO "JobDesc" ("Job Title", "Department", "Section", "Element", "Sub Element", "Number", )"
            R"("Description", "Importance", "Company Importance") VALUES (?1, ?2, 'Head Office', ?3, ?4, 1, ?5, 50, 60))",
            rows + extra, [&](sqlite3_stmt* insert, int row) {
                const bool own = row >= rows; // the job opened: one entry in every section
                const int job = own ? middle : row;
                const QString& section = sections[own ? row - rows : row % extra];
                bench::bindText(insert, 1, titleOf(job));
                bench::bindText(insert, 2, departmentOf(job));
                bench::bindText(insert, 3, section);
                bench::bindText(insert, 4, own ? QStringLiteral("Main") : QStringLiteral("Other"));
                bindMemo(insert, 5, QStringLiteral("Look after %1 of the job\r\nand report on it").arg(section));
            });
        QString setTexts;
        for (const char* field : kPersonSpecFields)
            setTexts += QStringLiteral("%1\"%2\" = CAST('%2 needed\r\nfor the job' AS BLOB)")
                            .arg(setTexts.isEmpty() ? "" : ", ", QLatin1String(field));
        const QByteArray update = QStringLiteral(R"(UPDATE "JOB" SET %1 WHERE "Job Title" = ?1 AND "Department" = ?2)")
                                      .arg(setTexts)
                                      .toUtf8();
        bench::bulkInsert(dataDir() + "/JOB.DB", update.constData(), 1, [&](sqlite3_stmt* insert, int) {
            bench::bindText(insert, 1, titleOf(middle));
            bench::bindText(insert, 2, departmentOf(middle));
        });
        bench::bulkInsert(dataDir() + "/PAY.DB",
                          R"(INSERT INTO "PAY" ("Grade", "Bottom Pay", "Top Pay") VALUES (?1, ?2, ?3))", kGrades,
                          [](sqlite3_stmt* insert, int row) {
                              bench::bindText(insert, 1, gradeOf(row));
                              sqlite3_bind_double(insert, 2, 10000.0 + 2000.0 * row);
                              sqlite3_bind_double(insert, 3, 12000.0 + 2000.0 * row);
                          });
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
    long residentGrowth = -1; // kB, over the timed operations
    long peakGrowth = -1;     // kB, highest resident size during them over the size before them
};
std::map<std::string, Memory> memoryFigures;

// Times the loop of state, recording the memory figures of the benchmark.
template <class F> void timed(benchmark::State& state, const std::string& name, F&& operation) {
    resetPeak();
    const long residentBefore = statusKilobytes("VmRSS");
    for (auto _ : state) {
        if (!operation()) {
            state.SkipWithError("the operation did not give its result");
            return;
        }
    }
    Memory& m = memoryFigures[name];
    m.residentGrowth = statusKilobytes("VmRSS") - residentBefore;
    m.peakGrowth = statusKilobytes("VmHWM") - residentBefore;
    state.counters["rss_growth_kB"] = double(m.residentGrowth);
    state.counters["peak_growth_kB"] = double(m.peakGrowth);
}

void openEditor(benchmark::State& state, int rows, const std::string& name) {
    const EditorData& data = editorData(rows);
    qputenv("WINDIR", data.settingsDir().toUtf8());
    // The first open builds what lives for the process (fonts, styles); it is not timed.
    if (!openOnce(data)) {
        state.SkipWithError("the editor did not show the job");
        return;
    }
    timed(state, name, [&] { return openOnce(data); });
}

// One compile in the open editor, true when it gave its document.
using Compile = bool (*)(TJobDescription& editor);
// What the editor needs before each compile, untimed.
using Prepare = void (*)(TJobDescription& editor);

bool recompileJobDescription(TJobDescription& editor) {
    editor.Button5Click();
    return editor.WPRichText1->paragraphCount() == 12 &&
           editor.JobKeyDuties->asString().contains("Look after External Duties") &&
           editor.Job->state() == db::State::Browse;
}

bool recompilePersonSpec(TJobDescription& editor) {
    editor.Button6Click();
    return editor.personwp->paragraphCount() == 4 + 14 + 2 + 14 + 1;
}

// The page change to "Job Description" while its page is empty.
void emptyJobDescriptionPage(TJobDescription& editor) {
    editor.WPRichText1->clear();
    editor.Tab1->setPageIndex(5);
}

bool pageChangeWithCompile(TJobDescription& editor) {
    editor.Tab1Click();
    return editor.WPRichText1->paragraphCount() == 12;
}

// Opens the editor on the middle job with every category box ticked and times compile in it.
void compileInEditor(benchmark::State& state, int rows, Compile compile, Prepare prepare, const std::string& name) {
    const EditorData& data = editorData(rows);
    qputenv("WINDIR", data.settingsDir().toUtf8());
    bool showed = false;
    ui::ScriptedUser user;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        auto& editor = static_cast<TJobDescription&>(form);
        showed = editor.JobJobTitle->asString() == data.title();
        for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
            c.box->setChecked(true);
        const auto step = [&](bool timing) {
            if (prepare && timing)
                state.PauseTiming();
            if (prepare)
                prepare(editor);
            if (prepare && timing)
                state.ResumeTiming();
            return compile(editor);
        };
        // The first compile lays out what lives for the editor; it is not timed.
        if (!showed)
            state.SkipWithError("the editor did not show the job");
        else if (step(false))
            timed(state, name, [&] { return step(true); });
        else
            state.SkipWithError("the compile did not give its document");
        ui::findControl<QAbstractButton>(form, "Cancel1")->click();
    });
    const mirvan::LongString title(data.title().toStdString());
    const mirvan::LongString department(data.department().toStdString());
    const mirvan::LongString section("Head Office");
    JobDesc(title.data(), department.data(), section.data());
    if (user.modalRuns().isEmpty())
        state.SkipWithError("the editor did not open");
    else if (!user.unexpected().isEmpty() || !user.shown().isEmpty())
        state.SkipWithError("the editor showed a message");
}

// The operations, each registered once per size as "<name>/<rows>".
const struct {
    const char* name;
    const char* label; // in the summary
    Compile compile;   // nullptr: opening the editor
    Prepare prepare;
} kOperations[] = {
    {"openEditor", "open editor", nullptr, nullptr},
    {"compileJobDescription", "Recompile Job Description", recompileJobDescription, nullptr},
    {"compilePersonSpec", "Recompile Person Specification", recompilePersonSpec, nullptr},
    {"pageChangeCompile", "page change with compile", pageChangeWithCompile, emptyJobDescriptionPage},
};

std::string benchName(const char* operation, int rows) { return std::string(operation) + "/" + std::to_string(rows); }

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\n%-32s %9s %10s %14s %14s\n", "operation", "rows", "ms", "resident +kB", "peak +kB");
    for (const auto& op : kOperations) {
        for (int rows : kSizes) {
            const std::string name = benchName(op.name, rows);
            const double ns = reporter.nsPerOperation(name);
            if (ns < 0)
                continue;
            const Memory m = memoryFigures[name];
            std::printf("%-32s %9d %10.2f %14ld %14ld\n", op.label, rows, ns / 1e6, m.residentGrowth, m.peakGrowth);
        }
    }
    // The budget: the same time (within 20%) and the same memory at a million rows as at a thousand.
    std::printf("\n");
    for (const auto& op : kOperations) {
        const std::string smallName = benchName(op.name, kSizes[0]);
        const double small = reporter.nsPerOperation(smallName);
        for (int rows : kSizes) {
            const std::string name = benchName(op.name, rows);
            const double ns = reporter.nsPerOperation(name);
            if (rows == kSizes[0] || ns < 0 || small <= 0)
                continue;
            const Memory m = memoryFigures[name];
            const Memory smallMemory = memoryFigures[smallName];
            std::printf("%s at %d rows against %d: time %.2f (budget 1.20), resident %+ld kB, peak %+ld kB\n", op.label,
                        rows, kSizes[0], ns / small, m.residentGrowth - smallMemory.residentGrowth,
                        m.peakGrowth - smallMemory.peakGrowth);
        }
    }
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
    for (const auto& op : kOperations) {
        for (int rows : kSizes) {
            const std::string name = benchName(op.name, rows);
            benchmark::internal::Benchmark* b =
                op.compile
                    ? benchmark::RegisterBenchmark(name.c_str(), compileInEditor, rows, op.compile, op.prepare, name)
                    : benchmark::RegisterBenchmark(name.c_str(), openEditor, rows, name);
            b->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
        }
    }
    return bench::runBenchmarks(argc, argv, printSummary);
}
