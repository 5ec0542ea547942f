#include "rawtable.h"

#include "platform/db/sqliteconnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace bench {

namespace {

// The order matters: fetch reads these as columns 0 to 5, and insert binds them as ?1 to ?6.
#define COLUMNS R"("Grp", "Item", "Title", "Grade", "Pay", "Notes")"
#define KEY_ORDER R"( ORDER BY "Grp", "Item" LIMIT 1)"

// SQLite keeps only the pointer, so text must stay alive and unchanged until the statement has
// been stepped.
void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
}

void read(sqlite3_stmt* stmt, int column, std::string& text) {
    text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                size_t(sqlite3_column_bytes(stmt, column)));
}

} // namespace

RawTable::RawTable(const QString& path) {
    // Opened as the data layer opens its connections (one thread each, no engine mutex), so that the
    // two sides differ only in the work around the engine's calls.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        fail();
    sqlite3_busy_timeout(m_db, 5000);
    if (sqlite3_exec(m_db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        fail();
    const std::string cache = "PRAGMA cache_size = -" + std::to_string(db::SqliteConnection::kPageCacheKiB);
    if (sqlite3_exec(m_db, cache.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
    m_find = prepare("SELECT " COLUMNS R"( FROM "BENCH" WHERE "Grp" = ?1 AND "Item" = ?2)");
    m_first = prepare("SELECT " COLUMNS R"( FROM "BENCH")" KEY_ORDER);
    m_next = prepare("SELECT " COLUMNS R"( FROM "BENCH" WHERE ("Grp", "Item") > (?1, ?2))" KEY_ORDER);
    m_rangeFirst = prepare("SELECT " COLUMNS R"( FROM "BENCH" WHERE "Grp" = ?1)" KEY_ORDER);
    m_rangeNext = prepare("SELECT " COLUMNS R"( FROM "BENCH" WHERE "Grp" = ?1 AND "Item" > ?2)" KEY_ORDER);
    m_update = prepare(R"(UPDATE "BENCH" SET "Title" = ?1 WHERE "Grp" = ?2 AND "Item" = ?3)");
    m_insert = prepare(R"(INSERT INTO "BENCH" ()" COLUMNS ") VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    m_begin = prepare("BEGIN IMMEDIATE");
    m_commit = prepare("COMMIT");
}

RawTable::~RawTable() {
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    for (sqlite3_stmt* stmt :
         {m_find, m_first, m_next, m_rangeFirst, m_rangeNext, m_update, m_insert, m_begin, m_commit})
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

bool RawTable::findKey(const std::string& grp, const std::string& item) {
    bindText(m_find, 1, grp);
    bindText(m_find, 2, item);
    return fetch(m_find);
}

bool RawTable::first() { return fetch(m_first); }

// At the end m_row keeps the last row, so further calls return false until the cursor is moved,
// for example by first().
bool RawTable::next() {
    bindText(m_next, 1, m_row.grp);
    bindText(m_next, 2, m_row.item);
    return fetch(m_next);
}

// The group is copied because nextInRange binds it again after the caller's string may be gone.
bool RawTable::setRange(const std::string& grp) {
    m_range = grp;
    bindText(m_rangeFirst, 1, m_range);
    return fetch(m_rangeFirst);
}

// Joins the group from setRange with the item of m_row, so a findKey or insert in between would
// change where the walk continues.
bool RawTable::nextInRange() {
    bindText(m_rangeNext, 1, m_range);
    bindText(m_rangeNext, 2, m_row.item);
    return fetch(m_rangeNext);
}

void RawTable::beginRead() {
    // BEGIN takes no lock; the first read of the schema takes the shared lock and keeps it.
    if (sqlite3_exec(m_db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

void RawTable::endRead() {
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

// Acts on the key in m_row, so a row must have been found or inserted before.
void RawTable::updateTitle(const std::string& title) {
    run(m_begin);
    bindText(m_update, 1, title);
    bindText(m_update, 2, m_row.grp);
    bindText(m_update, 3, m_row.item);
    run(m_update);
    const bool changed = sqlite3_changes(m_db) == 1;
    run(m_commit);
    // Thrown after the commit, so that a missing row leaves no transaction open.
    if (!changed)
        throw std::runtime_error("raw SQLite: the update found no row");
    m_row.title = title;
}

void RawTable::insert(const Row& row) {
    run(m_begin);
    bindText(m_insert, 1, row.grp);
    bindText(m_insert, 2, row.item);
    bindText(m_insert, 3, row.title);
    sqlite3_bind_int(m_insert, 4, row.grade);
    sqlite3_bind_double(m_insert, 5, row.pay);
    bindText(m_insert, 6, row.notes); // memo: text, as the data layer stores one that reads as no number
    run(m_insert);
    run(m_commit);
    m_row = row;
}

sqlite3_stmt* RawTable::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    // The flag tells SQLite that the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        fail();
    return stmt;
}

// One row: read into m_row, then the statement is reset (its read lock released) at once.
bool RawTable::fetch(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        // The key was bound without a copy from m_row; the statement is not stepped again before its reset.
        read(stmt, 0, m_row.grp);
        read(stmt, 1, m_row.item);
        read(stmt, 2, m_row.title);
        m_row.grade = sqlite3_column_int(stmt, 3);
        m_row.pay = sqlite3_column_double(stmt, 4);
        read(stmt, 5, m_row.notes);
    }
    sqlite3_reset(stmt);
    // A reset after a failed step keeps that step's error on the connection, so fail() still
    // reports it.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail();
    return rc == SQLITE_ROW;
}

void RawTable::run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    // These statements return no rows, so anything but SQLITE_DONE is a failure.
    if (rc != SQLITE_DONE)
        fail();
}

void RawTable::fail() const { throw std::runtime_error(std::string("raw SQLite: ") + sqlite3_errmsg(m_db)); }

} // namespace bench
