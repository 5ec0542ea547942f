#pragma once
// DataSource: what data-aware controls bind to. It relays the table's notifications and lets the
// bound controls hand their pending text to the row before a post or a move.

#include <QObject>

namespace db {

class Field;
class Table;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override; // unregisters from its table

    void setDataSet(Table* table);
    Table* dataSet() const { return m_table; }
    // Typing into a bound control puts the table into edit (default on).
    void setAutoEdit(bool on) { m_autoEdit = on; }
    bool autoEdit() const { return m_autoEdit; }

    // Puts the table into edit for a control that is being typed into. False when the table cannot
    // be modified (closed, read-only) or auto-edit is off; the control then refuses the typing.
    bool edit();

signals:
    // field is nullptr when the whole row changed (move, open, close, post, cancel).
    void dataChanged(db::Field* field);
    void stateChanged();
    // Emitted before the table posts or leaves the row: bound controls write their pending text.
    void updateData();

private:
    friend class Table;
    Table* m_table = nullptr;
    bool m_autoEdit = true;
};

} // namespace db
