/*
 * Runs a click, a tick or a quit in the middle of another handler, at the points where the program
 * lets pending messages run. The action is posted as a message that posts itself again until the
 * wanted point comes, so a loop over point numbers puts it into one gap after another. Device
 * openings are scripted to fail, which makes the restart inside a tick long enough to have several
 * such points. The reached flag proves that the action ran at all.
 */
#include "support/Checks.h"
#include "support/ProgramRig.h"

#include <gtest/gtest.h>

#include <iostream>

namespace quorlen::test {

namespace {

class Reentry : public testing::Test, public ProgramRig {
protected:
    /// Has the action run inside the given one of the coming points where pending messages run,
    /// counted from 0. A message posted at one point is left for the next.
    void atPendingPoint(int point, const std::function<void()>& action)
    {
        // For point 2 the message posts itself again twice and acts at its third turn. The action
        // is captured by copy, because the caller's function object may be gone by then.
        post([=, this] {
            if (point > 0) {
                atPendingPoint(point - 1, action);
                return;
            }
            reached = true;
            action();
        });
    }

    /// Each restarts the device, and meets a refused pass on the way.
    std::vector<std::function<void()>> restartingTicks()
    {
        // The first way is two ticks without new bytes. The second captures 201000 samples for two
        // channels, 402000 bytes, which is past the 400000 limit and contains a segment to write.
        return {[this] {
                    tick();
                    tick();
                },
                [this] { tick(asSubject(steady(1000, 20) + silence(200000))); }};
    }

    void startTest()
    {
        start();
        press("Command1");
        // Set after the start, so that the refusals are met by the restart. Two of them make up
        // one failed pass of opening.
        library.initAnswers = {0, 0};
        reached = false;
    }

    bool reached = false;
};

constexpr int pointsInARestart = 5;

} // namespace

TEST_F(Reentry, AfterEndTestAtAnyPointOfATickTheDeviceStaysClosed)
{
    for (const auto& ticks : restartingTicks()) {
        for (int point = 0; point < pointsInARestart; ++point) {
            startTest();
            atPendingPoint(point, [] { press("Command1"); });
            ticks();
            // If the restart offered fewer points than the loop assumes, the click would not have
            // run yet and the checks below would prove nothing.
            ASSERT_TRUE(reached) << point;
            EXPECT_EQ(caption("Command1"), "Start Test");
            EXPECT_FALSE(library.isOpen) << point;
            // An early End Test can leave refusals unused, and the next round's start would meet
            // them.
            library.initAnswers.clear();
        }
    }
}

TEST_F(Reentry, AClickInsideStartOrEndTestComesAfterIt)
{
    start();
    // Starting and ending once leaves the device closed, so each start in the loop has to open it
    // again.
    press("Command1");
    press("Command1");
    for (int point = 0; point < 3; ++point) {
        atPendingPoint(point, [] { press("Command1"); });
        press("Command1");
        EXPECT_EQ(caption("Command1"), "Start Test") << point;
        EXPECT_EQ(visible("LBL"), QStringList{"LBL_MSGX(0)"});
        EXPECT_FALSE(library.isOpen || program->tools().Timer1.isActive());
    }

    press("Command1");
    // Now the extra click falls inside End Test, and coming after it, it begins a new test.
    atPendingPoint(0, [] { press("Command1"); });
    press("Command1");
    EXPECT_EQ(caption("Command1"), "End Test");
    EXPECT_TRUE(library.isOpen && program->tools().Timer1.isActive());
}

TEST_F(Reentry, ATickDoesNotStartInsideAnother)
{
    startTest();
    atPendingPoint(0, [this] { speak(); });
    speak();
    EXPECT_TRUE(reached);
    // Two segments were spoken but the device was metered once, so the inner tick gave up before
    // reaching it.
    EXPECT_EQ(library.calls.count("info 1 0..0"), 1);
}

TEST_F(Reentry, QuitAtAnyPointShutsDownBehindTheClosingPictureAndEndsTheProgram)
{
    const std::function<void()> ways[] = {[] { press("Command5"); }, [] { choose("MNU_END"); },
                                          [] { mainWindow().close(); }};
    const auto quitDuringTick = [&](int point) {
        startTest();
        choose("MNU_REP");
        clock.onWait = [this](std::chrono::milliseconds time) {
            std::cerr << "waits " << time.count() << ", picture " << !!window("FR_byBY") << ", reports "
                      << !!window("FR_profiler") << ", timer " << program->tools().Timer1.isActive();
        };
        atPendingPoint(point, [&] {
            // The ways rotate with the point: at point 2 the window is closed and Command5 follows
            // inside that.
            post(ways[(point + 1) % 3]); // a second Quit, inside the first
            ways[point % 3]();
        });
        restartingTicks().back()();
    };
    // EXPECT_EXIT runs the statement in a child process and matches what it wrote to stderr, so
    // the state printed during the closing wait is what gets compared.
    for (int point = 0; point <= pointsInARestart; ++point)
        EXPECT_EXIT(quitDuringTick(point), testing::ExitedWithCode(0),
                    "waits 2000, picture 1, reports 0, timer 0$");
}

} // namespace quorlen::test
