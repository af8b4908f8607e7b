/*
 * Checks which lamps light for a meter level or a calibration step, and where the points of the
 * waveform trace fall. Lamp rows are compared as strings, so a failure shows the pattern.
 */
#include "analysis/DisplayRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorlen::test {

namespace {

std::string leftToRight(Lamps lamps)
{
    // to_string puts the highest bit first, so the reversal brings lamp 0 to the left.
    std::string row = lamps.to_string('.', 'o');
    std::ranges::reverse(row);
    return row;
}

} // namespace

TEST(DisplayRules, Lamps)
{
    // Values on either side of a change pin the rounding at the half, as 69.4 and 69.5 do. 1e300
    // would not fit an integer, and no level lights the same lamps as a low one.
    const std::pair<std::optional<double>, const char*> meter[] = {
        {40, "oooooo....."},  {69.4, "oooooo....."},  {69.5, ".ooooo....."},         {109, "....oo....."},
        {110, ".....o....."}, {129, ".....o....."},   {129.5, ".....oo...."},        {209, ".....ooooo."},
        {330, ".....oooooo"}, {1e300, ".....oooooo"}, {std::nullopt, "oooooo....."},
    };
    for (const auto& [level, lit] : meter)
        EXPECT_EQ(leftToRight(meterLamps(level)), lit) << level.value_or(-1);

    EXPECT_EQ(leftToRight(calibrationLamps(1)), "o.........o");
    EXPECT_EQ(leftToRight(calibrationLamps(5)), "....o.o....");
    EXPECT_EQ(leftToRight(calibrationLamps(6)), ".....o.....");
}

TEST(DisplayRules, TheTraceSpreadsEveryThirtiethSampleOverTheBox)
{
    std::vector<std::uint8_t> samples(100, 128);
    samples[30] = 0;
    samples[60] = 192;
    // Sample 30 of 60 lies halfway, at 712.5 of 1425, and sample 60 itself is still drawn. Going
    // from 128 to 192 moves y by 753.75, from 507.5 to 1261.25.
    EXPECT_EQ(waveformTrace(samples, 60),
              (QPolygonF{{0, 502.5}, {0, 507.5}, {712.5, -1000}, {1425, 1261.25}}));
    EXPECT_EQ(waveformTrace(samples, 1), (QPolygonF{{0, 502.5}, {0, 507.5}}));
}

} // namespace quorlen::test
