/*
 * Paints the small button images with QPainter on a transparent 16 x 16 pixmap: glyphIcon has draw
 * paint the glyph once in colour and once in grey, and stores the two under different QIcon modes
 * so that Qt can choose by the button's enabled state.
 */
#include "platform/ui/glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {

namespace {

constexpr int kSize = 16;

QPixmap draw(Glyph glyph, bool disabled) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey(128, 128, 128);
    switch (glyph) {
    case Glyph::Tick: {
        p.setPen(QPen(disabled ? grey : QColor(0, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The 2.5 wide pen reaches 1.25 beyond the path on either side, so x from 2.5 to 13.5
        // covers 1.25 to 14.75 and the round ends stay inside the 16 pixels.
        QPainterPath path;
        path.moveTo(2.5, 8.5);
        path.lineTo(6.5, 12.5);
        path.lineTo(13.5, 3.5);
        p.drawPath(path);
        break;
    }
    case Glyph::Cross:
        p.setPen(QPen(disabled ? grey : QColor(210, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case Glyph::Pound: {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(disabled ? grey : QColor(0, 0, 200));
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QString(QChar(0x00A3)));
        break;
    }
    case Glyph::None:
        break;
    }
    return pixmap;
}

} // namespace

QIcon glyphIcon(Glyph glyph) {
    if (glyph == Glyph::None)
        return {};
    QIcon icon;
    icon.addPixmap(draw(glyph, false), QIcon::Normal);
    icon.addPixmap(draw(glyph, true), QIcon::Disabled);
    return icon;
}

} // namespace ui
