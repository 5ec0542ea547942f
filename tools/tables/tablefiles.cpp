/*
 * Both functions loop over the same table definitions, one to look up files already on disk, the
 * other to create them.
 */
#include "tables/tablefiles.h"

#include "data/tabledefs.h"
#include "platform/db/tablefile.h"
#include "platform/system/exception.h"

#include <QDir>

namespace tools {

QStringList existingTableFiles(const QString& directory) {
    QStringList existing;
    for (const jobdata::TableDef& def : jobdata::tableDefs()) {
        const QString file = db::findTableFile(directory, def.tableName);
        if (!file.isEmpty())
            existing << file;
    }
    return existing;
}

void createTables(const QString& directory) {
    // mkpath also succeeds when the directory already exists, so only a real failure throws.
    if (!QDir().mkpath(directory))
        throw sys::Exception(QStringLiteral("Cannot create directory '%1'").arg(directory));
    // An exception here ends the loop, and tables created earlier in it stay on disk.
    for (const jobdata::TableDef& def : jobdata::tableDefs())
        db::createTableFile(directory, def.tableName, def.fields, def.keyCount);
}

} // namespace tools
