/*
 * Takes a closed segment through calibration or analysis and puts the outcome on display. One
 * counter decides which: below six the segment is a calibration step, from six on it is analysed,
 * and displayed results keep counting in it. The shared calibration state can restart the counter
 * or push it past calibration. The control's answers are texts, turned into optional numbers as
 * they are read, so an unreadable one travels on as an empty value. The segment's samples are
 * drawn once and then cleared.
 */
#include "analysis/ResultStep.h"

#include "platform/Numbers.h"

#include <QFile>

namespace quorlen {

namespace {

constexpr int calibrationSteps = 6;
constexpr int stepsBeforeStopping = 4;
constexpr int countForProfile = 18;

constexpr double highStressAbove = 175;
constexpr double redTraceAbove = 4;
constexpr int truthCode = 1;
constexpr int highStressCode = 10;

std::optional<double> numberIn(const std::string& text)
{
    return parseNumber(QString::fromStdString(text));
}

bool isAbove(std::optional<double> level, double limit)
{
    return !level || *level > limit;
}

std::optional<double> plusOne(std::optional<double> total)
{
    return total ? std::optional(*total + 1) : std::nullopt;
}

} // namespace

ResultStep::ResultStep(AnalysisControl& control, Segmenter& segmenter, SharedState& shared,
                       TickDisplay& display)
    : m_control(control), m_segmenter(segmenter), m_shared(shared), m_display(display)
{
}

void ResultStep::run(const QString& segmentPath)
{
    m_control.setDataText(QFile::encodeName(segmentPath).toStdString());
    // A request is consumed here: it becomes Running at once, so the next segment continues the
    // count instead of starting over.
    if (m_shared.CalibrationState == Calibration::Requested) {
        m_shared.CalibrationState = Calibration::Running;
        CalibrationCount = 0;
    }
    // When calibration is ended early, say after 4 steps, the count rises to 6 and this segment is
    // analysed. A higher count stays as it is.
    if (m_shared.CalibrationState == Calibration::Ended)
        CalibrationCount = std::max(CalibrationCount, calibrationSteps);

    bool stepAccepted = false;
    if (CalibrationCount < calibrationSteps)
        stepAccepted = calibrate();
    else
        analyse();

    // A step that was accepted had voice enough, although it brings no verdict.
    const auto code = numberIn(m_control.ResultCode());
    // A code of 0 shows the low volume notice after an analysis, but not after an accepted
    // calibration step. A code that is no number always shows it.
    m_display.showLowVolume(!code || (*code < 1 && !stepAccepted));
    if (code && *code >= 1)
        showResult(*code);
}

/// True when the control has accepted the step.
bool ResultStep::calibrate()
{
    m_control.Calibrate();
    // Anything above -1 will do here, including 0, whereas a verdict needs at least 1.
    const bool accepted = leadingNumber(QString::fromStdString(m_control.ResultCode())) > -1;
    if (accepted) {
        ++CalibrationCount;
        drawAndClearSegment(colour::blue);
        m_display.setLamps(calibrationLamps(CalibrationCount));
    }

    // Also reached after a refused step: at 0 the button is disabled again, at 4 it is enabled,
    // and at other counts it stays as it is.
    if (CalibrationCount == 0 || CalibrationCount == stepsBeforeStopping)
        m_display.enableCalibrationButton(CalibrationCount != 0);
    if (CalibrationCount == calibrationSteps)
        m_display.offerRecalibrate();
    if (m_display.isMinimised())
        m_display.showCalibratingInTitle();
    return accepted;
}

void ResultStep::analyse()
{
    m_display.hideCalibrating();
    // Keeps later segments on the analysis path until a new calibration is requested.
    m_shared.CalibrationState = Calibration::Ended;
    m_control.Analyze();
}

void ResultStep::drawAndClearSegment(ColourValue colour)
{
    // Must come before the clearing, which zeroes the samples and sets the segment's end back to
    // 1.
    m_display.drawWaveform(waveformTrace(m_segmenter.buffer(), m_segmenter.segmentEnd()), colour);
    m_segmenter.clearSegment();
}

void ResultStep::showResult(double code)
{
    drawAndClearSegment(code > redTraceAbove ? colour::red : colour::green);
    const auto stress = numberIn(m_control.GlbLevel());
    m_display.showStressMark(isAbove(stress, stressMarkAbove));
    const auto lie = numberIn(m_control.LieLevel());
    m_display.setLamps(meterLamps(lie));
    plotLevels(lie);

    // Stress 180 turns code 1 into caption 10 but leaves code 3 alone; a stress that is no number
    // gives 10 for any code.
    const bool highStress = !stress || (*stress > highStressAbove && code == truthCode);
    const int caption = highStress ? highStressCode : nearestWhole<int>(code).value_or(-1);
    m_display.showVerdict(caption);
    if (m_display.isMinimised())
        m_display.showVerdictInTitle(caption, isAbove(numberIn(m_control.GlbLevel()), stressMarkAbove));

    // Calibration leaves the count at 6, so the profile is enabled with the twelfth result after
    // it.
    if (++CalibrationCount >= countForProfile)
        m_display.enableShowProfile();
    showDetails();
}

void ResultStep::plotLevels(std::optional<double> lie)
{
    const auto plot = [this](Graph graph, std::optional<double> level) {
        if (const auto value = level ? toSingle(*level) : std::nullopt)
            m_display.plot(graph, *value);
    };
    plot(Graph::Lie, lie);
    // The extra one keeps a total of 0 from being a division by zero: a count of 0 then plots as 0
    // instead of being skipped.
    const auto auxTotal = plusOne(numberIn(m_control.AuxTotal()));
    plot(Graph::Aux, percentage(numberIn(m_control.AuxCount()), auxTotal));
    const auto cogTotal = plusOne(numberIn(m_control.CogTotal()));
    plot(Graph::Cognition, percentage(numberIn(m_control.CogCount()), cogTotal));
    plot(Graph::Excitement, numberIn(m_control.ExcLevel()));
    plot(Graph::Stress, numberIn(m_control.GlbLevel()));
}

void ResultStep::showDetails()
{
    const auto show = [this](Detail label, const char* prefix, std::optional<double> level) {
        if (level)
            m_display.setDetail(label, prefix + QString::number(std::floor(*level), 'f', 0));
    };
    show(Detail::Lie, "Lie:", numberIn(m_control.LieLevel()));
    show(Detail::Excitement, "Exc:", numberIn(m_control.ExcLevel()));
    show(Detail::Stress, "Glb:", numberIn(m_control.GlbLevel()));
    // Uses the plain total, unlike the graph: 3 of 11 reads 27 here but is plotted as 25. With a
    // total of 0 the label keeps its text.
    const auto cogCount = numberIn(m_control.CogCount());
    show(Detail::Cognition, "Cog:", percentage(cogCount, numberIn(m_control.CogTotal())));
}

} // namespace quorlen
