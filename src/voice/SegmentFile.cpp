#include "voice/SegmentFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace quorlen::voice {

namespace {

constexpr int silence = 128;

/// A voice sets in and dies away under the background level, so this much is kept on either side.
constexpr std::ptrdiff_t fadeSamples = 250;

/// The pause must be found just where the program found it, and with a microphone the program
/// takes one step more for quiet (under 15) than the background level that it sends (14).
constexpr double quietMargin = 1.1;

/// Longer than half a period of the lowest voice, which is the most that clipping can flatten.
constexpr std::ptrdiff_t clearedRunSamples = 100;

} // namespace

Samples findSegment(std::span<const std::uint8_t> bytes, double background)
{
    if (bytes.empty())
        return {};
    const double quietBelow = std::floor(background * quietMargin);
    const auto isBackground = [=](std::uint8_t byte) { return std::abs(byte - silence) < quietBelow; };
    const auto written = std::search_n(bytes.begin() + 1, bytes.end(), clearedRunSamples, 0);
    const auto first = std::find_if_not(bytes.begin() + 1, written, isBackground);

    auto last = first;
    for (auto next = first; next != written && next - last < closingPauseSamples; ++next) {
        if (!isBackground(*next))
            last = next + 1;
    }
    if (first == last)
        return {};
    const auto begin = first - std::min(fadeSamples, first - (bytes.begin() + 1));
    const auto end = last + std::min(fadeSamples, written - last);
    Samples samples(end - begin);
    std::transform(begin, end, samples.begin(), [](std::uint8_t byte) { return byte - silence; });
    return samples;
}

Samples readSegment(const std::filesystem::path& path, double background)
{
    // Only a regular file has a size, so a pipe, which would block, is never opened.
    std::error_code error;
    if (std::filesystem::file_size(path, error) != segmentFileBytes)
        return {};
    std::vector<std::uint8_t> bytes(segmentFileBytes);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), segmentFileBytes))
        return {};
    return findSegment(bytes, background);
}

} // namespace quorlen::voice
