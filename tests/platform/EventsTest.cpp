/*
 * Lets a timer handler fail on each tick and checks that events still arrive and that one sentence
 * is logged.
 */
#include "platform/Events.h"
#include "platform/NumberedError.h"
#include "support/Checks.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(Events, AnErrorThatLeavesAHandlerIsLoggedOnceAndEventsGoOn)
{
    CapturedLog log;
    QTimer timer;
    int ticks = 0;
    connectHandler(&timer, &QTimer::timeout, &timer, [&] {
        ++ticks;
        throw NumberedError(ErrorNumber::Overflow);
    });

    timer.start(0);
    // If the first error stopped the timer, this loop would not end.
    while (ticks < 3)
        runPendingMessages();

    EXPECT_EQ(log.sentences, QStringList{"A command was abandoned after error 6 (overflow)."});
}

} // namespace quorlen::test
