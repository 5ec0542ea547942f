/*
 * Builds a benchmark table whose contents follow from the row number alone. The constructor makes
 * the directory, creates the empty table, then fills it through the static value functions. As
 * those are pure functions of group and item, a caller can recompute what any row should hold
 * without reading it.
 */
#include "benchfile.h"

#include "bulkinsert.h"

#include "platform/db/tablefile.h"

#include <sqlite3.h>

#include <stdexcept>

namespace bench {

// m_dir has to be declared before m_path, which is read from it during initialisation. The
// directory and the table go when this object is destroyed.
BenchFile::BenchFile(int rows, const QString& parent)
    : m_dir(parent.isEmpty() ? QTemporaryDir() : QTemporaryDir(parent + QStringLiteral("/bench-XXXXXX"))),
      m_path(m_dir.path()), m_rows(rows) {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary directory");
    db::createTableFile(m_path, kTableName, fields(), 2);

    bulkInsert(filePath(),
               R"(INSERT INTO "BENCH" ("Grp", "Item", "Title", "Grade", "Pay", "Notes") )"
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
               rows, [](sqlite3_stmt* insert, int row) {
                   // Row 25 becomes group 2, item 5, so ascending rows arrive in key order.
                   const int group = row / kItemsPerGroup, item = row % kItemsPerGroup;
                   bindText(insert, 1, groupKey(group));
                   bindText(insert, 2, itemKey(item));
                   bindText(insert, 3, titleOf(group, item));
                   sqlite3_bind_int(insert, 4, gradeOf(group, item));
                   sqlite3_bind_double(insert, 5, payOf(group, item));
                   // A memo that no numeric affinity could read as a number is text, as the data
                   // layer stores it.
                   bindText(insert, 6, notesOf(group, item));
               });
}

QList<db::FieldDef> BenchFile::fields() {
    return {{"Grp", db::FieldType::Text, 8},       {"Item", db::FieldType::Text, 2}, {"Title", db::FieldType::Text, 40},
            {"Grade", db::FieldType::SmallInt, 0}, {"Pay", db::FieldType::Float, 0}, {"Notes", db::FieldType::Memo, 8}};
}

// Zero padding makes text order match numeric order; seven digits and the letter fill the eight
// characters of Grp.
QString BenchFile::groupKey(int group) { return QStringLiteral("G%1").arg(group, 7, 10, QLatin1Char('0')); }
QString BenchFile::itemKey(int item) { return QStringLiteral("I%1").arg(item); }

QString BenchFile::titleOf(int group, int item) { return QStringLiteral("Job %1 of group %2").arg(item).arg(group); }
int BenchFile::gradeOf(int group, int item) { return (group * kItemsPerGroup + item) % 100; }
// Quarters are exact in binary, so a value read back can be compared with ==.
double BenchFile::payOf(int group, int item) { return 1000.0 + group + item / 4.0; }
QString BenchFile::notesOf(int group, int item) {
    return QStringLiteral("Duties of job %1 in group %2.\r\nReports to the head of the group.\r\n"
                          "Works with the other jobs of the group.")
        .arg(item)
        .arg(group);
}

} // namespace bench
