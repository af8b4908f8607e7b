#pragma once

#include <QIcon>
#include <QRectF>

#include <functional>

class QPainter;

namespace quorlen {

/// A picture that paints itself at any size, into the given area.
using Artwork = std::function<void(QPainter& painter, const QRectF& area)>;

/// The drawing assets/<name>.svg, as large as fits the area with its proportions kept.
Artwork drawing(const QString& name);
QIcon iconOf(const QString& drawingName);

/// The artwork on a transparent ground, for a screen with this many device pixels to the logical one.
QPixmap toPixmap(const Artwork& artwork, QSize size, double density = 1);

} // namespace quorlen
