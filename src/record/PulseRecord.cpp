#include "record/PulseRecord.h"

#include <mutex>

namespace quorlen {

namespace {

constexpr std::uint32_t samplesPerSecond = 11025;
constexpr pa_usec_t fragmentMicroseconds = 20'000;
constexpr std::size_t bytesPerSizeUnit = 1024;
constexpr std::int32_t largestBufferSize = 65536;
constexpr std::chrono::milliseconds patience{200};

Deadline deadlineOfThisCall()
{
    return std::chrono::steady_clock::now() + patience;
}

void releaseStream(pa_stream* stream)
{
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void setPaused(pa_stream* stream, bool paused)
{
    if (pa_operation* operation = pa_stream_cork(stream, paused, nullptr, nullptr))
        pa_operation_unref(operation);
}

ChannelLayout layoutFor(bool stereoWanted, const SoundInput& input)
{
    if (!stereoWanted)
        return ChannelLayout::Mono;
    return input.channels.channels == 1 ? ChannelLayout::MonoOnSecondChannel : ChannelLayout::Stereo;
}

} // namespace

PulseRecord::PulseRecord() : m_stream(nullptr, releaseStream) {}

PulseRecord::~PulseRecord()
{
    CloseRecord();
}

std::int32_t PulseRecord::InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits)
{
    const Deadline deadline = deadlineOfThisCall();
    const std::scoped_lock lock(m_server);
    m_stream.reset();
    m_buffer = {};
    if (rate != rate11025 || bits != eightBits)
        return 0;
    const auto input = m_server.defaultInput(deadline);
    if (!input)
        return 0;
    m_layout = layoutFor(stereoFlag != mono, *input);
    if (openStream(*input, deadline))
        return 1;
    m_stream.reset();
    return 0;
}

bool PulseRecord::openStream(const SoundInput& input, Deadline deadline)
{
    const std::uint8_t channels = m_layout == ChannelLayout::Stereo ? 2 : 1;
    const pa_sample_spec format{PA_SAMPLE_U8, samplesPerSecond, channels};
    // The input's own map keeps the server from mixing two channels that are not left and right.
    const pa_channel_map* map = input.channels.channels == channels ? &input.channels : nullptr;
    m_stream.reset(pa_stream_new(m_server.context(), "Voice", &format, map));
    if (!m_stream)
        return false;
    pa_stream_set_read_callback(
        m_stream.get(),
        [](pa_stream*, std::size_t, void* self) { static_cast<PulseRecord*>(self)->takeArrivedSamples(); },
        this);

    constexpr auto serversChoice = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr sizes{serversChoice, serversChoice, serversChoice, serversChoice,
                               static_cast<std::uint32_t>(pa_usec_to_bytes(fragmentMicroseconds, &format))};
    // When the input vanishes the stream must end, not go on with whatever else the server has.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY |
                                                      PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(m_stream.get(), input.name.c_str(), &sizes, flags) < 0)
        return false;
    m_server.waitUntil([this] { return pa_stream_get_state(m_stream.get()) != PA_STREAM_CREATING; },
                       deadline);
    if (pa_stream_get_state(m_stream.get()) == PA_STREAM_CREATING) {
        // A stream that is still being made cannot be disconnected; it goes with its connection.
        pa_context_disconnect(m_server.context());
    }
    return isStreamReady();
}

bool PulseRecord::isStreamReady() const
{
    return m_stream && pa_stream_get_state(m_stream.get()) == PA_STREAM_READY;
}

void PulseRecord::takeArrivedSamples()
{
    const void* samples = nullptr;
    std::size_t size = 0;
    while (pa_stream_peek(m_stream.get(), &samples, &size) == 0 && size > 0) {
        if (samples)
            m_buffer.append({static_cast<const std::uint8_t*>(samples), size});
        else
            m_buffer.appendSilence(size); // a hole in the recording
        pa_stream_drop(m_stream.get());
    }
    // The device may now stand open for days, and need not wake anyone.
    if (m_buffer.isFull())
        setPaused(m_stream.get(), true);
}

std::int32_t PulseRecord::CloseRecord()
{
    const std::scoped_lock lock(m_server);
    m_stream.reset();
    return 1;
}

std::int16_t PulseRecord::StartRecord(std::int32_t bufferSize)
{
    const std::scoped_lock lock(m_server);
    if (!isStreamReady() || bufferSize < 1 || bufferSize > largestBufferSize)
        return 0;
    m_buffer = CaptureBuffer(m_layout, bufferSize * bytesPerSizeUnit);
    setPaused(m_stream.get(), false);
    return started;
}

void PulseRecord::RecordGetData(std::span<std::uint8_t> buffer, std::int32_t first, std::int32_t last)
{
    const std::scoped_lock lock(m_server);
    m_buffer.read(buffer, first, last);
}

std::int32_t PulseRecord::RecordGetInfo(Info code, std::int32_t first, std::int32_t last)
{
    const std::scoped_lock lock(m_server);
    if (code == Info::CapturedBytes)
        return m_buffer.count();
    return m_buffer.peak(code == Info::LeftLevel ? 0 : 1, first, last);
}

void PulseRecord::SetMic(bool on)
{
    if (on)
        switchTo(PortKind::Microphone);
}

void PulseRecord::SetLine(bool on)
{
    if (on)
        switchTo(PortKind::Line);
}

void PulseRecord::switchTo(PortKind kind)
{
    const Deadline deadline = deadlineOfThisCall();
    const std::scoped_lock lock(m_server);
    const auto input = m_server.defaultInput(deadline);
    if (!input)
        return;
    if (const auto port = choosePort(input->ports, kind)) {
        m_server.finish(pa_context_set_source_port_by_name(m_server.context(), input->name.c_str(),
                                                           port->c_str(), nullptr, nullptr),
                        deadline);
    }
}

} // namespace quorlen
