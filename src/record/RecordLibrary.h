#pragma once

#include <cstdint>
#include <span>

namespace quorlen {

/// Unsigned 8-bit samples lie around this value.
inline constexpr int silentSample = 128;

/// The capture library. Positions count captured bytes from 0, and a window includes its last
/// position. No call blocks for more than 250 ms.
class RecordLibrary {
public:
    static constexpr std::int32_t stereo = -1;
    static constexpr std::int32_t mono = 0;
    static constexpr std::int32_t rate11025 = 11;
    static constexpr std::int32_t eightBits = 8;
    static constexpr std::int16_t started = -1;

    enum class Info { CapturedBytes = 1, LeftLevel = 2, RightLevel = 3 };

    virtual ~RecordLibrary() = default;

    /// Opens the default input and starts the count again at 0. Nonzero on success.
    virtual std::int32_t InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits) = 0;

    /// Nonzero when the input is closed. What was captured stays readable until the next open.
    virtual std::int32_t CloseRecord() = 0;

    /// Starts capturing into a buffer of this many KiB; the count stops when that is full.
    /// Answers `started` on success.
    virtual std::int16_t StartRecord(std::int32_t bufferSize) = 0;

    /// Fills the buffer from its start with as much of the window as was captured and fits, and
    /// leaves the rest alone. A stereo window begins on the first byte of the pair that holds `first`.
    virtual void RecordGetData(std::span<std::uint8_t> buffer, std::int32_t first, std::int32_t last) = 0;

    /// The count, or a channel's level over the window: its peak distance from silence, 0 to 128.
    virtual std::int32_t RecordGetInfo(Info code, std::int32_t first, std::int32_t last) = 0;

    /// An input has exactly one active port. Switching one on therefore switches the others off,
    /// and switching one off changes nothing by itself.
    virtual void SetMic(bool on) = 0;
    virtual void SetLine(bool on) = 0;
};

} // namespace quorlen
