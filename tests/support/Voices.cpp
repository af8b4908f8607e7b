/*
 * Builds test sound as bytes around 128, the value of silence. Vowels are summed from sines and
 * rounded to bytes, and the results can be mixed with hum, paired into stereo or wrapped as a
 * segment file. Recorded speech comes instead from the output of a script.
 */
#include "support/Voices.h"

#include "support/PrivateServer.h"
#include "voice/SegmentFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorlen::test {

namespace {

constexpr double turn = 2 * std::numbers::pi;

} // namespace

// 200 gives 328 and is held at 255; -200 becomes 0.
char byteOf(double sample)
{
    return static_cast<char>(std::clamp(128 + std::lround(sample), 0L, 255L));
}

QByteArray synthesise(const Vowel& vowel)
{
    constexpr double tremorHz = 14;
    constexpr double topHz = 3400;
    // For 120 Hz and a bottom of 300 Hz, 2.5 rounds up to harmonic 3, at 360 Hz; a bottom of 0
    // still starts at 1.
    const int firstHarmonic = std::max(1, static_cast<int>(std::ceil(vowel.bottomHz / vowel.hertz)));
    QByteArray sound;
    double phase = 0;
    for (int i = 0; i < vowel.seconds * voice::samplesPerSecond; ++i) {
        const double time = static_cast<double>(i) / voice::samplesPerSecond;
        const double semitones = vowel.glideSemitones * (time / vowel.seconds - 0.5) +
                                 vowel.tremorSemitones * std::sin(turn * tremorHz * time);
        // Summing the phase keeps the wave continuous while the pitch changes.
        phase += turn * vowel.hertz * std::exp2(semitones / 12) / voice::samplesPerSecond;
        double value = 0;
        for (int harmonic = firstHarmonic; harmonic * vowel.hertz < topHz; ++harmonic)
            value += std::sin(harmonic * phase) * std::pow(harmonic, -vowel.rollOff);
        sound.append(byteOf(vowel.amplitude * value));
    }
    return sound;
}

// A pitch of 0 adds nothing, as the sine stays 0.
QByteArray withHum(QByteArray sound, double hertz)
{
    for (int i = 0; i < sound.size(); ++i)
        sound[i] = byteOf(static_cast<uchar>(sound[i]) - 128 +
                          5 * std::sin(turn * hertz * i / voice::samplesPerSecond));
    return sound;
}

QByteArray silence(int samples)
{
    return steady(samples, 0);
}

QByteArray steady(int samples, int level)
{
    return {samples, static_cast<char>(128 + level)};
}

QByteArray asSubject(const QByteArray& sound, const QByteArray& other)
{
    QByteArray pairs;
    for (qsizetype i = 0; i < sound.size(); ++i)
        pairs.append(i < other.size() ? other[i] : '\x80').append(sound[i]);
    return pairs;
}

QByteArray segmentFileOf(const QByteArray& sound)
{
    // Padded with zero bytes or cut, so the size is segmentFileBytes for sound of any length.
    return ("\xF0" + sound + silence(600)).leftJustified(voice::segmentFileBytes, '\0', true);
}

QByteArray recordedSpeech(const QStringList& effects)
{
    return outputOf(DESKTOP_SCRIPTS "/speech", QStringList{"-t", "u8", "-r", "11025", "-"} + effects);
}

} // namespace quorlen::test
