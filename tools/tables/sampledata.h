#pragma once
// The demo's sample data: pay grades, jobs with requirement texts, element texts and rated
// job-description entries.

#include <QString>

namespace tools {

// Writes the sample rows into the five empty tables in directory (made by createTables), through
// the module's field objects. Throws the data layer's exceptions when a table cannot be opened or a
// row cannot be posted; rows posted before the failure stay.
void writeSampleData(const QString& directory);

} // namespace tools
