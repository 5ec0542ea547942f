#include "platform/ui/dbtext.h"

#include "platform/db/field.h"
#include "platform/ui/fielddatalink.h"

namespace ui {

DBText::DBText(QWidget* parent) : QLabel(parent), m_link(new FieldDataLink(this)) {
    // Field values are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    m_link->setOnChange([this] { refresh(); });
}

DBText::DBText(db::DataSource* source, const QString& field, QWidget* parent) : DBText(parent) {
    setDataSource(source);
    setDataField(field);
}

void DBText::setDataSource(db::DataSource* source) { m_link->setDataSource(source); }
db::DataSource* DBText::dataSource() const { return m_link->dataSource(); }
void DBText::setDataField(const QString& name) { m_link->setFieldName(name); }
QString DBText::dataField() const { return m_link->fieldName(); }
db::Field* DBText::field() const { return m_link->field(); }

void DBText::refresh() {
    const db::Field* f = m_link->field();
    setText(f ? f->displayText() : QString());
}

} // namespace ui
