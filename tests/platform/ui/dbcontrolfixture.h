#pragma once
// Shared by the tests of the data-aware controls: real table files in a temporary directory, each
// opened as a table with a data source, and a shown window to put the controls in.

#include "platform/db/datasource.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "tempdir.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

struct BoundTable {
    db::Table table;
    db::DataSource source;
};

// "Job Title" (text 30, the key), "Grade" (text 4), "Period of Pay" (text 1), "Weekly Hours"
// (float), "Number" (small integer), "Bottom Pay" (currency), "Key Duties" (memo).
QList<db::FieldDef> jobFields();
// "Grade" (text 4, the key), "Bottom Pay" (currency).
QList<db::FieldDef> payFields();

class DbControlTest : public ::testing::Test {
protected:
    DbControlTest();
    ~DbControlTest() override;

    // Creates the table file, writes rows (one text per field, in field order; missing texts stay
    // empty), and opens it (read-only when asked), bound to a data source.
    BoundTable& makeTable(const QString& name, const QList<db::FieldDef>& fields, int keyCount,
                          const QList<QStringList>& rows, bool readOnly = false);
    // The values of one field over all rows, in key order (the table ends on its last row).
    static QStringList column(db::Table& table, const QString& field);

    TempDir m_dir;
    std::vector<std::unique_ptr<BoundTable>> m_tables;
    QWidget m_window;
    int m_beeps = 0;
};

} // namespace testsupport
