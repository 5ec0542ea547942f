#pragma once
// A bevel: a lowered frame drawn around an area, holding nothing.

#include "platform/ui/control.h"

#include <QFrame>

namespace ui {

class Bevel : public QFrame, public Control<Bevel> {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);
};

} // namespace ui
