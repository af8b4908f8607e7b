// What the capture control does with the capture library.

#include "capture/QX_MCIFlex.h"

#include "platform/Events.h"
#include "platform/Files.h"

namespace quorlen {

namespace {

constexpr int openPasses = 2;
constexpr qint32 bufferSizes[] = {900, 700, 500, 100};

// Narrows a level without wrapping: 32767 passes, while 32768 throws the overflow error.
qint16 toLevel(qint32 level)
{
    if (!std::in_range<qint16>(level))
        throw NumberedError(ErrorNumber::Overflow);
    return static_cast<qint16>(level);
}

QString writeErrorText(ErrorNumber number)
{
    return QString("** ERROR: while writing to file -(%1)").arg(static_cast<int>(number));
}

} // namespace

void QX_MCIFlex::report(const QString& text)
{
    // The text goes in before the signal, because handlers of ErrorMCI read it from DataString. It
    // replaces any sample window held there.
    m_fields.DataString = text;
    emit ErrorMCI();
}

void QX_MCIFlex::OpenDevice()
{
    if (DeviceOpen || !initialiseDevice())
        return;
    setBackColour(colour::green);
    runPendingMessages();
    // Set before the capture starts, and kept even if no buffer size is accepted: CloseDevice does
    // nothing without it, and the library already holds the device.
    DeviceOpen = true;
    startCapture();
}

bool QX_MCIFlex::initialiseDevice()
{
    const qint32 stereoFlag = m_fields.StereoMode > 0 ? RecordLibrary::stereo : RecordLibrary::mono;
    const auto attempt = [&] {
        return m_library.InitRecord(stereoFlag, RecordLibrary::rate11025, RecordLibrary::eightBits) != 0;
    };
    // Each pass tries twice, with a CloseRecord in between, so the device is asked for up to four
    // times. Each failed pass reports, so a complete failure raises ErrorMCI twice.
    for (int pass = 0; pass < openPasses; ++pass) {
        if (attempt())
            return true;
        // The library may still hold the device from an earlier open.
        m_library.CloseRecord();
        runPendingMessages();
        if (attempt())
            return true;
        report("** ERROR: Device wasn't open.");
        CloseDevice();
        runPendingMessages();
    }
    return false;
}

void QX_MCIFlex::startCapture()
{
    // The largest buffer comes first, and the first one accepted is kept: if 900 and 700 are
    // refused, 500 is tried next. If all are refused, the back colour stays green.
    for (const qint32 size : bufferSizes) {
        if (m_library.StartRecord(size) == RecordLibrary::started) {
            setBackColour(colour::red);
            setTimer(true, Interval());
            return;
        }
    }
    report("** ERROR : Not enough memory to open Buffer");
}

void QX_MCIFlex::CloseDevice()
{
    if (!DeviceOpen)
        return;
    runPendingMessages();
    // A result other than 0 means success here, and only then do the colour and the metering timer
    // go back to rest.
    if (m_library.CloseRecord() != 0) {
        setBackColour(colour::buttonFace);
        setTimer(false, Interval());
    } else {
        report("** ERROR: Device was not close!");
    }
    DeviceOpen = false;
}

/// Bytes that the library does not write stay blanks.
QByteArray QX_MCIFlex::readWindow(qint64 length, qint32 end)
{
    QByteArray bytes(length, ' ');
    m_library.RecordGetData({reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(length)},
                            m_fields.FromByte, end);
    return bytes;
}

void QX_MCIFlex::GetDataString()
{
    m_fields.DataString.clear();
    if (!DeviceOpen || FromByte() > ToByte())
        return;
    const qint32 end = std::min(ToByte(), CurrentSize());
    // Both ends count: from 100 to 199 with 150 captured, end is 150 and the length 51. When end
    // equals FromByte, the length is CurrentSize instead. A window starting at 151 gives length 0
    // and an empty text; one starting at 160 gives -9 and throws.
    const qint64 length = end == FromByte() ? CurrentSize() : qint64{end} - FromByte() + 1;
    if (length < 0)
        throw NumberedError(ErrorNumber::InvalidArgument);
    if (CurrentSize() > 0)
        m_fields.DataString = QString::fromLatin1(readWindow(length, end));
}

void QX_MCIFlex::GetInfo()
{
    using Info = RecordLibrary::Info;
    // Stored before the levels are checked, so the new size is kept even when a level overflows.
    // With nothing captured, or FromByte not below ToByte, both levels become 0 without asking the
    // library.
    m_fields.CurrentSize = m_library.RecordGetInfo(Info::CapturedBytes, 0, 0);
    const bool hasWindow = CurrentSize() != 0 && FromByte() < ToByte();
    const auto level = [&](Info channel) {
        return toLevel(hasWindow ? m_library.RecordGetInfo(channel, FromByte(), ToByte()) : 0);
    };
    // Neither level changes when one of them overflows.
    const qint16 right = level(Info::RightLevel);
    m_fields.LeftVol = level(Info::LeftLevel);
    m_fields.RightVol = right;
}

void QX_MCIFlex::Timer1_Timer()
{
    GetInfo();
}

void QX_MCIFlex::SaveToFile()
{
    if (FileName().isEmpty()) {
        report("** ERROR: No filename was specified!");
        return;
    }
    // A reversed window is saved from the beginning, and FromByte stays 0 afterwards.
    if (FromByte() > ToByte())
        m_fields.FromByte = 0;
    const qint32 end = std::min(ToByte(), CurrentSize());
    // The last position is left out: from 100 to 199 with 1000 captured, 99 bytes are written,
    // where GetDataString would fetch 100. A negative length is reported through ErrorMCI here and
    // not thrown.
    const qint64 length = qint64{end} - FromByte();
    if (length < 0) {
        report(writeErrorText(ErrorNumber::InvalidArgument));
        return;
    }
    const auto failure = overwriteFile(FileName(), readWindow(length, end));
    report(failure ? writeErrorText(failure->number) : "* File was saved OK!");
}

} // namespace quorlen
