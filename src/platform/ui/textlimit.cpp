#include "platform/ui/textlimit.h"

#include "platform/db/field.h"

#include <QLineEdit>

namespace ui {

namespace {

// QLineEdit's own default, which means "no limit" in practice.
constexpr int kUnlimited = 32767;

} // namespace

int textLimit(const db::Field* field, int characters) {
    if (field && field->dataType() == db::FieldType::Text && field->size() > 0)
        return field->size();
    return characters > 0 ? characters : kUnlimited;
}

void applyTextLimit(QLineEdit* edit, int limit) {
    if (edit->maxLength() != limit)
        edit->setMaxLength(limit);
}

} // namespace ui
