/*
 * Turns levels, counts and samples into what the window shows: sets of lamps, a waveform outline
 * and whole percentages. The functions keep no state and touch no window, so a result depends on
 * the arguments alone. Missing numbers arrive as empty optionals and have a defined outcome.
 */
#include "analysis/DisplayRules.h"

#include <algorithm>
#include <cmath>

namespace quorlen {

namespace {

constexpr int centreLamp = 5;
constexpr double leftmostLevel = 60;
constexpr double centreLevel = 110;
constexpr double levelsPerLeftLamp = 10;
constexpr double levelsPerRightLamp = 20;

constexpr int samplesPerPoint = 30;
constexpr double traceGain = 3;
constexpr double traceLiftTwips = 1000;

/// Lamps that do not exist are passed over.
Lamps lampsFrom(double first, double last)
{
    Lamps lit;
    for (int lamp = 0; lamp < lampCount; ++lamp)
        lit[lamp] = lamp >= first && lamp <= last;
    return lit;
}

double wholeSteps(double distance, double step)
{
    return std::trunc(std::nearbyint(distance) / step);
}

} // namespace

Lamps calibrationLamps(int steps)
{
    // Step 2 lights lamps 1 and 9; at step 6 both ranges meet on lamp 5.
    return lampsFrom(steps - 1, steps - 1) | lampsFrom(lampCount - steps, lampCount - steps);
}

Lamps meterLamps(std::optional<double> lieLevel)
{
    if (!lieLevel)
        return lampsFrom(0, centreLamp);
    // Level 84 is 24 above 60, two whole steps, and lights lamps 2 to 5; level 155 lights 5 to 7.
    if (*lieLevel <= centreLevel)
        return lampsFrom(wholeSteps(*lieLevel - leftmostLevel, levelsPerLeftLamp), centreLamp);
    return lampsFrom(centreLamp, centreLamp + wholeSteps(*lieLevel - centreLevel, levelsPerRightLamp));
}

QPolygonF waveformTrace(std::span<const std::uint8_t> samples, int segmentEnd)
{
    const double ratio = static_cast<double>(waveformTwips.width()) / segmentEnd;
    const double unit = waveformTwips.height() / 256.0;
    QPolygonF trace;
    trace.append({0, 128 * unit});
    // Reads up to and including `segmentEnd`, which must be above 0 and inside the samples. A
    // silent sample, 128, lands at 507.5 twips, close to the first point's 502.5.
    for (int position = 0; position <= segmentEnd; position += samplesPerPoint)
        trace.append({position * ratio, unit * traceGain * samples[position] - traceLiftTwips});
    return trace;
}

std::optional<double> percentage(std::optional<double> count, std::optional<double> total)
{
    if (!count || !total || *total == 0)
        return std::nullopt;
    const double percent = std::floor(*count / *total * 100);
    return std::isfinite(percent) ? std::optional(percent) : std::nullopt;
}

} // namespace quorlen
