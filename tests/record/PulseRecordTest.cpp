/*
 * Runs the recorder against a real sound server of its own and recognises what was captured by
 * pitch. A player sends one tone on the left and another on the right, so lost, mixed or swapped
 * channels show as a wrong frequency. A recording goes through CloseRecord, InitRecord and
 * StartRecord in that order, and the count of captured bytes tells whether it is still running.
 * The later tests slow, freeze or kill the server or take its inputs away, and check that calls
 * fail and then recover.
 */
#include "record/PulseRecord.h"
#include "support/PrivateServer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

constexpr int rate = 11025;
constexpr int firstPitch = 300;
constexpr int secondPitch = 700;

/// The pitch of one channel, from the spacing of its rising crossings of silence.
double pitchOf(const std::vector<std::uint8_t>& bytes, std::size_t channel, std::size_t channels = 2)
{
    std::vector<std::size_t> crossings;
    // Starts at the channel's second sample, as the loop looks one sample back.
    for (std::size_t i = channel + channels; i < bytes.size(); i += channels) {
        if (bytes[i - channels] < silentSample && bytes[i] >= silentSample)
            crossings.push_back(i / channels);
    }
    // n crossings enclose n - 1 periods. A period of the 300 Hz tone is 36.75 samples, so
    // measuring across the whole span evens out the rounding to whole samples. With fewer than two
    // crossings there is no span to divide by.
    return crossings.size() < 2 ? 0
                                : rate * (crossings.size() - 1.0) / (crossings.back() - crossings.front());
}

// Sets up a server that is not yet started, a player and a recorder. The tests start the server
// themselves, because some need it absent at first.
class RealServer : public testing::Test {
protected:
    // The server's folder exists from its construction, so the socket's path is known before
    // anything listens there.
    RealServer() { qputenv("PULSE_SERVER", "unix:" + server.filePath("sound.socket").toLocal8Bit()); }
    ~RealServer() override { stopTones(); }

    /// Returns once the tones have reached the input.
    void playTones()
    {
        // The player is a single QProcess, which cannot start again while it runs.
        stopTones();
        const QString file = server.filePath("tones.wav");
        outputOf("sox", {"-n", "-r", "44100", "-b", "16", file, "synth", "60", "sine",
                         QString::number(firstPitch), "sine", QString::number(secondPitch), "vol", "0.5"});
        player.start("paplay", {"--latency-msec=500", "--device=line", file});
        // Leaves a recording running from position 0, on which callers rely when they read windows
        // right away.
        ASSERT_TRUE(open());
        ASSERT_TRUE(QTest::qWaitFor([&] { return level(RecordLibrary::Info::RightLevel) > 20; }, 10000));
    }

    void stopTones()
    {
        // Without a running player both calls do nothing.
        player.kill();
        player.waitForFinished();
    }

    bool init(std::int32_t stereoFlag = RecordLibrary::stereo)
    {
        return record->InitRecord(stereoFlag, 11, 8) != 0;
    }

    /// Closes and tries again, as the program does: one attempt may run out of time.
    bool open(std::int32_t stereoFlag = RecordLibrary::stereo, int size = 900)
    {
        // StartRecord is tried once, and only after a close and an init have both succeeded within
        // the time that qWaitFor allows.
        return QTest::qWaitFor([&] { return record->CloseRecord() != 0 && init(stereoFlag); }) &&
               record->StartRecord(size) == RecordLibrary::started;
    }

    /// An input whose channels have these names and carry these channels of the line.
    static void addDefaultInput(const QString& channels, const QString& carried)
    {
        // The channel count comes from the commas: "aux0,aux1,aux2,aux3" has three and gives 4,
        // "mono" gives 1. Without remixing, each channel carries just the line channel named for
        // it.
        outputOf("pactl", {"load-module", "module-remap-source", "master=line.monitor", "source_name=added",
                           "channels=" + QString::number(channels.count(',') + 1), "channel_map=" + channels,
                           "master_channel_map=" + carried, "remix=no"});
        outputOf("pactl", {"set-default-source", "added"});
    }

    int count() { return record->RecordGetInfo(RecordLibrary::Info::CapturedBytes, 0, 0); }
    // Covers the recording from its start, so a loud moment keeps counting until the next open.
    int level(RecordLibrary::Info channel) { return record->RecordGetInfo(channel, 0, count()); }

    // Compares two counts taken 300 ms apart. It also holds for a recording that never began.
    bool countStops()
    {
        return QTest::qWaitFor([&] {
            const int before = count();
            QTest::qWait(300);
            return count() == before;
        });
    }

    std::vector<std::uint8_t> window(int first)
    {
        std::vector<std::uint8_t> bytes(6000);
        // The last position is inclusive, so the wait is for a count above it; otherwise the end
        // of the window would not be captured yet. The 6000 bytes are 3000 pairs, about 0.27 s, or
        // some 81 periods of the lower tone.
        const int last = first + static_cast<int>(bytes.size()) - 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return count() > last; }, 10000));
        record->RecordGetData(bytes, first, last);
        return bytes;
    }

    void expectTonesFrom(int position)
    {
        const auto bytes = window(position);
        // Two percent allows 6 Hz around 300 and 14 Hz around 700, far too little to take one tone
        // for the other.
        EXPECT_NEAR(pitchOf(bytes, 0), firstPitch, firstPitch * 0.02) << "from " << position;
        EXPECT_NEAR(pitchOf(bytes, 1), secondPitch, secondPitch * 0.02) << "from " << position;
    }

    // Declared first and so destroyed last: the player and the recorder go while the server's
    // folder still exists.
    PrivateServer server{"sound-server"};
    QProcess player;
    std::optional<PulseRecord> record{std::in_place};
};

} // namespace

TEST_F(RealServer, TonesComeBackOnTheirChannelsFromAnyPositionAndAfterAReopen)
{
    server.start();
    playTones();
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(record->CloseRecord(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return init(); }));
        // InitRecord alone must capture nothing; counting begins with StartRecord.
        EXPECT_EQ(count(), 0);
        ASSERT_EQ(record->StartRecord(900), RecordLibrary::started);
        // The odd positions fall inside a pair. Reading must go back to its start, or the two
        // tones would appear swapped.
        for (const int position : {0, 1, 4410, 4411})
            expectTonesFrom(position);
    }
    // The tones play at half volume, and half of the 128 steps on either side of silence is 64.
    EXPECT_NEAR(level(RecordLibrary::Info::LeftLevel), 64, 8);

    // This input has no ports, so the switches leave the recording as it is.
    record->SetMic(true);
    record->SetLine(true);
    // Begins at the present count, so that only sound captured after the switches is judged.
    expectTonesFrom(count());
}

TEST_F(RealServer, AOneChannelInputArrivesOnTheSecondChannelOrAsMono)
{
    server.start();
    // The one channel carries the right side of the line, hence the second pitch. playTones waits
    // for the right level and so already depends on the sound landing there.
    addDefaultInput("mono", "front-right");
    playTones();

    ASSERT_TRUE(open());
    EXPECT_NEAR(pitchOf(window(1), 1), secondPitch, secondPitch * 0.02);
    EXPECT_EQ(level(RecordLibrary::Info::LeftLevel), 0);

    ASSERT_TRUE(open(RecordLibrary::mono));
    // In mono the samples lie next to each other, so the step is 1 instead of 2.
    EXPECT_NEAR(pitchOf(window(0), 0, 1), secondPitch, secondPitch * 0.02);
}

TEST_F(RealServer, OfManyChannelsThatAreNotLeftAndRightTheFirstTwoAreRecorded)
{
    server.start();
    // The last two channels carry the tones the other way round, so recording them instead, or
    // mixing the four, would fail the pitch check.
    addDefaultInput("aux0,aux1,aux2,aux3", "front-left,front-right,front-right,front-left");
    playTones();
    expectTonesFrom(count());
}

TEST_F(RealServer, ANewDefaultInputEndsTheRecordingAndIsOpenedNext)
{
    server.start();
    playTones();
    // Carries the sides swapped, so the pitch tells which input was opened.
    addDefaultInput("front-left,front-right", "front-right,front-left");
    EXPECT_TRUE(countStops());
    // The level drops to 0 with the end of the recording, although playTones has seen it above 20.
    EXPECT_EQ(level(RecordLibrary::Info::RightLevel), 0);

    ASSERT_TRUE(open());
    EXPECT_NEAR(pitchOf(window(4410), 1), firstPitch, firstPitch * 0.02);

    // Beside a real input, a monitor is the default only by the user's choice.
    outputOf("pactl", {"set-default-source", "line.monitor"});
    EXPECT_TRUE(countStops());
    ASSERT_TRUE(open());
    expectTonesFrom(4410);
}

TEST_F(RealServer, ASlowServerOrInputIsOpenedOverSeveralAttempts)
{
    server.start();
    playTones();
    // The first two cases delay each round trip, the third the making of a stream.
    for (const auto& [roundTrip, streamDelay] : {std::pair{"0.12", "0"}, {"0.3", "0"}, {"0", "1"}}) {
        SCOPED_TRACE(testing::Message() << roundTrip << " s, and " << streamDelay << " s for a stream");
        PrivateServer relay("slow-relay");
        relay.start({server.filePath("sound.socket"), roundTrip, streamDelay});
        qputenv("PULSE_SERVER", "unix:" + relay.filePath("sound.socket").toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", relay.filePath("client.conf").toLocal8Bit());
        // Made anew after both variables are set, so that this recorder connects through the
        // relay.
        record.emplace();

        init(RecordLibrary::mono); // an attempt that is given up for another format
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(open());
            expectTonesFrom(0);
        }
        // Exactly one recording stream may be left; attempts that were given up must not leave
        // theirs on the server.
        EXPECT_EQ(outputOf("pactl", {"list", "source-outputs"}).count("\"Voice\""), 1);
    }
    // The environment outlives the test, and the file named here vanishes with the relay's folder.
    qunsetenv("PULSE_CLIENTCONFIG");
}

TEST_F(RealServer, AFullBufferStopsTheCountUntilTheNextOpen)
{
    server.start();
    ASSERT_TRUE(open(RecordLibrary::stereo, 4));
    // A size of 4 ends at 4096 bytes, so the size counts units of 1024.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == 4096; }));
    QTest::qWait(200);
    EXPECT_EQ(count(), 4096);

    // A new open takes the usual size of 900 and can pass the old limit.
    ASSERT_TRUE(open());
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() > 4096; }));
}

TEST_F(RealServer, AnAbsentOrKilledServerFailsTheOpenUntilItIsBack)
{
    // In the first round the server has never run, in the second it was killed during a recording.
    // Closing must succeed in both, or open could never get past its first step.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(countStops());
        record->SetMic(true);
        EXPECT_NE(record->CloseRecord(), 0);
        EXPECT_FALSE(init());
        EXPECT_NE(record->StartRecord(900), RecordLibrary::started);

        server.start();
        playTones();
        expectTonesFrom(count());
        server.kill();
    }
}

TEST_F(RealServer, AFrozenServerFailsEveryCallUntilItThaws)
{
    server.start();
    ASSERT_TRUE(open());
    server.freeze();

    EXPECT_TRUE(countStops());
    record->SetMic(true);
    EXPECT_NE(record->CloseRecord(), 0);
    // A stopped process keeps its socket but answers nothing, so these attempts have to give up by
    // themselves, one after another.
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_FALSE(init());
    record->SetLine(true);

    server.thaw();
    // The first attempt after the thaw may still fail, but the second must not.
    EXPECT_TRUE(init() || init());
    playTones();
    expectTonesFrom(count());
}

TEST_F(RealServer, AnInputThatVanishesStopsTheCountAndTurnsIntoNoMonitor)
{
    server.start();
    ASSERT_TRUE(open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return count() > 0; }));

    outputOf("pactl", {"unload-module", "module-remap-source"});
    EXPECT_TRUE(countStops());
    // The line's monitor still exists here, but it must not be taken as a substitute for the lost
    // input.
    EXPECT_FALSE(init());

    addDefaultInput("mono", "front-right");
    EXPECT_TRUE(open());

    outputOf("pactl", {"unload-module", "module-null-sink"});
    // By now no input is left that the recorder accepts.
    EXPECT_FALSE(init());
}

} // namespace quorlen::test
