/*
 * Builds the setting for tests of data-aware controls: a shown window, a count of beeps and table
 * files in a temporary directory. makeTable writes its rows through the table itself, then reopens
 * it bound to a data source, so a test starts on stored rows. column reads one field back after a
 * test has changed them.
 */
#include "dbcontrolfixture.h"

#include "platform/db/tablefile.h"
#include "platform/ui/beep.h"

namespace testsupport {

QList<db::FieldDef> jobFields() {
    return {{"Job Title", db::FieldType::Text, 30},    {"Grade", db::FieldType::Text, 4},
            {"Period of Pay", db::FieldType::Text, 1}, {"Weekly Hours", db::FieldType::Float, 0},
            {"Number", db::FieldType::SmallInt, 0},    {"Bottom Pay", db::FieldType::Currency, 0},
            {"Key Duties", db::FieldType::Memo, 8}};
}

QList<db::FieldDef> payFields() {
    return {{"Grade", db::FieldType::Text, 4}, {"Bottom Pay", db::FieldType::Currency, 0}};
}

DbControlTest::DbControlTest() {
    ui::setBeepHandler([this] { ++m_beeps; });
    m_window.resize(600, 400);
    m_window.show();
}

// The handler captures this, so it must not outlive the fixture.
DbControlTest::~DbControlTest() { ui::setBeepHandler({}); }

BoundTable& DbControlTest::makeTable(const QString& name, const QList<db::FieldDef>& fields, int keyCount,
                                     const QList<QStringList>& rows, bool readOnly) {
    db::createTableFile(m_dir.path(), name, fields, keyCount);
    auto bound = std::make_unique<BoundTable>();
    bound->table.setDatabaseName(m_dir.path());
    bound->table.setTableName(name);
    bound->table.open();
    for (const QStringList& row : rows) {
        bound->table.append();
        for (int i = 0; i < row.size(); ++i) {
            // An empty text leaves its field unset.
            if (!row.at(i).isEmpty())
                bound->table.fieldByName(fields.at(i).name)->setAsString(row.at(i));
        }
        bound->table.post();
    }
    // Rows go in while the table is writable; read-only applies from the second open.
    bound->table.close();
    bound->table.setReadOnly(readOnly);
    bound->table.open();
    bound->source.setDataSet(&bound->table);
    // Each table has its own allocation, so returned references survive later calls.
    m_tables.push_back(std::move(bound));
    return *m_tables.back();
}

QStringList DbControlTest::column(db::Table& table, const QString& field) {
    QStringList values;
    table.first();
    while (!table.eof() && !table.isEmpty()) {
        values.append(table.fieldByName(field)->asString());
        table.next();
    }
    return values;
}

} // namespace testsupport
