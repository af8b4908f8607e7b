/*
 * Turns the way a voice departs from its baseline into one verdict. confidenceIn and gainOf each
 * return a plain factor and judge takes a single weight, so combining them is left to the caller.
 * judge scales the evidence first and then walks an ordered table of thresholds, with Truth as the
 * fallback. Nothing is kept between calls.
 */
#include "voice/Verdict.h"

#include <algorithm>
#include <cmath>

namespace quorlen::voice {

namespace {

constexpr double fullConfidenceSeconds = 0.15; ///< about one stressed vowel
constexpr double fullConfidencePeriodicity = 0.85;

constexpr double lowGain = 0.75;
constexpr double telepathicGain = 1.35;
constexpr double typicalArousalSpread = 2;

struct Rule {
    Verdict verdict;
    bool (*holds)(const Evidence& e);
};

/// The first rule that holds gives the verdict. Ordinary intonation moves arousal by about 3.
// clang-format off
constexpr Rule rules[] = {
    {Verdict::FalseStatement,      [](const Evidence& e) { return e.surge >= 12 && e.departure.jitter >= 1; }},
    {Verdict::Inaccuracy,          [](const Evidence& e) { return e.surge >= 8 && e.departure.jitter >= 1; }},
    {Verdict::ExtremeExcitement,   [](const Evidence& e) { return e.arousal >= 16; }},
    {Verdict::HighExcitement,      [](const Evidence& e) { return e.arousal >= 9; }},
    {Verdict::Manipulation,        [](const Evidence& e) { return e.departure.pitch <= -8; }},
    {Verdict::NotSure,             [](const Evidence& e) { return e.departure.rise >= 8 || e.departure.hesitation >= 1.2; }},
    {Verdict::Outsmart,            [](const Evidence& e) { return e.departure.spread >= 8; }},
    {Verdict::TruthWithExcitement, [](const Evidence& e) { return e.arousal >= 3; }},
};
// clang-format on

} // namespace

double confidenceIn(const Measures& segment)
{
    // The root favours short segments: 0.0375 s is a quarter of the full time and still gives 0.5.
    // A periodicity of 0.68 then takes that times 0.8, to 0.4.
    return std::sqrt(std::min(1.0, segment.voicedSeconds / fullConfidenceSeconds)) *
           std::min(1.0, segment.periodicity / fullConfidencePeriodicity);
}

double gainOf(Sensitivity sensitivity, std::optional<double> arousalSpread)
{
    if (sensitivity == Sensitivity::Low)
        return lowGain;
    if (sensitivity == Sensitivity::Telepathic)
        return telepathicGain;
    // The wider the spread, the lower the gain. Clamping before dividing keeps the gain within
    // 0.75 to 1.35, even for a spread of 0. A spread of 4 gives 2, cut to 1.33, so the gain is
    // 0.75.
    if (sensitivity == Sensitivity::Automatic && arousalSpread)
        return 1 / std::clamp(*arousalSpread / typicalArousalSpread, 1 / telepathicGain, 1 / lowGain);
    return 1;
}

Verdict judge(const Evidence& evidence, double weight)
{
    Evidence weighed{evidence.departure, evidence.arousal * weight, evidence.surge * weight};
    // A trait left out of allTraits would meet its threshold unweighed.
    for (const auto trait : allTraits)
        weighed.departure.*trait *= weight;
    // Stricter thresholds must stand before looser ones on the same value. A surge of 14 with
    // jitter 2 and weight 0.75 becomes 10.5 and 1.5, which misses FalseStatement and gives
    // Inaccuracy.
    for (const Rule& rule : rules) {
        if (rule.holds(weighed))
            return rule.verdict;
    }
    return Verdict::Truth;
}

} // namespace quorlen::voice
