#pragma once

#include "voice/SegmentFile.h"

#include <QByteArrayView>

#include <array>

namespace quorlen {

/// The check marks of the Source menu. A restored setting can leave both on.
struct SourceMarks {
    bool telephone = false;
    bool microphone = false;
};

/// Collects the subject's channel, the second of each stereo pair, into segments. Its state carries
/// over from tick to tick and from test to test.
class Segmenter {
public:
    enum class Outcome {
        Open,     ///< the segment goes on in the next tick
        TooShort, ///< it has closed and is dropped
        Closed,   ///< it has closed and is in `buffer`
    };

    struct Scan {
        Outcome outcome = Outcome::Open;
        int writeIndex = 0; ///< as the scan left it
        int peakA = 0;      ///< of the other channel
        int peakB = 0;      ///< of the subject's
    };

    /// Scans the window's first `byteCount` bytes, 20000 at most. Pairs behind the close of a
    /// segment count only for the peaks. Where the window is shorter, the last pair repeats.
    Scan scan(QByteArrayView window, int byteCount, SourceMarks source);

    /// The content of the segment file. The last closed segment lies at 1 to `segmentEnd` - 1.
    std::span<const std::uint8_t> buffer() const { return SampleBuf; }
    int segmentEnd() const { return SegmentEnd; }
    void clearSegment();

private:
    bool take(int sample, SourceMarks source);
    Outcome close();
    void clearUpTo(int position);

    std::array<std::uint8_t, voice::segmentFileBytes> SampleBuf{};
    int WriteIndex = 0;
    int SegmentEnd = 0;
    int QuietRun = 0;      ///< counts on across segments, so one silence closes only one
    double NoiseFloor = 0; ///< above it, the other channel is speaking
};

} // namespace quorlen
