#pragma once
// DBText: display only, like a label; shows the bound field's display text (a currency value in the
// user's currency format) and follows every change of the row.

#include "platform/ui/control.h"
#include "platform/ui/fieldbinding.h"

#include <QLabel>

namespace ui {

class DBText : public QLabel, public Control<DBText>, public FieldBinding {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    DBText(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

private:
    void refresh();
};

} // namespace ui
