#pragma once

#include "record/InputPorts.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace quorlen {

using Deadline = std::chrono::steady_clock::time_point;

struct SoundInput {
    std::string name;
    pa_channel_map channels{};
    std::vector<InputPort> ports;
};

/// The connection to the sound server and the thread that serves it. Every wait has a deadline.
///
/// Hold the lock (std::scoped_lock takes this object) around every other member and around every
/// use of a stream; libpulse holds it while it runs a callback.
class PulseConnection {
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    void lock();
    void unlock();

    /// Connects when need be. None when no server answers in time or when it has no input.
    std::optional<SoundInput> defaultInput(Deadline deadline);

    /// Valid after `defaultInput` has found one.
    pa_context* context() const { return m_context.get(); }

    /// Waits for the operation and releases it. A server that lets the deadline pass is given up.
    void finish(pa_operation* operation, Deadline deadline);

    /// Lets the connection's thread work until the condition holds; false at the deadline.
    bool waitUntil(const std::function<bool()>& condition, Deadline deadline);

private:
    bool connect(Deadline deadline);

    std::unique_ptr<pa_threaded_mainloop, void (*)(pa_threaded_mainloop*)> m_loop;
    std::unique_ptr<pa_context, void (*)(pa_context*)> m_context;
    Deadline m_connectDeadline;
};

} // namespace quorlen
