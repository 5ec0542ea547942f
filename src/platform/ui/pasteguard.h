#pragma once
// A Qt multi-line text edit (QTextEdit or QPlainTextEdit) that inserts nothing from clipboard or
// drop data without any format. On X11 an empty clipboard yields such data, and Qt's text control
// reads its first format without looking whether it has one: Ctrl+V, a paste command or a
// middle click would end the process. Every multi-line edit of the platform derives from this.

#include <QMimeData>

namespace ui {

template <class Edit> class PasteGuarded : public Edit {
public:
    using Edit::Edit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return hasData(source) && Edit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (hasData(source))
            Edit::insertFromMimeData(source);
    }

private:
    static bool hasData(const QMimeData* source) { return source && !source->formats().isEmpty(); }
};

} // namespace ui
