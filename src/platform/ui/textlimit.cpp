/*
 * Compares the limits first, so that an equal one leaves the edit untouched.
 */
#include "platform/ui/textlimit.h"

#include <QLineEdit>

namespace ui {

void applyTextLimit(QLineEdit* edit, int limit) {
    if (edit->maxLength() != limit)
        edit->setMaxLength(limit);
}

} // namespace ui
