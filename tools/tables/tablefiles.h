#pragma once
// Creating the five empty table files of the module in a data directory.

#include <QString>
#include <QStringList>

namespace tools {

// Paths of the table files of the five tables that exist in directory already (matched as the data
// layer matches them: exactly, then without regard to case). Empty when there are none.
QStringList existingTableFiles(const QString& directory);

// Creates directory (and its parents) when missing, then the five empty table files from the table
// definitions. Throws sys::Exception "Cannot create directory '<dir>'" when the directory cannot be
// made, and the data layer's EDBEngineError when a file exists already or cannot be written.
void createTables(const QString& directory);

} // namespace tools
