#pragma once

#include <QString>

namespace quorlen {

enum class Calibration { Requested = 0, Running = 1, Ended = 2 };

/// The variables that the windows share for the whole run.
struct SharedState {
    Calibration CalibrationState = Calibration::Requested;
    bool PauseFlag = false; ///< while it is set, the tick drops the sound that it reads
    QString CRLF;           ///< set by the splash's first tick
};

} // namespace quorlen
