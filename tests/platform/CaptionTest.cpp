/*
 * Checks how a caption is fitted into a given room: it is broken between words first, and the font
 * gets smaller where that is not enough, as with a single word too wide for its line.
 */
#include "platform/Caption.h"
#include "support/Checks.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(Caption, ItWrapsBeforeItShrinksAndAlwaysFits)
{
    const struct {
        QString text;
        Font font;
        QSizeF room;
        QStringList lines;
        bool shrunk;
    } cases[] = {
        {"Start Test", {}, {75, 27}, {"Start Test"}, false},
        {"Stop Calibration", {}, {75, 29}, {"Stop", "Calibration"}, false},
        {"Avoidance/ Voice manipulation",
         {Face::TimesNewRoman, 24},
         {337, 56},
         {"Avoidance/ Voice", "manipulation"},
         true},
        {"Recalibrate", {}, {40, 29}, {"Recalibrate"}, true},
    };
    for (const auto& row : cases) {
        const FittedCaption caption = fitCaption(row.text, row.font.toQFont(), row.room);
        EXPECT_EQ(caption.lines, row.lines);
        // Both fonts must be sized in pixels for this comparison, since Qt returns -1 for one
        // sized in points.
        EXPECT_EQ(caption.font.pixelSize() < row.font.toQFont().pixelSize(), row.shrunk)
            << row.text.toStdString();
        EXPECT_LE(QFontMetricsF(caption.font).horizontalAdvance(caption.lines.last()), row.room.width());
    }
}

} // namespace quorlen::test
