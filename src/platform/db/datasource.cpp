/*
 * Connects controls to a table: setDataSet moves the source between the tables' source lists and
 * then signals the change, while edit asks the table to start editing on a control's behalf.
 */
#include "platform/db/datasource.h"

#include "platform/db/table.h"

#include <algorithm>

namespace db {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

// Unregisters without notifying: the receivers may be half destroyed already.
DataSource::~DataSource() {
    if (m_table) {
        auto& sources = m_table->m_dataSources;
        sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
    }
}

void DataSource::setDataSet(Table* table) {
    if (table == m_table)
        return;
    if (m_table) {
        auto& sources = m_table->m_dataSources;
        sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
    }
    m_table = table;
    if (m_table)
        m_table->m_dataSources.push_back(this);
    emit stateChanged();
    emit dataChanged(nullptr);
}

bool DataSource::edit() {
    // Without a table, with automatic editing off, or when the table is closed or read-only,
    // nothing is changed.
    if (!m_table || !m_autoEdit || !m_table->active() || m_table->readOnly())
        return false;
    m_table->edit();
    return true;
}

} // namespace db
