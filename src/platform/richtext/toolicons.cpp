/*
 * Draws the tool bar's images in code instead of loading them from image files. A table maps each
 * icon key to a drawing function that works on a grid of 16 units; toolIcon looks the key up and
 * render runs the function once per pixel size on a fresh transparent pixmap. The shared helpers
 * set their own pens and brushes and leave them changed, so a drawing must set what it needs after
 * calling one.
 */
#include "platform/richtext/toolicons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace richtext {

namespace {

// Drawings are made on a 16 x 16 grid, rendered at 16 and 32 pixels.
using Drawing = std::function<void(QPainter&)>;

// Runs the same drawing once per size, so the larger image is drawn sharp rather than enlarged
// from the smaller one.
QIcon render(const Drawing& draw) {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps grid units to pixels: at size 32 the factor is 2, so grid point 8 lands on pixel
        // 16.
        p.scale(size / 16.0, size / 16.0);
        draw(p);
        // Painting must end before the icon takes the pixmap.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(Qt::black);
    // The box runs from -1 to 14, which centres the text at 6.5 and leaves room for the underline
    // at 14.5.
    p.drawText(QRectF(0, -1, 16, 15), Qt::AlignCenter, text);
    if (underline) {
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(QLineF(3.5, 14.5, 12.5, 14.5));
    }
}

// Five lines of text, placed as the alignment places them.
void lines(QPainter& p, Qt::Alignment alignment) {
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 5; ++i) {
        // Gives 2.5, 5.25, 8, 10.75 and 13.5, centred on the grid's middle.
        const double y = 2.5 + i * 2.75;
        const bool shortLine = i % 2 == 1 || (alignment == Qt::AlignJustify && i == 4);
        // Justified lines are all 13 long except the last, which is 7. The other alignments
        // alternate 13 and 8.
        const double length = alignment == Qt::AlignJustify ? (i == 4 ? 7 : 13) : (shortLine ? 8 : 13);
        // A 13-unit line starts at 1.5 under every alignment; only shorter ones shift. One of 8
        // starts at 1.5 for left, 6.5 for right and 4 for centre.
        double x = 1.5;
        if (alignment == Qt::AlignRight)
            x = 14.5 - length;
        else if (alignment == Qt::AlignHCenter)
            x = 8 - length / 2;
        p.drawLine(QLineF(x, y, x + length, y));
    }
}

// A white sheet with grey text lines. The fill covers whatever was drawn beneath it, so the order
// of calls decides which sheet lies on top.
void page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 0.9));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    // Stops more than one unit above the lower edge: a sheet from 1.5 to 11.5 gets lines at 4, 6,
    // 8 and 10.
    for (double y = r.top() + 2.5; y < r.bottom() - 1; y += 2)
        p.drawLine(QLineF(r.left() + 1.5, y, r.right() - 1.5, y));
}

void printerShape(QPainter& p) {
    page(p, QRectF(4, 1.5, 8, 5));
    p.setPen(QPen(Qt::black, 0.9));
    p.setBrush(QColor(150, 150, 160));
    // Painted after the sheet, whose lower edge at 6.5 it overlaps, so the paper seems to stick
    // out of the body.
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 10, 8, 4.5));
    p.setBrush(QColor(60, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.5, 7.8), 0.8, 0.8);
}

void magnifier(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(120, 70, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Slightly more than the cosine of 45 degrees (about 0.707), so the handle starts just outside
    // the rim. With centre 6.5 and radius 4.5 it runs from 9.74 to 13.79 on both axes.
    const double d = radius * 0.72;
    p.drawLine(QLineF(centre.x() + d, centre.y() + d, centre.x() + d + radius * 0.9, centre.y() + d + radius * 0.9));
}

const QHash<QString, Drawing>& drawings() {
    // Built on the first call and kept, so iterators from separate calls belong to the same table.
    static const QHash<QString, Drawing> table{
        {QStringLiteral("WPI_Bold"), [](QPainter& p) { letter(p, QStringLiteral("B"), true, false, false); }},
        {QStringLiteral("WPI_Italic"), [](QPainter& p) { letter(p, QStringLiteral("I"), false, true, false); }},
        {QStringLiteral("WPI_Underline"), [](QPainter& p) { letter(p, QStringLiteral("U"), false, false, true); }},
        {QStringLiteral("WPI_Left"), [](QPainter& p) { lines(p, Qt::AlignLeft); }},
        {QStringLiteral("WPI_Right"), [](QPainter& p) { lines(p, Qt::AlignRight); }},
        {QStringLiteral("WPI_Justified"), [](QPainter& p) { lines(p, Qt::AlignJustify); }},
        {QStringLiteral("WPI_Center"), [](QPainter& p) { lines(p, Qt::AlignHCenter); }},
        {QStringLiteral("WPI_Save"),
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 0.9));
             p.setBrush(QColor(40, 70, 160));
             QPainterPath body;
             body.moveTo(1.5, 1.5);
             body.lineTo(12.5, 1.5);
             body.lineTo(14.5, 3.5);
             body.lineTo(14.5, 14.5);
             body.lineTo(1.5, 14.5);
             body.closeSubpath();
             p.drawPath(body);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3.5, 1.5, 8, 5));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(4, 9, 8, 5.5));
             // Back to the body's colour, so the last small bar looks like an opening in the white
             // field.
             p.setBrush(QColor(40, 70, 160));
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(8.5, 2.5, 2, 3));
         }},
        {QStringLiteral("WPI_Print"), [](QPainter& p) { printerShape(p); }},
        {QStringLiteral("WPI_PrintSetup"),
         [](QPainter& p) {
             // Keeps the 0.8 scale to the printer; the gear below uses full grid units again.
             p.save();
             p.scale(0.8, 0.8);
             printerShape(p);
             p.restore();
             // a gear over the lower right corner
             p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::FlatCap));
             const QPointF c(11.5, 11.5);
             for (int i = 0; i < 8; ++i) {
                 // fromPolar starts at the origin, so the spoke is moved to c. With length 4 the
                 // rightmost tip reaches 15.5, still inside the grid.
                 const QLineF spoke = QLineF::fromPolar(4, i * 45).translated(c);
                 p.drawLine(QLineF(c, spoke.p2()));
             }
             p.setPen(QPen(QColor(60, 60, 60), 0.8));
             p.setBrush(QColor(230, 200, 60));
             // Covers the inner 2.8 units of each spoke; the 1.2 left showing are the gear's
             // teeth.
             p.drawEllipse(c, 2.8, 2.8);
             p.setBrush(Qt::white);
             p.drawEllipse(c, 1.0, 1.0);
         }},
        {QStringLiteral("WPI_Copy"),
         [](QPainter& p) {
             page(p, QRectF(1.5, 1.5, 8, 10));
             // Drawn second, so it hides the corner of the first sheet.
             page(p, QRectF(6.5, 4.5, 8, 10));
         }},
        {QStringLiteral("WPI_Cut"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(80, 80, 90), 1.3, Qt::SolidLine, Qt::RoundCap));
             // The two blades mirror each other about x = 8, where they cross.
             p.drawLine(QLineF(4.5, 1.5, 10, 10.5));
             p.drawLine(QLineF(11.5, 1.5, 6, 10.5));
             p.setPen(QPen(QColor(200, 30, 30), 1.4));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3);
             p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
         }},
        {QStringLiteral("WPI_Paste"),
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 0.9));
             p.setBrush(QColor(170, 110, 50));
             p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
             p.setBrush(QColor(190, 190, 190));
             p.drawRect(QRectF(4, 1, 5, 3));
             // Comes last, to lie over the board.
             page(p, QRectF(6.5, 6, 8, 9));
         }},
        {QStringLiteral("WPI_SelectAll"),
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 0.9, Qt::DashLine));
             p.setBrush(QColor(180, 210, 255));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(QPen(Qt::black, 1.1));
             // Lines at 4.5, 7, 9.5 and 12.
             for (double y = 4.5; y < 13; y += 2.5)
                 p.drawLine(QLineF(3.5, y, 12.5, y));
         }},
        {QStringLiteral("WPI_Find"), [](QPainter& p) { magnifier(p, QPointF(6.5, 6.5), 4.5); }},
        {QStringLiteral("WPI_Replace"),
         [](QPainter& p) {
             QFont font(QStringLiteral("Liberation Sans"));
             font.setPixelSize(8);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Qt::black);
             p.drawText(QRectF(0, 0, 8, 8), Qt::AlignCenter, QStringLiteral("A"));
             p.setPen(QColor(0, 110, 0));
             p.drawText(QRectF(8, 8, 8, 8), Qt::AlignCenter, QStringLiteral("B"));
             p.setPen(QPen(QColor(0, 70, 180), 1.2, Qt::SolidLine, Qt::RoundCap));
             // drawPath also fills with the current brush; without one the open curves stay plain
             // strokes.
             p.setBrush(Qt::NoBrush);
             QPainterPath arrow;
             arrow.moveTo(9, 3);
             arrow.cubicTo(13, 3, 13.5, 5, 13.5, 7.5);
             p.drawPath(arrow);
             p.drawLine(QLineF(13.5, 7.5, 11.8, 5.8));
             p.drawLine(QLineF(13.5, 7.5, 15, 5.5));
             QPainterPath back;
             back.moveTo(7, 13);
             back.cubicTo(3, 13, 2.5, 11, 2.5, 8.5);
             p.drawPath(back);
         }},
    };
    return table;
}

} // namespace

// Draws the image anew on every call; nothing is cached here, so callers should keep the icon.
QIcon toolIcon(const QString& key) {
    const auto it = drawings().constFind(key);
    return it == drawings().cend() ? QIcon() : render(*it);
}

} // namespace richtext
