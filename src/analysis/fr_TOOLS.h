#pragma once

#include "analysis/ResultStep.h"
#include "capture/QX_MCIFlex.h"
#include "platform/Log.h"

namespace quorlen {

/// The hidden analysis form: the capture control, the analysis control and the tick that joins them.
class fr_TOOLS : public QObject {
public:
    fr_TOOLS(RecordLibrary& library, AnalysisControl& control, SharedState& shared);

    /// Must come before every other member. Ends the program when the Windows folder cannot be had.
    void Form_Load(MenuMarks& marks, TickDisplay& display);

    /// No tick comes after this.
    void Form_Unload() { Timer1.stop(); }

    /// Restores the remembered settings.
    void reset_last();

    /// Remembers the settings as their check marks stand, and the source as it was restored.
    void saveSettings() const;

    /// One tick. Lets pending messages run; a tick that comes inside another does nothing.
    void NEW_TIMER();

    QX_MCIFlex QX_MCIFlex1;
    AnalysisControl& ALG_V1S1;
    QTimer Timer1; ///< the analysis timer; runs exactly while a test does

private:
    void Timer1_Timer() { NEW_TIMER(); }
    void QX_MCIFlex1_ErrorMCI();
    bool advanceWindow();
    void restartDevice();
    bool scanWindow();
    void showScan(const Segmenter::Scan& scan);
    bool writeSegmentFile(const QString& path);

    SharedState& m_shared;
    MenuMarks* m_marks = nullptr;
    TickDisplay* m_display = nullptr;
    Segmenter m_segmenter;
    std::optional<ResultStep> m_result;
    QString WinDir;
    int m_sourceCode = 0;
    bool StallFlag = false; ///< the last tick found no new bytes
    bool m_inTick = false;
    ProblemLog m_captureProblems;
    ProblemLog m_fileProblems;
};

} // namespace quorlen
