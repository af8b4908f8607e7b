/*
 * Chooses fonts and draws text in them, broken into lines and shrunk to fit an area. Font::toQFont
 * turns points into pixels, fitCaption searches for the size and the lines, and drawCaption paints
 * that result row by row. The search counts in pixel sizes, so it needs a font whose pixel size is
 * set, as toQFont returns it.
 */
#include "platform/Caption.h"

#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace quorlen {

namespace {

constexpr double pixelsPerPoint = static_cast<double>(twipsPerPoint) / twipsPerPixel;
constexpr int smallestPixelSize = 4;

double linePitch(const QFont& font)
{
    return font.pixelSize() * 1.06;
}

QStringList familiesOf(Face face)
{
    if (face == Face::TimesNewRoman)
        return {"Times New Roman", "Liberation Serif"};
    return {face == Face::SmallFonts ? "Small Fonts" : "MS Sans Serif", "Liberation Sans"};
}

} // namespace

QFont Font::toQFont(double scale) const
{
    QFont font(familiesOf(face));
    // At scale 1, 8.25 points are 8.25 * 20 / 15 = 11 pixels.
    font.setPixelSize(std::max(qRound(points * pixelsPerPoint * scale), smallestPixelSize));
    font.setBold(bold);
    return font;
}

FittedCaption fitCaption(const QString& text, const QFont& wanted, QSizeF room, int flags)
{
    // The lines are broken afresh at each size, because a smaller font may take more words to a
    // line.
    for (QFont font = wanted;; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetricsF metrics(font);
        const auto fitsAcross = [&](const QString& line) {
            return metrics.size(flags, line).width() <= room.width();
        };
        QStringList lines;
        for (const QString& word : text.split(' ')) {
            // A word too wide for the room still gets a line of its own; the test of all lines
            // below then rejects this size.
            if (!lines.isEmpty() && fitsAcross(lines.last() + ' ' + word))
                lines.last() += ' ' + word;
            else
                lines.append(word);
        }
        const bool fits =
            lines.size() * linePitch(font) <= room.height() && std::ranges::all_of(lines, fitsAcross);
        // The smallest size is returned even if the caption does not fit, which ends the search.
        // drawCaption then lets the text run over the area through TextDontClip.
        if (fits || font.pixelSize() <= smallestPixelSize)
            return {font, lines};
    }
}

void drawCaption(QPainter& painter, const QRectF& area, const QString& text, const QFont& wanted, int flags)
{
    const FittedCaption caption = fitCaption(text, wanted, area.size(), flags);
    const double pitch = linePitch(caption.font);
    QRectF row(area.left(), area.center().y() - pitch * caption.lines.size() / 2, area.width(), pitch);
    painter.setFont(caption.font);
    for (const QString& line : caption.lines) {
        painter.drawText(row, flags | Qt::AlignCenter | Qt::TextDontClip, line);
        row.translate(0, pitch);
    }
}

} // namespace quorlen
