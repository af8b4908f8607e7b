#pragma once

#include "voice/Filter.h"

namespace quorlen::voice {

inline constexpr double lowestPitchHz = 60;

/// Speech stays under 500 Hz. The rest is headroom, so that a shout does not fall an octave.
inline constexpr double highestPitchHz = 600;

/// Frame n stands for the samples from n × frameSamples on: about 10 ms.
inline constexpr std::size_t frameSamples = 112;

struct PitchFrame {
    double hertz = 0;       ///< 0 where there is no voice
    double periodicity = 0; ///< correlation with the signal one period later, up to 1
    double symmetry = 0;    ///< the best correlation with the inverted signal, at any lag

    bool isVoiced() const { return hertz > 0; }
};

/// The pitch of each whole frame. Peaks of the normalised cross-correlation are the candidates,
/// the envelope tells the pitch among them from its harmonics, and the best path through them, which
/// pays for every jump, is the track. The fundamental need not be there, and hum must not.
std::vector<PitchFrame> trackPitch(const Signal& sound, double background);

} // namespace quorlen::voice
