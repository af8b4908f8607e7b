/*
 * Keeps the graph as an image and paints the box from it, laying the level lines and markers over
 * it on each paint. Positions arrive in units of the scale mode, and pixelAt turns them into
 * logical pixels before they are stored, so a later change of mode moves nothing already placed.
 * Lines and markers are kept as rectangles beside the image and can change without the graph being
 * drawn again. Mouse positions go the other way, through xOf, and leave as signals.
 */
#include "graph/GraphPicture.h"

#include "platform/NumberedError.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace quorlen {

namespace {

constexpr TwipRect designPlace{30, 60, 5985, 615};
constexpr TwipRect markerPlace{60, 0, 165, 585};

constexpr QRect designLine(int y)
{
    return TwipRect{0, y, 5940, twipsPerPixel}.pixels();
}

constexpr double twipsPerMillimetre = twipsPerInch / 25.4;
// Indexed by the scale mode, so the order is fixed, and setScaleMode takes its upper limit from
// the number of entries. Characters are the one unit whose width and height differ.
constexpr QSizeF twipsPerUnit[] = {{1, 1},
                                   {1, 1},
                                   {twipsPerPoint, twipsPerPoint},
                                   {twipsPerPixel, twipsPerPixel},
                                   {120, 240},
                                   {twipsPerInch, twipsPerInch},
                                   {twipsPerMillimetre, twipsPerMillimetre},
                                   {10 * twipsPerMillimetre, 10 * twipsPerMillimetre}};

/// Far enough out that a line towards it looks as one to any point beyond, and safe to paint with.
constexpr double farthestPixel = 1e6;

} // namespace

GraphPicture::GraphPicture(QWidget* parent)
    : QFrame(parent), m_lines{designLine(300), designLine(600), designLine(570)}
{
    setGeometry(designPlace.pixels());
    setBorderStyle(1);
    setMouseTracking(true);
    // Tells Qt not to clear the background first, so paintEvent must cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Comes after the geometry is set, because the drawing takes its size from the widget.
    erase();
}

void GraphPicture::setBackColor(ColourValue value)
{
    m_backColor = value;
    erase();
}

void GraphPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    erase();
}

void GraphPicture::setScaleMode(qint16 mode)
{
    if (mode < 0 || mode >= std::ssize(twipsPerUnit))
        throw NumberedError(ErrorNumber::InvalidPropertyValue);
    m_scaleMode = mode;
}

void GraphPicture::setBorderStyle(qint16 style)
{
    if (style != 0 && style != 1)
        throw NumberedError(ErrorNumber::InvalidPropertyValue);
    setFrameStyle(style == 0 ? int{NoFrame} : int{WinPanel} | int{Sunken});
}

QSizeF GraphPicture::pixelsPerUnit() const
{
    // For example, at 1440 twips to the inch and 15 to the pixel, an inch is 96 pixels.
    return twipsPerUnit[m_scaleMode] / twipsPerPixel;
}

double GraphPicture::ScaleWidth() const
{
    return contentsRect().width() / pixelsPerUnit().width();
}

double GraphPicture::ScaleHeight() const
{
    return contentsRect().height() / pixelsPerUnit().height();
}

std::optional<QPoint> GraphPicture::pixelAt(QPointF point) const
{
    // Checked first, because a NaN would pass through the clamp below. The clamp in turn comes
    // before the rounding, since a double beyond the range of int cannot be converted reliably.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return std::nullopt;
    const auto nearest = [](double pixels) {
        return qRound(std::clamp(pixels, -farthestPixel, farthestPixel));
    };
    return QPoint(nearest(point.x() * pixelsPerUnit().width()),
                  nearest(point.y() * pixelsPerUnit().height()));
}

void GraphPicture::erase()
{
    // The image is measured in device pixels: a box of 400 by 40 at ratio 2 needs 800 by 80. It is
    // at least 1 by 1 before scaling, because a painter cannot work on a null image.
    m_drawing = QImage(size().expandedTo({1, 1}) * devicePixelRatio(), QImage::Format_RGB32);
    m_drawing.setDevicePixelRatio(devicePixelRatio());
    m_drawing.fill(toQColor(m_backColor));
    QPainter(&m_drawing).drawImage(0, 0, m_picture);
    update();
}

void GraphPicture::moveTo(QPointF point)
{
    m_pen = pixelAt(point).value_or(m_pen);
}

void GraphPicture::lineTo(QPointF point, ColourValue colour)
{
    const QPoint start = m_pen;
    // The pen moves even when no line is drawn, so the next segment starts at the right point
    // after a stretch outside the box. A point that is not finite leaves the pen at start, and the
    // check below then ends the call. The span includes both ends, so a level line still has a
    // height of one pixel to test.
    moveTo(point);
    if (m_pen == start || !QRect::span(start, m_pen).intersects(rect()))
        return;
    QPainter painter(&m_drawing);
    painter.setPen(toQColor(colour));
    // A pen that is wider than one device pixel is centred on its path.
    if (m_drawing.devicePixelRatio() > 1)
        painter.translate(0.5, 0.5);
    painter.drawLine(start, m_pen);
    update();
}

void GraphPicture::setReferenceLineColour(ColourValue value)
{
    m_referenceLineColour = value;
    update();
}

void GraphPicture::setLineHeight(LevelLine line, double y)
{
    // Only the top edge moves; the line keeps its left edge, width and thickness.
    if (const auto pixel = pixelAt({0, y}))
        m_lines[line].moveTop(pixel->y());
    update();
}

void GraphPicture::stretchLine(LevelLine line)
{
    m_lines[line].setWidth(contentsRect().width());
    update();
}

void GraphPicture::addMarker(double x)
{
    // x becomes the marker's left edge, not its centre. markerPlace lends only its size.
    if (const auto pixel = pixelAt({x, 0}))
        Shape1.emplace_back(*pixel, markerPlace.pixels().size());
    update();
}

void GraphPicture::removeMarkers()
{
    Shape1.clear();
    update();
}

void GraphPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the border area too, which neither the clipped drawing nor the lines reach.
    painter.fillRect(rect(), toQColor(m_backColor));
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.drawImage(0, 0, m_drawing);

    // From here on the colours are combined bit by bit with what is already painted, so the
    // drawing has to come first. A black reference line stays black on any ground, while a white
    // one shows the ground inverted.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.fillRect(m_lines[Line1], toQColor(m_referenceLineColour));
    // Exclusive-or keeps lines and markers visible over the graph, but painting the same colour
    // twice restores what was below: where two markers overlap, both vanish.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(m_lines[Line2], toQColor(colour::green));
    painter.fillRect(m_lines[Line3], toQColor(colour::green));
    for (const QRect& marker : Shape1)
        painter.fillRect(marker, toQColor(colour::red));
}

void GraphPicture::hideEvent(QHideEvent*)
{
    if (!m_autoRedraw)
        erase();
}

float GraphPicture::xOf(const QMouseEvent& event) const
{
    // Events count from the widget's corner, so the border is taken off first. Over the left
    // border the result is negative.
    return static_cast<float>((event.position().x() - contentsRect().left()) / pixelsPerUnit().width());
}

void GraphPicture::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button withdraws a click that the left one has begun.
    m_clickBegun = event->button() == Qt::LeftButton;
    emit MouseDown(event->button(), xOf(*event));
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared whatever the outcome, so one left press gives at most one Click, and
    // none when it is released outside the box.
    if (std::exchange(m_clickBegun, false) && rect().contains(event->pos())) {
        m_clickTime = event->timestamp();
        emit Click();
    }
}

void GraphPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have gone to something that lay over the picture and vanished at it.
    const bool firstWasOurs = m_clickTime && std::cmp_less_equal(event->timestamp() - *m_clickTime,
                                                                 QApplication::doubleClickInterval());
    // After a true double click m_clickBegun is still false, so the release that follows emits no
    // Click. In the other case the event counts as a new press, with its own MouseDown and, for
    // the left button, a Click on release.
    if (event->button() == Qt::LeftButton && firstWasOurs)
        emit DblClick();
    else
        mousePressEvent(event);
}

void GraphPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Emitted first, so that a handler which changes the tooltip has done so before its text is
    // read below.
    emit MouseMove(xOf(*event));
    // A tooltip that is already up would go on showing the place where it appeared.
    if (QToolTip::isVisible())
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
}

} // namespace quorlen
