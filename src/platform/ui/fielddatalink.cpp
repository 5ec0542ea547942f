/*
 * Passes a data source's signals on to a control's two handlers and answers the control's
 * questions about the table and field. Nothing about the table is cached: each check starts again
 * from m_source, so it holds after a reopen or the loss of the source. For typing, edit has to
 * succeed before write will store text.
 */
#include "platform/ui/fielddatalink.h"

#include "platform/db/datasource.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/guard.h"

namespace ui {

namespace {

// QLineEdit's own default, which means "no limit" in practice.
constexpr int kUnlimited = 32767;

} // namespace

FieldDataLink::FieldDataLink(QObject* parent) : QObject(parent) {}

void FieldDataLink::setDataSource(db::DataSource* source) {
    // Setting the same source again neither reconnects nor runs the change handler.
    if (m_source == source)
        return;
    disconnect(m_dataChanged);
    disconnect(m_stateChanged);
    disconnect(m_updateData);
    m_source = source;
    if (source) {
        m_dataChanged = connect(source, &db::DataSource::dataChanged, this, &FieldDataLink::changed);
        // A state change concerns no single field, so nullptr is passed, which changed lets
        // through for every link.
        m_stateChanged = connect(source, &db::DataSource::stateChanged, this, [this] { changed(nullptr); });
        m_updateData = connect(source, &db::DataSource::updateData, this, [this] {
            if (m_onUpdateData)
                m_onUpdateData();
        });
        // A source destroyed before the control leaves the control empty.
        connect(
            source, &QObject::destroyed, this, [this] { changed(nullptr); }, Qt::QueuedConnection);
    }
    // Also runs for a null source, so the control drops the old source's values.
    changed(nullptr);
}

void FieldDataLink::setFieldName(const QString& name) {
    m_fieldName = name;
    changed(nullptr);
}

void FieldDataLink::changed(db::Field* field) {
    if (!m_onChange)
        return;
    // A link named "A" ignores a change of field "B" but reacts to its own field and to nullptr. A
    // link without a name reacts to all.
    if (field == nullptr || m_fieldName.isEmpty() || field->fieldName() == m_fieldName)
        m_onChange();
}

db::DataSource* FieldDataLink::dataSource() const { return m_source; }

db::Table* FieldDataLink::table() const { return m_source ? m_source->dataSet() : nullptr; }

bool FieldDataLink::active() const {
    const db::Table* t = table();
    return t && t->active();
}

db::Field* FieldDataLink::field() const {
    if (!active() || m_fieldName.isEmpty())
        return nullptr;
    return table()->findField(m_fieldName);
}

bool FieldDataLink::editing() const {
    if (!active())
        return false;
    const db::State s = table()->state();
    return s == db::State::Edit || s == db::State::Insert;
}

bool FieldDataLink::canModify() const {
    if (!active() || table()->readOnly())
        return false;
    // A link to the whole row has no field to look for, so an open, writable table is enough.
    return m_fieldName.isEmpty() || field() != nullptr;
}

bool FieldDataLink::edit() {
    if (!canModify())
        return false;
    if (editing())
        return true;
    bool ok = false;
    // If the call throws, ok stays false. m_source is non-null here because canModify found an
    // open table through it.
    guarded([&] { ok = m_source->edit(); });
    // The state is read again, so true means the table really is in edit or insert.
    return ok && editing();
}

bool FieldDataLink::write(const QString& text) const {
    db::Field* f = field();
    if (!f || !editing())
        return false;
    f->setEditText(text);
    return true;
}

int FieldDataLink::maxLength(int otherLimit) const {
    const db::Field* f = field();
    // A text field of size 30 gives 30 even if otherLimit is 10. Without such a field 10 applies,
    // and with 0 the result is 32767.
    if (f && f->dataType() == db::FieldType::Text && f->size() > 0)
        return f->size();
    return otherLimit > 0 ? otherLimit : kUnlimited;
}

} // namespace ui
