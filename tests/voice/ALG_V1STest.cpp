/*
 * Runs the voice analysis on made and recorded sound and checks its verdicts, levels and profile.
 * A sound is wrapped as a segment file, written to a temporary folder and handed over by path; the
 * control then calibrates on it or judges it, and a result code of -1 says that no voice was
 * found. Levels are relative to the baseline and lie near 100 when the voice matches it. The
 * control keeps its state between segments, so the order of calls within a test matters.
 */
#include "voice/ALG_V1S.h"
#include "support/Checks.h"
#include "support/Voices.h"
#include "voice/Statistics.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sys/stat.h>

namespace quorlen::test {

using voice::Verdict;

namespace {

constexpr double usualHz = 130;

// Keeps the vowel's other fields: 12 semitones give 260 Hz, -12 give 65.
Vowel raisedBy(double semitones, Vowel vowel = {})
{
    vowel.hertz = usualHz * std::exp2(semitones / 12);
    return vowel;
}

template <typename Source>
QByteArray soundOf(Source valueAt)
{
    QByteArray sound;
    for (int i = 0; i < 19000; ++i)
        sound.append(byteOf(valueAt(i)));
    return segmentFileOf(sound);
}

/// `memory` of 0 gives a hiss, and one near 1 a rumble.
QByteArray noise(unsigned seed, double memory, double amplitude)
{
    // The standard fixes this generator's sequence, so a seed gives the same noise on each run.
    // The remainder, 0 to 2000, is scaled to between -1 and 1 before the amplitude applies.
    std::mt19937 random(seed);
    double value = 0;
    return soundOf([&](int) { return value = memory * value + amplitude * (random() % 2001 / 1000.0 - 1); });
}

class Analysis : public testing::Test {
protected:
    int step(void (ALG_V1S::*method)(), const QByteArray& file)
    {
        writeFile(folder.filePath("segment"), file);
        return stepOn(method, folder.filePath("segment"));
    }

    // The path is set again for each step, because BuildProfile leaves its result in the same
    // property.
    int stepOn(void (ALG_V1S::*method)(), const QString& path)
    {
        control.setDataText(path.toStdString());
        (control.*method)();
        return std::stoi(control.ResultCode());
    }

    // ASSERT_EQ returns from this helper alone, so a failed step fails the test without ending it.
    // An empty list just starts the calibration over.
    void calibrate(std::initializer_list<double> semitones = {0, 1, -1, 0.5, -0.5, 0})
    {
        control.StartCalibration();
        for (const double raise : semitones)
            ASSERT_EQ(step(&ALG_V1S::Calibrate, segmentFileOf(synthesise(raisedBy(raise)))), 0);
    }

    Verdict analyse(const QByteArray& sound)
    {
        return Verdict{step(&ALG_V1S::Analyze, segmentFileOf(sound))};
    }
    Verdict analyse(const Vowel& vowel) { return analyse(synthesise(vowel)); }
    int excitement() const { return std::stoi(control.ExcLevel()); }
    int stress() const { return std::stoi(control.GlbLevel()); }

    std::string profile()
    {
        control.BuildProfile();
        return control.DataText();
    }

    QTemporaryDir folder;
    ALG_V1S control;
};

} // namespace

TEST_F(Analysis, EveryLevelLiesNear100AtTheBaselineWhateverTheLoudnessOrAnOddStep)
{
    // The step 19 semitones up is the odd one; the other five lie within a semitone of the usual
    // pitch and have to set the baseline.
    calibrate({0, 1, -1, 19, -0.5, 0});
    for (const double amplitude : {25, 70}) {
        EXPECT_EQ(analyse(raisedBy(0, {.amplitude = amplitude})), Verdict::Truth);
        EXPECT_NEAR(std::stoi(control.LieLevel()), 100, 8);
        EXPECT_NEAR(excitement(), 100, 8);
        EXPECT_NEAR(stress(), 100, 8);
        EXPECT_NEAR(100 * std::stod(control.AuxCount()) / (std::stod(control.AuxTotal()) + 1), 100, 5);
        EXPECT_NEAR(100 * std::stod(control.CogCount()) / std::stod(control.CogTotal()), 100, 5);
    }
}

TEST_F(Analysis, HumIsCountedIntoNoTrait)
{
    const QByteArray syllable =
        synthesise(raisedBy(0, {.seconds = 0.2, .amplitude = 12, .glideSemitones = 3}));
    // The pause of 500 samples is shorter than the 600 that end a segment, so both syllables are
    // judged together.
    const QByteArray word = syllable + silence(500) + syllable;
    // Nothing was calibrated, so this word without hum becomes the baseline for the humming ones.
    analyse(word);
    for (const double humHz : {50, 60}) {
        EXPECT_EQ(analyse(withHum(word, humHz)), Verdict::Truth);
        EXPECT_NEAR(excitement(), 100, 4) << humHz;
        EXPECT_NEAR(std::stod(control.AuxCount()) / std::stod(control.AuxTotal()), 1, 0.05) << humHz;
        EXPECT_NEAR(std::stod(control.CogCount()) / std::stod(control.CogTotal()), 1, 0.05) << humHz;
    }
}

TEST_F(Analysis, EveryVerdictCanBeReached)
{
    const QByteArray syllable = synthesise(raisedBy(0, {.seconds = 0.05}));
    // Skips the lead byte that noise() puts in front.
    const QByteArray breath = noise(1, 0, 20).mid(1, 2500);
    const std::pair<QByteArray, Verdict> cases[] = {
        {synthesise(raisedBy(1)), Verdict::Truth},
        {synthesise(raisedBy(0, {.glideSemitones = -12})), Verdict::Outsmart},
        {synthesise(raisedBy(5)), Verdict::TruthWithExcitement},
        {synthesise(raisedBy(0, {.amplitude = 25, .rollOff = 0.3})), Verdict::TruthWithExcitement},
        {synthesise(raisedBy(0, {.glideSemitones = 14})), Verdict::NotSure},
        {syllable + syllable + breath + syllable + breath + syllable, Verdict::NotSure},
        {synthesise(raisedBy(10)), Verdict::HighExcitement},
        {synthesise(raisedBy(-10)), Verdict::Manipulation},
        {synthesise(raisedBy(11, {.tremorSemitones = 0.5})), Verdict::FalseStatement},
        {synthesise(raisedBy(5.5, {.tremorSemitones = 0.5})), Verdict::Inaccuracy},
        {synthesise(raisedBy(17)), Verdict::ExtremeExcitement},
        {synthesise(raisedBy(10, {.seconds = 0.06})), Verdict::TruthWithExcitement}, // short, so milder
    };
    for (const auto& row : cases) {
        // A fresh baseline for each row, since earlier segments leave traces in the control, such
        // as stress.
        calibrate();
        EXPECT_EQ(static_cast<int>(analyse(row.first)), static_cast<int>(row.second))
            << "row " << &row - cases;
    }
}

// One segment nine semitones up leaves stress under 150, five lift it over 175. The first calm one
// brings excitement straight back to about 100 while stress stays over 150; six more bring that
// under 110.
TEST_F(Analysis, ExcitementIsOfOneSegmentAndStressOfTheLastFew)
{
    calibrate();
    analyse(raisedBy(9));
    const int first = excitement();
    EXPECT_LT(stress(), 150);
    for (int i = 0; i < 4; ++i)
        analyse(raisedBy(9));
    EXPECT_EQ(excitement(), first);
    EXPECT_GT(stress(), 175);

    analyse(raisedBy(0));
    EXPECT_NEAR(excitement(), 100, 5);
    EXPECT_GT(stress(), 150);
    for (int i = 0; i < 6; ++i)
        analyse(raisedBy(0));
    EXPECT_LT(stress(), 110);
}

TEST_F(Analysis, SensitivityMovesTheThresholds)
{
    // Counts how many of 20 pitches, 0 to 4.75 semitones up in quarter steps, get a verdict other
    // than Truth, after setting a new baseline.
    const auto flagged = [&](const char* sensitivity, std::initializer_list<double> calibration) {
        calibrate(calibration);
        control.setSensitivity(sensitivity);
        int count = 0;
        for (double semitones = 0; semitones < 5; semitones += 0.25)
            count += analyse(raisedBy(semitones)) != Verdict::Truth;
        return count;
    };
    const auto steady = {0.0, 0.2, -0.2, 0.1, -0.1, 0.0};
    const auto lively = {4.0, -4.0, 3.0, -3.0, 5.0, -5.0};
    const int regular = flagged("1", steady);

    EXPECT_LT(flagged("0", steady), regular);
    EXPECT_GT(flagged("2", steady), regular);
    EXPECT_GT(flagged("3", steady), regular);
    // Setting 3 flags more than 1 after an even calibration yet fewer after an uneven one, so it
    // depends on how much the voice varied while calibrating.
    EXPECT_LT(flagged("3", lively), flagged("1", lively));
    control.setSensitivity("1");
    for (const char* nonsense : {"", "high", "nan", "-1", "4", "1e300"})
        EXPECT_EQ(flagged(nonsense, steady), regular) << nonsense;
}

// The same faint vowel passes before a level is set and gives -1 after it, also when the text is
// no finite number.
TEST_F(Analysis, SoundUnderTheBackgroundLevelIsNoVoice)
{
    const QByteArray faint = segmentFileOf(synthesise({.amplitude = 6}));
    EXPECT_EQ(step(&ALG_V1S::Calibrate, faint), 0);
    for (const char* level : {"14", "none", "inf", "1e308"}) {
        control.setBackgroundLevel(level);
        EXPECT_EQ(step(&ALG_V1S::Calibrate, faint), -1) << level;
    }
}

TEST_F(Analysis, ANewCalibrationForgetsAndAnalysisWorksWithoutAnyStep)
{
    calibrate();
    for (int i = 0; i < 10; ++i) {
        // Read before the next segment is counted, so this covers 0 to 9 verdicts; the tenth turns
        // the leading 0 into 3.
        EXPECT_EQ(profile().front(), '0');
        analyse(raisedBy(10));
    }
    EXPECT_EQ(profile().substr(0, 2), "33");

    calibrate({});
    EXPECT_EQ(profile().front(), '0');
    // Without a calibration step the first voice is its own baseline, hence Truth and a stress of
    // 100; the next one, ten semitones above it, counts as excited.
    EXPECT_EQ(analyse(raisedBy(10)), Verdict::Truth);
    EXPECT_EQ(stress(), 100);
    EXPECT_EQ(analyse(raisedBy(20)), Verdict::HighExcitement);
}

TEST_F(Analysis, WhatHoldsNoVoiceGetsNoVerdictAndCountsNowhere)
{
    const QByteArray voiced = segmentFileOf(synthesise(raisedBy(12)));
    // At 11025 samples a second, 0.2422 radians a sample is 425 Hz; 0.1995, 0.2508 and 0.2736 are
    // 350, 440 and 480 Hz. In the last entry, the 600 silent samples after the click end the
    // segment before the vowel is reached.
    std::vector<std::pair<std::string, QByteArray>> files = {
        {"empty", {}},
        {"short", voiced.left(9000)},
        {"oversized", voiced + voiced},
        {"cleared", QByteArray(voiced.size(), '\0')},
        {"silence", soundOf([](int) { return 0; })},
        {"constant", soundOf([](int) { return 70; })},
        {"full scale", soundOf([](int i) { return i % 70 < 25 ? 127 : -128; })},
        {"dial tone", soundOf([](int i) { return 60 * std::sin(i * 0.2422); })},
        {"faint dial tone", soundOf([](int i) { return 8 * std::sin(i * 0.2422); })},
        {"dial tone of two notes",
         soundOf([](int i) { return 25 * (std::sin(i * 0.1995) + std::sin(i * 0.2508)); })},
        {"ringing tone", soundOf([](int i) { return 25 * (std::sin(i * 0.2508) + std::sin(i * 0.2736)); })},
        {"50 Hz hum", segmentFileOf(withHum(noise(1, 0, 1).mid(1, 19000), 50))},
        {"60 Hz hum", segmentFileOf(withHum(noise(1, 0, 1).mid(1, 19000), 60))},
        {"a blip", segmentFileOf(synthesise({.seconds = 0.02}))},
        {"leftovers behind a click", segmentFileOf("\xFF" + silence(600) + synthesise({}))},
    };
    for (unsigned seed = 0; seed < 8; ++seed) {
        files.emplace_back("hiss", noise(seed, 0, 128));
        files.emplace_back("rumble", noise(seed, 0.98, 8));
    }
    calibrate();
    analyse(raisedBy(4));
    // Noted before the voiceless files and compared after them: the same vowel has to give the
    // same excitement, so neither the baseline nor the counts may have moved.
    const int levelBefore = excitement();
    const std::string profileBefore = profile();

    // An ordinary open for reading blocks on a pipe without a writer, so a control that tried it
    // would hang here.
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    for (const auto method : {&ALG_V1S::Calibrate, &ALG_V1S::Analyze}) {
        for (const auto& [name, file] : files)
            EXPECT_EQ(step(method, file), -1) << name;
        for (const char* name : {"missing", "pipe", "."})
            EXPECT_EQ(stepOn(method, folder.filePath(name)), -1) << name;
    }

    EXPECT_EQ(profile(), profileBefore);
    analyse(raisedBy(4));
    EXPECT_EQ(excitement(), levelBefore);
}

TEST_F(Analysis, ARealSpeakerIsCalmAsRecordedAndStressedWhenRaised)
{
    constexpr int sliceSamples = 5000;
    const auto verdictsOn = [&](const QByteArray& speech, std::vector<double>& stresses) {
        std::vector<double> calm;
        for (qsizetype start = 0; start < speech.size(); start += sliceSamples) {
            const int code = static_cast<int>(analyse(speech.mid(start, sliceSamples)));
            if (code >= 1) {
                // Stored as 1 or 0, so the mean is the share of verdicts with code 1 or 3. Slices
                // with a code under 1 count neither here nor in the stresses.
                calm.push_back(code == 1 || code == 3);
                stresses.push_back(stress());
            }
        }
        return voice::mean(calm);
    };
    const struct {
        const char* name;
        QStringList effects;
        double humHz;
        int fewestVerdicts;
    } sources[] = {{"full band", {"norm", "-3"}, 0, 36},
                   {"telephone line", telephoneLine, 0, 30},
                   {"humming line", telephoneLine, 60, 30}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const QByteArray speech = withHum(recordedSpeech(source.effects), source.humHz);
        // SoX takes pitch in cents, so 1000 is ten semitones. The voice is shifted before the
        // line's effects and the hum, which therefore keep their own frequencies.
        const QByteArray higher =
            withHum(recordedSpeech(QStringList{"pitch", "1000"} + source.effects), source.humHz);
        control.StartCalibration();
        // Goes on until six slices are accepted; one without a voice uses up no step.
        for (int steps = 0, start = 0; steps < 6 && start < speech.size(); start += sliceSamples)
            steps += step(&ALG_V1S::Calibrate, segmentFileOf(speech.mid(start, sliceSamples))) == 0;

        std::vector<double> asRecorded;
        std::vector<double> raised;
        EXPECT_GT(verdictsOn(speech, asRecorded), 0.85);
        EXPECT_LT(verdictsOn(higher, raised), 0.5);
        EXPECT_GE(std::min(asRecorded.size(), raised.size()), source.fewestVerdicts);
        // About 5 percent of the stresses as recorded may lie above 150, and about 20 percent of
        // the raised ones below it, so this level divides the two.
        EXPECT_LT(voice::quantile(asRecorded, 0.95), 150);
        EXPECT_GT(voice::quantile(raised, 0.2), 150);
    }
}

} // namespace quorlen::test
