/*
 * Looks up the default input of a PulseAudio server and hands it to the listener in the thread of
 * a libpulse main loop. lookUpDefaultInput either connects, after which the ready state leads
 * through watchDefaultInput to ask, or asks directly; later changes on the server lead to ask as
 * well. Each ask sends two requests whose results gather in m_answer, and the end of the second
 * one closes the look-up in takeListedInput.
 */
#include "record/PulseConnection.h"

#include <new>
#include <thread>
#include <utility>

namespace quorlen {

namespace {

constexpr std::chrono::milliseconds pollPeriod{1};

void releaseContext(pa_context* context)
{
    pa_context_disconnect(context);
    pa_context_unref(context);
}

PortKind kindOf(const pa_source_port_info& port)
{
    switch (port.type) {
    case PA_DEVICE_PORT_TYPE_MIC:
    case PA_DEVICE_PORT_TYPE_HEADSET:
        return PortKind::Microphone;
    case PA_DEVICE_PORT_TYPE_LINE:
        return PortKind::Line;
    // These types do not tell a microphone from a line input, so choosePort goes by the port's
    // name.
    case PA_DEVICE_PORT_TYPE_UNKNOWN:
    case PA_DEVICE_PORT_TYPE_ANALOG:
        return PortKind::Unknown;
    default:
        return PortKind::Other;
    }
}

void describeInput(pa_context*, const pa_source_info* source, int, void* answer)
{
    // The closing call carries no source and must not overwrite the answer. What is needed is
    // copied below, since libpulse keeps the description only during the callback.
    if (!source)
        return;
    SoundInput input{source->name, source->channel_map, {}};
    for (const pa_source_port_info* port : std::span(source->ports, source->n_ports)) {
        input.ports.push_back({port->name, kindOf(*port), port->priority,
                               port->available == PA_PORT_AVAILABLE_NO, port == source->active_port});
    }
    *static_cast<std::optional<SoundInput>*>(answer) = std::move(input);
}

} // namespace

void forget(pa_operation* request)
{
    if (request)
        pa_operation_unref(request);
}

PulseConnection::PulseConnection(std::function<void(const SoundInput&)> listener)
    : m_listener(std::move(listener)), m_loop(pa_threaded_mainloop_new(), pa_threaded_mainloop_free),
      m_context(nullptr, releaseContext)
{
    if (!m_loop || pa_threaded_mainloop_start(m_loop.get()) < 0)
        throw std::bad_alloc();
}

PulseConnection::~PulseConnection()
{
    // Stopping the thread first means that no callback can run while the members are destroyed.
    // libpulse requires that the caller does not hold the lock here.
    pa_threaded_mainloop_stop(m_loop.get());
}

void PulseConnection::lock()
{
    pa_threaded_mainloop_lock(m_loop.get());
}

void PulseConnection::unlock()
{
    pa_threaded_mainloop_unlock(m_loop.get());
}

pa_context_state_t PulseConnection::state() const
{
    return m_context ? pa_context_get_state(context()) : PA_CONTEXT_UNCONNECTED;
}

bool PulseConnection::isLookingUp() const
{
    // A connection that is still being made counts as looking up, because reaching the ready state
    // asks by itself. One that failed or ended does not.
    return state() == PA_CONTEXT_READY ? m_unanswered > 0 : PA_CONTEXT_IS_GOOD(state());
}

void PulseConnection::lookUpDefaultInput()
{
    if (!PA_CONTEXT_IS_GOOD(state()))
        connect();
    else if (!isLookingUp())
        ask();
}

void PulseConnection::connect()
{
    // Half an answer from the previous context must not mix with the new one, and a leftover count
    // would keep isLookingUp true.
    m_answer = {};
    m_unanswered = 0;
    m_context.reset(pa_context_new(pa_threaded_mainloop_get_api(m_loop.get()), "Quorlen"));
    if (!m_context)
        return;
    const auto stateChanged = [](pa_context* context, void* self) {
        if (pa_context_get_state(context) == PA_CONTEXT_READY)
            static_cast<PulseConnection*>(self)->watchDefaultInput();
    };
    pa_context_set_state_callback(context(), stateChanged, this);
    // The flag keeps libpulse from starting a server itself. A failure shows in state().
    pa_context_connect(context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulseConnection::watchDefaultInput()
{
    const auto serverChanged = [](pa_context*, pa_subscription_event_type_t, std::uint32_t, void* self) {
        static_cast<PulseConnection*>(self)->ask();
    };
    pa_context_set_subscribe_callback(context(), serverChanged, this);
    // Subscribing before asking leaves no gap in which a change of the default could go unnoticed.
    forget(pa_context_subscribe(context(), PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
    ask();
}

/// The server answers in the order of asking, so the end of the list is the end of the look-up.
void PulseConnection::ask()
{
    const auto listed = [](pa_context*, const pa_source_info* source, int, void* self) {
        static_cast<PulseConnection*>(self)->takeListedInput(source);
    };
    forget(pa_context_get_source_info_by_name(context(), "@DEFAULT_SOURCE@", describeInput,
                                              &m_answer.defaultInput));
    forget(pa_context_get_source_info_list(context(), listed, this));
    // A count and not a flag, since a change on the server asks again even while a look-up is
    // under way. The lock is held, so no answer can arrive before this line.
    ++m_unanswered;
}

void PulseConnection::takeListedInput(const pa_source_info* source)
{
    if (source) {
        if (source->monitor_of_sink == PA_INVALID_INDEX)
            m_answer.hasRealInput = m_hadRealInput = true;
        return;
    }
    --m_unanswered;
    // Empties m_answer for the next look-up. A monitor is passed on only if no real input has ever
    // been listed by this object.
    const Answer answer = std::exchange(m_answer, {});
    // When its last input vanishes, the server makes a monitor the default, which nobody chose.
    if (answer.defaultInput && (answer.hasRealInput || !m_hadRealInput))
        m_listener(*answer.defaultInput);
}

/// libpulse's own wait has no time limit, so this one polls.
void PulseConnection::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        // Callbacks need the lock, so the condition could not come true while it is held. The
        // caller must hold it exactly once, because the lock is recursive and this releases one
        // level.
        unlock();
        std::this_thread::sleep_for(pollPeriod);
        lock();
    }
}

} // namespace quorlen
