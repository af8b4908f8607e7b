#pragma once

#include <QObject>

#include <functional>

namespace quorlen {

/// Lets pending window messages run. Any handler, a timer's tick among them, may run in here.
void runPendingMessages();

/// Runs an event handler. This is the one place where an error that left a handler ends: it is
/// logged, once while it repeats, and the program goes on.
void runHandler(const std::function<void()>& handler);

/// Connects a signal to a handler without arguments, a member of `receiver` or a function, so
/// that no exception crosses Qt's event loop.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
void connectHandler(const Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [=] {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            runHandler([=] { (receiver->*handler)(); });
        else
            runHandler(handler);
    });
}

} // namespace quorlen
