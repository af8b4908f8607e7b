/*
 * Stores captured samples as bytes up to a fixed capacity and serves windows of them. Both ways of
 * appending go through appendSample, which drops what no longer fits and puts a silent byte first
 * where the layout asks for it.
 */
#include "record/CaptureBuffer.h"

#include "record/RecordLibrary.h"

#include <algorithm>
#include <cstdlib>

namespace quorlen {

// Rounding down to whole frames lets isFull test for equality even when two bytes are added at a
// time: 1001 becomes 1000 in stereo. frameBytes reads m_layout, which must therefore be
// initialized first.
CaptureBuffer::CaptureBuffer(ChannelLayout layout, std::size_t capacityBytes)
    : m_layout(layout), m_capacityBytes(capacityBytes - capacityBytes % frameBytes())
{
    m_bytes.reserve(m_capacityBytes);
}

void CaptureBuffer::append(std::span<const std::uint8_t> samples)
{
    for (const std::uint8_t sample : samples)
        appendSample(sample);
}

void CaptureBuffer::appendSilence(std::size_t sampleCount)
{
    for (std::size_t i = 0; i < sampleCount; ++i)
        appendSample(silentSample);
}

void CaptureBuffer::silence()
{
    std::ranges::fill(m_bytes, silentSample);
}

void CaptureBuffer::appendSample(std::uint8_t sample)
{
    if (isFull())
        return;
    if (m_layout == ChannelLayout::MonoOnSecondChannel)
        m_bytes.push_back(silentSample);
    m_bytes.push_back(sample);
}

std::span<const std::uint8_t> CaptureBuffer::window(std::int32_t first, std::int32_t last) const
{
    first = std::max(first, 0);
    if (last < first)
        return {};
    // In stereo a start of 5 moves back to 4, where a frame begins; peak relies on this to find
    // its channel.
    const std::size_t start = std::min(first - first % frameBytes(), m_bytes.size());
    const std::size_t length = static_cast<std::size_t>(last - first) + 1;
    return std::span(m_bytes).subspan(start, std::min(length, m_bytes.size() - start));
}

void CaptureBuffer::read(std::span<std::uint8_t> destination, std::int32_t first, std::int32_t last) const
{
    const auto bytes = window(first, last);
    std::copy_n(bytes.begin(), std::min(bytes.size(), destination.size()), destination.begin());
}

int CaptureBuffer::peak(std::size_t channel, std::int32_t first, std::int32_t last) const
{
    const auto bytes = window(first, last);
    int peak = 0;
    for (std::size_t i = channel % frameBytes(); i < bytes.size(); i += frameBytes())
        peak = std::max(peak, std::abs(bytes[i] - silentSample));
    return peak;
}

} // namespace quorlen
