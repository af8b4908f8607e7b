/*
 * Cuts the captured stereo stream into speech segments. Each scan feeds the subject's samples one
 * by one into a buffer until a long pause, the length limit or, with the telephone source, a voice
 * on the other channel closes the segment. A short segment is wiped at once; a longer one stays in
 * the buffer until the caller clears it, which must happen before the next scan writes there.
 */
#include "analysis/Segmenter.h"

#include "record/RecordLibrary.h"

#include <algorithm>
#include <cstdlib>

namespace quorlen {

namespace {

constexpr int mostBytesPerScan = 20000;
constexpr int longestSegment = 20000;
constexpr int longestDroppedSegment = 800;
constexpr int quietSamplesTakenBack = 350;
constexpr int telephoneQuietBelow = 3;
constexpr int microphoneQuietBelow = 15;
constexpr double initialNoiseFloor = 25;
constexpr double microphoneFloorMargin = 1.1;

int sampleAt(QByteArrayView window, int position, int previous)
{
    return position < window.size() ? static_cast<std::uint8_t>(window[position]) - silentSample : previous;
}

bool isQuiet(int sample, SourceMarks source)
{
    return (source.telephone && std::abs(sample) < telephoneQuietBelow) ||
           (source.microphone && std::abs(sample) < microphoneQuietBelow);
}

} // namespace

Segmenter::Scan Segmenter::scan(QByteArrayView window, int byteCount, SourceMarks source)
{
    // Zero stands for unset: it holds before the first scan and again after a scan in which the
    // other channel was silent.
    if (NoiseFloor == 0)
        NoiseFloor = initialNoiseFloor;

    Scan result;
    bool done = false;
    int other = 0;
    int subject = 0;
    for (int position = 0; position + 1 < std::min(byteCount, mostBytesPerScan); position += 2) {
        other = sampleAt(window, position, other);
        subject = sampleAt(window, position + 1, subject);
        result.peakA = std::max(result.peakA, std::abs(other));
        result.peakB = std::max(result.peakB, std::abs(subject));
        const bool interrupted = source.telephone && std::abs(other) > NoiseFloor;
        // Once done, the short circuit stores no further samples, and the sample at an
        // interruption is not stored either.
        done = done || interrupted || take(subject, source);
    }

    if (NoiseFloor > result.peakA)
        NoiseFloor = result.peakA * (source.microphone ? microphoneFloorMargin : 1);
    // Read before `close`, which sets the index back to 1.
    result.writeIndex = WriteIndex;
    result.outcome = done ? close() : Outcome::Open;
    return result;
}

/// True when this sample closes the segment.
bool Segmenter::take(int sample, SourceMarks source)
{
    // Only the 600th matters, so the count need not run on through days of silence.
    QuietRun = isQuiet(sample, source) ? std::min(QuietRun, voice::closingPauseSamples) + 1 : 0;
    SampleBuf[WriteIndex++] = static_cast<std::uint8_t>(sample + silentSample);
    if (QuietRun == voice::closingPauseSamples) {
        // Of the 600 quiet samples 250 stay in the segment.
        WriteIndex -= quietSamplesTakenBack;
        return true;
    }
    return WriteIndex > longestSegment;
}

Segmenter::Outcome Segmenter::close()
{
    const int end = std::exchange(WriteIndex, 1);
    if (end <= longestDroppedSegment) {
        clearUpTo(end);
        return Outcome::TooShort;
    }
    SegmentEnd = end;
    return Outcome::Closed;
}

void Segmenter::clearSegment()
{
    clearUpTo(std::exchange(SegmentEnd, 1));
}

void Segmenter::clearUpTo(int position)
{
    // The position can be negative: if the length limit closes a segment during a pause and the
    // pause completes 100 samples later, the index is 101 - 350 = -249.
    std::fill_n(SampleBuf.begin() + 1, std::max(position, 0), 0);
}

} // namespace quorlen
