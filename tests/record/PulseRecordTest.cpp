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
    for (std::size_t i = channel + channels; i < bytes.size(); i += channels) {
        if (bytes[i - channels] < silentSample && bytes[i] >= silentSample)
            crossings.push_back(i / channels);
    }
    return crossings.size() < 2 ? 0
                                : rate * (crossings.size() - 1.0) / (crossings.back() - crossings.front());
}

class RealServer : public testing::Test {
protected:
    RealServer() { qputenv("PULSE_SERVER", "unix:" + server.filePath("sound.socket").toLocal8Bit()); }
    ~RealServer() override { stopTones(); }

    /// Returns once the tones have reached the input.
    void playTones()
    {
        stopTones();
        const QString file = server.filePath("tones.wav");
        outputOf("sox", {"-n", "-r", "44100", "-b", "16", file, "synth", "60", "sine",
                         QString::number(firstPitch), "sine", QString::number(secondPitch), "vol", "0.5"});
        player.start("paplay", {"--latency-msec=500", "--device=line", file});
        ASSERT_TRUE(open());
        ASSERT_TRUE(QTest::qWaitFor([&] { return level(RecordLibrary::Info::RightLevel) > 20; }, 10000));
    }

    void stopTones()
    {
        player.kill();
        player.waitForFinished();
    }

    bool init(std::int32_t stereoFlag = RecordLibrary::stereo)
    {
        return record.InitRecord(stereoFlag, 11, 8) != 0;
    }

    /// Tries again, as the program does: a busy machine may let one attempt run out of time.
    bool open(std::int32_t stereoFlag = RecordLibrary::stereo, int size = 900)
    {
        return QTest::qWaitFor([&] { return init(stereoFlag); }) &&
               record.StartRecord(size) == RecordLibrary::started;
    }

    int count() { return record.RecordGetInfo(RecordLibrary::Info::CapturedBytes, 0, 0); }
    int level(RecordLibrary::Info channel) { return record.RecordGetInfo(channel, 0, count()); }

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
        const int last = first + static_cast<int>(bytes.size()) - 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return count() > last; }, 10000));
        record.RecordGetData(bytes, first, last);
        return bytes;
    }

    void expectTonesFrom(int position)
    {
        const auto bytes = window(position);
        EXPECT_NEAR(pitchOf(bytes, 0), firstPitch, firstPitch * 0.02) << "from " << position;
        EXPECT_NEAR(pitchOf(bytes, 1), secondPitch, secondPitch * 0.02) << "from " << position;
    }

    PrivateServer server{"sound-server"};
    QProcess player;
    PulseRecord record;
};

} // namespace

TEST_F(RealServer, TonesComeBackOnTheirChannelsFromAnyPositionAndAfterAReopen)
{
    server.start();
    playTones();
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(record.CloseRecord(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return init(); }));
        EXPECT_EQ(count(), 0);
        ASSERT_EQ(record.StartRecord(900), RecordLibrary::started);
        for (const int position : {0, 1, 4410, 4411})
            expectTonesFrom(position);
    }
    EXPECT_NEAR(level(RecordLibrary::Info::LeftLevel), 64, 8);

    // This input has no ports, so the switches leave the recording as it is.
    record.SetMic(true);
    record.SetLine(true);
    expectTonesFrom(count());
}

TEST_F(RealServer, AOneChannelInputArrivesOnTheSecondChannelOrAsMono)
{
    server.start();
    outputOf("pactl", {"load-module", "module-remap-source", "master=line.monitor", "source_name=single",
                       "channels=1", "master_channel_map=front-right", "channel_map=mono", "remix=no"});
    outputOf("pactl", {"set-default-source", "single"});
    playTones();

    ASSERT_TRUE(open());
    EXPECT_NEAR(pitchOf(window(1), 1), secondPitch, secondPitch * 0.02);
    EXPECT_EQ(level(RecordLibrary::Info::LeftLevel), 0);

    ASSERT_TRUE(open(RecordLibrary::mono));
    EXPECT_NEAR(pitchOf(window(0), 0, 1), secondPitch, secondPitch * 0.02);
}

TEST_F(RealServer, AFullBufferStopsTheCountUntilTheNextOpen)
{
    server.start();
    ASSERT_TRUE(open(RecordLibrary::stereo, 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == 4096; }));
    QTest::qWait(200);
    EXPECT_EQ(count(), 4096);

    ASSERT_TRUE(open());
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() > 4096; }));
}

TEST_F(RealServer, AnAbsentOrKilledServerFailsTheOpenUntilItIsBack)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(countStops());
        record.SetMic(true);
        EXPECT_NE(record.CloseRecord(), 0);
        EXPECT_FALSE(init());
        EXPECT_NE(record.StartRecord(900), RecordLibrary::started);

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
    record.SetMic(true);
    EXPECT_NE(record.CloseRecord(), 0);
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_FALSE(init());
    record.SetLine(true);

    server.thaw();
    playTones();
    expectTonesFrom(count());
}

TEST_F(RealServer, TheCountStopsWhenTheInputVanishes)
{
    server.start();
    ASSERT_TRUE(open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return count() > 0; }));

    outputOf("pactl", {"unload-module", "module-remap-source"});
    EXPECT_TRUE(countStops());

    outputOf("pactl", {"unload-module", "module-null-sink"});
    EXPECT_FALSE(init());
}

} // namespace quorlen::test
