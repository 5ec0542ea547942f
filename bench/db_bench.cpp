// The data layer against raw SQLite, side by side in one run, on tables of 1,000 and 1,000,000 rows:
// key search, next, a range walk, and posts of an edited and of an appended row. Key search and next
// also run with both sides inside one held read transaction ("held"), which takes SQLite's file
// locking out of the figures and leaves each side's own work per call; the posts also run on a RAM
// file system ("shm"), where no sync waits for the disk and the figures show the work per post.
// Repetitions of all benchmarks run interleaved in random order, so that a change of the machine's
// load falls on both sides. Ends with a summary of the time per operation through db::Table and on
// raw SQLite (median, minimum and maximum of the repetitions) and the ratio of the medians.
//
//   build/bin/db_bench [Google Benchmark options, e.g. --benchmark_filter=findKey]

#include "benchfile.h"
#include "rawtable.h"
#include "summaryreporter.h"

#include "platform/db/heldreadtransaction.h"
#include "platform/db/table.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::BenchFile;
using bench::RawTable;

constexpr int kSizes[] = {1000, 1000000};
constexpr size_t kKeyCount = 4096; // a power of two: keys[i & (kKeyCount - 1)]

// Where a benchmark runs: outside any transaction on a file in the temporary folder, inside one read
// transaction held for the whole run, or on a file in a RAM file system.
enum class Mode { Autocommit, Held, Shm };

struct Setup {
    int rows;
    Mode mode;
};

struct Operation {
    const char* name;
    Mode mode;
    double target; // at most this many times the raw cost
    void (*table)(benchmark::State&, Setup);
    void (*raw)(benchmark::State&, Setup);
};

constexpr const char* kRamFolder = "/dev/shm";

std::unique_ptr<db::Table> openTable(const BenchFile& file);

// The rows written past the data layer read back through it as written; else the figures are void.
void verify(const BenchFile& file) {
    auto table = openTable(file);
    const int group = file.groups() - 1, item = bench::kItemsPerGroup - 1;
    const bool found = table->findKey({BenchFile::groupKey(group), BenchFile::itemKey(item)});
    if (!found || table->fieldByName("Title")->asString() != BenchFile::titleOf(group, item) ||
        table->fieldByName("Grade")->asInteger() != BenchFile::gradeOf(group, item) ||
        table->fieldByName("Pay")->asFloat() != BenchFile::payOf(group, item) ||
        table->fieldByName("Notes")->asString() != BenchFile::notesOf(group, item))
        throw std::runtime_error("the bench file does not read back through db::Table");
}

// Built on first use and kept for the run; the 1,000,000-row file takes a few seconds. The reads
// share one file per size; the posts on the RAM file system have their own.
BenchFile& benchFile(Setup setup) {
    static std::map<std::pair<int, bool>, std::unique_ptr<BenchFile>> files;
    const bool ram = setup.mode == Mode::Shm;
    std::unique_ptr<BenchFile>& file = files[{setup.rows, ram}];
    if (!file) {
        std::fprintf(stderr, "building a table of %d rows%s%s\n", setup.rows, ram ? " in " : "", ram ? kRamFolder : "");
        file = std::make_unique<BenchFile>(setup.rows, ram ? QString::fromLatin1(kRamFolder) : QString());
        verify(*file);
    }
    return *file;
}

struct Key {
    QStringList table;
    std::string grp, item;
};

// Keys of random rows, the same sequence for Table and raw.
std::vector<Key> randomKeys(const BenchFile& file) {
    std::mt19937 random(20240601);
    std::vector<Key> keys;
    for (size_t i = 0; i < kKeyCount; ++i) {
        const int group = int(random() % unsigned(file.groups()));
        const int item = int(random() % unsigned(bench::kItemsPerGroup));
        const QString grp = BenchFile::groupKey(group), itemKey = BenchFile::itemKey(item);
        keys.push_back({{grp, itemKey}, grp.toStdString(), itemKey.toStdString()});
    }
    return keys;
}

// Random groups, never the same twice in a row (setting the same range again would not move).
std::vector<Key> randomGroups(const BenchFile& file) {
    std::mt19937 random(20240602);
    std::vector<Key> groups;
    int group = 0;
    for (size_t i = 0; i < kKeyCount; ++i) {
        group = int((unsigned(group) + 1 + random() % unsigned(file.groups() - 1)) % unsigned(file.groups()));
        const QString grp = BenchFile::groupKey(group);
        groups.push_back({{grp}, grp.toStdString(), {}});
    }
    return groups;
}

std::unique_ptr<db::Table> openTable(const BenchFile& file) {
    auto table = std::make_unique<db::Table>();
    table->setDatabaseName(file.directory());
    table->setTableName(bench::kTableName);
    table->open();
    return table;
}

// Through every key once before the timing: each repetition opens its own connection, whose page
// cache starts empty.
void warmUp(db::Table& table, const std::vector<Key>& keys) {
    for (const Key& key : keys)
        table.findKey(key.table);
}

void warmUp(RawTable& raw, const std::vector<Key>& keys) {
    for (const Key& key : keys)
        raw.findKey(key.grp, key.item);
}

void tableFindKey(benchmark::State& state, Setup setup) {
    const std::vector<Key> keys = randomKeys(benchFile(setup));
    auto table = openTable(benchFile(setup));
    std::unique_ptr<db::HeldReadTransaction> held;
    if (setup.mode == Mode::Held)
        held = std::make_unique<db::HeldReadTransaction>(*table);
    warmUp(*table, keys);
    size_t i = 0;
    for (auto _ : state) {
        if (!table->findKey(keys[i++ & (kKeyCount - 1)].table)) {
            state.SkipWithError("key not found");
            break;
        }
    }
}

void rawFindKey(benchmark::State& state, Setup setup) {
    const std::vector<Key> keys = randomKeys(benchFile(setup));
    RawTable raw(benchFile(setup).filePath());
    if (setup.mode == Mode::Held)
        raw.beginRead();
    warmUp(raw, keys);
    size_t i = 0;
    for (auto _ : state) {
        const Key& key = keys[i++ & (kKeyCount - 1)];
        if (!raw.findKey(key.grp, key.item)) {
            state.SkipWithError("key not found");
            break;
        }
    }
    if (setup.mode == Mode::Held)
        raw.endRead();
}

// Both walk forward from the first row and start again at the end.
void checkWraps(benchmark::State& state, int rows, int64_t wraps) {
    if (wraps > state.iterations() / rows + 1)
        state.SkipWithError("next came to the end too early");
}

void tableNext(benchmark::State& state, Setup setup) {
    auto table = openTable(benchFile(setup));
    std::unique_ptr<db::HeldReadTransaction> held;
    if (setup.mode == Mode::Held)
        held = std::make_unique<db::HeldReadTransaction>(*table);
    int64_t wraps = 0;
    for (auto _ : state) {
        table->next();
        if (table->eof()) {
            table->first();
            ++wraps;
        }
    }
    checkWraps(state, setup.rows, wraps);
}

void rawNext(benchmark::State& state, Setup setup) {
    RawTable raw(benchFile(setup).filePath());
    if (setup.mode == Mode::Held)
        raw.beginRead();
    raw.first();
    int64_t wraps = 0;
    for (auto _ : state) {
        if (!raw.next()) {
            raw.first();
            ++wraps;
        }
    }
    if (setup.mode == Mode::Held)
        raw.endRead();
    checkWraps(state, setup.rows, wraps);
}

void tableRangeWalk(benchmark::State& state, Setup setup) {
    const std::vector<Key> groups = randomGroups(benchFile(setup));
    auto table = openTable(benchFile(setup));
    size_t i = 0;
    for (auto _ : state) {
        table->setRange(groups[i++ & (kKeyCount - 1)].table);
        int seen = 0;
        for (; !table->eof(); table->next())
            ++seen;
        if (seen != bench::kItemsPerGroup) {
            state.SkipWithError("the range walk did not see the whole group");
            break;
        }
    }
}

void rawRangeWalk(benchmark::State& state, Setup setup) {
    const std::vector<Key> groups = randomGroups(benchFile(setup));
    RawTable raw(benchFile(setup).filePath());
    size_t i = 0;
    for (auto _ : state) {
        int seen = 0;
        for (bool on = raw.setRange(groups[i++ & (kKeyCount - 1)].grp); on; on = raw.nextInRange())
            ++seen;
        if (seen != bench::kItemsPerGroup) {
            state.SkipWithError("the range walk did not see the whole group");
            break;
        }
    }
}

// Both edit the title of the same row, alternating between two texts so that every post changes it.
const char* const kTitles[] = {"Edited title one", "Edited title two"};

void tableEditPost(benchmark::State& state, Setup setup) {
    auto table = openTable(benchFile(setup));
    table->findKey({BenchFile::groupKey(benchFile(setup).groups() / 2), BenchFile::itemKey(5)});
    db::Field* title = table->fieldByName("Title");
    const QString titles[] = {kTitles[0], kTitles[1]};
    size_t i = 0;
    for (auto _ : state) {
        table->edit();
        title->setAsString(titles[i++ & 1]);
        table->post();
    }
}

void rawEditPost(benchmark::State& state, Setup setup) {
    RawTable raw(benchFile(setup).filePath());
    raw.findKey(BenchFile::groupKey(benchFile(setup).groups() / 2).toStdString(), BenchFile::itemKey(5).toStdString());
    const std::string titles[] = {kTitles[0], kTitles[1]};
    size_t i = 0;
    for (auto _ : state)
        raw.updateTitle(titles[i++ & 1]);
}

// New rows after all others: "T0000000", ... through Table, "R0000000", ... on raw SQLite, counted
// per file.
int nextAppended(const BenchFile& file, char side) {
    static std::map<std::pair<const BenchFile*, char>, int> appended;
    return appended[{&file, side}]++;
}

void tableAppendPost(benchmark::State& state, Setup setup) {
    const BenchFile& file = benchFile(setup);
    auto table = openTable(file);
    db::Field* fields[] = {table->fieldByName("Grp"),   table->fieldByName("Item"), table->fieldByName("Title"),
                           table->fieldByName("Grade"), table->fieldByName("Pay"),  table->fieldByName("Notes")};
    const QString item = BenchFile::itemKey(0), title = BenchFile::titleOf(0, 0), notes = BenchFile::notesOf(0, 0);
    char grp[16];
    for (auto _ : state) {
        // The key made as the raw side makes it.
        std::snprintf(grp, sizeof grp, "T%07d", nextAppended(file, 'T'));
        table->append();
        fields[0]->setAsString(QLatin1String(grp));
        fields[1]->setAsString(item);
        fields[2]->setAsString(title);
        fields[3]->setAsInteger(BenchFile::gradeOf(0, 0));
        fields[4]->setAsFloat(BenchFile::payOf(0, 0));
        fields[5]->setAsString(notes);
        table->post();
    }
}

void rawAppendPost(benchmark::State& state, Setup setup) {
    const BenchFile& file = benchFile(setup);
    RawTable raw(file.filePath());
    RawTable::Row row{{},
                      BenchFile::itemKey(0).toStdString(),
                      BenchFile::titleOf(0, 0).toStdString(),
                      BenchFile::notesOf(0, 0).toStdString(),
                      BenchFile::gradeOf(0, 0),
                      BenchFile::payOf(0, 0)};
    char grp[16];
    for (auto _ : state) {
        std::snprintf(grp, sizeof grp, "R%07d", nextAppended(file, 'R'));
        row.grp = grp;
        raw.insert(row);
    }
}

const Operation kOperations[] = {
    {"findKey", Mode::Autocommit, 1.5, tableFindKey, rawFindKey},
    {"next", Mode::Autocommit, 1.5, tableNext, rawNext},
    {"rangeWalk", Mode::Autocommit, 1.5, tableRangeWalk, rawRangeWalk},
    {"editPost", Mode::Autocommit, 1.1, tableEditPost, rawEditPost},
    {"appendPost", Mode::Autocommit, 1.1, tableAppendPost, rawAppendPost},
    {"heldFindKey", Mode::Held, 1.3, tableFindKey, rawFindKey},
    {"heldNext", Mode::Held, 1.3, tableNext, rawNext},
    {"shmEditPost", Mode::Shm, 1.1, tableEditPost, rawEditPost},
    {"shmAppendPost", Mode::Shm, 1.1, tableAppendPost, rawAppendPost},
};

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

std::string benchName(const Operation& op, int rows, const char* side) {
    return std::string(op.name) + "/" + std::to_string(rows) + "/" + side;
}

void registerAll() {
    for (int rows : kSizes) {
        for (const Operation& op : kOperations) {
            for (const char* side : {"Table", "raw"}) {
                auto* function = std::string(side) == "Table" ? op.table : op.raw;
                auto* b =
                    benchmark::RegisterBenchmark(benchName(op, rows, side).c_str(), function, Setup{rows, op.mode});
                b->Unit(benchmark::kNanosecond)->UseRealTime();
                // Medians of nine runs of each, to tame the noise of a shared machine (reads vary
                // by half between runs there, posts more, as they wait for the disk).
                b->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
                b->ComputeStatistics("min", minimum)->ComputeStatistics("max", maximum);
            }
        }
    }
}

std::string loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

// "median [min, max]" of a benchmark's repetitions, in ns per operation.
std::string spread(const bench::SummaryReporter& reporter, const std::string& name) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f [%.0f, %.0f]", reporter.nsPerOperation(name),
                  reporter.nsPerOperation(name, "min"), reporter.nsPerOperation(name, "max"));
    return text;
}

void printSummary(const bench::SummaryReporter& reporter) {
    std::printf("\nload average at the end: %s\n", loadAverage().c_str());
    std::printf("ns per operation: median [min, max] of the repetitions; ratio of the medians\n");
    std::printf("%-13s %9s %26s %26s %7s %7s %9s %11s\n", "operation", "rows", "Table", "raw", "ratio", "target",
                "1M / 1k", "raw 1M / 1k");
    for (const Operation& op : kOperations) {
        for (int rows : kSizes) {
            const double table = reporter.nsPerOperation(benchName(op, rows, "Table"));
            const double raw = reporter.nsPerOperation(benchName(op, rows, "raw"));
            if (table < 0 || raw < 0)
                continue;
            std::printf("%-13s %9d %26s %26s %7.2f %7.2f", op.name, rows,
                        spread(reporter, benchName(op, rows, "Table")).c_str(),
                        spread(reporter, benchName(op, rows, "raw")).c_str(), table / raw, op.target);
            // Per-operation cost at a million rows against a thousand (target at most 1.20), through
            // Table and, for comparison, on raw SQLite.
            const double small = reporter.nsPerOperation(benchName(op, kSizes[0], "Table"));
            const double rawSmall = reporter.nsPerOperation(benchName(op, kSizes[0], "raw"));
            if (rows != kSizes[0] && small > 0 && rawSmall > 0)
                std::printf(" %9.2f %11.2f", table / small, raw / rawSmall);
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions in random order unless the command line says otherwise (a later flag wins).
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    registerAll();
    std::fprintf(stderr, "load average at the start: %s\n", loadAverage().c_str());
    return bench::runBenchmarks(count, args.data(), printSummary);
}
