/*
 * Finds the file that holds a table and creates new, empty ones. Both tasks go through
 * tableFileName(), so the default extension applies alike, and creation asks findTableFile() first
 * whether the name is taken. A file that could not be set up completely is removed again.
 */
#include "platform/db/tablefile.h"

#include "platform/db/messages.h"
#include "platform/db/sqliteconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {

QString tableFileName(const QString& tableName) {
    if (QFileInfo(tableName).suffix().isEmpty())
        return tableName + QStringLiteral(".DB");
    return tableName;
}

QString findTableFile(const QString& directory, const QString& tableName) {
    const QString name = tableFileName(tableName);
    const QDir dir(directory);
    if (!dir.exists())
        return {};
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Sorted by name, so that among several names differing only in case the choice does not
    // depend on the order of the directory.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

void createTableFile(const QString& directory, const QString& tableName, const QList<FieldDef>& fields, int keyCount) {
    const QString path = QDir(directory).filePath(tableFileName(tableName));
    // The search ignores case, so JOB.DB also blocks job.db. It must precede the creation, because
    // the cleanup after a failure deletes the file at path and would take an existing table with
    // it.
    if (!findTableFile(directory, tableName).isEmpty())
        msg::raise(msg::Message::TableExists, {path});
    if (fields.isEmpty() || keyCount < 1 || keyCount > fields.size())
        msg::raise(msg::Message::BadDefinition, {fields.size(), path});
    QStringList columns, keys;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        if (f.name.isEmpty())
            msg::raise(msg::Message::FieldWithoutName, {path});
        for (qsizetype j = 0; j < i; ++j)
            if (fields[j].name.compare(f.name, Qt::CaseInsensitive) == 0)
                msg::raise(msg::Message::DuplicateField, {f.name, QFileInfo(path).fileName()});
        columns << SqliteConnection::quoted(f.name) + QLatin1Char(' ') + declaredType(f);
        // The key columns are the leading fields, in the order given, which becomes the sort order
        // of the table's rows.
        if (i < keyCount)
            keys << SqliteConnection::quoted(f.name);
    }
    const QString sql = QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (%3))")
                            .arg(SqliteConnection::quoted(QFileInfo(path).completeBaseName()),
                                 columns.join(QStringLiteral(", ")), keys.join(QStringLiteral(", ")));
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    // The message is copied before the close, as its text belongs to the connection. Without a
    // handle, the text for the bare code serves.
    const QString error = rc == SQLITE_OK ? QString() : QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        msg::raise(msg::Message::CannotCreate, {path, error});
    }
}

} // namespace db
