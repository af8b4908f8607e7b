#include "voice/Profile.h"

#include <algorithm>
#include <cmath>

namespace quorlen::voice {

namespace {

constexpr int fewestSegments = 10;

// From these percentages on, something happened a few times, often, or most of the time.
constexpr int few = 10;
constexpr int often = 25;
constexpr int mostly = 50;

/// 0 to 3: hardly, a few times, often, mostly.
int frequencyCode(int percent)
{
    return (percent >= few) + (percent >= often) + (percent >= mostly);
}

/// 1 to 4: not, in some parts, highly, not at all.
int degreeCode(int percent)
{
    return percent == 0 ? 4 : 1 + (percent >= few) + (percent >= mostly);
}

/// 1 to 3: hardly, a few times, often.
int doubtCode(int percent)
{
    return 1 + (percent >= few) + (percent >= often);
}

/// 1 without thinking first, 2 carefully, 0 neither.
int answeringCode(int fluentPercent, int haltingPercent)
{
    if (haltingPercent >= often)
        return 2;
    return fluentPercent >= mostly ? 1 : 0;
}

} // namespace

void Profile::count(Verdict verdict, bool stressed, Pace pace)
{
    ++m_segments;
    ++m_verdicts[verdict];
    m_stressed += stressed;
    m_fluent += pace == Pace::Fluent;
    m_halting += pace == Pace::Halting;
}

/// What happened at all is never shown as 0.
int Profile::percent(int count) const
{
    return count == 0 ? 0 : std::clamp(static_cast<int>(std::lround(100.0 * count / m_segments)), 1, 99);
}

int Profile::percentOf(std::initializer_list<Verdict> verdicts) const
{
    int sum = 0;
    for (const auto& [verdict, count] : m_verdicts)
        sum += std::ranges::count(verdicts, verdict) * count;
    return percent(sum);
}

std::string Profile::text() const
{
    using enum Verdict;
    const int excited = percentOf({TruthWithExcitement, HighExcitement, ExtremeExcitement});
    const int stressed = percent(m_stressed);
    const int uncertain = percentOf({NotSure});
    const int outsmarting = percentOf({Outsmart});
    const int manipulated = percentOf({Manipulation});
    const int untrue = percentOf({FalseStatement});
    const int inaccurate = percentOf({Inaccuracy});
    const int thinking = percent(m_halting);

    const int codes[] = {
        m_segments < fewestSegments ? 0 : degreeCode(excited),
        degreeCode(stressed),
        doubtCode(uncertain),
        frequencyCode(outsmarting),
        frequencyCode(manipulated),
        frequencyCode(untrue + inaccurate), // only 0 reads "spoke truth"
        answeringCode(percent(m_fluent), thinking),
        doubtCode(untrue + inaccurate), // only 1 reads "found reliable"
        0,                              // chooses no sentence
    };
    std::string text;
    for (const int code : codes)
        text += std::to_string(code);
    for (const int share : {excited, stressed, uncertain, outsmarting, manipulated, untrue, inaccurate,
                            thinking, percentOf({Truth})})
        text += std::to_string(share / 10) + std::to_string(share % 10);
    return text;
}

} // namespace quorlen::voice
