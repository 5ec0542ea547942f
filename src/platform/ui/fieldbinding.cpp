/*
 * Passes a bound control's source, field name and field on to its link, which holds all the state.
 */
#include "platform/ui/fieldbinding.h"

#include "platform/ui/fielddatalink.h"

namespace ui {

// owner must already be a constructed QObject, so a control lists its widget base before
// FieldBinding.
FieldBinding::FieldBinding(QObject* owner) : m_link(new FieldDataLink(owner)) {}

void FieldBinding::setDataSource(db::DataSource* source) { m_link->setDataSource(source); }
db::DataSource* FieldBinding::dataSource() const { return m_link->dataSource(); }
void FieldBinding::setDataField(const QString& name) { m_link->setFieldName(name); }
QString FieldBinding::dataField() const { return m_link->fieldName(); }
db::Field* FieldBinding::field() const { return m_link->field(); }

} // namespace ui
