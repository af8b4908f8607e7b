#pragma once

#include "voice/SegmentFile.h"

#include <cmath>
#include <numbers>

namespace quorlen::voice {

/// A second-order Butterworth filter, by the bilinear transform.
class Filter {
public:
    enum Kind { LowPass, HighPass };

    Filter(Kind kind, double cornerHz) : m_sign(kind == LowPass ? 1 : -1)
    {
        const double k = std::tan(std::numbers::pi * cornerHz / samplesPerSecond);
        const double scale = 1 / (1 + std::numbers::sqrt2 * k + k * k);
        m_gain = kind == LowPass ? k * k * scale : scale;
        m_feedback1 = 2 * (k * k - 1) * scale;
        m_feedback2 = (1 - std::numbers::sqrt2 * k + k * k) * scale;
    }

    /// Takes the next sample and gives the next output.
    double operator()(double sample)
    {
        const double scaled = m_gain * sample;
        const double output = scaled + m_state1;
        m_state1 = 2 * m_sign * scaled + m_state2 - m_feedback1 * output;
        m_state2 = scaled - m_feedback2 * output;
        return output;
    }

private:
    double m_sign;
    double m_gain = 0;
    double m_feedback1 = 0;
    double m_feedback2 = 0;
    double m_state1 = 0;
    double m_state2 = 0;
};

} // namespace quorlen::voice
