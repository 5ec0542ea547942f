#include "platform/db/heldreadtransaction.h"

#include "platform/db/table.h"
#include "platform/db/tablestorage.h"

#include <sqlite3.h>

namespace db {

HeldReadTransaction::HeldReadTransaction(Table& table) : m_table(table) {
    table.checkActive();
    SqliteConnection& connection = table.m_storage->connection();
    // BEGIN alone takes no lock; the first read of the schema takes the shared lock and keeps it.
    int rc = connection.exec("BEGIN");
    if (rc == SQLITE_OK)
        rc = connection.exec("SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(connection.handle()))
            connection.exec("ROLLBACK");
        connection.fail(msg::Message::CannotRead, rc);
    }
}

HeldReadTransaction::~HeldReadTransaction() {
    if (m_table.active() && !sqlite3_get_autocommit(m_table.m_storage->connection().handle()))
        m_table.m_storage->connection().exec("ROLLBACK");
}

} // namespace db
