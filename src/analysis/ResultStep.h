#pragma once

#include "analysis/MainWindowView.h"
#include "analysis/Segmenter.h"
#include "analysis/SharedState.h"
#include "voice/AnalysisControl.h"

namespace quorlen {

/// The second half of the tick: has a written segment calibrated on or analysed, and shows the outcome.
///
/// A level that is no number leaves its graph and its label as they are, and passes every test made on it.
class ResultStep {
public:
    ResultStep(AnalysisControl& control, Segmenter& segmenter, SharedState& shared, TickDisplay& display);

    void run(const QString& segmentPath);

private:
    bool calibrate();
    void analyse();
    void showResult(double code);
    void drawAndClearSegment(ColourValue colour);
    void plotLevels(std::optional<double> lie);
    void showDetails();

    AnalysisControl& m_control;
    Segmenter& m_segmenter;
    SharedState& m_shared;
    TickDisplay& m_display;
    int CalibrationCount = 0; ///< accepted steps and displayed results since calibration began
};

} // namespace quorlen
