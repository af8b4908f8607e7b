#pragma once

#include <QDateTime>

#include <chrono>
#include <thread>

namespace quorlen {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    /// Lets this much time elapse, whatever the calendar does meanwhile, and handles no messages.
    virtual void wait(std::chrono::milliseconds time) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void wait(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
};

} // namespace quorlen
