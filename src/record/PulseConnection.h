#pragma once

#include "record/InputPorts.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace quorlen {

struct SoundInput {
    std::string name;
    pa_channel_map channels{};
    std::vector<InputPort> ports;
};

/// For a request whose outcome shows elsewhere: lets it run on by itself.
void forget(pa_operation* request);

/// The connection to the sound server and the thread that serves it. Requests run on in that thread
/// for as long as the server takes, whether or not a caller still waits for them.
///
/// Hold the lock (std::scoped_lock takes this object) around every other member and around every
/// use of a stream; libpulse holds it while it runs a callback.
class PulseConnection {
public:
    /// The listener is told the default input after each look-up, and whenever it may have changed.
    explicit PulseConnection(std::function<void(const SoundInput&)> listener);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    void lock();
    void unlock();

    /// Connects when need be. Does nothing while a look-up is under way. Without a server or an input,
    /// the look-up ends with no word to the listener.
    void lookUpDefaultInput();
    bool isLookingUp() const;

    /// Valid inside the listener.
    pa_context* context() const { return m_context.get(); }

    /// Lets the connection's thread work until the condition holds or the patience has run out.
    void waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience);

private:
    struct Answer {
        std::optional<SoundInput> defaultInput;
        bool hasRealInput = false; ///< any that is not the monitor of an output
    };

    pa_context_state_t state() const;
    void connect();
    void watchDefaultInput();
    void ask();
    void takeListedInput(const pa_source_info* source);

    std::function<void(const SoundInput&)> m_listener;
    Answer m_answer; ///< as far as it has arrived
    int m_unanswered = 0;
    bool m_hadRealInput = false;
    std::unique_ptr<pa_threaded_mainloop, void (*)(pa_threaded_mainloop*)> m_loop;
    std::unique_ptr<pa_context, void (*)(pa_context*)> m_context;
};

} // namespace quorlen
