#pragma once

#include "voice/SegmentFile.h"

#include <optional>

namespace quorlen::voice {

/// How a voice sounds. Every scale is logarithmic, so that a difference means the same for a low
/// voice as for a high one; none depends on how loud the recording is.
struct Traits {
    double pitch = 0;      ///< semitones over 100 Hz
    double brightness = 0; ///< energy above 1 kHz over that below, in dB
    double jitter = 0;     ///< how abruptly the pitch changes from frame to frame, in doublings
    double spread = 0;     ///< between the low and the high pitches, in semitones
    double rise = 0;       ///< of the last third over the first, in semitones
    double hesitation = 0; ///< time taken over time voiced, in doublings
};

inline constexpr double Traits::*allTraits[] = {&Traits::pitch,  &Traits::brightness, &Traits::jitter,
                                                &Traits::spread, &Traits::rise,       &Traits::hesitation};

struct Measures {
    Traits traits;
    double voicedSeconds = 0;
    double periodicity = 0; ///< mean of the voiced frames, up to 1
};

/// None when the segment does not hold enough voice.
std::optional<Measures> measure(const Samples& samples, double background);

} // namespace quorlen::voice
