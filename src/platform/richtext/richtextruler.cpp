/*
 * Draws an inch scale with indent markers above a text edit and turns marker drags into indent
 * changes. Positions are worked out afresh from the editor's scroll position, margin and
 * resolution, so signals and filtered events need do no more than ask for a repaint. A press near
 * a marker copies the paragraph's indents into a preview, moves alter that preview, and the
 * release hands the result to the editor. While a drag runs, painting shows the preview in place
 * of the document's indents.
 */
#include "platform/richtext/richtextruler.h"

#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/richtexttypes.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace richtext {

namespace {

constexpr int RulerHeight = 24;
// One sixteenth of an inch, the step a dragged marker moves in: 90 twips at 1440 to the inch.
constexpr int SnapTwips = TwipsPerInch / 16;
constexpr int GrabDistance = 5;

} // namespace

// The event filters catch what the connected signals do not report: a move or resize of the
// viewport or the editor can shift the margins on the ruler. The scroll bar is followed because
// leftMarginX subtracts its value.
RichTextRuler::RichTextRuler(RichTextEditor* editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setFixedHeight(RulerHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QTextEdit* edit = editor->textEdit();
    connect(edit, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(edit->document(), &QTextDocument::contentsChanged, this, qOverload<>(&QWidget::update));
    connect(editor, &RichTextEditor::pageChanged, this, qOverload<>(&QWidget::update));
    connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    edit->viewport()->installEventFilter(this);
    editor->installEventFilter(this);
}

QSize RichTextRuler::sizeHint() const { return QSize(400, RulerHeight); }
QSize RichTextRuler::minimumSizeHint() const { return QSize(50, RulerHeight); }

bool RichTextRuler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        update();
    return QWidget::eventFilter(watched, event);
}

double RichTextRuler::pixelsPerTwip() const { return m_editor->dpi() / TwipsPerInch; }

// Goes through global coordinates because the viewport and the ruler need not share a parent. With
// the viewport 2 pixels right of the ruler, a document margin of 4 and 10 pixels scrolled, the
// margin stands at 2 + 4 - 10 = -4, off the ruler's left end.
int RichTextRuler::leftMarginX() const {
    const QTextEdit* edit = m_editor->textEdit();
    const int offset = edit->viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    return offset + qRound(m_editor->document()->documentMargin()) - edit->horizontalScrollBar()->value();
}

int RichTextRuler::rightMarginX() const { return leftMarginX() + m_editor->pageWidth(); }

RichTextRuler::Indents RichTextRuler::cursorIndents() const {
    const QTextBlockFormat fmt = m_editor->textEdit()->textCursor().blockFormat();
    const double dpi = m_editor->dpi();
    return {RichTextEditor::firstIndentOf(fmt, dpi), RichTextEditor::leftIndentOf(fmt, dpi),
            RichTextEditor::rightIndentOf(fmt, dpi)};
}

// First and left indents both count rightwards from the left margin, the right one leftwards from
// the right margin. At 96 dpi 720 twips are 48 pixels.
int RichTextRuler::xOf(Marker marker, const Indents& indents) const {
    switch (marker) {
    case Marker::FirstIndent:
        return leftMarginX() + qRound(indents.first * pixelsPerTwip());
    case Marker::LeftIndent:
        return leftMarginX() + qRound(indents.left * pixelsPerTwip());
    case Marker::RightIndent:
        break;
    }
    return rightMarginX() - qRound(indents.right * pixelsPerTwip());
}

int RichTextRuler::markerX(Marker marker) const { return xOf(marker, m_dragging ? m_preview : cursorIndents()); }

int RichTextRuler::twipsAt(Marker marker, int x) const {
    const double fromEdge = marker == Marker::RightIndent ? rightMarginX() - x : x - leftMarginX();
    const int widthTwips = int((rightMarginX() - leftMarginX()) / pixelsPerTwip());
    const int twips = int(std::lround(fromEdge / pixelsPerTwip() / SnapTwips)) * SnapTwips;
    // Clamped after snapping, so a marker at the far limit can stand between two steps; qMax keeps
    // the bounds in order for a negative width.
    return qBound(0, twips, qMax(0, widthTwips));
}

void RichTextRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int left = leftMarginX();
    const int right = rightMarginX();
    const QRect band(0, 3, width(), height() - 7);

    // The margins shaded, the text area white.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(band, QColor(170, 170, 170));
    p.fillRect(QRect(QPoint(left, band.top()), QPoint(right, band.bottom())), Qt::white);
    p.setPen(QColor(110, 110, 110));
    p.drawRect(band.adjusted(0, 0, -1, -1));

    // Ticks every 1/8 inch from the left margin, numbers at the inches.
    const double inch = m_editor->dpi();
    QFont font = this->font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::black);
    // Ends at the first tick past the right margin. At 96 dpi ticks are 12 pixels apart: i = 4 is
    // the half inch with a 6-pixel line, i = 8 carries the number 1.
    for (int i = 1;; ++i) {
        const double x = left + i * inch / 8;
        if (x > right)
            break;
        const double mid = band.center().y() + 0.5;
        if (i % 8 == 0) {
            p.drawText(QRectF(x - 10, band.top(), 20, band.height()), Qt::AlignCenter, QString::number(i / 8));
        } else {
            const double half = i % 4 == 0 ? 3 : 1.5;
            p.drawLine(QLineF(x, mid - half, x, mid + half));
        }
    }

    // The indent markers: first-line pointing down at the top, left and right pointing up below.
    const Indents indents = m_dragging ? m_preview : cursorIndents();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(225, 225, 235));
    auto triangle = [&p](double x, double tipY, double baseY) {
        QPainterPath path;
        path.moveTo(x, tipY);
        path.lineTo(x - 4.5, baseY);
        path.lineTo(x + 4.5, baseY);
        path.closeSubpath();
        p.drawPath(path);
    };
    const double top = 0.5;
    const double bottom = height() - 0.5;
    triangle(xOf(Marker::FirstIndent, indents) + 0.5, top + 6, top);
    triangle(xOf(Marker::LeftIndent, indents) + 0.5, bottom - 6, bottom);
    triangle(xOf(Marker::RightIndent, indents) + 0.5, bottom - 6, bottom);
}

void RichTextRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const Indents indents = cursorIndents();
    // The first-line marker hangs from the top half, the other two stand on the bottom half.
    const bool upper = pos.y() < height() / 2;
    // Left is tried before right, so where the two overlap in the lower half the left one is
    // taken.
    const Marker candidates[] = {upper ? Marker::FirstIndent : Marker::LeftIndent, Marker::RightIndent};
    for (Marker marker : candidates) {
        if (marker == Marker::RightIndent && upper)
            continue;
        if (std::abs(pos.x() - xOf(marker, indents)) <= GrabDistance) {
            m_dragging = true;
            m_dragged = marker;
            m_preview = indents;
            event->accept();
            return;
        }
    }
}

void RichTextRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const int twips = twipsAt(m_dragged, event->position().toPoint().x());
    switch (m_dragged) {
    case Marker::FirstIndent:
        m_preview.first = twips;
        break;
    case Marker::LeftIndent:
        m_preview.left = twips;
        break;
    case Marker::RightIndent:
        m_preview.right = twips;
        break;
    }
    update();
}

void RichTextRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    // Takes the release position as a last move, so the result is right even when no move event
    // came there first.
    mouseMoveEvent(event);
    // Cleared before the editor is called, so that markers are read from the document again from
    // here on.
    m_dragging = false;
    switch (m_dragged) {
    case Marker::FirstIndent:
        m_editor->setFirstIndent(m_preview.first);
        break;
    case Marker::LeftIndent:
        m_editor->setLeftIndent(m_preview.left);
        break;
    case Marker::RightIndent:
        // The preview's other two values are still those copied at the press, so they go back
        // unchanged.
        m_editor->setIndents(m_preview.first, m_preview.left, m_preview.right);
        break;
    }
    update();
}

} // namespace richtext
