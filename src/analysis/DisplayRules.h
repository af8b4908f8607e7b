#pragma once

#include <QPolygonF>

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

namespace quorlen {

inline constexpr int lampCount = 11;
using Lamps = std::bitset<lampCount>;

/// The waveform box as designed, in twips. A trace is made for this size and scaled with the window.
inline constexpr QSize waveformTwips{1425, 1005};

/// Two lamps that close in on the centre with each of the six steps.
Lamps calibrationLamps(int steps);

/// From the centre to the left under 110, and to the right above it.
Lamps meterLamps(std::optional<double> lieLevel);

/// Every 30th sample of positions 0 to `segmentEnd`, spread over the box's width, after a first
/// point in the middle of its left edge.
QPolygonF waveformTrace(std::span<const std::uint8_t> samples, int segmentEnd);

/// The whole percentage, rounded down; none when a number is missing or the total is 0.
std::optional<double> percentage(std::optional<double> count, std::optional<double> total);

} // namespace quorlen
