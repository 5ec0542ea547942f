#pragma once
// Builds a form's controls, one line per control: each call creates the control, names it,
// parents it, places it (left, top within the parent; width, height in pixels), shows it and
// returns it typed, ready for its chained settings:
//
//     Panel1 = b.panel("Panel1", &b.form(), 0, 0, 706, 41)->align(ui::Align::Top)
//                  ->bevelInner(ui::BevelCut::Lowered)->bevelWidth(2);
//     Label1 = b.label("Label1", page, 28, 20)->caption("Job Title:")->bold();
//     JobTitle = b.bound<ui::DBEdit>("JobTitle", page, 92, 16, 201, 24, Jobset, "Job Title");
//
// place<T> creates any QWidget subclass whose constructor takes (args..., QWidget* parent) or,
// failing that, (QWidget* parent, args...); bound<T> places a data-aware control and binds it to a
// field; adopt places a widget made elsewhere.

#include "platform/ui/bevel.h"
#include "platform/ui/bitbtn.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/panel.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/tabbednotebook.h"

#include <QString>
#include <QWidget>
#include <concepts>
#include <utility>

namespace db {
class DataSource;
}

namespace ui {

class Form;

class LayoutBuilder {
public:
    explicit LayoutBuilder(Form& form) : m_form(form) {}

    Form& form() const { return m_form; }

    Panel* panel(const QString& name, QWidget* parent, int left, int top, int width, int height);
    Bevel* bevel(const QString& name, QWidget* parent, int left, int top, int width, int height);
    // Without a size the label sizes itself to its caption (auto size).
    Label* label(const QString& name, QWidget* parent, int left, int top);
    Label* label(const QString& name, QWidget* parent, int left, int top, int width, int height);
    PushButton* button(const QString& name, QWidget* parent, int left, int top, int width, int height);
    BitBtn* bitBtn(const QString& name, QWidget* parent, int left, int top, int width, int height);
    CheckBox* checkBox(const QString& name, QWidget* parent, int left, int top, int width, int height);
    RadioGroup* radioGroup(const QString& name, QWidget* parent, int left, int top, int width, int height);
    ScrollBar* scrollBar(const QString& name, QWidget* parent, int left, int top, int width, int height);
    Memo* memo(const QString& name, QWidget* parent, int left, int top, int width, int height);
    TabbedNotebook* notebook(const QString& name, QWidget* parent, int left, int top, int width, int height);

    template <class T, class... Args>
    T* place(const QString& name, QWidget* parent, int left, int top, int width, int height, Args&&... args) {
        T* control;
        if constexpr (std::constructible_from<T, Args..., QWidget*>)
            control = new T(std::forward<Args>(args)..., parent);
        else
            control = new T(parent, std::forward<Args>(args)...);
        adopt(control, name, parent, left, top, width, height);
        return control;
    }

    // A data-aware control (DBEdit, DBMemo, DBText, ...) placed as place<T> places it and bound to
    // field of source.
    template <class T>
    T* bound(const QString& name, QWidget* parent, int left, int top, int width, int height, db::DataSource* source,
             const QString& field) {
        T* control = place<T>(name, parent, left, top, width, height);
        control->setDataSource(source);
        control->setDataField(field);
        return control;
    }

    // Names, parents, places and shows a widget made elsewhere; returns it.
    template <class T>
    T* adopt(T* control, const QString& name, QWidget* parent, int left, int top, int width, int height) {
        put(control, name, parent, left, top, width, height);
        return control;
    }

private:
    static void put(QWidget* control, const QString& name, QWidget* parent, int left, int top, int width, int height);

    Form& m_form;
};

} // namespace ui
