/*
 * Runs queued events on demand, and catches standard exceptions that leave a handler.
 */
#include "platform/Events.h"

#include "platform/Log.h"

#include <QCoreApplication>

namespace quorlen {

void runPendingMessages()
{
    QCoreApplication::processEvents();
}

void runHandler(const std::function<void()>& handler)
{
    // Shared by all handlers, so a different failure in between lets an earlier one be logged
    // again.
    static ProblemLog failures;
    try {
        handler();
    } catch (const std::exception& error) {
        failures.report(QString("A command was abandoned after %1.").arg(error.what()));
    }
}

} // namespace quorlen
