#include "analysis/fr_TOOLS.h"

#include "analysis/RememberedSettings.h"
#include "lookup/WindowsFolder.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Files.h"

#include <QDir>
#include <QScopedValueRollback>

namespace quorlen {

namespace {

/// Past this position the device is reopened, long before its buffer is full.
constexpr qint32 restartPosition = 400000;

/// Under this write index the segment counts as not begun.
constexpr int begunIndex = 10;

QString peakText(int peak)
{
    return peak == 0 ? QString() : QString::number(peak);
}

QString statusOf(const Segmenter::Scan& scan)
{
    switch (scan.outcome) {
    case Segmenter::Outcome::Closed:
        return "GO!";
    case Segmenter::Outcome::TooShort:
        return "**NE**" + QString::number(scan.writeIndex);
    default:
        return scan.writeIndex < begunIndex ? "__NS__" : "PROC..";
    }
}

} // namespace

fr_TOOLS::fr_TOOLS(RecordLibrary& library, AnalysisControl& control, SharedState& shared)
    : QX_MCIFlex1(library, HostMode::Run), ALG_V1S1(control), m_shared(shared)
{
    QX_MCIFlex1.UserControl_ReadProperties({});
    connectHandler(&QX_MCIFlex1, &QX_MCIFlex::ErrorMCI, this, &fr_TOOLS::QX_MCIFlex1_ErrorMCI);
    connectHandler(&Timer1, &QTimer::timeout, this, &fr_TOOLS::Timer1_Timer);
}

void fr_TOOLS::Form_Load(MenuMarks& marks, TickDisplay& display)
{
    m_marks = &marks;
    m_display = &display;
    m_result.emplace(ALG_V1S1, m_segmenter, m_shared, display);

    QX_MCIFlex1.setStereoMode(1);
    const auto folder = makeWindowsFolder();
    if (!folder) {
        showMessageBox("ERROR! - Can't locate WIN95 path!");
        endProgram(EXIT_FAILURE);
    }
    WinDir = *folder;
    reset_last();
}

void fr_TOOLS::reset_last()
{
    const auto settings = RememberedSettings::load();
    ALG_V1S1.setBackgroundLevel(
        std::to_string(restoreChoice(backgroundChoices, settings.backgroundLevel, *m_marks)));
    ALG_V1S1.setSensitivity(
        std::to_string(restoreChoice(sensitivityChoices, settings.sensitivity, *m_marks)));
    Timer1.setInterval(restoreChoice(speedChoices, settings.workingSpeed, *m_marks));

    // Only the mark: neither the input nor the other mark follows.
    m_sourceCode = settings.source == microphoneCode ? microphoneCode : telephoneCode;
    m_marks->setChecked(m_sourceCode == microphoneCode ? MenuItem::MNU_Mono : MenuItem::MNU_Phone, true);
}

void fr_TOOLS::saveSettings() const
{
    RememberedSettings{checkedCode(backgroundChoices, *m_marks), checkedCode(sensitivityChoices, *m_marks),
                       checkedCode(speedChoices, *m_marks), m_sourceCode}
        .save();
}

void fr_TOOLS::QX_MCIFlex1_ErrorMCI()
{
    m_captureProblems.report("The default sound input cannot be recorded: " + QX_MCIFlex1.DataString());
}

void fr_TOOLS::NEW_TIMER()
{
    if (m_inTick)
        return;
    const QScopedValueRollback inTick(m_inTick, true);

    QX_MCIFlex1.GetDataString();
    m_display->setDetail(Detail::RawCapture, QX_MCIFlex1.DataString());
    if (!advanceWindow() || !scanWindow())
        return;

    const QString path = QDir(WinDir).filePath("vqtemp.wat");
    const bool written = writeSegmentFile(path);
    if (QX_MCIFlex1.ToByte() > restartPosition) {
        restartDevice();
        QX_MCIFlex1.setFromByte(1);
        QX_MCIFlex1.setToByte(1);
    }
    // Whatever lies at the path after a failed write is not this speech.
    if (written)
        m_result->run(path);
    // Whatever became of it: left there, it would pass for the end of a next segment that is cut short.
    m_segmenter.clearSegment();
}

/// False when nothing new was captured. The second such tick in a row restarts the device.
bool fr_TOOLS::advanceWindow()
{
    QX_MCIFlex1.GetInfo();
    QX_MCIFlex1.setFromByte(QX_MCIFlex1.ToByte());
    QX_MCIFlex1.setToByte(QX_MCIFlex1.CurrentSize());
    if (QX_MCIFlex1.ToByte() > QX_MCIFlex1.FromByte())
        m_captureProblems.clear();

    const bool stalled = QX_MCIFlex1.ToByte() == QX_MCIFlex1.FromByte();
    if (stalled && StallFlag)
        restartDevice();
    StallFlag = stalled && !StallFlag;
    return !stalled;
}

/// End Test can come wherever pending messages run, also inside the open, and the device must then stay
/// closed.
void fr_TOOLS::restartDevice()
{
    QX_MCIFlex1.CloseDevice();
    runPendingMessages();
    if (Timer1.isActive())
        QX_MCIFlex1.OpenDevice();
    if (!Timer1.isActive())
        QX_MCIFlex1.CloseDevice();
}

/// True when a segment that is long enough has closed.
bool fr_TOOLS::scanWindow()
{
    runPendingMessages();
    QX_MCIFlex1.GetDataString();
    if (m_shared.PauseFlag)
        return false;
    const SourceMarks source{m_marks->isChecked(MenuItem::MNU_Phone), m_marks->isChecked(MenuItem::MNU_Mono)};
    const auto scan = m_segmenter.scan(QX_MCIFlex1.DataString().toLatin1(),
                                       QX_MCIFlex1.ToByte() - QX_MCIFlex1.FromByte(), source);
    showScan(scan);
    return scan.outcome == Segmenter::Outcome::Closed;
}

void fr_TOOLS::showScan(const Segmenter::Scan& scan)
{
    m_display->setDetail(Detail::OtherPeak, "VT:" + peakText(scan.peakA));
    m_display->setDetail(Detail::SubjectPeak, "VS:" + peakText(scan.peakB));
    m_display->setDetail(Detail::From, "FROM:" + QString::number(QX_MCIFlex1.FromByte()));
    m_display->setDetail(Detail::To, "To:" + QString::number(QX_MCIFlex1.ToByte()));
    m_display->setDetail(Detail::Status, statusOf(scan));
}

bool fr_TOOLS::writeSegmentFile(const QString& path)
{
    QFile::remove(path);
    const auto samples = m_segmenter.buffer();
    // It holds someone's voice, and a folder that was there already may be open to everyone.
    const auto failure = overwriteFile(path, QByteArrayView(samples.data(), std::ssize(samples)),
                                       QFile::ReadOwner | QFile::WriteOwner);
    if (failure)
        m_fileProblems.report(
            QString("Speech is not analysed, because %1 cannot be written: %2.").arg(path, failure->reason));
    else
        m_fileProblems.clear();
    return !failure;
}

} // namespace quorlen
