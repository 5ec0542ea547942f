#include "platform/ui/dbtext.h"

#include "platform/db/field.h"
#include "platform/ui/fielddatalink.h"

namespace ui {

DBText::DBText(QWidget* parent) : QLabel(parent), FieldBinding(this) {
    // Field values are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    m_link->setOnChange([this] { refresh(); });
}

DBText::DBText(db::DataSource* source, const QString& field, QWidget* parent) : DBText(parent) {
    setDataSource(source);
    setDataField(field);
}

void DBText::refresh() {
    const db::Field* f = m_link->field();
    setText(f ? f->displayText() : QString());
}

} // namespace ui
