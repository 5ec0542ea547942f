#pragma once
// Filling a table file fast, for the benchmarks and for tests on large tables: plain SQLite inserts
// of many rows in one transaction, past the data layer. The rows must be in the forms the data
// layer stores.

#include <QString>

#include <functional>

struct sqlite3_stmt;

namespace bench {

// Runs insertSql (with ?1, ?2, ... parameters) once per row, 0 to rows - 1, in one transaction on
// the SQLite file at filePath; bind binds the row's values. Throws std::runtime_error when SQLite
// fails, with nothing committed.
void bulkInsert(const QString& filePath, const char* insertSql, int rows,
                const std::function<void(sqlite3_stmt* insert, int row)>& bind);

// Binds text as UTF-8, as the data layer stores text.
void bindText(sqlite3_stmt* insert, int index, const QString& text);

} // namespace bench
