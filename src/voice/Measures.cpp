/*
 * Reduces one sound segment to the traits that the baseline compares, or to nothing when it holds
 * no usable voice. The samples pass the low cut, the pitch tracker splits the result into frames,
 * and checks for clear voice, clipping and signalling tones come before the traits are worked out.
 * Most traits are logarithmic, so that differences between segments stand for ratios.
 */
#include "voice/Measures.h"

#include "voice/Filter.h"
#include "voice/Pitch.h"
#include "voice/Statistics.h"

#include <functional>

namespace quorlen::voice {

namespace {

using Track = std::vector<PitchFrame>;

constexpr double referenceHz = 100;
constexpr double brightnessCornerHz = 1000;

/// Noise looks periodic for a frame or two by chance, but not clearly so for 40 ms.
constexpr double clearPeriodicity = 0.75;
constexpr int fewestClearFrames = 4;

/// A signalling tone keeps its pitch, and its half periods mirror each other. A voice's do not.
constexpr double toneSpreadSemitones = 0.2;
constexpr double toneSymmetry = 0.95;

/// What the tracker cannot resolve; it keeps the logarithm of a steady voice's jitter finite.
constexpr double jitterFloorSemitones = 0.03;

double semitones(const PitchFrame& frame)
{
    // 100 Hz gives 0, 200 Hz gives 12 and 50 Hz gives -12. The frame must be voiced, as the
    // logarithm needs a positive frequency.
    return 12 * std::log2(frame.hertz / referenceHz);
}

template <typename Projection>
std::vector<double> ofVoicedFrames(const Track& track, Projection value)
{
    std::vector<double> values;
    for (const PitchFrame& frame : track) {
        if (frame.isVoiced())
            values.push_back(std::invoke(value, frame));
    }
    return values;
}

bool isMostlyClipped(const Samples& samples)
{
    const auto clipped = std::ranges::count_if(samples, [](int sample) { return std::abs(sample) >= 127; });
    return 2 * clipped > std::ssize(samples);
}

bool hasClearVoice(const Track& track)
{
    const auto isClear = [](const PitchFrame& frame) { return frame.periodicity >= clearPeriodicity; };
    // The clear frames are counted over the whole track and need not be adjacent.
    return std::ranges::count_if(track, isClear) >= fewestClearFrames;
}

double brightnessOf(const Signal& sound, const Track& track)
{
    Filter lowPass = Filter::lowPass(brightnessCornerHz);
    Filter highPass = Filter::highPass(brightnessCornerHz);
    // Starting both sums at 1 keeps the ratio and its logarithm finite when a band is silent.
    double lowEnergy = 1;
    double highEnergy = 1;
    for (std::size_t i = 0; i < track.size() * frameSamples; ++i) {
        // The filters run through unvoiced frames too, since their state depends on an unbroken
        // signal; just the energy of voiced frames is summed.
        const double low = lowPass(sound[i]);
        const double high = highPass(sound[i]);
        if (track[i / frameSamples].isVoiced()) {
            lowEnergy += low * low;
            highEnergy += high * high;
        }
    }
    return 10 * std::log10(highEnergy / lowEnergy);
}

/// From the second difference of the pitch, which an even glide does not raise.
double jitterOf(const Track& track)
{
    std::vector<double> bends;
    for (std::size_t n = 2; n < track.size(); ++n) {
        // All three frames must be voiced, so no bend is taken across a gap. Pitches 0, 1, 2 give
        // 0, while 0, 1, 0 give 2.
        if (track[n - 2].isVoiced() && track[n - 1].isVoiced() && track[n].isVoiced())
            bends.push_back(
                std::abs(semitones(track[n - 2]) - 2 * semitones(track[n - 1]) + semitones(track[n])));
    }
    return std::log2(median(bends) + jitterFloorSemitones);
}

double riseOf(std::span<const double> pitches)
{
    // Of ten pitches, the last three are compared with the first three. Fewer than three would
    // leave both ends empty.
    const std::size_t third = pitches.size() / 3;
    return mean(pitches.last(third)) - mean(pitches.first(third));
}

double hesitationOf(const Track& track, std::size_t voicedFrames)
{
    const auto first = std::ranges::find_if(track, &PitchFrame::isVoiced);
    // base() turns the reverse hit into the position just after the last voiced frame. Silence at
    // either end is thus left out: 15 voiced frames within a stretch of 30 give 1, and a stretch
    // without gaps gives 0.
    const auto last = std::find_if(track.rbegin(), track.rend(), std::mem_fn(&PitchFrame::isVoiced)).base();
    return std::log2(static_cast<double>(last - first) / voicedFrames);
}

} // namespace

std::optional<Measures> measure(const Samples& samples, double background)
{
    const Signal sound = filtered(samples, LowCut());
    const Track track = trackPitch(sound, background);
    // Clipping is judged on the raw samples, because filtering changes their peaks.
    if (!hasClearVoice(track) || isMostlyClipped(samples))
        return std::nullopt;
    const std::vector<double> pitches = ofVoicedFrames(track, semitones);
    // Leaving out the outer tenths keeps a few mistracked frames from widening the range.
    const double spread = quantile(pitches, 0.9) - quantile(pitches, 0.1);
    if (spread < toneSpreadSemitones && median(ofVoicedFrames(track, &PitchFrame::symmetry)) > toneSymmetry)
        return std::nullopt;

    return Measures{
        .traits = {.pitch = mean(pitches),
                   .brightness = brightnessOf(sound, track),
                   .jitter = jitterOf(track),
                   .spread = spread,
                   .rise = riseOf(pitches),
                   .hesitation = hesitationOf(track, pitches.size())},
        .voicedSeconds = static_cast<double>(pitches.size() * frameSamples) / samplesPerSecond,
        .periodicity = mean(ofVoicedFrames(track, &PitchFrame::periodicity)),
    };
}

} // namespace quorlen::voice
