#include "record/PulseConnection.h"

#include <new>
#include <thread>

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
    case PA_DEVICE_PORT_TYPE_UNKNOWN:
    case PA_DEVICE_PORT_TYPE_ANALOG:
        return PortKind::Unknown;
    default:
        return PortKind::Other;
    }
}

void describeInput(pa_context*, const pa_source_info* source, int, void* answer)
{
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

PulseConnection::PulseConnection()
    : m_loop(pa_threaded_mainloop_new(), pa_threaded_mainloop_free), m_context(nullptr, releaseContext)
{
    if (!m_loop || pa_threaded_mainloop_start(m_loop.get()) < 0)
        throw std::bad_alloc();
}

PulseConnection::~PulseConnection()
{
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

std::optional<SoundInput> PulseConnection::defaultInput(Deadline deadline)
{
    std::optional<SoundInput> input;
    if (connect(deadline))
        finish(pa_context_get_source_info_by_name(context(), "@DEFAULT_SOURCE@", describeInput, &input),
               deadline);
    return input;
}

/// An attempt that outlasts its deadline is left running and is not waited for again. A frozen
/// server so costs one wait however often the caller retries, and a slow one is reached in the end.
bool PulseConnection::connect(Deadline deadline)
{
    const auto state = [this] { return pa_context_get_state(context()); };
    if (!m_context || !PA_CONTEXT_IS_GOOD(state())) {
        m_context.reset(pa_context_new(pa_threaded_mainloop_get_api(m_loop.get()), "Quorlen"));
        if (!m_context || pa_context_connect(context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        m_connectDeadline = deadline;
    }
    waitUntil([&] { return state() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state()); }, m_connectDeadline);
    return state() == PA_CONTEXT_READY;
}

void PulseConnection::finish(pa_operation* operation, Deadline deadline)
{
    if (!operation)
        return;
    const bool ended =
        waitUntil([=] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; }, deadline);
    if (!ended) {
        pa_operation_cancel(operation);
        m_context.reset();
    }
    pa_operation_unref(operation);
}

/// libpulse's own wait has no time limit, so this one polls.
bool PulseConnection::waitUntil(const std::function<bool()>& condition, Deadline deadline)
{
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        unlock();
        std::this_thread::sleep_for(pollPeriod);
        lock();
    }
    return true;
}

} // namespace quorlen
