#pragma once

#include "voice/Measures.h"

namespace quorlen::voice {

/// Named after their captions. Each says how a voice departs from its calibration, and no more.
enum class Verdict {
    Truth = 1,
    Outsmart,
    TruthWithExcitement,
    NotSure,
    HighExcitement,
    Manipulation,
    FalseStatement,
    Inaccuracy,
    ExtremeExcitement,
};

enum class Sensitivity { Low, Regular, Telepathic, Automatic };

/// What a verdict rests on.
struct Evidence {
    Traits departure;   ///< from the baseline
    double arousal = 0; ///< of this segment
    double surge = 0;   ///< the part of it that the segments before did not have
};

/// How much of a departure is believed, up to 1: less for a short or a rough segment.
double confidenceIn(const Measures& segment);

/// What the sensitivity multiplies a departure by.
double gainOf(Sensitivity sensitivity, std::optional<double> arousalSpread);

/// `weight` multiplies every departure before it meets the thresholds.
Verdict judge(const Evidence& evidence, double weight);

} // namespace quorlen::voice
