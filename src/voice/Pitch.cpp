#include "voice/Pitch.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace quorlen::voice {

namespace {

// One lag more at each end, so that a peak at the limit has both its neighbours.
constexpr auto shortestLag = static_cast<std::size_t>(samplesPerSecond / highestPitchHz);
constexpr auto longestLag = static_cast<std::size_t>(samplesPerSecond / lowestPitchHz) + 1;
constexpr std::size_t lagCount = longestLag + 2;

constexpr std::size_t windowFrames = 3;
constexpr std::size_t windowSamples = windowFrames * frameSamples;

/// Under this lie the first few harmonics, where a voice is most periodic.
constexpr double waveformTopHz = 900;

/// Without the fundamental, one strong harmonic can look more periodic than the voice. The harmonics
/// above it still beat against each other at the pitch, and their envelope shows that.
constexpr double beatingBottomHz = 600;
constexpr double envelopeTopHz = 300;

/// Keeps the filters' fractions while a frame's sum of products still fits 32 bits.
constexpr double fixedPointScale = 8;

constexpr std::size_t mostCandidates = 6;

// Scores and costs of a path, in units of correlation.
constexpr double unvoicedScore = 0.55;
constexpr double costPerOctaveDown = 0.04; ///< every multiple of the period correlates as well as the period
constexpr double costPerOctaveJumped = 0.7;
constexpr double costOfVoicingChange = 0.25;
constexpr double envelopeWeight = 0.5;

using Correlation = std::array<float, lagCount>;

struct Candidate {
    PitchFrame frame;
    double octave = 0; ///< below the highest pitch
    double score = unvoicedScore;
    std::size_t previous = 0; ///< its predecessor on the best path to it
};
using Candidates = std::vector<Candidate>;

/// A signal, with silence around it for the windows that reach over its ends.
class Correlator {
public:
    explicit Correlator(const Signal& signal);

    /// For frames 0, 1, 2 and so on, in that order.
    Correlation nextFrame();

private:
    static constexpr std::size_t lead = frameSamples + lagCount / 2;

    /// The two stretches that are compared lie either side of the frame, whatever the lag.
    static std::size_t startOf(std::size_t block, std::size_t lag)
    {
        return lead - frameSamples + block * frameSamples - lag / 2;
    }
    void multiplyBlock(std::size_t block);

    Samples m_signal;
    std::array<std::array<std::int32_t, lagCount>, windowFrames> m_products{}; ///< of the window's blocks
    std::size_t m_frame = 0;
};

Correlator::Correlator(const Signal& signal) : m_signal(signal.size() + 2 * lead + 1)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
        m_signal[lead + i] = static_cast<std::int16_t>(signal[i] * fixedPointScale);
}

void Correlator::multiplyBlock(std::size_t block)
{
    for (std::size_t lag = shortestLag / 2; lag < lagCount; ++lag) {
        const std::int16_t* start = &m_signal[startOf(block, lag)];
        m_products[block % windowFrames][lag] =
            std::inner_product(start, start + frameSamples, start + lag, 0);
    }
}

Correlation Correlator::nextFrame()
{
    // Neighbouring windows share all blocks but one.
    for (std::size_t block = m_frame == 0 ? 0 : m_frame + windowFrames - 1; block < m_frame + windowFrames;
         ++block)
        multiplyBlock(block);

    const std::size_t first = startOf(m_frame, lagCount);
    std::array<std::int64_t, windowSamples + lagCount + 1> energyBefore{};
    for (std::size_t i = 0; i + 1 < energyBefore.size(); ++i)
        energyBefore[i + 1] = energyBefore[i] + m_signal[first + i] * m_signal[first + i];
    const auto energyFrom = [&](std::size_t start) {
        return static_cast<float>(energyBefore[start - first + windowSamples] - energyBefore[start - first]);
    };

    Correlation correlation{};
    for (std::size_t lag = shortestLag / 2; lag < lagCount; ++lag) {
        double product = 0;
        for (const auto& block : m_products)
            product += block[lag];
        const std::size_t start = startOf(m_frame, lag);
        correlation[lag] =
            static_cast<float>(product) / std::sqrt(energyFrom(start) * energyFrom(start + lag) + 1);
    }
    ++m_frame;
    return correlation;
}

/// The top of the parabola through a peak and its neighbours.
Candidate candidateAt(const Correlation& correlation, std::size_t lag, double symmetry)
{
    const double before = correlation[lag - 1];
    const double after = correlation[lag + 1];
    const double shift = (after - before) / (2 * (2.0 * correlation[lag] - before - after));
    const double period = static_cast<double>(lag) + shift;
    const double height = std::min(1.0, correlation[lag] + (after - before) * shift / 4);
    const double hertz = samplesPerSecond / period;
    const double octave = std::log2(highestPitchHz / hertz);
    return {{hertz, height, symmetry}, octave, height - costPerOctaveDown * octave};
}

/// Each candidate pays for how much worse than the best of them it fits the envelope. So the envelope
/// chooses among them, and one that is mere noise does not silence the frame.
void weighByEnvelope(Candidates& candidates, const Correlation& envelope)
{
    const auto fitOf = [&](const Candidate& candidate) -> double {
        return envelope[std::lround(samplesPerSecond / candidate.frame.hertz)];
    };
    double bestFit = -1;
    for (const Candidate& candidate : candidates)
        bestFit = std::max(bestFit, fitOf(candidate));
    for (Candidate& candidate : candidates)
        candidate.score -= envelopeWeight * (bestFit - fitOf(candidate));
}

/// The strongest peaks, and last the choice of no voice.
Candidates candidatesIn(const Correlation& correlation, const Correlation& envelope)
{
    const double symmetry = -std::ranges::min(correlation);
    Candidates found;
    for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
        const float height = correlation[lag];
        if (height > unvoicedScore / 2 && height > correlation[lag - 1] && height >= correlation[lag + 1])
            found.push_back(candidateAt(correlation, lag, symmetry));
    }
    weighByEnvelope(found, envelope);
    std::ranges::sort(found, std::greater(), &Candidate::score);
    found.resize(std::min(found.size(), mostCandidates));
    found.emplace_back();
    return found;
}

double costOfStep(const Candidate& from, const Candidate& to)
{
    if (from.frame.isVoiced() != to.frame.isVoiced())
        return costOfVoicingChange;
    return costPerOctaveJumped * std::abs(from.octave - to.octave);
}

/// Turns each candidate's score into that of the best path that ends in it.
void extendPaths(const Candidates& earlier, Candidates& later)
{
    for (Candidate& candidate : later) {
        const auto scoreThrough = [&](const Candidate& from) {
            return from.score - costOfStep(from, candidate);
        };
        const auto best = std::ranges::max_element(earlier, {}, scoreThrough);
        candidate.previous = best - earlier.begin();
        candidate.score += scoreThrough(*best);
    }
}

bool risesAbove(double background, std::span<const float> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return highest - lowest > background;
}

} // namespace

std::vector<PitchFrame> trackPitch(const Signal& sound, double background)
{
    const std::size_t frameCount = sound.size() / frameSamples;
    if (frameCount == 0)
        return {};
    const auto rectify = [](double sample) { return std::abs(sample); };
    Correlator waveform(filtered(sound, Filter::lowPass(waveformTopHz)));
    Correlator envelope(filtered(sound, Filter::highPass(beatingBottomHz), rectify,
                                 Filter::lowPass(envelopeTopHz), LowCut()));
    std::vector<Candidates> frames(frameCount);
    for (std::size_t n = 0; n < frameCount; ++n) {
        const Correlation ofWaveform = waveform.nextFrame();
        const Correlation ofEnvelope = envelope.nextFrame();
        // In the first frame the filters have not settled.
        const bool audible =
            n > 0 && risesAbove(background, std::span(sound).subspan(n * frameSamples, frameSamples));
        frames[n] = audible ? candidatesIn(ofWaveform, ofEnvelope) : Candidates(1);
        if (n > 0)
            extendPaths(frames[n - 1], frames[n]);
    }

    std::vector<PitchFrame> track(frameCount);
    std::size_t chosen =
        std::ranges::max_element(frames.back(), {}, &Candidate::score) - frames.back().begin();
    for (std::size_t n = frameCount; n-- > 0;) {
        track[n] = frames[n][chosen].frame;
        chosen = frames[n][chosen].previous;
    }
    return track;
}

} // namespace quorlen::voice
