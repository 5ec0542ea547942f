#pragma once
// The raw SQLite counterpart of db::Table for the benchmarks: the same file and the same keyset
// queries as prepared statements, each reset as soon as its row is read; writes committed in their
// own transaction with journal_mode DELETE and synchronous FULL; the page cache as large as the data
// layer's.

#include <QString>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

class RawTable {
public:
    struct Row {
        std::string grp, item, title, notes;
        int grade = 0;
        double pay = 0;
    };

    // Opens its own connection to path. Throws std::runtime_error when SQLite fails (so do all below).
    explicit RawTable(const QString& path);
    ~RawTable();
    RawTable(const RawTable&) = delete;
    RawTable& operator=(const RawTable&) = delete;

    // Each reads the row it lands on into row(); false when there is none (row() stays).
    bool findKey(const std::string& grp, const std::string& item);
    bool first();
    bool next();
    // The first row of group grp; nextInRange the row after the current one within that group.
    bool setRange(const std::string& grp);
    bool nextInRange();

    // A read transaction held from beginRead to endRead: the reads between take no file lock of
    // their own (the benchmark's second baseline). No write may run while it is held.
    void beginRead();
    void endRead();

    // Sets the title of the current row, in a transaction of its own.
    void updateTitle(const std::string& title);
    void insert(const Row& row);

    const Row& row() const { return m_row; }

private:
    sqlite3_stmt* prepare(const char* sql);
    bool fetch(sqlite3_stmt* stmt);
    void run(sqlite3_stmt* stmt);
    void fail() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_find = nullptr;
    sqlite3_stmt* m_first = nullptr;
    sqlite3_stmt* m_next = nullptr;
    sqlite3_stmt* m_rangeFirst = nullptr;
    sqlite3_stmt* m_rangeNext = nullptr;
    sqlite3_stmt* m_update = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    Row m_row;
    std::string m_range;
};

} // namespace bench
