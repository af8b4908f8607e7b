/*
 * Feeds windows of two-channel sound to a Segmenter and checks where segments close, what the
 * buffer then holds and how loud each channel was. A segmenter carries its pause, noise floor and
 * write position from one scan to the next, so the ticks of a case build on each other and their
 * order matters.
 */
#include "analysis/Segmenter.h"
#include "support/Voices.h"

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

using enum Segmenter::Outcome;

constexpr SourceMarks telephone{true, false};
constexpr SourceMarks microphone{false, true};
constexpr SourceMarks both{true, true};

Segmenter::Scan scan(Segmenter& segmenter, const QByteArray& window, SourceMarks source = telephone)
{
    // The size counts bytes, two for each pair of samples.
    return segmenter.scan(window, static_cast<int>(window.size()), source);
}

} // namespace

TEST(Segmenter, WhereSegmentsClose)
{
    struct Tick {
        QByteArray window;
        Segmenter::Outcome outcome;
        int writeIndex;
    };
    const QByteArray loud = steady(1000, 50);
    // A single sample on the other channel, so the write index shows exactly where it closed the
    // segment.
    const auto otherFrom = [&](int position, int level) {
        return asSubject(loud, silence(position) + steady(1, level));
    };
    // A pause closes at its 600th quiet sample and takes 350 back: 1000 + 600 - 350 is 1250, or
    // 1251 for a segment that starts at 1. In the case that ends at -339, the other channel closes
    // the segment at 1590, after 590 quiet samples. That count lives on, so ten more complete the
    // pause at position 11, and 11 - 350 is -339.
    const struct {
        const char* name;
        SourceMarks source;
        std::vector<Tick> ticks;
    } cases[] = {
        {"the first segment starts at 0, later ones at 1",
         telephone,
         {{asSubject(loud + silence(600) + loud), Closed, 1250},
          {asSubject(loud + silence(600)), Closed, 1251}}},
        {"a pause is counted across ticks",
         telephone,
         {{asSubject(loud + silence(599)), Open, 1599}, {asSubject(silence(1)), Closed, 1250}}},
        {"800 is dropped and 801 is not",
         telephone,
         {{asSubject(loud.left(550) + silence(600)), TooShort, 800},
          {asSubject(loud.left(550) + silence(600)), Closed, 801}}},
        {"a silence closes once, and then only at the limit",
         telephone,
         {{asSubject(silence(600)), TooShort, 250},
          {asSubject(silence(10000)), Open, 10001},
          {asSubject(silence(10000)), Closed, 20001}}},
        {"a pause that was under way takes back more than there is",
         telephone,
         {{asSubject(loud + silence(599), silence(1590) + steady(1, 26)), Closed, 1590},
          {asSubject(silence(10)), TooShort, -339}}},
        {"only 20000 bytes are scanned", telephone, {{asSubject(steady(15000, 50)), Open, 10000}}},
        {"quiet on the telephone is under 3",
         telephone,
         {{asSubject(loud + steady(600, -3)), Open, 1600}, {asSubject(steady(600, -2)), Closed, 1850}}},
        {"quiet at the microphone is under 15, and the other channel is ignored",
         microphone,
         {{asSubject(loud + steady(600, 15), steady(9, 99)), Open, 1600},
          {asSubject(steady(600, 14)), Closed, 1850}}},
        {"the other channel closes above the noise floor",
         telephone,
         {{otherFrom(0, 25), Open, 1000}, {otherFrom(0, -26), Closed, 1000}}},
        {"the floor falls to the peak, and starts again after a silent tick",
         telephone,
         {{otherFrom(0, 10), Open, 1000},
          {otherFrom(7, 11), Closed, 1007},
          {otherFrom(0, 0), Open, 1001},
          {otherFrom(0, 25), Open, 2001}}},
        {"with both marks the floor keeps a tenth more, and quiet is under 15",
         both,
         {{otherFrom(0, 10), Open, 1000},
          {otherFrom(0, 11), Open, 2000},
          {otherFrom(5, 12), Closed, 2005},
          {asSubject(loud + steady(600, 14)), Closed, 1251}}},
    };
    for (const auto& row : cases) {
        // One segmenter for each row, kept through all its ticks, so that no floor or pause leaks
        // into the next row.
        Segmenter segmenter;
        for (const Tick& tick : row.ticks) {
            SCOPED_TRACE(testing::Message() << row.name << ", tick " << &tick - row.ticks.data());
            const auto result = scan(segmenter, tick.window, row.source);
            EXPECT_EQ(result.outcome, tick.outcome);
            EXPECT_EQ(result.writeIndex, tick.writeIndex);
        }
    }
}

TEST(Segmenter, PeaksCountPastTheCloseAndAShortWindowRepeatsItsLastPair)
{
    Segmenter segmenter;
    // The subject's pause is complete after 600 samples, yet the 601st still sets both peaks. Peak
    // A belongs to the other channel and B to the subject, where -128 counts as 128.
    const auto result =
        scan(segmenter, asSubject(silence(600) + steady(1, -128), silence(600) + steady(1, 9)));
    EXPECT_EQ(result.peakA, 9);
    EXPECT_EQ(result.peakB, 128);

    // Seven bytes hold three whole pairs, so the index goes from 1 to 4. With no pair to repeat,
    // silence is stored.
    EXPECT_EQ(segmenter.scan({}, 7, telephone).writeIndex, 4);
    // Four bytes are announced but the window holds one pair, which is stored twice as 128 + 40. A
    // negative size stores nothing.
    EXPECT_EQ(segmenter.scan(asSubject(steady(1, 40)), 4, telephone).writeIndex, 6);
    EXPECT_EQ(segmenter.scan({}, -500, telephone).writeIndex, 6);
    const auto stored = segmenter.buffer().subspan(1, 6);
    // The closing 0 lies at the write position: the segment that was too short has been cleared
    // without a call of clearSegment.
    EXPECT_EQ(std::vector<int>(stored.begin(), stored.end()), (std::vector{128, 128, 128, 168, 168, 0}));
}

TEST(Segmenter, ClearingLeavesTheFirstSampleAndWhatWasTakenBack)
{
    Segmenter segmenter;
    scan(segmenter, asSubject(steady(1000, 50) + silence(600)));
    EXPECT_EQ(segmenter.segmentEnd(), 1250);
    segmenter.clearSegment();

    EXPECT_EQ(segmenter.segmentEnd(), 1);
    const auto buffer = segmenter.buffer();
    // Positions 1 to 1250 are cleared, the last of them being the segment's end itself. So of the
    // 350 samples taken back 349 remain, at 1251 to 1599, and the parts add up to the buffer's
    // 30001 bytes.
    EXPECT_EQ(QByteArrayView(buffer).toByteArray(),
              steady(1, 50) + steady(1250, -128) + silence(349) + steady(28401, -128));
}

} // namespace quorlen::test
