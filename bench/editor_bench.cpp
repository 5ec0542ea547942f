// The editor on tables of 1,000 and of 1,000,000 rows:
// - opening it: JobDesc on a job in the middle of the job table, with a scripted user that leaves
//   the editor with Cancel at once;
// - a page change that numbers the job shown (one of ten jobs of its title) and ticks the boxes of
//   its 27 entries, in an editor kept open, on job and job-description tables of that many rows;
// - in the same tables, each compile of that job with all 27 boxes ticked: the job description by
//   its Recompile button, the requirements report by its own, and a page change to the emptied
//   job-description page, which compiles it;
// - choosing a category on page "Key Objectives" (the search for the job's element, the range on
//   the section, its first element, the job's post) on element libraries of that many elements,
//   two categories in turn, each holding the job's own element;
// - on the page-change tables with an element library of as many elements, a panel's Insert (the
//   new element written, numbered and posted, the job posted, the entry appended) and a panel's OK
//   (the job's entry for the element shown updated), the scripted user closing each dialog at once.
// - on the job page of an editor opened on the opening's tables, with a pay table of 1,000 grades
//   (10,000 beside the million jobs): opening the "Job Look Up" list, End in it, the last key of a
//   title typed into it, and the last key of a grade typed into the grade combo, which moves the
//   pay figures to that grade.
// Reports the time per operation (the median of five runs) and the growth of the process's
// resident and peak memory over the operations of the last run, and ends with a summary per size
// and the ratios of the million rows to the thousand.
//
//   build/bin/editor_bench [Google Benchmark options]

#include "bulkinsert.h"
#include "summaryreporter.h"

#include "data/sectionnames.h"
#include "dialogs/importancedialog.h"
#include "dialogs/newjobelem.h"
#include "editor/jobdescription.h"
#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/ui/control.h"
#include "platform/ui/scripteduser.h"
#include "tables/tablefiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSizes[] = {1000, 1000000};
constexpr int kGrades = 6;

// The pay table: 1,000 grades beside a thousand jobs, 10,000 beside a million. A grade is four
// characters (its field's size): the index in base 36.
int payGradesFor(int rows) { return rows >= 1000000 ? 10000 : 1000; }
QString payGrade(int index) { return QStringLiteral("%1").arg(index, 4, 36, QLatin1Char('0')).toUpper(); }

QString titleOf(int row) { return QStringLiteral("Job %1").arg(row, 7, 10, QLatin1Char('0')); }
QString departmentOf(int row) { return QStringLiteral("Department %1").arg(row % 100); }
QString gradeOf(int row) { return payGrade(row % kGrades); }

// For the page change: ten jobs share a title, numbered 1 to 10 within it.
constexpr int kJobsPerTitle = 10;
QString groupTitleOf(int row) { return titleOf(row / kJobsPerTitle); }
QString groupDepartmentOf(int row) { return departmentOf(row % kJobsPerTitle); }

enum class Layout {
    Open,       // every job its own title, numbered 1; no entries
    PageChange, // ten jobs to a title; as many entries as jobs, 27 of them the middle job's, which
                // also has its fourteen requirement texts
};

// The fourteen requirement fields.
const char* const kPersonSpecFields[] = {
    "Physical - M",     "Physical - D",          "Attainments - M",       "Attainments - D",    "Intelligence - M",
    "Intelligence - D", "Special Aptitudes - M", "Special Aptitudes - D", "Interest types - M", "Interest types - D",
    "Disposition - M",  "Disposition - D",       "Circumstances - M",     "Circumstances - D"};

// The element library: element row r lies in section r % 27, its sub section and number counting
// up within the section; the sub sections all sort after the job titles.
QString elementSectionOf(int row) { return jobdata::sectionNames().at(row % 27); }
QString elementSubSectionOf(int row) { return QStringLiteral("Sub %1").arg(row / 27 / 999, 5, 10, QLatin1Char('0')); }
int elementNumberOf(int row) { return row / 27 % 999 + 1; }

// The two categories chosen in turn, and the job's own element in each.
const QString kChosenSections[] = {QStringLiteral("People Objectives"), QStringLiteral("Buildings Objectives")};

// A settings directory and a data directory with the five tables; JOB.DB holds rows jobs and
// PAY.DB a few grades; JobDesc holds rows entries for the page change and none for opening.
// JOBELEM.DB holds elements elements and, when there are any, the middle job's own element of each
// chosen section, numbered 1 as the middle job is. EMPLJOB.DB stays empty.
class EditorData {
public:
    EditorData(int rows, Layout layout, int elements) : m_rows(rows), m_layout(layout) {
        if (!m_dir.isValid())
            throw std::runtime_error("cannot create a temporary directory");
        tools::createTables(dataDir());
        const bool grouped = layout == Layout::PageChange;
        bench::bulkInsert(
            dataDir() + "/JOB.DB",
            R"(INSERT INTO "JOB" ("Job Title", "Department", "Section", "Grade", "Period of Pay", )"
            R"("Weekly Hours", "Holiday entitlement/year", "Number") VALUES (?1, ?2, ?3, ?4, 'M', 37.5, 25, ?5))",
            rows, [grouped](sqlite3_stmt* insert, int row) {
                bench::bindText(insert, 1, grouped ? groupTitleOf(row) : titleOf(row));
                bench::bindText(insert, 2, grouped ? groupDepartmentOf(row) : departmentOf(row));
                bench::bindText(insert, 3, QStringLiteral("Head Office"));
                bench::bindText(insert, 4, gradeOf(row));
                sqlite3_bind_int(insert, 5, grouped ? row % kJobsPerTitle + 1 : 1);
            });
        if (grouped) {
            fillEntries();
            fillPersonSpec();
        }
        if (elements > 0)
            fillElements(elements);
        bench::bulkInsert(dataDir() + "/PAY.DB",
                          R"(INSERT INTO "PAY" ("Grade", "Bottom Pay", "Top Pay", "Points on Scale") )"
                          R"(VALUES (?1, ?2, ?3, ?4))",
                          payGradesFor(rows), [](sqlite3_stmt* insert, int row) {
                              bench::bindText(insert, 1, payGrade(row));
                              sqlite3_bind_int(insert, 4, row % 1000);
                              sqlite3_bind_double(insert, 2, 10000.0 + 2000.0 * row);
                              sqlite3_bind_double(insert, 3, 12000.0 + 2000.0 * row);
                          });
        write("Quorix.ini", "[Default]\r\nDirectory=" + dataDir() + "\r\n");
        write("sc", "[Security]\r\nLevel=1\r\n");
    }

    QString dataDir() const { return m_dir.filePath("data"); }
    QString settingsDir() const { return m_dir.path(); }
    // The job opened: the middle row.
    int rows() const { return m_rows; }
    QString title() const { return m_layout == Layout::PageChange ? groupTitleOf(m_rows / 2) : titleOf(m_rows / 2); }
    QString department() const {
        return m_layout == Layout::PageChange ? groupDepartmentOf(m_rows / 2) : departmentOf(m_rows / 2);
    }
    // The number that the page change gives the middle job: one more than the other nine.
    static constexpr int kNumberGiven = kJobsPerTitle + 1;

private:
    // 27 entries of the middle job, one per section name, under the number it is given; the rest
    // spread over the titles of the job table, in a department of their own.
    void fillEntries() {
        const int own = int(jobdata::sectionNames().size());
        const QString title = this->title();
        const QString department = this->department();
        bench::bulkInsert(
            dataDir() + "/JobDesc.DB",
            R"(INSERT INTO "JobDesc" ("Job Title", "Department", "Section", "Element", "Sub Element", )"
            R"("Number", "Description", "Importance", "Company Importance") )"
            R"(VALUES (?1, ?2, 'Head Office', ?3, ?4, ?5, ?6, 50, 60))",
            m_rows, [=, rows = m_rows](sqlite3_stmt* insert, int row) {
                const bool mine = row < own;
                const int titles = rows / kJobsPerTitle;
                bench::bindText(insert, 1, mine ? title : titleOf(row / own * own % titles));
                bench::bindText(insert, 2, mine ? department : QStringLiteral("Elsewhere"));
                bench::bindText(insert, 3, jobdata::sectionNames()[row % own]);
                bench::bindText(insert, 4, QStringLiteral("Sub %1").arg(row / own));
                sqlite3_bind_int(insert, 5, mine ? kNumberGiven : 1);
                bindMemo(insert, 6,
                         QStringLiteral("Look after %1\r\nand report on it").arg(jobdata::sectionNames()[row % own]));
            });
    }

    // The middle job's fourteen requirement texts, two lines each.
    void fillPersonSpec() {
        QString assignments;
        for (const char* field : kPersonSpecFields)
            assignments += QStringLiteral("%1\"%2\" = '%2 needed\r\nfor the job'")
                               .arg(assignments.isEmpty() ? "" : ", ", QLatin1String(field));
        const QByteArray update = QStringLiteral(R"(UPDATE "JOB" SET %1 WHERE "Job Title" = ?1 AND "Department" = ?2)")
                                      .arg(assignments)
                                      .toUtf8();
        bench::bulkInsert(dataDir() + "/JOB.DB", update.constData(), 1, [this](sqlite3_stmt* insert, int) {
            bench::bindText(insert, 1, title());
            bench::bindText(insert, 2, department());
        });
    }

    void fillElements(int elements) {
        bench::bulkInsert(dataDir() + "/JOBELEM.DB",
                          R"(INSERT INTO "JOBELEM" ("Section", "Sub Section", "Number") VALUES (?1, ?2, ?3))", elements,
                          [](sqlite3_stmt* insert, int row) {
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

    static void bindMemo(sqlite3_stmt* insert, int index, const QString& text) { bench::bindText(insert, index, text); }

    void write(const QString& name, const QString& text) const {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            throw std::runtime_error("cannot write " + name.toStdString());
    }

    QTemporaryDir m_dir;
    int m_rows;
    Layout m_layout;
};

// Built on first use and kept for the run; the million-row tables take a few seconds.
EditorData& editorData(int rows, Layout layout, int elements = 0) {
    static std::map<std::tuple<int, Layout, int>, std::unique_ptr<EditorData>> data;
    std::unique_ptr<EditorData>& d = data[{rows, layout, elements}];
    if (!d) {
        std::fprintf(stderr, "building tables of %d rows and %d elements\n", rows, elements);
        d = std::make_unique<EditorData>(rows, layout, elements);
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
std::map<std::string, Memory> memoryFigures; // by benchmark name

// The operations, by their benchmark name's stem and their summary label, with a budget in
// milliseconds at a million rows where they have one besides the ratio.
const struct Operation {
    const char* stem;
    const char* label;
    double budgetMs = 0; // an absolute budget besides the ratio, 0 for none
} kOperations[] = {{"openEditor", "open editor"},
                   {"pageChange", "page change"},
                   {"compileJobDescription", "Recompile Job Description"},
                   {"compilePersonSpec", "Recompile Person Specification"},
                   {"pageChangeCompile", "page change with compile"},
                   {"chooseCategory", "choose category", 20},
                   {"panelInsert", "panel Insert", 20},
                   {"panelOK", "panel OK", 20},
                   {"lookupOpen", "open Job Look Up", 50},
                   {"lookupEnd", "End in Job Look Up", 50},
                   {"lookupTyped", "title typed into Job Look Up", 50},
                   {"gradeChange", "grade typed: pay figures", 5}};

std::string benchName(const Operation& op, int rows) { return std::string(op.stem) + "/" + std::to_string(rows); }

// Memory figures of the timed loop that follows: call before it, then done() after it.
class MemoryWatch {
public:
    MemoryWatch() {
        resetPeak();
        m_before = statusKilobytes("VmRSS");
    }
    void done(benchmark::State& state, const std::string& name) const {
        Memory& m = memoryFigures[name];
        m.residentGrowth = statusKilobytes("VmRSS") - m_before;
        m.peakGrowth = statusKilobytes("VmHWM") - m_before;
        state.counters["rss_growth_kB"] = double(m.residentGrowth);
        state.counters["peak_growth_kB"] = double(m.peakGrowth);
    }

private:
    long m_before;
};

void openEditor(benchmark::State& state, int rows) {
    const EditorData& data = editorData(rows, Layout::Open);
    qputenv("WINDIR", data.settingsDir().toUtf8());
    // The first open builds what lives for the process (fonts, styles); it is not timed.
    if (!openOnce(data)) {
        state.SkipWithError("the editor did not show the job");
        return;
    }
    const MemoryWatch memory;
    for (auto _ : state) {
        if (!openOnce(data)) {
            state.SkipWithError("the editor did not show the job");
            return;
        }
    }
    memory.done(state, benchName(kOperations[0], rows));
}

// Runs the editor on the middle job of data and hands it to steps, which time their operation;
// steps gives the failure to report, or nullptr. Nothing unexpected may be shown.
void inEditor(benchmark::State& state, const EditorData& data, ui::ScriptedUser& user,
              const std::function<const char*(TJobDescription&)>& steps) {
    qputenv("WINDIR", data.settingsDir().toUtf8());
    const char* failure = "the editor did not open";
    user.onModal("TJobDescription", [&](ui::Form& form) {
        failure = steps(static_cast<TJobDescription&>(form));
        ui::findControl<QAbstractButton>(form, "Cancel1")->click();
    });
    const mirvan::LongString title(data.title().toStdString());
    const mirvan::LongString department(data.department().toStdString());
    const mirvan::LongString section("Head Office");
    JobDesc(title.data(), department.data(), section.data());
    if (!failure && (!user.unexpected().isEmpty() || !user.shown().isEmpty()))
        failure = "something unexpected was shown";
    if (failure)
        state.SkipWithError(failure);
}

// One operation timed in the editor on the middle job of its tables: setUp once, then prepare
// (untimed) before each act (timed), the first run untimed as it lays out what lives for the
// editor; act gives false when the editor did not answer as it should (failed says how), tearDown
// runs before the editor is left. setUp, prepare and tearDown may be empty.
struct EditorStep {
    std::function<void(TJobDescription&)> setUp;
    std::function<void(TJobDescription&)> prepare;
    std::function<bool(TJobDescription&)> act;
    const char* failed;
    std::function<void(TJobDescription&)> tearDown = nullptr;
};

void timeInEditor(benchmark::State& state, const EditorData& data, const Operation& op, const EditorStep& step) {
    ui::ScriptedUser user;
    inEditor(state, data, user, [&](TJobDescription& editor) -> const char* {
        if (step.setUp)
            step.setUp(editor);
        if (step.prepare)
            step.prepare(editor);
        const char* failure = step.failed;
        if (editor.JobJobTitle->asString() == data.title() && step.act(editor)) {
            failure = nullptr;
            const MemoryWatch memory;
            for (auto _ : state) {
                if (step.prepare) {
                    state.PauseTiming();
                    step.prepare(editor);
                    state.ResumeTiming();
                }
                if (!step.act(editor)) {
                    failure = step.failed;
                    break;
                }
            }
            memory.done(state, benchName(op, data.rows()));
        }
        if (step.tearDown)
            step.tearDown(editor);
        return failure;
    });
}

// One page change by the user: true when it gave the job its number and ticked all 27 boxes.
bool changePageOnce(TJobDescription& editor) {
    try {
        editor.Tab1Click();
    } catch (const std::exception&) {
        return false;
    }
    for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
        if (!c.box->isChecked())
            return false;
    return editor.JobNumber->asInteger() == EditorData::kNumberGiven && editor.Job->state() == db::State::Browse;
}

// Takes the job's number and the ticks away again, so that the next page change numbers and ticks.
void unnumber(TJobDescription& editor) {
    editor.Job->edit();
    editor.JobNumber->setAsInteger(0);
    editor.Job->post();
    for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
        c.box->setChecked(false);
}

void changePage(benchmark::State& state, int rows) {
    timeInEditor(state, editorData(rows, Layout::PageChange), kOperations[1],
                 {nullptr, unnumber, changePageOnce, "the page change did not number the job and tick its boxes"});
}

// One compile in the open editor: true when it gave its document.
using Compile = bool (*)(TJobDescription& editor);
// What the editor needs before each compile, untimed (nullptr: nothing).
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

void emptyJobDescriptionPage(TJobDescription& editor) {
    editor.WPRichText1->clear();
    editor.Tab1->setPageIndex(5);
}

bool pageChangeWithCompile(TJobDescription& editor) {
    editor.Tab1Click();
    return editor.WPRichText1->paragraphCount() == 12;
}

void tickAllBoxes(TJobDescription& editor) {
    for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
        c.box->setChecked(true);
}

// Opens the editor on the middle job of the page-change tables with all 27 boxes ticked and times
// one kind of compile in it.
void compileInEditor(benchmark::State& state, int rows, const Operation& op, Compile compile, Prepare prepare) {
    timeInEditor(state, editorData(rows, Layout::PageChange), op,
                 {tickAllBoxes, prepare, compile, "the compile did not give its document"});
}

void compileJobDescription(benchmark::State& state, int rows) {
    compileInEditor(state, rows, kOperations[2], recompileJobDescription, nullptr);
}
void compilePersonSpec(benchmark::State& state, int rows) {
    compileInEditor(state, rows, kOperations[3], recompilePersonSpec, nullptr);
}
void changePageWithCompile(benchmark::State& state, int rows) {
    compileInEditor(state, rows, kOperations[4], pageChangeWithCompile, emptyJobDescriptionPage);
}

// "People" and "Buildings" of the resources group on page "Key Objectives" in turn, each choice
// timed from the item taken to the job posted; a thousand jobs, elements elements.
void chooseCategory(benchmark::State& state, int elements) {
    const EditorData& data = editorData(kSizes[0], Layout::Open, elements);
    ui::ScriptedUser user;
    inEditor(state, data, user, [&](TJobDescription& editor) -> const char* {
        editor.Tab1->setActivePage("Key Objectives");
        int item = 0;
        const MemoryWatch memory;
        for (auto _ : state) {
            editor.Resources()->setItemIndex(item);
            editor.ResourcesClick();
            if (editor.JobElemSubSection->asString() != data.title() || editor.Job->state() != db::State::Browse ||
                editor.JobElemSection->asString() != kChosenSections[item])
                return "the choice did not show the job's element";
            item = 1 - item;
        }
        memory.done(state, benchName(kOperations[5], elements));
        return nullptr;
    });
}

// The dialogs of a panel's Insert or OK, closed at once with their OK.
void closeAtOnce(ui::ScriptedUser& user, const QString& formClass, const QString& ok) {
    user.onModal(formClass, [ok](ui::Form& form) { ui::findControl<QAbstractButton>(form, ok)->click(); });
}

// "People", the first item of the resources group on page "Key Objectives": its panel on the job's
// own element.
void choosePeople(TJobDescription& editor) {
    editor.Tab1->setActivePage("Key Objectives");
    editor.Resources()->setItemIndex(0);
    editor.ResourcesClick();
}

// In the editor on the middle job with "People" chosen on "Key Objectives" (the panel on the job's
// own element, numbered 1): the navigator's Insert, timed from the click to the entry posted. The
// new element (number 2) and its entry are deleted again untimed, so every Insert is the same.
void panelInsert(benchmark::State& state, int rows) {
    const EditorData& data = editorData(rows, Layout::PageChange, rows);
    ui::ScriptedUser user;
    inEditor(state, data, user, [&](TJobDescription& editor) -> const char* {
        choosePeople(editor);
        QToolButton* insert = editor.ObjectResNav()->button(ui::NavButton::Insert);
        const MemoryWatch memory;
        for (auto _ : state) {
            closeAtOnce(user, "TNewJobElem", "BitBtn1");
            closeAtOnce(user, "TImportanceDialog", "OKBtn");
            insert->click();
            state.PauseTiming();
            const bool stored = editor.JobElemNumber->asInteger() == 2 && editor.JobDescNumber->asInteger() == 2 &&
                                editor.JobElem->state() == db::State::Browse &&
                                editor.JobDesc->state() == db::State::Browse;
            if (stored) {
                editor.JobDesc->deleteRecord();
                editor.JobElem->deleteRecord();
            }
            state.ResumeTiming();
            if (!stored)
                return "the Insert did not store the new element as an entry";
        }
        memory.done(state, benchName(kOperations[6], rows));
        return nullptr;
    });
}

// In the editor on the middle job with "People" chosen on "Key Objectives": the panel's OK, which
// updates the job's entry for its own element (appended by an untimed first OK).
void panelOK(benchmark::State& state, int rows) {
    const EditorData& data = editorData(rows, Layout::PageChange, rows);
    ui::ScriptedUser user;
    inEditor(state, data, user, [&](TJobDescription& editor) -> const char* {
        choosePeople(editor);
        closeAtOnce(user, "TImportanceDialog", "OKBtn");
        editor.OKPanelResourceClick();
        const MemoryWatch memory;
        for (auto _ : state) {
            closeAtOnce(user, "TImportanceDialog", "OKBtn");
            editor.OKPanelResourceClick();
            if (editor.JobDescNumber->asInteger() != 1 || editor.JobDesc->state() != db::State::Browse ||
                !editor.ResPanel()->isHidden())
                return "the panel's OK did not store the entry";
        }
        memory.done(state, benchName(kOperations[7], rows));
        return nullptr;
    });
}

void press(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

// The first column of the top row the open look-up list shows.
QString topShown(const ui::LookupComboBase* list) {
    const QModelIndex top = list->listView()->indexAt(QPoint(2, 2));
    return top.isValid() ? top.data().toString() : QString();
}

// Opens the editor on the middle job of the opening's tables, with the job page shown, and times
// one operation there: prepare (untimed, after the events of the run before have been handled) and
// act (timed). The look-up list is closed before the editor is left.
void onJobPage(benchmark::State& state, int rows, const Operation& op,
               const std::function<void(TJobDescription&)>& prepare, const std::function<bool(TJobDescription&)>& act) {
    timeInEditor(state, editorData(rows, Layout::Open), op,
                 {nullptr,
                  [&](TJobDescription& editor) {
                      QApplication::processEvents();
                      prepare(editor);
                  },
                  act, "the job page did not answer as it should",
                  [](TJobDescription& editor) { editor.DBLookupCombo1->closeUp(); }});
}

void lookupOpen(benchmark::State& state, int rows) {
    onJobPage(
        state, rows, kOperations[8], [](TJobDescription& e) { e.DBLookupCombo1->closeUp(); },
        [](TJobDescription& e) {
            e.DBLookupCombo1->dropDown();
            return e.DBLookupCombo1->isDroppedDown() && !topShown(e.DBLookupCombo1).isEmpty();
        });
}

void lookupEnd(benchmark::State& state, int rows) {
    onJobPage(
        state, rows, kOperations[9],
        [rows](TJobDescription& e) {
            e.DBLookupCombo1->closeUp();
            e.Job->findKey({titleOf(rows / 2), departmentOf(rows / 2), "Head Office"});
            e.DBLookupCombo1->dropDown();
        },
        [rows](TJobDescription& e) {
            press(e.DBLookupCombo1->listView(), Qt::Key_End);
            return e.JobJobTitle->asString() == titleOf(rows - 1);
        });
}

void lookupTyped(benchmark::State& state, int rows) {
    onJobPage(
        state, rows, kOperations[10],
        [rows](TJobDescription& e) {
            e.DBLookupCombo1->closeUp();
            QLineEdit* edit = e.DBLookupCombo1->lineEdit();
            edit->setText(titleOf(rows / 3).chopped(1));
            edit->end(false);
        },
        [rows](TJobDescription& e) {
            const QString title = titleOf(rows / 3);
            press(e.DBLookupCombo1->lineEdit(), Qt::Key_0 + title.back().digitValue(), title.right(1));
            return e.DBLookupCombo1->isDroppedDown() && topShown(e.DBLookupCombo1) == title;
        });
}

void gradeChange(benchmark::State& state, int rows) {
    const int index = payGradesFor(rows) / 2 + 1;
    onJobPage(
        state, rows, kOperations[11],
        [index](TJobDescription& e) {
            // Typing goes on in the job's edit, as after the first key of the grade.
            e.Job->edit();
            QLineEdit* edit = e.Paylookup->lineEdit();
            edit->setFocus(Qt::OtherFocusReason);
            edit->setText(payGrade(index).chopped(1));
            edit->end(false);
        },
        [index](TJobDescription& e) {
            const QString grade = payGrade(index);
            const QString last = grade.right(1);
            press(e.Paylookup->lineEdit(),
                  last[0].isDigit() ? Qt::Key_0 + last[0].digitValue() : Qt::Key_A + (last[0].unicode() - u'A'), last);
            return e.PayGrade->asString() == grade && e.Points->text() == QString::number(index % 1000);
        });
}

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\n%-32s %9s %10s %10s %10s %14s %14s\n", "operation", "rows", "median ms", "min ms", "max ms",
                "resident +kB", "peak +kB");
    for (const Operation& op : kOperations) {
        for (int rows : kSizes) {
            const double ns = reporter.nsPerOperation(benchName(op, rows));
            if (ns < 0)
                continue;
            const Memory m = memoryFigures[benchName(op, rows)];
            const std::string name = benchName(op, rows);
            std::printf("%-32s %9d %10.2f %10.2f %10.2f %14ld %14ld", op.label, rows, ns / 1e6,
                        reporter.nsPerOperation(name, "min") / 1e6, reporter.nsPerOperation(name, "max") / 1e6,
                        m.residentGrowth, m.peakGrowth);
            if (op.budgetMs > 0)
                std::printf("   (budget %.0f ms)", op.budgetMs);
            std::printf("\n");
        }
    }
    // The budget: the same time (within 20%) and the same memory at a million rows as at a thousand.
    for (const Operation& op : kOperations) {
        const double small = reporter.nsPerOperation(benchName(op, kSizes[0]));
        const Memory smallMemory = memoryFigures[benchName(op, kSizes[0])];
        for (int rows : kSizes) {
            const double ns = reporter.nsPerOperation(benchName(op, rows));
            if (rows == kSizes[0] || ns < 0 || small <= 0)
                continue;
            const Memory m = memoryFigures[benchName(op, rows)];
            std::printf("%s at %d rows against %d: time %.2f (budget 1.20), resident %+ld kB, peak %+ld kB", op.label,
                        rows, kSizes[0], ns / small, m.residentGrowth - smallMemory.residentGrowth,
                        m.peakGrowth - smallMemory.peakGrowth);
            if (op.budgetMs > 0)
                std::printf(", %.2f ms (budget %.0f)", ns / 1e6, op.budgetMs);
            std::printf("\n");
        }
    }
}

// Drops the screenless platform's notices that it cannot raise a window or pass on a fixed size,
// printed on every open of a window or dialog.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char** argv) {
    // The editor's windows are made without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietHandler);
    }
    void (*const run[])(benchmark::State&, int) = {openEditor,
                                                   changePage,
                                                   compileJobDescription,
                                                   compilePersonSpec,
                                                   changePageWithCompile,
                                                   chooseCategory,
                                                   panelInsert,
                                                   panelOK,
                                                   lookupOpen,
                                                   lookupEnd,
                                                   lookupTyped,
                                                   gradeChange};
    static_assert(std::size(run) == std::size(kOperations));
    for (size_t i = 0; i < std::size(run); ++i) {
        for (int rows : kSizes)
            benchmark::RegisterBenchmark(benchName(kOperations[i], rows).c_str(), run[i], rows)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5)
                ->Repetitions(5)
                ->ComputeStatistics("min", minimum)
                ->ComputeStatistics("max", maximum)
                ->ReportAggregatesOnly(true)
                ->UseRealTime();
    }
    return bench::runBenchmarks(argc, argv, printSummary);
}
