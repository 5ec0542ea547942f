/*
 * Supplies the typed creation calls: each goes through the place template, which constructs the
 * control and passes it by way of adopt to put, where naming, parenting, geometry and showing
 * happen in one fixed order. The label overloads add one step, switching auto size on or off.
 */
#include "platform/ui/layoutbuilder.h"

#include "platform/ui/form.h"

namespace ui {

void LayoutBuilder::put(QWidget* control, const QString& name, QWidget* parent, int left, int top, int width,
                        int height) {
    control->setObjectName(name);
    // Changing the parent hides a widget, so this comes before show, and it is skipped when the
    // constructor has already set the right parent.
    if (control->parentWidget() != parent)
        control->setParent(parent);
    control->setGeometry(left, top, width, height);
    control->show();
}

Panel* LayoutBuilder::panel(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<Panel>(name, parent, l, t, w, h);
}

Bevel* LayoutBuilder::bevel(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<Bevel>(name, parent, l, t, w, h);
}

Label* LayoutBuilder::label(const QString& name, QWidget* parent, int l, int t) {
    auto* control = place<Label>(name, parent, l, t, 0, 0);
    // The 0 x 0 size is a placeholder: autoSize(true) calls fit at once, and a later caption fits
    // the label again.
    control->autoSize(true);
    return control;
}

Label* LayoutBuilder::label(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    auto* control = place<Label>(name, parent, l, t, w, h);
    // With auto size left on, the next setCaption would replace w x h by the size of the text.
    control->autoSize(false);
    return control;
}

PushButton* LayoutBuilder::button(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<PushButton>(name, parent, l, t, w, h);
}

BitBtn* LayoutBuilder::bitBtn(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<BitBtn>(name, parent, l, t, w, h);
}

CheckBox* LayoutBuilder::checkBox(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<CheckBox>(name, parent, l, t, w, h);
}

RadioGroup* LayoutBuilder::radioGroup(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<RadioGroup>(name, parent, l, t, w, h);
}

ScrollBar* LayoutBuilder::scrollBar(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<ScrollBar>(name, parent, l, t, w, h);
}

Memo* LayoutBuilder::memo(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<Memo>(name, parent, l, t, w, h);
}

TabbedNotebook* LayoutBuilder::notebook(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return place<TabbedNotebook>(name, parent, l, t, w, h);
}

} // namespace ui
