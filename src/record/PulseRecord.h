#pragma once

#include "record/CaptureBuffer.h"
#include "record/PulseConnection.h"
#include "record/RecordLibrary.h"

namespace quorlen {

/// The capture library on libpulse: records from the desktop's default input.
class PulseRecord final : public RecordLibrary {
public:
    PulseRecord();
    ~PulseRecord() override;

    std::int32_t InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits) override;
    std::int32_t CloseRecord() override;
    std::int16_t StartRecord(std::int32_t bufferSize) override;
    void RecordGetData(std::span<std::uint8_t> buffer, std::int32_t first, std::int32_t last) override;
    std::int32_t RecordGetInfo(Info code, std::int32_t first, std::int32_t last) override;
    void SetMic(bool on) override;
    void SetLine(bool on) override;

private:
    bool openStream(const SoundInput& input, Deadline deadline);
    bool isStreamReady() const;
    void takeArrivedSamples();
    void switchTo(PortKind kind);

    PulseConnection m_server;
    std::unique_ptr<pa_stream, void (*)(pa_stream*)> m_stream;
    ChannelLayout m_layout = ChannelLayout::Mono;
    CaptureBuffer m_buffer;
};

} // namespace quorlen
