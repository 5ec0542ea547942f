#pragma once
// Table files: where a table lives in a directory, and creating one (for tools and tests only;
// the module never creates or restructures a table).

#include "platform/db/field.h"

#include <QList>
#include <QString>

namespace db {

// The file name of a table: "JobDesc" gives "JobDesc.DB"; a name with an extension is kept.
QString tableFileName(const QString& tableName);
// The existing file of the table in directory: the exact name first, then without regard to
// case. Empty when there is none.
QString findTableFile(const QString& directory, const QString& tableName);

// Creates an empty table file: one SQL table named after the file's base name, one column per
// field (quoted name, declared type), the first keyCount fields the primary key.
// Throws EDBEngineError when the file exists already or cannot be written.
void createTableFile(const QString& directory, const QString& tableName, const QList<FieldDef>& fields, int keyCount);

} // namespace db
