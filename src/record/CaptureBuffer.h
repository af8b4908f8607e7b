#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorlen {

/// How the samples that arrive become the bytes that callers read.
enum class ChannelLayout {
    Mono,
    Stereo,
    MonoOnSecondChannel, ///< a one-channel input opened as stereo; the first channel is silent
};

/// The bytes captured since the last open, up to a fixed capacity. Windows are as in RecordLibrary.
class CaptureBuffer {
public:
    CaptureBuffer() = default;
    CaptureBuffer(ChannelLayout layout, std::size_t capacityBytes);

    /// Takes whole frames of the input; what does not fit is dropped.
    void append(std::span<const std::uint8_t> samples);
    void appendSilence(std::size_t sampleCount);

    /// Turns what was captured into silence; the count stays.
    void silence();

    bool isFull() const { return m_bytes.size() == m_capacityBytes; }
    std::int32_t count() const { return static_cast<std::int32_t>(m_bytes.size()); }
    void read(std::span<std::uint8_t> destination, std::int32_t first, std::int32_t last) const;

    /// `channel` is 0 for left and 1 for right; in mono both are the one channel.
    int peak(std::size_t channel, std::int32_t first, std::int32_t last) const;

private:
    void appendSample(std::uint8_t sample);
    std::size_t frameBytes() const { return m_layout == ChannelLayout::Mono ? 1 : 2; }
    std::span<const std::uint8_t> window(std::int32_t first, std::int32_t last) const;

    ChannelLayout m_layout = ChannelLayout::Mono;
    std::size_t m_capacityBytes = 0;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace quorlen
