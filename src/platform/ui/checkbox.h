#pragma once
// A check box with a caption; ticked and unticked by the user or the program.

#include "platform/ui/control.h"

#include <QCheckBox>

namespace ui {

class CheckBox : public QCheckBox, public Control<CheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    CheckBox* caption(const QString& text);
    CheckBox* checked(bool on);
};

} // namespace ui
