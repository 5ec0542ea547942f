#include "platform/ui/layoutbuilder.h"

#include "platform/ui/form.h"

namespace ui {

void LayoutBuilder::put(QWidget* control, const QString& name, QWidget* parent, int left, int top, int width,
                        int height) {
    control->setObjectName(name);
    if (control->parentWidget() != parent)
        control->setParent(parent);
    control->setGeometry(left, top, width, height);
    control->show();
}

namespace {

template <class T>
T* make(const QString& name, QWidget* parent, int left, int top, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    control->show();
    return control;
}

} // namespace

Panel* LayoutBuilder::panel(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<Panel>(name, parent, l, t, w, h);
}

Bevel* LayoutBuilder::bevel(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<Bevel>(name, parent, l, t, w, h);
}

Label* LayoutBuilder::label(const QString& name, QWidget* parent, int l, int t) {
    auto* control = make<Label>(name, parent, l, t, 0, 0);
    control->autoSize(true);
    return control;
}

Label* LayoutBuilder::label(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    auto* control = make<Label>(name, parent, l, t, w, h);
    control->autoSize(false);
    return control;
}

PushButton* LayoutBuilder::button(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<PushButton>(name, parent, l, t, w, h);
}

BitBtn* LayoutBuilder::bitBtn(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<BitBtn>(name, parent, l, t, w, h);
}

CheckBox* LayoutBuilder::checkBox(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<CheckBox>(name, parent, l, t, w, h);
}

RadioGroup* LayoutBuilder::radioGroup(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<RadioGroup>(name, parent, l, t, w, h);
}

ScrollBar* LayoutBuilder::scrollBar(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<ScrollBar>(name, parent, l, t, w, h);
}

Memo* LayoutBuilder::memo(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<Memo>(name, parent, l, t, w, h);
}

TabbedNotebook* LayoutBuilder::notebook(const QString& name, QWidget* parent, int l, int t, int w, int h) {
    return make<TabbedNotebook>(name, parent, l, t, w, h);
}

} // namespace ui
