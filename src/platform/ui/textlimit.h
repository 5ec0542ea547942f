#pragma once
// The length limit of an edit bound to a field: a text field limits the length to its size
// whatever limit is set; any other field takes the set limit, or no limit when none is set.

class QLineEdit;

namespace db {
class Field;
}

namespace ui {

// The field's size for a text field of a size; otherwise characters, or no limit when it is 0.
int textLimit(const db::Field* field, int characters);

// Sets the edit's limit only when it differs: setting it resets the text, which drops the
// selection and moves the cursor to the end, so a refresh when the user's first key starts the
// table's edit would otherwise send that key to the end of the text.
void applyTextLimit(QLineEdit* edit, int limit);

} // namespace ui
