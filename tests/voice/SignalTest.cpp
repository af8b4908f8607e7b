#include "support/Voices.h"
#include "voice/Pitch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorlen::test {

using namespace voice;

namespace {

Samples segmentIn(const QByteArray& file, double background = 3)
{
    return findSegment(
        {reinterpret_cast<const std::uint8_t*>(file.data()), static_cast<std::size_t>(file.size())},
        background);
}

} // namespace

TEST(SegmentFile, TheSegmentIsFoundBetweenSilenceAndLeftovers)
{
    const QByteArray sound = steady(1000, 40);
    const QByteArray leftover = steady(3000, 90);
    constexpr int fade = 250;
    const struct {
        const char* name;
        QByteArray content;
        double background;
        int length;
    } cases[] = {
        {"long silence leads", silence(9000) + sound + silence(600) + leftover, 3, fade + 1000 + fade},
        {"cleared space ends it", sound + steady(200, -128) + leftover, 3, 1000},
        {"clipping does not", sound + steady(60, -128) + sound, 3, 2060},
        {"nor does a shorter pause", sound + silence(599) + sound, 3, 2599},
        {"a telephone's pause is under 3", sound + steady(600, 3) + sound + steady(600, 2) + leftover, 3,
         2600 + fade},
        {"a microphone's is under 15", sound + steady(600, 14) + leftover, 14, 1000 + fade},
        {"only the stale first byte", silence(20000), 3, 0},
    };
    for (const auto& row : cases) {
        const QByteArray file = ("\xFF" + row.content).leftJustified(segmentFileBytes, '\0');
        EXPECT_EQ(segmentIn(file, row.background).size(), row.length) << row.name;
    }
}

TEST(Pitch, EveryInnerFrameIsWithinOnePercentOverTheWholeRange)
{
    for (const double hertz : {60, 73, 100, 147, 220, 311, 415, 500}) {
        const std::pair<const char*, Vowel> voices[] = {
            {"plain", {.hertz = hertz}},
            {"faint", {.hertz = hertz, .amplitude = 6}},
            {"bright", {.hertz = hertz, .amplitude = 12, .rollOff = 0.3}},
            {"clipped", {.hertz = hertz, .amplitude = 150}},
            {"without its fundamental, as on a telephone", {.hertz = hertz, .firstHarmonic = 2}},
        };
        for (const auto& [name, vowel] : voices) {
            const auto track = trackPitch(segmentIn(segmentFileOf(synthesise(vowel))), 3);
            ASSERT_GT(track.size(), 36);
            for (std::size_t frame = 3; frame < 36; ++frame)
                ASSERT_NEAR(track[frame].hertz, hertz, hertz / 100) << name << ", frame " << frame;
        }
    }
}

TEST(Pitch, AGlideOverTwoOctavesIsFollowedWithoutAJump)
{
    const auto track = trackPitch(
        segmentIn(segmentFileOf(synthesise({.hertz = 200, .seconds = 1, .glideSemitones = 24}))), 3);
    for (std::size_t frame = 3; frame < 95; ++frame) {
        const double expected = 100 * std::exp2(2 * (frame + 0.5) * frameSamples / samplesPerSecond);
        ASSERT_NEAR(track.at(frame).hertz, expected, expected / 100) << "frame " << frame;
    }
}

} // namespace quorlen::test
