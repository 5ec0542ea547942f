#pragma once
// DBLookupCombo: a look-up combo over a field. The edit part shows the bound field's value (and
// takes typing like a DBEdit: auto edit, the field's size as limit, refused on a table that cannot
// be modified); the drop-down lists the rows of the list source's table. Choosing a row writes its
// value field into the bound field (auto edit). The change event is raised whenever the text shown
// changes: by a choice, by typing, and when the row of the bound table changes.

#include "platform/ui/fieldbinding.h"
#include "platform/ui/lookupcombobase.h"

#include <functional>

namespace ui {

class DBLookupCombo : public LookupComboBase, public Control<DBLookupCombo>, public FieldBinding {
    Q_OBJECT
public:
    explicit DBLookupCombo(QWidget* parent = nullptr);
    DBLookupCombo(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

    // Run inside the handler guard after each change of the text.
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }
    bool isModified() const { return m_modified; }

protected:
    QStringList positionValues() const override;
    int currentRow() const override;
    void pick(const db::LookupCursor::Row& row) override;
    bool acceptEditKey() override;
    void textEdited() override;
    void editFocusLost() override;

private:
    void refresh();
    void writeToField();
    void textChanged();

    std::function<void()> m_onChange;
    QString m_lastText;
    bool m_modified = false;
};

} // namespace ui
