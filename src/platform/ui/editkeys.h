#pragma once
// Which key presses change the text of an edit or a memo: the data-aware controls start the table's
// edit before such a key reaches the widget, and refuse the key when the edit cannot start.

class QKeyEvent;

namespace ui {

// Printable text, Backspace, Delete, cut, paste, undo, redo and the word or line deletions; with
// multiLine also Return and Enter; with tabs also Tab.
bool changesText(const QKeyEvent* event, bool multiLine, bool tabs);

} // namespace ui
