/*
 * Checks two stages of the analysis: cutting the segment out of a file, and tracking its pitch
 * frame by frame. Segment lengths have to match to the sample. Pitch is compared with the
 * frequency the sound was made from or, for real speech, with the track of the same recording at
 * full band.
 */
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

// The tracker gets filtered samples in which silence is 0, not 128.
std::vector<PitchFrame> trackOf(const QByteArray& sound)
{
    Samples samples;
    for (const uchar byte : sound)
        samples.push_back(static_cast<std::int16_t>(byte - 128));
    return trackPitch(filtered(samples, LowCut()), 3);
}

} // namespace

TEST(SegmentFile, TheSegmentIsFoundBetweenSilenceAndLeftovers)
{
    const QByteArray sound = steady(1000, 40);
    const QByteArray leftover = steady(3000, 90);
    constexpr int fade = 250;
    // Long silence adds 250 samples on either side, so 1000 samples of sound give 1500. A pause of
    // 599 stays inside the segment, one of 600 ends it. At background 3 a level of 3 is still
    // sound and 2 is a pause; at background 14 a level of 14 is already a pause.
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
        // The leading 0xFF is no part of the segment: with nothing but silence behind it the
        // length is 0.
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
            {"without its fundamental", {.hertz = hertz, .bottomHz = 1.5 * hertz}},
            {"on a telephone line", {.hertz = hertz, .bottomHz = 300}},
            {"faint on a telephone line", {.hertz = hertz, .amplitude = 25, .bottomHz = 300}},
        };
        for (const auto& [name, vowel] : voices) {
            for (const double humHz : {0, 50, 60}) {
                const auto track = trackOf(withHum(synthesise(vowel), humHz));
                for (std::size_t frame = 3; frame < 36; ++frame)
                    ASSERT_NEAR(track.at(frame).hertz, hertz, hertz / 100)
                        << name << ", hum " << humHz << ", frame " << frame;
            }
        }
    }
}

TEST(Pitch, ARealSpeakerKeepsItOnATelephoneLine)
{
    const auto fullBand = trackOf(recordedSpeech({"norm", "-3"}));
    const auto line = trackOf(recordedSpeech(telephoneLine));
    int voiced = 0;
    int astray = 0;
    for (std::size_t frame = 0; frame < fullBand.size(); ++frame) {
        if (fullBand[frame].isVoiced() && line.at(frame).isVoiced()) {
            ++voiced;
            // A quarter of an octave is three semitones; of 1000 frames voiced in both tracks,
            // fewer than 20 may differ by more.
            astray += std::abs(std::log2(line[frame].hertz / fullBand[frame].hertz)) > 0.25;
        }
    }
    EXPECT_GT(voiced, 900);
    EXPECT_LT(astray, voiced / 50);
}

TEST(Pitch, AGlideOverTwoOctavesIsFollowedWithoutAJump)
{
    const auto track = trackOf(synthesise({.hertz = 200, .seconds = 1, .glideSemitones = 24}));
    for (std::size_t frame = 3; frame < 95; ++frame) {
        // The glide runs from 100 to 400 Hz in one second, so the pitch is 100 times 2 to the
        // power 2t, with t at the middle of the frame: 200 Hz at half a second.
        const double expected = 100 * std::exp2(2 * (frame + 0.5) * frameSamples / samplesPerSecond);
        ASSERT_NEAR(track.at(frame).hertz, expected, expected / 100) << "frame " << frame;
    }
}

} // namespace quorlen::test
