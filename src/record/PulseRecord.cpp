/*
 * Records one-byte samples from the default input into a CaptureBuffer. InitRecord notes the
 * wanted layout in m_pendingOpen and waits a short while; the connection's thread calls
 * bringUpToDate once the input is known, and that makes the stream. It starts paused until
 * StartRecord supplies a new buffer, which takeArrivedSamples then fills. m_pendingOpen stays set
 * until InitRecord finds the stream ready, so a slow opening goes on after a call has given up and
 * a later call can take it over.
 */
#include "record/PulseRecord.h"

#include <mutex>
#include <utility>

namespace quorlen {

namespace {

constexpr std::uint32_t samplesPerSecond = 11025;
constexpr pa_usec_t fragmentMicroseconds = 20'000;
constexpr std::size_t bytesPerSizeUnit = 1024;
constexpr std::int32_t largestBufferSize = 65536;
constexpr std::chrono::milliseconds patience{200};

void disconnectIfReady(pa_stream* stream, void*)
{
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
}

void releaseStream(pa_stream* stream)
{
    // The read callback points to the PulseRecord, which the stream may outlive.
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    // A stream that is still being made cannot be disconnected yet; its connection keeps it until it can.
    pa_stream_set_state_callback(stream, disconnectIfReady, nullptr);
    // A stream that is already ready will not report that state again, so it is disconnected here.
    disconnectIfReady(stream, nullptr);
    pa_stream_unref(stream);
}

void setPaused(pa_stream* stream, bool paused)
{
    forget(pa_stream_cork(stream, paused, nullptr, nullptr));
}

ChannelLayout layoutFor(bool stereoWanted, const SoundInput& input)
{
    if (!stereoWanted)
        return ChannelLayout::Mono;
    return input.channels.channels == 1 ? ChannelLayout::MonoOnSecondChannel : ChannelLayout::Stereo;
}

} // namespace

PulseRecord::PulseRecord()
    : m_stream(nullptr, releaseStream), m_server([this](const SoundInput& input) { bringUpToDate(input); })
{
}

std::int32_t PulseRecord::InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits)
{
    CloseRecord();
    const std::scoped_lock lock(m_server);
    m_buffer = {};
    if (rate != rate11025 || bits != eightBits)
        return 0;
    const bool stereoWanted = stereoFlag != mono;
    // A stream from an earlier call is taken over only if it has the same layout and is being made
    // or ready. Otherwise the opening starts again; a look-up that is still running is not
    // repeated, and its answer serves the new wish.
    if (m_pendingOpen != stereoWanted || !PA_STREAM_IS_GOOD(streamState())) {
        m_pendingOpen = stereoWanted;
        m_stream.reset();
        m_server.lookUpDefaultInput();
    }
    // Waits first for the look-up and then for the stream. The callback that ends the look-up also
    // makes the stream, under the same lock, so the wait cannot end between the two.
    m_server.waitUntil(
        [this] { return m_stream ? streamState() != PA_STREAM_CREATING : !m_server.isLookingUp(); },
        patience);
    // m_pendingOpen is kept here, so after a timeout the next InitRecord can find the stream
    // ready.
    if (streamState() != PA_STREAM_READY)
        return 0;
    m_pendingOpen.reset();
    return 1;
}

/// Brings stream and port from what they are to what is wanted. Runs in the connection's thread.
void PulseRecord::bringUpToDate(const SoundInput& input)
{
    if (m_stream && input.name != m_inputName) {
        m_stream.reset();
        m_buffer.silence(); // or a test that starts later would calibrate on the old input
    }
    // Once InitRecord has succeeded, m_pendingOpen is empty, so a stream lost to a change of input
    // is not replaced. StartRecord then returns 0 until the next InitRecord.
    if (m_pendingOpen && !m_stream)
        makeStream(input, *m_pendingOpen);
    // The wish is used up even if no port fits, so later changes on the server do not switch the
    // port again.
    const auto kind = std::exchange(m_pendingPort, std::nullopt);
    if (const auto port = kind ? choosePort(input.ports, *kind) : std::nullopt)
        forget(pa_context_set_source_port_by_name(m_server.context(), input.name.c_str(), port->c_str(),
                                                  nullptr, nullptr));
}

void PulseRecord::makeStream(const SoundInput& input, bool stereoWanted)
{
    m_inputName = input.name;
    m_layout = layoutFor(stereoWanted, input);
    // The input's own names for its first channels: the server cannot make left and right of just any.
    pa_channel_map map = input.channels;
    // An input with six channels gives its first two in stereo. A one-channel input gives a
    // one-channel stream even if stereo is wanted, and the buffer adds the silent channel.
    map.channels = m_layout == ChannelLayout::Stereo ? 2 : 1;
    const pa_sample_spec format{PA_SAMPLE_U8, samplesPerSecond, map.channels};
    m_stream.reset(pa_stream_new(m_server.context(), "Voice", &format, stereoWanted ? &map : nullptr));
    if (!m_stream)
        return;
    pa_stream_set_read_callback(
        m_stream.get(),
        [](pa_stream*, std::size_t, void* self) { static_cast<PulseRecord*>(self)->takeArrivedSamples(); },
        this);

    constexpr auto serversChoice = static_cast<std::uint32_t>(-1);
    // Only the fragment size is set: 20 ms at 11025 samples a second are 220 whole frames, so 220
    // bytes with one channel and 440 with two.
    const pa_buffer_attr sizes{serversChoice, serversChoice, serversChoice, serversChoice,
                               static_cast<std::uint32_t>(pa_usec_to_bytes(fragmentMicroseconds, &format))};
    // When the input vanishes the stream must end, not go on with whatever else the server has.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY |
                                                      PA_STREAM_DONT_MOVE);
    pa_stream_connect_record(m_stream.get(), input.name.c_str(), &sizes, flags);
}

pa_stream_state_t PulseRecord::streamState() const
{
    return m_stream ? pa_stream_get_state(m_stream.get()) : PA_STREAM_UNCONNECTED;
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
        // A hole must be dropped too, or the next peek would return it again.
        pa_stream_drop(m_stream.get());
    }
    // The device may now stand open for days, and need not wake anyone.
    if (m_buffer.isFull())
        setPaused(m_stream.get(), true);
}

std::int32_t PulseRecord::CloseRecord()
{
    const std::scoped_lock lock(m_server);
    // While an opening is pending the stream is left alone, since InitRecord calls this first and
    // may want to take it over.
    if (!m_pendingOpen)
        m_stream.reset();
    return 1;
}

std::int16_t PulseRecord::StartRecord(std::int32_t bufferSize)
{
    const std::scoped_lock lock(m_server);
    if (m_pendingOpen || streamState() != PA_STREAM_READY || bufferSize < 1 || bufferSize > largestBufferSize)
        return 0;
    // A size of 16 gives 16384 bytes; the largest, 65536, gives 67108864, which still fits the
    // 32-bit count. Replacing the buffer discards the earlier recording, and unpausing also
    // revives a stream that stopped on a full buffer.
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
    // Any code other than CapturedBytes and LeftLevel reads the second channel.
    return m_buffer.peak(code == Info::LeftLevel ? 0 : 1, first, last);
}

void PulseRecord::SetMic(bool on)
{
    // Switching off does nothing, as it names no other port to use.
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
    const std::scoped_lock lock(m_server);
    // Kept until a look-up delivers the input's ports; a second wish before then replaces the
    // first.
    m_pendingPort = kind;
    m_server.lookUpDefaultInput();
}

} // namespace quorlen
