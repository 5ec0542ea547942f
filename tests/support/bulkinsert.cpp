/*
 * Fills an existing SQLite file by stepping one prepared statement per row between BEGIN and
 * COMMIT, which spares a disk sync for each row. Results of opening, preparing, stepping and the
 * transaction commands go through check, which throws on an unexpected code. Unwinding then
 * finalizes the statement before closing the connection.
 */
#include "bulkinsert.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

void check(sqlite3* db, int rc, int expected = SQLITE_OK) {
    if (rc != expected)
        throw std::runtime_error(std::string("building the bench file: ") +
                                 (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

} // namespace

void bulkInsert(const QString& filePath, const char* insertSql, int rows,
                const std::function<void(sqlite3_stmt* insert, int row)>& bind) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(filePath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because a failed open can still leave a handle to close.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    check(db.get(), opened);
    check(db.get(), sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr));
    sqlite3_stmt* prepared = nullptr;
    check(db.get(), sqlite3_prepare_v2(db.get(), insertSql, -1, &prepared, nullptr));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> insert(prepared, sqlite3_finalize);
    for (int row = 0; row < rows; ++row) {
        bind(insert.get(), row);
        check(db.get(), sqlite3_step(insert.get()), SQLITE_DONE);
        // SQLite refuses new bindings until a stepped statement is reset.
        sqlite3_reset(insert.get());
    }
    insert.reset();
    // Closing without COMMIT rolls the transaction back.
    check(db.get(), sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr));
}

void bindText(sqlite3_stmt* insert, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which die with utf8 on return.
    sqlite3_bind_text(insert, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace bench
