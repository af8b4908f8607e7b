/*
 * Builds the speaker's usual traits from the calibration segments and measures departures from
 * them. Each added segment is kept, because the outlier limits shift with every addition and the
 * means are then worked out afresh from the whole list.
 */
#include "voice/Baseline.h"

#include "voice/Statistics.h"

#include <cmath>

namespace quorlen::voice {

namespace {

constexpr double semitonesPerDecibel = 0.4;
constexpr double semitonesPerJitterDoubling = 1.5;

/// In median distances from the median: about two standard deviations.
constexpr double outlierDistance = 3;

/// More voice than this tells no more about the speaker: it is still one phrase.
constexpr double fullWeightSeconds = 0.6;

constexpr std::size_t fewestSegmentsForSpread = 3;

double medianDistance(std::vector<double> values, double centre)
{
    for (double& value : values)
        value = std::abs(value - centre);
    return median(std::move(values));
}

} // namespace

double arousalOf(const Traits& departure)
{
    // A departure of 2 semitones, 5 decibels and one doubling of jitter gives 2 + 2 + 1.5 = 5.5.
    return departure.pitch + semitonesPerDecibel * departure.brightness +
           semitonesPerJitterDoubling * departure.jitter;
}

void Baseline::add(const Measures& segment)
{
    m_segments.push_back(segment);
    for (const auto trait : allTraits)
        m_usual.*trait = robustMean(trait);
}

double Baseline::robustMean(double Traits::*trait) const
{
    std::vector<double> values(m_segments.size());
    std::ranges::transform(m_segments, values.begin(),
                           [=](const Measures& segment) { return segment.traits.*trait; });
    const double centre = median(values);
    // For values 1, 2 and 9 the median is 2 and the median distance 1, so the reach is 3 and the 9
    // counts as 5. If most values are equal, the reach is 0 and the rest are pulled onto the
    // median.
    const double reach = outlierDistance * medianDistance(values, centre);

    double sum = 0;
    double totalWeight = 0;
    for (const Measures& segment : m_segments) {
        const double weight = std::min(segment.voicedSeconds, fullWeightSeconds);
        sum += weight * std::clamp(segment.traits.*trait, centre - reach, centre + reach);
        totalWeight += weight;
    }
    return sum / totalWeight;
}

Traits Baseline::departureOf(const Traits& traits) const
{
    Traits departure;
    for (const auto trait : allTraits)
        departure.*trait = traits.*trait - m_usual.*trait;
    return departure;
}

std::optional<double> Baseline::arousalSpread() const
{
    if (m_segments.size() < fewestSegmentsForSpread)
        return std::nullopt;
    std::vector<double> arousals(m_segments.size());
    std::ranges::transform(m_segments, arousals.begin(), [this](const Measures& segment) {
        return arousalOf(departureOf(segment.traits));
    });
    // Distances are taken from 0, which is the baseline itself, not from the median of the
    // arousals.
    return medianDistance(std::move(arousals), 0);
}

} // namespace quorlen::voice
