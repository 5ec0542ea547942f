#pragma once
// A table file of a given number of rows for the benchmarks, in a temporary directory of its own.
// Key (Grp, Item): groups "G0000000", "G0000001", ... of ten items "I0" to "I9" each.

#include "platform/db/field.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace bench {

inline constexpr const char* kTableName = "BENCH";
inline constexpr int kItemsPerGroup = 10;

class BenchFile {
public:
    // Creates BENCH.DB with db::createTableFile and fills it in one transaction of plain inserts, in
    // a new directory under parent (the system's temporary folder when empty). Throws
    // std::runtime_error when SQLite fails.
    explicit BenchFile(int rows, const QString& parent = {});

    const QString& directory() const { return m_path; }
    QString filePath() const { return m_path + QStringLiteral("/BENCH.DB"); }
    int rows() const { return m_rows; }
    int groups() const { return m_rows / kItemsPerGroup; }

    // Grp TEXT(8), Item TEXT(2), Title TEXT(40), Grade SMALLINT, Pay FLOAT, Notes MEMO(8).
    static QList<db::FieldDef> fields();
    static QString groupKey(int group);
    static QString itemKey(int item);
    // The non-key values of a row, as the file stores them.
    static QString titleOf(int group, int item);
    static int gradeOf(int group, int item);
    static double payOf(int group, int item);
    static QString notesOf(int group, int item);

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_rows;
};

} // namespace bench
