#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace quorlen::voice {

inline constexpr int samplesPerSecond = 11025;

/// A segment file holds this many unsigned 8-bit mono samples, with no header and no length.
inline constexpr std::size_t segmentFileBytes = 30001;

/// A pause of this many samples closes a segment.
inline constexpr int closingPauseSamples = 600;

/// Signed samples, silence at 0.
using Samples = std::vector<std::int16_t>;

/// The segment among the file's bytes, from its first sound to its last. `background` is the
/// amplitude, in sample steps, under which sound is background.
///
/// Position 0 is stale. The segment ends at the pause that closed it or where cleared space
/// begins; what lies behind that is left over from earlier segments.
Samples findSegment(std::span<const std::uint8_t> bytes, double background);

/// The same from a file. Empty for anything that is not a whole segment file.
Samples readSegment(const std::filesystem::path& path, double background);

} // namespace quorlen::voice
