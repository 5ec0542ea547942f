/*
 * Keeps the hint, its switch and the alignment as dynamic properties on the widget itself, so that
 * any QWidget can carry them. Changing a hint or its switch sets the tool-tip anew. Aligning a
 * control stamps it with a growing order number and runs its parent's layout object, which is
 * created on first use and runs again when the parent is resized or gets a layout request.
 */
#include "platform/ui/control.h"

#include <QEvent>
#include <QPalette>
#include <QVariant>

namespace ui {

namespace {

const char* const kHint = "mirvanHint";
const char* const kShowHint = "mirvanShowHint";
const char* const kAlign = "mirvanAlign";
const char* const kAlignOrder = "mirvanAlignOrder";

void applyHint(QWidget* control) { control->setToolTip(showsHint(control) ? hint(control) : QString()); }

// Lays out the aligned children of one parent on each of its resizes, in the order they were
// aligned: each edge-aligned child takes its edge of the space left, a client child the rest.
class AlignLayout : public QObject {
public:
    explicit AlignLayout(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

    // Finds the parent's existing layout object or makes one; the parent owns it. The dynamic_cast
    // is needed because the class has no Q_OBJECT macro for qobject_cast to work with.
    static AlignLayout* of(QWidget* parent) {
        for (QObject* child : parent->children())
            if (auto* layout = dynamic_cast<AlignLayout*>(child))
                return layout;
        return new AlignLayout(parent);
    }

    void arrange() {
        auto* parent = static_cast<QWidget*>(this->parent());
        QRect space = parent->contentsRect();
        QList<QWidget*> aligned;
        for (QObject* child : parent->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && alignOf(w) != Align::None)
                aligned.append(w);
        // The order of children() changes when a widget is raised or lowered, so the stamped
        // number decides who takes an edge first.
        std::stable_sort(aligned.begin(), aligned.end(), [](QWidget* a, QWidget* b) {
            return a->property(kAlignOrder).toInt() < b->property(kAlignOrder).toInt();
        });
        // Edges first, then the client controls over what is left.
        for (QWidget* w : aligned) {
            switch (alignOf(w)) {
            case Align::Top:
                w->setGeometry(space.left(), space.top(), space.width(), w->height());
                space.setTop(space.top() + w->height());
                break;
            case Align::Bottom:
                // QRect::bottom() is top + height - 1, hence the + 1: in a space from 0 to 99, a
                // control 20 high starts at 80 and leaves 0 to 79.
                w->setGeometry(space.left(), space.bottom() + 1 - w->height(), space.width(), w->height());
                space.setBottom(space.bottom() - w->height());
                break;
            case Align::Left:
                w->setGeometry(space.left(), space.top(), w->width(), space.height());
                space.setLeft(space.left() + w->width());
                break;
            case Align::Right:
                w->setGeometry(space.right() + 1 - w->width(), space.top(), w->width(), space.height());
                space.setRight(space.right() - w->width());
                break;
            default:
                break;
            }
        }
        // A client control takes nothing off the space, so several of them get the same rectangle.
        for (QWidget* w : aligned)
            if (alignOf(w) == Align::Client)
                w->setGeometry(space);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            arrange();
        // The event is only observed; the parent must still handle its own resize.
        return false;
    }
};

} // namespace

void setHint(QWidget* control, const QString& text) {
    control->setProperty(kHint, text);
    applyHint(control);
}

QString hint(const QWidget* control) { return control->property(kHint).toString(); }

void setShowHint(QWidget* control, bool on) {
    control->setProperty(kShowHint, on);
    applyHint(control);
}

bool showsHint(const QWidget* control) { return control->property(kShowHint).toBool(); }

void setAlign(QWidget* control, Align align) {
    // One counter serves all parents, as only the relative order matters. Aligning a control again
    // puts it behind its siblings.
    static int order = 0;
    control->setProperty(kAlign, static_cast<int>(align));
    control->setProperty(kAlignOrder, ++order);
    if (QWidget* parent = control->parentWidget())
        AlignLayout::of(parent)->arrange();
}

// An unset property reads as 0, which is Align::None.
Align alignOf(const QWidget* control) { return static_cast<Align>(control->property(kAlign).toInt()); }

void setTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

} // namespace ui
