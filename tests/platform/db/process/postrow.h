#pragma once
// The table that the multi-process tests post to, and the row a worker posts for each number.

#include "platform/db/field.h"

#include <QList>
#include <QString>

namespace dbprocess {

// File POSTS.DB; key (Worker, Seq).
inline constexpr const char* kTableName = "POSTS";
inline constexpr int kKeyCount = 2;
// Worker TEXT(12), Seq SMALLINT, Title TEXT(40), Notes MEMO(8).
QList<db::FieldDef> postTableFields();
// Every row of the file in key order, for reading it past the data layer.
inline constexpr const char* kRawRowsSql = R"(SELECT "Worker", "Seq", "Title", "Notes" FROM "POSTS" ORDER BY 1, 2)";

// The values of row (worker, seq). The notes run to several thousand characters in CR LF lines,
// so that every post writes more than one page of the file.
QString titleFor(const QString& worker, int seq);
QString notesFor(const QString& worker, int seq);

} // namespace dbprocess
