#pragma once
// Setting an edit's length limit without disturbing what the user is doing.

class QLineEdit;

namespace ui {

// Sets the edit's limit only when it differs: setting it resets the text, which drops the
// selection and moves the cursor to the end, so a refresh when the user's first key starts the
// table's edit would otherwise send that key to the end of the text.
void applyTextLimit(QLineEdit* edit, int limit);

} // namespace ui
