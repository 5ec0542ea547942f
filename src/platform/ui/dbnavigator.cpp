/*
 * Builds a row of tool buttons with drawn glyphs and ties them to the table behind a
 * FieldDataLink. A click goes through clicked, which runs perform and then the bound handler
 * inside one guard, and ends in refresh. The link calls refresh too, on each change it reports, so
 * the enabled states also follow moves and edits made elsewhere. No field name is set on the link,
 * so a change of any field gets through.
 */
#include "platform/ui/dbnavigator.h"

#include "platform/db/table.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/messagebox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

namespace ui {

namespace {

// The order here is the order of the buttons from left to right. Every enumerator has to be
// listed: the constructor fills m_buttons from this array alone, and setFlat and refresh use the
// entries without a null check. A new button also needs a larger m_buttons in the header.
constexpr NavButton kAll[] = {NavButton::First,  NavButton::Prior,  NavButton::Next, NavButton::Last,
                              NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post};

// A small drawn glyph per button: bars and triangles for the moves, plus and minus, a triangle
// pointing up for edit, a tick for post.
QIcon glyph(NavButton which) {
    // The coordinates below are pixels in this 16 by 16 square.
    const int s = 16;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The tip lies at mid-height and the base runs from y 3 to 13, so the order of the two x
    // values gives the direction: (4, 11) points left, (12, 5) points right.
    auto triangle = [&](double tipX, double baseX) {
        QPainterPath path;
        path.moveTo(tipX, 8);
        path.lineTo(baseX, 3);
        path.lineTo(baseX, 13);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (which) {
    case NavButton::First:
        // The bar covers x 3 to 5 and the triangle's tip is at 5, so the two touch. Last mirrors
        // this at x 11.
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle(5, 12);
        break;
    case NavButton::Prior:
        triangle(4, 11);
        break;
    case NavButton::Next:
        triangle(12, 5);
        break;
    case NavButton::Last:
        triangle(11, 4);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case NavButton::Insert:
        p.drawRect(QRectF(3, 7, 10, 2));
        p.drawRect(QRectF(7, 3, 2, 10));
        break;
    case NavButton::Delete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case NavButton::Edit: {
        QPainterPath path;
        path.moveTo(8, 3);
        path.lineTo(13, 12);
        path.lineTo(3, 12);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case NavButton::Post: {
        // The tick is an open line, which needs a pen and no fill, the reverse of the other
        // glyphs.
        QPen pen(Qt::black, 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        break;
    }
    }
    // Painting has to be finished before the icon takes the pixmap.
    p.end();
    return QIcon(pixmap);
}

} // namespace

QString DBNavigator::buttonName(NavButton which) {
    switch (which) {
    case NavButton::First:
        return QStringLiteral("First");
    case NavButton::Prior:
        return QStringLiteral("Prior");
    case NavButton::Next:
        return QStringLiteral("Next");
    case NavButton::Last:
        return QStringLiteral("Last");
    case NavButton::Insert:
        return QStringLiteral("Insert");
    case NavButton::Delete:
        return QStringLiteral("Delete");
    case NavButton::Edit:
        return QStringLiteral("Edit");
    case NavButton::Post:
        return QStringLiteral("Post");
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler that
    // checks enum switches can report a button that was left out.
    return {};
}

QString DBNavigator::buttonHint(NavButton which) {
    switch (which) {
    case NavButton::First:
        return QStringLiteral("First record");
    case NavButton::Prior:
        return QStringLiteral("Prior record");
    case NavButton::Next:
        return QStringLiteral("Next record");
    case NavButton::Last:
        return QStringLiteral("Last record");
    case NavButton::Insert:
        return QStringLiteral("Insert record");
    case NavButton::Delete:
        return QStringLiteral("Delete record");
    case NavButton::Edit:
        return QStringLiteral("Edit record");
    case NavButton::Post:
        return QStringLiteral("Post edit");
    }
    return {};
}

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent), m_link(new FieldDataLink(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (NavButton which : kAll) {
        auto* b = new QToolButton(this);
        b->setObjectName(buttonName(which));
        b->setIcon(glyph(which));
        // Expanding both ways lets the buttons share the navigator's width and fill its height.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Like the buttons of a tool bar, they leave the focus where it is, so the control being
        // typed into keeps it and hands its text over when the action posts or moves.
        b->setFocusPolicy(Qt::NoFocus);
        // The loop variable is captured by value, so each button keeps its own action after the
        // loop has ended.
        connect(b, &QToolButton::clicked, this, [this, which] { clicked(which); });
        layout->addWidget(b);
        // The enumerator's value is the index, First 0 to Post 7, and button() looks it up the
        // same way.
        m_buttons[static_cast<int>(which)] = b;
    }
    // Bound only after the loop, because refresh touches every button.
    m_link->setOnChange([this] { refresh(); });
    // Binding the handler does not run it, so this call disables the buttons until a source is
    // set.
    refresh();
}

// A non-null source runs refresh through the link. A null one equals the link's initial source, so
// the buttons keep the disabled state from the delegated constructor.
DBNavigator::DBNavigator(db::DataSource* source, QWidget* parent) : DBNavigator(parent) { setDataSource(source); }

void DBNavigator::setDataSource(db::DataSource* source) { m_link->setDataSource(source); }
db::DataSource* DBNavigator::dataSource() const { return m_link->dataSource(); }

void DBNavigator::setFlat(bool on) {
    for (QToolButton* b : m_buttons)
        b->setAutoRaise(on);
}

// setFlat gives all buttons the same value, so the first one answers for the row.
bool DBNavigator::flat() const { return m_buttons[0]->autoRaise(); }

QToolButton* DBNavigator::button(NavButton which) const { return m_buttons[static_cast<int>(which)]; }

void DBNavigator::applyHints() {
    const bool on = showsHint(this);
    for (NavButton which : kAll)
        button(which)->setToolTip(on ? buttonHint(which) : QString());
}

bool DBNavigator::event(QEvent* event) {
    // The hint display is a property of the control (see control.h).
    if (event->type() == QEvent::DynamicPropertyChange)
        applyHints();
    return QWidget::event(event);
}

void DBNavigator::clicked(NavButton which) {
    // The handler may close the window that holds the navigator.
    QPointer<DBNavigator> self(this);
    // An exception from perform leaves the lambda before the handler is reached. Without a table
    // perform just returns, and the handler still runs.
    guarded([&] {
        perform(which);
        if (m_onClick)
            m_onClick(which);
    });
    // Runs after a failed action as well, since the table may have changed state before it failed.
    if (self)
        refresh();
}

void DBNavigator::perform(NavButton which) {
    db::Table* table = m_link->table();
    if (!table)
        return;
    switch (which) {
    case NavButton::First:
        table->first();
        break;
    case NavButton::Prior:
        table->prior();
        break;
    case NavButton::Next:
        table->next();
        break;
    case NavButton::Last:
        table->last();
        break;
    case NavButton::Insert:
        table->insert();
        break;
    case NavButton::Delete:
        if (confirmOkCancel(QStringLiteral("Delete record?")) == Button::OK)
            table->deleteRecord();
        break;
    case NavButton::Edit:
        table->edit();
        break;
    case NavButton::Post:
        table->post();
        break;
    }
}

void DBNavigator::refresh() {
    const db::Table* table = m_link->table();
    const bool active = m_link->active();
    const bool writable = m_link->canModify();
    const bool editing = m_link->editing();
    // An active link implies a non-null table, so the short-circuit keeps these three lines from
    // dereferencing nullptr. On a closed table all three are true and writable is false, which
    // disables all the buttons. On an open, writable table in the middle of its rows and not in
    // edit, only Post is off.
    const bool bof = !active || table->bof();
    const bool eof = !active || table->eof();
    const bool empty = !active || table->isEmpty();
    button(NavButton::First)->setEnabled(active && !bof);
    button(NavButton::Prior)->setEnabled(active && !bof);
    button(NavButton::Next)->setEnabled(active && !eof);
    button(NavButton::Last)->setEnabled(active && !eof);
    button(NavButton::Insert)->setEnabled(writable);
    button(NavButton::Delete)->setEnabled(writable && !empty);
    button(NavButton::Edit)->setEnabled(writable && !editing);
    button(NavButton::Post)->setEnabled(writable && editing);
}

} // namespace ui
