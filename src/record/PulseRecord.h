#pragma once

#include "record/CaptureBuffer.h"
#include "record/PulseConnection.h"
#include "record/RecordLibrary.h"

namespace quorlen {

/// The capture library on libpulse: records from the desktop's default input.
///
/// An open that the server has not finished in time fails, but stays pending, also over a close, and the
/// next one takes it up. When another input becomes the default, the recording ends as if its input had gone.
class PulseRecord final : public RecordLibrary {
public:
    PulseRecord();

    std::int32_t InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits) override;
    std::int32_t CloseRecord() override;
    std::int16_t StartRecord(std::int32_t bufferSize) override;
    void RecordGetData(std::span<std::uint8_t> buffer, std::int32_t first, std::int32_t last) override;
    std::int32_t RecordGetInfo(Info code, std::int32_t first, std::int32_t last) override;
    void SetMic(bool on) override;
    void SetLine(bool on) override;

private:
    void bringUpToDate(const SoundInput& input);
    void makeStream(const SoundInput& input, bool stereoWanted);
    pa_stream_state_t streamState() const;
    void takeArrivedSamples();
    void switchTo(PortKind kind);

    std::optional<bool> m_pendingOpen; ///< whether it is in stereo
    std::optional<PortKind> m_pendingPort;
    std::unique_ptr<pa_stream, void (*)(pa_stream*)> m_stream;
    std::string m_inputName; ///< of the stream
    ChannelLayout m_layout = ChannelLayout::Mono;
    CaptureBuffer m_buffer;
    PulseConnection m_server; ///< last, so that its thread ends before what it works on
};

} // namespace quorlen
