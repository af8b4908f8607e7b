#pragma once

#include "voice/Measures.h"

namespace quorlen::voice {

/// How far a segment lies over the baseline in the three traits that rise with arousal, in
/// semitones of pitch or their equivalent.
double arousalOf(const Traits& departure);

/// The usual voice of one speaker, from the calibration segments.
class Baseline {
public:
    void add(const Measures& segment);
    bool isEmpty() const { return m_segments.empty(); }

    /// Long segments weigh more than short ones, and an odd one out is held near the others.
    const Traits& usual() const { return m_usual; }
    Traits departureOf(const Traits& traits) const;

    /// How far the calibration segments typically lie from the baseline in arousal; none while
    /// there are too few to tell.
    std::optional<double> arousalSpread() const;

private:
    double robustMean(double Traits::*trait) const;

    std::vector<Measures> m_segments;
    Traits m_usual;
};

} // namespace quorlen::voice
