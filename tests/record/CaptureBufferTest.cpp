/*
 * Checks how captured bytes are stored in left and right pairs and how windows and peaks are read
 * back. Positions are byte offsets, also when a single channel is recorded, because its samples
 * are spread over pairs on the way in. Reads must cope with ranges that are odd, reversed or far
 * outside the data.
 */
#include "record/CaptureBuffer.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorlen::test {

using Bytes = std::vector<std::uint8_t>;

TEST(CaptureBuffer, AStereoWindowStartsOnAPairAndStaysInsideBothBuffers)
{
    CaptureBuffer buffer(ChannelLayout::Stereo, 100);
    buffer.append(Bytes{1, 2, 3, 4, 5, 6});

    using Limits = std::numeric_limits<std::int32_t>;
    // Both ends are inclusive: 0..2 gives three bytes and leaves the fourth at 0. An odd start
    // goes back to its pair, so 3..100 begins at offset 2 and fills the window with 3, 4, 5, 6. A
    // reversed range, as 4..3, gives nothing.
    const struct {
        std::int32_t first, last;
        Bytes expected;
    } cases[] = {
        {0, 2, {1, 2, 3, 0}},   {1, 4, {1, 2, 3, 4}},
        {3, 100, {3, 4, 5, 6}}, {4, 6, {5, 6, 0, 0}},
        {0, 5, {1, 2, 3, 4}},   {8, 20, {0, 0, 0, 0}},
        {4, 3, {0, 0, 0, 0}},   {Limits::min(), Limits::max(), {1, 2, 3, 4}},
    };
    for (const auto& [first, last, expected] : cases) {
        Bytes window(4);
        buffer.read(window, first, last);
        EXPECT_EQ(window, expected) << first << ".." << last;
    }
}

TEST(CaptureBuffer, OneChannelLandsOnTheSecondAndTheCountStopsOnAWholePair)
{
    // One sample takes two bytes, with 128 as silence on the first channel. Three samples fill 6
    // of the 7 bytes; the two of 255 find no room for a whole pair and are dropped.
    CaptureBuffer buffer(ChannelLayout::MonoOnSecondChannel, 7);
    buffer.append(Bytes{100});
    buffer.appendSilence(1);
    buffer.append(Bytes{138, 255, 255});

    Bytes window(6);
    buffer.read(window, 0, 5);
    EXPECT_EQ(window, (Bytes{128, 100, 128, 128, 128, 138}));
    EXPECT_EQ(buffer.count(), 6);
    EXPECT_EQ(buffer.peak(0, 0, 5), 0);
    // A peak is the distance from 128: the sample 100 gives 28. From offset 3 on that sample is
    // left out, and 138 gives 10.
    EXPECT_EQ(buffer.peak(1, 0, 5), 28);
    EXPECT_EQ(buffer.peak(1, 3, 6), 10);
}

} // namespace quorlen::test
