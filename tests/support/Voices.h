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
    double bottomHz = 0; ///< harmonics under this are missing
};

/// Rounds and clips a distance from silence.
char byteOf(double sample);

QByteArray synthesise(const Vowel& vowel);
QByteArray silence(int samples);

/// The sound over mains hum of five sample steps.
QByteArray withHum(QByteArray sound, double hertz);

/// Stereo pairs with this sound on the subject's channel, and `other`, or silence, on the first.
QByteArray asSubject(const QByteArray& sound, const QByteArray& other = {});

/// Samples that all lie this far from silence.
QByteArray steady(int samples, int level);

/// The file that the program writes for this sound when a pause closes it.
QByteArray segmentFileOf(const QByteArray& sound);

/// The SoX effects that leave what a telephone line delivers.
inline const QStringList telephoneLine{"sinc", "-t", "150", "300-3400", "norm", "-3"};

/// About 25 seconds of a real speaker, changed by these SoX effects.
QByteArray recordedSpeech(const QStringList& effects = {});

} // namespace quorlen::test
