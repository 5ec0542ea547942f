#pragma once
// DBText: display only, like a label; shows the bound field's display text (a currency value in the
// user's currency format) and follows every change of the row.

#include "platform/ui/control.h"

#include <QLabel>

namespace db {
class DataSource;
class Field;
} // namespace db

namespace ui {

class FieldDataLink;

class DBText : public QLabel, public Control<DBText> {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    DBText(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    db::Field* field() const;

private:
    void refresh();

    FieldDataLink* m_link;
};

} // namespace ui
