#pragma once

#include "voice/SegmentFile.h"

#include <cmath>
#include <numbers>

namespace quorlen::voice {

/// Sound in sample steps, with the fractions that filtering leaves.
using Signal = std::vector<float>;

/// A second-order filter, by the bilinear transform. With the default damping it is Butterworth's.
class Filter {
public:
    static Filter lowPass(double cornerHz)
    {
        const double k = warp(cornerHz);
        return {k, std::numbers::sqrt2, k * k, 2 * k * k};
    }

    /// Nothing at all passes at `nullHz`.
    static Filter highPass(double cornerHz, double damping = std::numbers::sqrt2, double nullHz = 0)
    {
        const double z = warp(nullHz);
        return {warp(cornerHz), damping, z * z + 1, 2 * (z * z - 1)};
    }

    /// Takes the next sample and gives the next output.
    double operator()(double sample)
    {
        const double output = m_outerGain * sample + m_state1;
        m_state1 = m_middleGain * sample + m_state2 - m_feedback1 * output;
        m_state2 = m_outerGain * sample - m_feedback2 * output;
        return output;
    }

private:
    static double warp(double hertz) { return std::tan(std::numbers::pi * hertz / samplesPerSecond); }

    Filter(double k, double damping, double outerGain, double middleGain)
    {
        const double scale = 1 / (1 + damping * k + k * k);
        m_outerGain = outerGain * scale;
        m_middleGain = middleGain * scale;
        m_feedback1 = 2 * (k * k - 1) * scale;
        m_feedback2 = (1 - damping * k + k * k) * scale;
    }

    double m_outerGain = 0;
    double m_middleGain = 0;
    double m_feedback1 = 0;
    double m_feedback2 = 0;
    double m_state1 = 0;
    double m_state2 = 0;
};

/// Takes out what lies under 100 Hz: any offset, and mains hum to a fiftieth. It is Butterworth's
/// fourth-order high-pass, with one of its two nulls moved to between 50 and 60 Hz.
class LowCut {
public:
    double operator()(double sample) { return m_second(m_first(sample)); }

private:
    static constexpr double cornerHz = 100;
    static constexpr double mainsHz = 55;

    Filter m_first = Filter::highPass(cornerHz, 2 * std::cos(std::numbers::pi / 8));
    Filter m_second = Filter::highPass(cornerHz, 2 * std::sin(std::numbers::pi / 8), mainsHz);
};

/// The sound after it has passed each of the stages in turn.
template <typename Sound, typename... Stages>
Signal filtered(const Sound& sound, Stages... stages)
{
    Signal result(sound.begin(), sound.end());
    for (float& place : result) {
        double sample = place;
        ((sample = stages(sample)), ...);
        place = static_cast<float>(sample);
    }
    return result;
}

} // namespace quorlen::voice
