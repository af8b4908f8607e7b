/*
 * Turns a segment file into a verdict and a set of display levels by comparing it with the
 * speaker's baseline. Calibrate adds segments to that baseline; Analyze measures a segment, takes
 * its departure from the baseline, judges it, then updates the running stress, the levels and the
 * profile. All of this lives in m_test, while the settings and DataText stand apart and outlast a
 * new calibration.
 */
#include "voice/ALG_V1S.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorlen {

using namespace voice;

namespace {

constexpr int stepTaken = 0;
constexpr int tooLittleVoice = -1;

// The scale of the main window's graphs, lamps and stress mark.
constexpr double baselineLevel = 100;
constexpr double lowestLevel = 30;
constexpr double highestLevel = 300;
// An arousal of 0 gives level 100 and one of 5 gives 145; -10 would give 10 and is held at 30.
constexpr double levelsPerSemitone = 9;

/// The newest segment's share in the stress, which so follows about the last five.
constexpr double stressUptake = 1.0 / 3;

/// Added to every pitch range, so that a monotonous baseline is no division by nearly nothing.
constexpr double leastRangeSemitones = 3;

// Hesitation is a base-2 logarithm, so 0.4 means about 1.32 times the usual time for the same
// voice, and -0.2 about 0.87 times.
constexpr double haltingDoublings = 0.4;
constexpr double fluentDoublings = -0.2;

std::optional<double> parseSetting(const std::string& text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be one number: "3 " fails because a character is left over, and empty
    // text fails in from_chars.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number) || number < 0)
        return std::nullopt;
    return number;
}

long levelOf(double arousal)
{
    return std::lround(std::clamp(baselineLevel + levelsPerSemitone * arousal, lowestLevel, highestLevel));
}

Pace paceOf(const Traits& departure)
{
    if (departure.hesitation >= haltingDoublings)
        return Pace::Halting;
    return departure.hesitation <= fluentDoublings ? Pace::Fluent : Pace::Usual;
}

} // namespace

void ALG_V1S::setBackgroundLevel(const std::string& level)
{
    // Under one step, even digital silence would be sound.
    if (const auto number = parseSetting(level))
        m_background = std::max(*number, 1.0);
}

void ALG_V1S::setSensitivity(const std::string& code)
{
    const auto number = parseSetting(code);
    if (number && *number <= static_cast<int>(Sensitivity::Automatic))
        m_sensitivity = static_cast<Sensitivity>(static_cast<int>(*number));
}

void ALG_V1S::StartCalibration()
{
    m_test = {};
}

std::optional<Measures> ALG_V1S::measureSegment()
{
    const auto segment = measure(readSegment(m_dataText, m_background), m_background);
    // A rejected segment changes the result code alone, so the levels of the last verdict stay
    // readable.
    m_test.resultCode = segment ? stepTaken : tooLittleVoice;
    return segment;
}

void ALG_V1S::Calibrate()
{
    if (const auto segment = measureSegment())
        m_test.baseline.add(*segment);
}

void ALG_V1S::Analyze()
{
    const auto segment = measureSegment();
    if (!segment)
        return;
    if (m_test.baseline.isEmpty())
        m_test.baseline.add(*segment);

    const Traits departure = m_test.baseline.departureOf(segment->traits);
    const double arousal = arousalOf(departure);
    // A recent arousal under the baseline counts as 0: with 4 now and -2 before, the surge is 4,
    // not 6.
    const Evidence evidence{departure, arousal, arousal - std::max(m_test.recentArousal, 0.0)};
    const double confidence = confidenceIn(*segment);
    const Verdict verdict =
        judge(evidence, confidence * gainOf(m_sensitivity, m_test.baseline.arousalSpread()));

    // Must follow the evidence, which needs the old value, and precede levelsOf, which reads the
    // new one. From 0, an arousal of 6 at confidence 1 moves it to 2, a stress level of 118.
    m_test.recentArousal += stressUptake * confidence * (arousal - m_test.recentArousal);
    m_test.resultCode = static_cast<int>(verdict);
    m_test.levels = levelsOf(segment->traits, evidence);
    m_test.profile.count(verdict, m_test.levels.stress > stressMarkAbove, paceOf(departure));
}

ALG_V1S::Ratio ALG_V1S::ratioOf(double count, double total)
{
    const double onScale =
        std::clamp(count, total * lowestLevel / baselineLevel, total * highestLevel / baselineLevel);
    return {std::lround(onScale), std::lround(total)};
}

ALG_V1S::Levels ALG_V1S::levelsOf(const Traits& traits, const Evidence& evidence) const
{
    const auto rangeCents = [](const Traits& voice) { return 100 * (voice.spread + leastRangeSemitones); };
    const auto paceMilliseconds = [](const Traits& voice) { return 1000 * std::exp2(voice.hesitation); };
    const Traits& usual = m_test.baseline.usual();
    return {
        .lie = levelOf((evidence.arousal + evidence.surge) / 2),
        .excitement = levelOf(evidence.arousal),
        .stress = levelOf(m_test.recentArousal),
        .melody = ratioOf(rangeCents(traits), rangeCents(usual)),
        .pace = ratioOf(paceMilliseconds(traits), paceMilliseconds(usual)),
    };
}

void ALG_V1S::BuildProfile()
{
    m_dataText = m_test.profile.text();
}

} // namespace quorlen
