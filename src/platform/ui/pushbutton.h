#pragma once
// A push button. Its click handler runs inside the guard; Enter or Space on the focused button
// clicks it. A form's default and cancel buttons are set on the form (Form::setDefaultButton).

#include "platform/ui/control.h"

#include <QPushButton>
#include <functional>

namespace ui {

class PushButton : public QPushButton, public Control<PushButton> {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

    PushButton* caption(const QString& text);
    // Replaces the click handler (one per button). A click from the program (click()) runs it too.
    PushButton* onClick(std::function<void()> handler);

private:
    std::function<void()> m_onClick;
};

} // namespace ui
