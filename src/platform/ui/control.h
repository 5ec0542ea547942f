#pragma once
// What every control of the layer shares: hints shown only where switched on, alignment within the
// parent (top, bottom, left, right, client), fonts and colours. The free functions work on any
// QWidget (also controls from other libraries); Control<T> offers them as chainable layout settings
// that return the control, so that a layout line reads
//     b.label("Label1", page, 28, 20)->caption("Job Title:")->bold()->color(Qt::black);

#include "platform/ui/fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QWidget>

namespace ui {

enum class Align { None, Top, Bottom, Left, Right, Client };

// The hint text of a control; shown as its tool-tip only while its hint display is on.
void setHint(QWidget* control, const QString& text);
QString hint(const QWidget* control);
void setShowHint(QWidget* control, bool on);
bool showsHint(const QWidget* control);

// Places the control along an edge of its parent, or over the rest of it (Client), now and on
// every resize of the parent; controls are stacked in the order they were aligned.
void setAlign(QWidget* control, Align align);
Align alignOf(const QWidget* control);

// Text colour of a control (window text, text and button text).
void setTextColor(QWidget* control, const QColor& color);

// The descendant of root with that object name and type, or nullptr.
template <class T = QWidget> T* findControl(const QObject& root, const QString& name) {
    return root.findChild<T*>(name);
}

template <class T> class Control {
public:
    T* hint(const QString& text) {
        setHint(self(), text);
        return self();
    }
    T* showHint(bool on = true) {
        setShowHint(self(), on);
        return self();
    }
    T* align(Align a) {
        setAlign(self(), a);
        return self();
    }
    T* typeface(const QString& family, int pixelHeight, int style = Plain) {
        self()->setFont(makeFont(family, pixelHeight, style));
        return self();
    }
    T* bold(bool on = true) {
        QFont f = self()->font();
        f.setBold(on);
        self()->setFont(f);
        return self();
    }
    T* italic(bool on = true) {
        QFont f = self()->font();
        f.setItalic(on);
        self()->setFont(f);
        return self();
    }
    T* underline(bool on = true) {
        QFont f = self()->font();
        f.setUnderline(on);
        self()->setFont(f);
        return self();
    }
    T* color(const QColor& c) {
        setTextColor(self(), c);
        return self();
    }
    T* visible(bool on) {
        self()->setVisible(on);
        return self();
    }
    T* enabled(bool on) {
        self()->setEnabled(on);
        return self();
    }

protected:
    ~Control() = default;

private:
    T* self() { return static_cast<T*>(this); }
};

} // namespace ui
