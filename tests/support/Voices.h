#pragma once

#include <QByteArray>
#include <QStringList>

/// Sound for tests, as unsigned 8-bit mono samples at 11025 Hz.
namespace quorlen::test {

/// A vowel: the harmonics of a pitch, falling off as those of the glottis do.
struct Vowel {
    double hertz = 120;
    double seconds = 0.4;
    double amplitude = 60;
    double rollOff = 1.2;      ///< harmonic k has the amplitude k to the minus this; less is brighter
    double glideSemitones = 0; ///< from start to end, around `hertz`
    double tremorSemitones = 0;
    int firstHarmonic = 1;
};

QByteArray synthesise(const Vowel& vowel);
QByteArray silence(int samples);

/// Stereo pairs with this sound on the subject's channel, and `other`, or silence, on the first.
QByteArray asSubject(const QByteArray& sound, const QByteArray& other = {});

/// Samples that all lie this far from silence.
QByteArray steady(int samples, int level);

/// The file that the program writes for this sound when a pause closes it.
QByteArray segmentFileOf(const QByteArray& sound);

/// About 25 seconds of a real speaker, changed by these SoX effects.
QByteArray recordedSpeech(const QStringList& effects = {});

} // namespace quorlen::test
