#pragma once

#include "analysis/DisplayRules.h"
#include "platform/Colour.h"

#include <QString>

namespace quorlen {

/// The main window's menu items that carry a check mark. The marks are the record of the settings.
enum class MenuItem {
    MNU_ShowDet,
    MNU_Phone,
    MNU_Mono, ///< Microphone
    MNU_ZBG,  ///< Minimal background level
    MNU_LOWBG,
    MNU_HIGHBG,
    MNU_SUPERLOW,
    MNU_LOWRES, ///< Low sensitivity
    MNU_REGRES,
    MNU_HIGHRES,
    MNU_AUTORES,
    MNU_SPLOW, ///< Slow working speed
    MNU_SPMID,
    MNU_SPFAST,
};

class MenuMarks {
public:
    virtual ~MenuMarks() = default;

    virtual bool isChecked(MenuItem item) const = 0;
    virtual void setChecked(MenuItem item, bool checked) = 0;
};

/// The indexes of the main window's detail labels.
enum class Detail {
    OtherPeak,
    SubjectPeak,
    From,
    To,
    Status,
    RawCapture,
    Lie,
    Excitement,
    Stress,
    Cognition
};

/// The indexes of the main window's graphs.
enum class Graph { Lie, Aux, Cognition, Excitement, Stress };

/// What the analysis tick writes into the main window.
class TickDisplay {
public:
    virtual ~TickDisplay() = default;

    virtual void setDetail(Detail label, const QString& caption) = 0;
    virtual void setLamps(Lamps lit) = 0;
    virtual void drawWaveform(const QPolygonF& trace, ColourValue colour) = 0;
    virtual void showLowVolume(bool shown) = 0;
    virtual void showStressMark(bool shown) = 0;
    virtual void plot(Graph graph, float value) = 0;

    /// Shows this verdict's caption and no other; none for a code that has no caption.
    virtual void showVerdict(int code) = 0;
    virtual void hideCalibrating() = 0;

    virtual void enableCalibrationButton(bool enabled) = 0;
    virtual void offerRecalibrate() = 0;
    virtual void enableShowProfile() = 0;

    /// A minimised window shows the progress in its title.
    virtual bool isMinimised() const = 0;
    virtual void showCalibratingInTitle() = 0;
    virtual void showVerdictInTitle(int code, bool stressed) = 0;
};

} // namespace quorlen
