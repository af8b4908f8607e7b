/*
 * Computes the program's stone, wave and lamp artwork with a painter instead of loading it. The
 * marble goes from hashed grid values through smooth noise and turbulence to one slab image, which
 * is kept and stretched to fit. Splash and wordmark first lay the night ground, then the waves,
 * then an emblem or a name, and the waves rely on the brush that the ground leaves behind.
 */
#include "ui/Pictures.h"

#include "platform/Caption.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quorlen::picture {

namespace {

/// A fixed pseudo-random value from 0 to 1 for each point of a grid.
double gridValue(int column, int row)
{
    // Unsigned arithmetic, so overflow wraps round harmlessly and the same point gives the same
    // value on every run.
    quint32 bits = static_cast<quint32>(column) * 374761393U + static_cast<quint32>(row) * 668265263U;
    bits = (bits ^ bits >> 13) * 1274126177U;
    return (bits >> 16) / 65535.0;
}

// Blends the values at the four corners of the grid cell. At x = 2.5, y = 0 the result is halfway
// between points 2 and 3 of row 0. The coordinates must not be negative, as the casts cut towards
// zero.
double smoothNoise(double x, double y)
{
    // Flat at 0 and 1, so neighbouring cells join without a visible crease.
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto alongRow = [&](int r) {
        return std::lerp(gridValue(column, r), gridValue(column + 1, r), ease(x - column));
    };
    return std::lerp(alongRow(row), alongRow(row + 1), ease(y - row));
}

// Adds five layers, each twice as fine and half as strong as the last. The weights run from 1/2 to
// 1/32, so the sum stays below 1.
double turbulence(double x, double y)
{
    double sum = 0;
    for (int frequency = 1; frequency <= 16; frequency *= 2)
        sum += smoothNoise(x * frequency, y * frequency) / (2 * frequency);
    return sum;
}

/// Veins are the zeros of a wave that turbulence has bent.
QImage marbleSlab()
{
    constexpr double grainPixels = 70;
    QImage slab(456, 342, QImage::Format_RGB32);
    for (int y = 0; y < slab.height(); ++y) {
        for (int x = 0; x < slab.width(); ++x) {
            const double cloud = turbulence(x / grainPixels, y / grainPixels);
            // The fifth power thins the veins: where the sine is 0 the value is 1, but at 0.5 it
            // is already down to 0.03.
            const double vein = std::pow(1 - std::abs(std::sin((x + 1.4 * y) / grainPixels + 9 * cloud)), 5);
            // At most about 0.88, which keeps the brightest colour near (83, 143, 229), within the
            // range of a byte.
            const double light = 0.6 * cloud + 0.3 * vein;
            slab.setPixel(x, y,
                          qRgb(qRound(4 + 90 * light), qRound(24 + 135 * light), qRound(84 + 165 * light)));
        }
    }
    return slab;
}

/// One thread of the waves: a tone that swells towards the middle and dies away at both edges.
QPainterPath waveThread(const QRectF& area, double phase, double height)
{
    constexpr int steps = 240;
    QPainterPath path({area.left(), area.center().y()});
    for (int step = 1; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const double swell = std::pow(std::sin(std::numbers::pi * along), 2);
        // The two weights add up to 1, so a thread strays from the middle by no more than the
        // given height.
        const double tone = 0.7 * std::sin(19 * along + phase) + 0.3 * std::sin(41 * along - 1.7 * phase);
        path.lineTo(area.left() + along * area.width(), area.center().y() + height * swell * tone);
    }
    return path;
}

void nightGround(QPainter& painter, const QRectF& area)
{
    QRadialGradient glow(area.center(), area.width() * 0.62);
    glow.setColorAt(0, QColor(18, 58, 138));
    glow.setColorAt(1, QColor(3, 9, 34));
    painter.fillRect(area, glow);
    painter.setPen(QColor(110, 160, 235));
    // Also needed by waveBand, whose open paths would otherwise be filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Later threads are greener, less transparent and taller, and lie over the earlier ones. The last
// has half the band's height as its limit, so it stays inside the band.
void waveBand(QPainter& painter, const QRectF& band)
{
    constexpr int threads = 14;
    for (int thread = 0; thread < threads; ++thread) {
        const double depth = static_cast<double>(thread) / (threads - 1);
        painter.setPen(QColor::fromHsvF(0.62F - 0.14F * depth, 0.7F, 1, 0.2F + 0.6F * depth));
        painter.drawPath(waveThread(band, 2.2 * depth, band.height() * (0.2 + 0.3 * depth)));
    }
}

/// The part of the area between two shares of its height.
QRectF band(const QRectF& area, double top, double bottom)
{
    return {area.left(), area.top() + top * area.height(), area.width(), (bottom - top) * area.height()};
}

} // namespace

void marble(QPainter& painter, const QRectF& area)
{
    // Computed at the first call and kept, because the slab takes a noise sum for every pixel.
    static const QImage slab = marbleSlab();
    painter.drawImage(area, slab);
}

void paleMarble(QPainter& painter, const QRectF& area)
{
    marble(painter, area);
    painter.fillRect(area, QColor(232, 241, 255, 200));
}

void splash(QPainter& painter, const QRectF& area)
{
    nightGround(painter, area);
    waveBand(painter, band(area, 0.5, 0.95));
    drawing("quorlen")(painter, band(area, 0.12, 0.5));
}

void wordmark(QPainter& painter, const QRectF& area)
{
    nightGround(painter, area);
    waveBand(painter, band(area, 0.42, 0.95));
    const QRectF row = band(area, 0.12, 0.42);
    QFont font = Font{Face::TimesNewRoman}.toQFont();
    // Qt wants a pixel size above zero, even for an area with no height. An area 200 high gives a
    // row of 60 and letters of 48.
    font.setPixelSize(std::max(1, qRound(row.height() * 0.8)));
    painter.setPen(QColor(226, 238, 255));
    drawCaption(painter, row, "Quorlen", font);
}

Artwork plain(ColourValue fill)
{
    return [fill](QPainter& painter, const QRectF& area) { painter.fillRect(area, toQColor(fill)); };
}

Artwork lamp(ColourValue fill)
{
    // The colour is captured by value, as the artwork is called after this function has returned.
    return [fill](QPainter& painter, const QRectF& area) {
        painter.setPen(Qt::black);
        painter.setBrush(toQColor(fill));
        painter.drawEllipse(squareIn(area).adjusted(0.5, 0.5, -0.5, -0.5));
    };
}

QRectF squareIn(const QRectF& area)
{
    // An area of 40 by 20 gives a side of 20, starting 10 from the left.
    const double side = std::min(area.width(), area.height());
    return {area.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

} // namespace quorlen::picture
