/*
 * Turns SVG drawings from the application's resources into painting functions, and those into
 * pixmaps and icons. iconOf runs the whole path, with one call of drawing and toPixmap for each
 * size.
 */
#include "platform/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quorlen {

Artwork drawing(const QString& name)
{
    return [name](QPainter& painter, const QRectF& area) {
        QSvgRenderer renderer(":/" + name + ".svg");
        // A 200 by 100 drawing in a 50 by 50 area becomes 50 by 25, with equal space above and
        // below.
        QRectF bounds({}, renderer.viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatio));
        bounds.moveCenter(area.center());
        renderer.render(&painter, bounds);
    };
}

QIcon iconOf(const QString& drawingName)
{
    QIcon icon;
    for (const int side : {16, 32, 64, 128})
        icon.addPixmap(toPixmap(drawing(drawingName), {side, side}));
    return icon;
}

QPixmap toPixmap(const Artwork& artwork, QSize size, double density)
{
    // At density 2 a 16 by 16 picture gets 32 by 32 device pixels, while the artwork still paints
    // in 16 by 16.
    QPixmap pixmap(size * density);
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    artwork(painter, QRectF({}, size));
    return pixmap;
}

} // namespace quorlen
