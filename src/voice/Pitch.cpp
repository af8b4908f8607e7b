#include "voice/Pitch.h"

#include "voice/Filter.h"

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

/// The band of the first few harmonics, where a voice is most periodic.
constexpr double bandBottomHz = 70;
constexpr double bandTopHz = 900;

/// Keeps the filters' fractions while a frame's sum of products still fits 32 bits.
constexpr double fixedPointScale = 8;

constexpr std::size_t mostCandidates = 6;

// Scores and costs of a path, in units of correlation.
constexpr double unvoicedScore = 0.55;
constexpr double costPerOctaveDown = 0.04; ///< every multiple of the period correlates as well as the period
constexpr double costPerOctaveJumped = 0.7;
constexpr double costOfVoicingChange = 0.25;

using Correlation = std::array<float, lagCount>;

struct Candidate {
    PitchFrame frame;
    double octave = 0; ///< below the highest pitch
    double score = unvoicedScore;
    std::size_t previous = 0; ///< its predecessor on the best path to it
};
using Candidates = std::vector<Candidate>;

/// The band-limited segment, with silence around it for the windows that reach over its ends.
class Correlator {
public:
    explicit Correlator(const Samples& samples);

    /// For frames 0, 1, 2 and so on, in that order.
    Correlation nextFrame();

private:
    static constexpr std::size_t lead = frameSamples + lagCount / 2;

    /// The two stretches that are compared lie either side of the frame, whatever the lag.
    static std::size_t startOf(std::size_t block, std::size_t lag)
    {
        return lead - frameSamples + block * frameSamples - lag / 2;
    }
    double energyFrom(std::size_t start) const
    {
        return m_energyBefore[start + windowSamples] - m_energyBefore[start];
    }
    void multiplyBlock(std::size_t block);

    Samples m_signal;
    std::vector<double> m_energyBefore;
    std::array<std::array<std::int32_t, lagCount>, windowFrames> m_products{}; ///< of the window's blocks
    std::size_t m_frame = 0;
};

Correlator::Correlator(const Samples& samples)
    : m_signal(samples.size() + 2 * lead + 1), m_energyBefore(m_signal.size() + 1)
{
    Filter highPass(Filter::HighPass, bandBottomHz);
    Filter lowPass(Filter::LowPass, bandTopHz);
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_signal[lead + i] = static_cast<std::int16_t>(lowPass(highPass(samples[i])) * fixedPointScale);
    for (std::size_t i = 0; i < m_signal.size(); ++i)
        m_energyBefore[i + 1] = m_energyBefore[i] + m_signal[i] * m_signal[i];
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
    Correlation correlation{};
    for (std::size_t lag = shortestLag / 2; lag < lagCount; ++lag) {
        double product = 0;
        for (const auto& block : m_products)
            product += block[lag];
        const std::size_t start = startOf(m_frame, lag);
        correlation[lag] = static_cast<float>(product) /
                           std::sqrt(static_cast<float>(energyFrom(start) * energyFrom(start + lag) + 1));
    }
    ++m_frame;
    return correlation;
}

/// The top of the parabola through a peak and its neighbours.
Candidate candidateAt(const Correlation& correlation, std::size_t lag)
{
    const double before = correlation[lag - 1];
    const double after = correlation[lag + 1];
    const double shift = (after - before) / (2 * (2.0 * correlation[lag] - before - after));
    const double period = static_cast<double>(lag) + shift;
    const double height = std::min(1.0, correlation[lag] + (after - before) * shift / 4);
    const double hertz = samplesPerSecond / period;
    const double octave = std::log2(highestPitchHz / hertz);
    return {
        {hertz, height, -correlation[std::lround(period / 2)]}, octave, height - costPerOctaveDown * octave};
}

/// The strongest peaks, and last the choice of no voice.
Candidates candidatesIn(const Correlation& correlation)
{
    Candidates found;
    for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
        const float height = correlation[lag];
        if (height > unvoicedScore / 2 && height > correlation[lag - 1] && height >= correlation[lag + 1])
            found.push_back(candidateAt(correlation, lag));
    }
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

bool risesAbove(double background, std::span<const std::int16_t> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return highest - lowest > background;
}

} // namespace

std::vector<PitchFrame> trackPitch(const Samples& samples, double background)
{
    const std::size_t frameCount = samples.size() / frameSamples;
    if (frameCount == 0)
        return {};
    Correlator correlator(samples);
    std::vector<Candidates> frames(frameCount);
    for (std::size_t n = 0; n < frameCount; ++n) {
        const Correlation correlation = correlator.nextFrame();
        // In the first frame the filters have not settled.
        const bool audible =
            n > 0 && risesAbove(background, std::span(samples).subspan(n * frameSamples, frameSamples));
        frames[n] = audible ? candidatesIn(correlation) : Candidates(1);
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
