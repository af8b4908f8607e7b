/*
 * Feeds captured sound to the program tick by tick and checks how it cuts out speech, writes it to
 * the segment file, has it analysed and shows the answers. Sound for the subject is paired with a
 * second channel at one byte per sample, so positions grow by twice the number of samples. A test
 * first goes through calibration, six accepted steps in the plain case, and after that segments
 * are analysed. The fixture starts a test and clears the recorded calls, so counts begin at zero.
 */
#include "support/Checks.h"
#include "support/ProgramRig.h"
#include "voice/ALG_V1S.h"

#include <gtest/gtest.h>

#include <random>

namespace quorlen::test {

namespace {

class Tick : public testing::Test, public ProgramRig {
protected:
    Tick()
    {
        start();
        press("Command1");
        library.calls.clear();
        analysis.calls.clear();
    }

    // A restart closes the device before opening it again, and the fixture has cleared the calls
    // from starting, so the closes give the number of restarts.
    int restarts() const { return static_cast<int>(library.calls.count("close")); }
    QString status() const
    {
        return caption("Label1(2)") + " " + caption("Label1(3)") + " " + caption("Label1(4)");
    }

    static QString calibrationButton()
    {
        return caption("Command2") + (control("Command2").isEnabled() ? "" : " (disabled)");
    }

    // The trace crosses column 10 at an unknown height, so the whole column is searched. Black
    // means that nothing was drawn there.
    static QString traceColour()
    {
        const QImage picture = control("WavePic1").grab().toImage();
        QColor brightest = Qt::black;
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(10, y).value() > brightest.value())
                brightest = picture.pixelColor(10, y);
        }
        return brightest.name();
    }

    // The graphs stand in the order Lie, Aux, Cog, Exc, Glb, which differs from the order of the
    // labels in details().
    static QList<float> plotted()
    {
        QList<float> values;
        for (int index = 0; index < 5; ++index)
            values.append(control<VPlot>(QString("VPlot1(%1)").arg(index)).Value());
        return values;
    }

    static QString details()
    {
        return caption("Label1(6)") + " " + caption("Label1(7)") + " " + caption("Label1(8)") + " " +
               caption("Label1(9)");
    }
};

} // namespace

TEST_F(Tick, ASegmentIsCollectedWrittenWholeAndHandedOver)
{
    // Five samples make 10 bytes, then 600 make 1200 and 900 make 1800, which gives the positions
    // 10, 1210, 3010 and 4210 below. The file appears when silence has followed the long stretch
    // of speech.
    tick(asSubject(steady(5, 30)));
    EXPECT_EQ(status(), "FROM:0 To:10 __NS__");
    EXPECT_EQ(caption("Label1(0)") + caption("Label1(1)"), "VT:VS:30");
    tick(asSubject(silence(600)));
    EXPECT_EQ(status(), "FROM:10 To:1210 **NE**255");
    tick(asSubject(steady(900, -40)));
    EXPECT_EQ(status(), "FROM:1210 To:3010 PROC..");
    EXPECT_FALSE(QFile::exists(segmentFile()));

    tick(asSubject(silence(600)));
    EXPECT_EQ(status(), "FROM:3010 To:4210 GO!");
    // One byte from the first sound, 900 of speech and 600 of silence are filled up with 28500
    // more, so the file has 30001 bytes whatever the length of the speech.
    EXPECT_EQ(readFile(segmentFile()), steady(1, 30) + steady(900, -40) + silence(600) + steady(28500, -128));
    EXPECT_EQ(taken(analysis.calls), "DataText Calibrate ResultCode ResultCode");
    EXPECT_EQ(analysis.DataText(), segmentFile().toStdString());
    EXPECT_FALSE(QFile::permissions(segmentFile()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Tick, TheSecondTickWithoutNewBytesRestartsTheDevice)
{
    // The segment between the two empty ticks starts the count afresh, so it takes two empty ticks
    // in a row to cause a restart.
    speak();
    tick();
    speak();
    tick();
    EXPECT_EQ(restarts(), 0);
    tick();
    EXPECT_EQ(restarts(), 1);

    speak(); // this window runs backwards, from the old count to the new
    EXPECT_EQ(status(), "FROM:6400 To:3200 __NS__");
    speak();
    EXPECT_EQ(status(), "FROM:3200 To:6400 GO!");
}

TEST_F(Tick, APositionPast400000RestartsTheDeviceAfterTheNextWrittenSegment)
{
    // 200000 samples make exactly 400000 bytes, which is not yet past the limit. The one sample
    // after them passes it but completes no segment, so the restart has to wait for the next
    // speak().
    tick(asSubject(steady(1000, 20) + silence(199000)));
    EXPECT_EQ(status(), "FROM:0 To:400000 GO!");
    tick(asSubject(steady(1, 20)));
    EXPECT_EQ(restarts(), 0);
    speak();
    EXPECT_EQ(restarts(), 1);

    tick(asSubject(steady(100, 20)));
    // After this restart the window begins at 1 and not at 0.
    EXPECT_EQ(status(), "FROM:1 To:200 PROC..");
    EXPECT_EQ(caption("Label1(1)"), "VS:20");
}

TEST_F(Tick, ADeviceThatStaysAwayIsLoggedOnceUntilItHasWorked)
{
    CapturedLog log;
    for (int outage = 1; outage <= 2; ++outage) {
        library.initAnswers.assign(12, 0);
        // Twelve refusals last for several failed passes, yet an outage may add one log line.
        // Working segments after it allow the next outage to be logged again.
        while (!library.initAnswers.empty() || !library.isOpen)
            tick();
        speak(2);
        EXPECT_EQ(log.sentences.filter("sound input").size(), outage);
    }
}

TEST_F(Tick, SixAcceptedStepsCalibrateAndTheEighteenthCountOffersTheProfile)
{
    // A rejected step warns of low volume, leaves the trace black and does not count towards the
    // six.
    analysis.calibrationCode = "-1";
    speak();
    EXPECT_EQ(visible("LBL"), (QStringList{"LBL_CAL", "LBL_LOWvol"}));
    EXPECT_EQ(traceColour(), "#000000");

    analysis.calibrationCode = "0";
    speak(3);
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_CAL"});
    EXPECT_EQ(visible("Shape1"), (QStringList{"Shape1(2)", "Shape1(8)"}));
    EXPECT_EQ(traceColour(), "#0000ff");
    EXPECT_EQ(calibrationButton(), "Stop Calibration (disabled)");
    // The fourth accepted step enables the button and the sixth completes the calibration.
    speak();
    EXPECT_EQ(calibrationButton(), "Stop Calibration");
    speak(2);
    EXPECT_EQ(calibrationButton(), "Recalibrate");
    EXPECT_FALSE(taken(analysis.calls).contains("Analyze"));

    speak();
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_MSGX(1)"});
    EXPECT_EQ(taken(analysis.calls),
              "DataText Analyze ResultCode GlbLevel LieLevel AuxTotal AuxCount CogTotal CogCount "
              "ExcLevel GlbLevel LieLevel ExcLevel GlbLevel CogCount CogTotal");
    // Six steps, the first analysed segment and these ten make 17, so the profile is offered with
    // the next one.
    speak(10);
    EXPECT_FALSE(control("Command3").isEnabled());
    speak();
    EXPECT_TRUE(control("Command3").isEnabled());
}

TEST_F(Tick, OtherCalibrationAnswersCountInTheirOwnWay)
{
    // Answer 1 finishes the calibration after three steps and leaves the button as it was. Text
    // that is no number counts as a step although it warns, and -0.5 counts without a warning.
    const struct {
        const char* answer;
        int steps;
        const char* button;
        bool warns;
    } cases[] = {{"1", 3, "Stop Calibration (disabled)", false},
                 {"what", 6, "Recalibrate", true},
                 {"-0.5", 6, "Recalibrate", false}};
    for (const auto& row : cases) {
        analysis.calibrationCode = row.answer;
        speak(row.steps);
        EXPECT_EQ(control("LBL_LOWvol").isVisible(), row.warns) << row.answer;
        EXPECT_EQ(calibrationButton(), row.button) << row.answer;
        speak();
        // One more segment was spoken after the steps; that the count did not grow shows that
        // calibration was over.
        EXPECT_EQ(taken(analysis.calls).count("Calibrate"), row.steps) << row.answer;
        press("Command1");
        press("Command1");
    }
}

TEST_F(Tick, CalibrationCanBeStoppedAndBegunAgain)
{
    speak(4);
    press("Command2");
    EXPECT_EQ(calibrationButton(), "Recalibrate");
    speak();
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_MSGX(1)"});

    analysis.calls.clear();
    // The button can be used right after calibration begins again, but the first segment disables
    // it until enough steps have been accepted.
    press("Command2");
    EXPECT_EQ(calibrationButton(), "Stop Calibration");
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_CAL"});
    analysis.calibrationCode = "-1";
    speak();
    EXPECT_EQ(taken(analysis.calls), "StartCalibration DataText Calibrate ResultCode ResultCode");
    EXPECT_EQ(calibrationButton(), "Stop Calibration (disabled)");
}

TEST_F(Tick, CodeAndStressChooseCaptionColourMarkAndMinimisedTitle)
{
    // The mark appears above a stress of 150 and the high stress caption above 175: 175 still
    // gives Truth, 175.5 does not. Code 4 keeps its own caption even at 200. With 4.5 the caption
    // is that of 4 but the trace turns red, so the fraction matters for the colour alone. Stress
    // that is no number counts as high.
    const struct {
        const char *code, *stress;
        QString labels, colour, title;
        bool mark;
    } cases[] = {
        {"1", "150", "LBL_MSGX(1)", "#00ff00", "Truth", false},
        {"1", "175", "LBL_MSGX(1)", "#00ff00", "* Truth", true},
        {"1", "175.5", "LBL_MSGX(10)", "#00ff00", "* HIGH STRESS", true},
        {"4", "200", "LBL_MSGX(4)", "#00ff00", "* Subject is not sure", true},
        {"4.5", "150.5", "LBL_MSGX(4)", "#ff0000", "* Subject is not sure", true},
        {"2", "high", "LBL_MSGX(10)", "#00ff00", "* HIGH STRESS", true},
        {"9", "100", "LBL_MSGX(9)", "#ff0000", "EXTREME Excitement!", false},
        // These leave what they do not reach as the row before left it.
        {"0.9", "200", "LBL_LOWvol LBL_MSGX(9)", "#ff0000", "EXTREME Excitement!", false},
        {"none", "200", "LBL_LOWvol LBL_MSGX(9)", "#ff0000", "EXTREME Excitement!", false},
        {"11", "100", "", "#ff0000", "EXTREME Excitement!", false},
    };
    // The title tells the result while the window is minimised. Maximising leaves that title
    // standing, and the return to the normal state brings back the program's name.
    mainWindow().setWindowState(Qt::WindowMinimized);
    speak(6);
    EXPECT_EQ(mainWindow().windowTitle(), "Calibrating...");
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.code << " with " << row.stress);
        analysis.analysisCode = row.code;
        analysis.levels["GlbLevel"] = row.stress;
        speak();
        EXPECT_EQ(visible("LBL").join(' '), row.labels);
        EXPECT_EQ(traceColour(), row.colour);
        EXPECT_EQ(control("Sh_stress").isVisible(), row.mark);
        EXPECT_EQ(mainWindow().windowTitle(), row.title);
    }
    mainWindow().setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(mainWindow().windowTitle(), "EXTREME Excitement!");
    mainWindow().setWindowState(Qt::WindowNoState);
    EXPECT_EQ(mainWindow().windowTitle(), "Quorlen 2.40 at your service...");
}

TEST_F(Tick, LevelsReachTheirGraphsAndLabelsUnlessTheyAreNoNumbers)
{
    analysis.levels["LieLevel"] = "130.75";
    speak(7);
    EXPECT_EQ(plotted(), (QList<float>{130.75, 140, 150, 120, 130}));
    // Labels round down while graphs keep the fraction: 130.75 shows as 130, and -0.5 further
    // below as -1.
    EXPECT_EQ(details(), "Lie:130 Exc:120 Glb:130 Cog:166");
    EXPECT_EQ(visible("Shape1"), (QStringList{"Shape1(5)", "Shape1(6)"}));

    // An unreadable lie level and an Aux total of -1 leave their graphs at 130.75 and 140. A Cog
    // total of 0 moves the graph to 200 but leaves its label at 166.
    analysis.levels = {{"LieLevel", "?"},  {"ExcLevel", "-0.5"}, {"GlbLevel", "90"}, {"AuxCount", "1"},
                       {"AuxTotal", "-1"}, {"CogCount", "2"},    {"CogTotal", "0"}};
    speak();
    EXPECT_EQ(plotted(), (QList<float>{130.75, 140, 200, -0.5, 90}));
    EXPECT_EQ(details(), "Lie:130 Exc:-1 Glb:90 Cog:166");
}

TEST_F(Tick, ASegmentThatCannotBeWrittenIsNotHandedOver)
{
    CapturedLog log;
    // A folder in the place of the segment file makes writing fail. Two segments are lost this
    // way, but the log gets one sentence.
    ASSERT_TRUE(QDir().mkdir(segmentFile()));
    tick(asSubject(steady(3000, 20) + silence(600)));
    speak();
    EXPECT_EQ(taken(analysis.calls), "");
    EXPECT_EQ(log.sentences.filter(segmentFile()).size(), 1);

    ASSERT_TRUE(QDir().rmdir(segmentFile()));
    // This segment has 1600 samples, so position 2500 lies behind its end, whereas the 3000
    // samples of lost speech would have reached it.
    speak();
    EXPECT_EQ(analysis.calls.count("Calibrate"), 1);
    EXPECT_EQ(readFile(segmentFile()).at(2500), '\0'); // nothing of the lost speech is left behind
}

TEST_F(Tick, ARejectedSegmentIsNoPartOfOneThatTheOtherChannelCutsShort)
{
    for (const char* step : {"Calibrate", "Analyze"}) {
        // Both answers reject, so the segment is refused in whichever step the program has
        // reached: calibration in the first round, analysis in the second, after speak(6) has
        // finished calibrating.
        analysis.calibrationCode = analysis.analysisCode = "-1";
        tick(asSubject(steady(3000, 60) + silence(600)));
        EXPECT_TRUE(taken(analysis.calls).contains(step));
        analysis.calibrationCode = "0";
        // The other channel becomes loud after 1000 samples and ends the subject's segment there.
        // The 2000 bytes behind it must be filler; any remains of the rejected 3000 samples would
        // show up in them.
        tick(asSubject(steady(1100, 20), silence(1000) + steady(100, 90)));
        EXPECT_TRUE(readFile(segmentFile()).mid(1).startsWith(steady(1000, 20) + steady(2000, -128))) << step;
        speak(6);
    }
}

TEST_F(Tick, RandomBytesAsSoundGiveTheRealAnalysisNoVoice)
{
    ALG_V1S real;
    start(&real);
    choose("MNU_Mono");
    press("Command1");
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        // The length is even, so both channels get the same number of samples. It may also be
        // zero.
        QByteArray bytes(2 * (random() % 12000), '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        tick(bytes);
    }
    EXPECT_EQ(visible("LBL"), (QStringList{"LBL_CAL", "LBL_LOWvol"}));
    EXPECT_EQ(traceColour(), "#000000");
    // The program goes first, because the analysis it uses is a local object that ends with this
    // function, before the fixture's members.
    program.reset();
}

} // namespace quorlen::test
