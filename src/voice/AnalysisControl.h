#pragma once

#include <string>

namespace quorlen {

/// Above this GlbLevel the main window shows the stress mark, and the profile counts a segment as stressed.
inline constexpr int stressMarkAbove = 150;

/// The analysis control as the program sees it. Every value passes as text, numbers as decimal
/// text, and the control gets sound only as a segment file.
class AnalysisControl {
public:
    virtual ~AnalysisControl() = default;

    /// Forgets the speaker and the tallies of the test.
    virtual void StartCalibration() = 0;

    /// One calibration step on the file in DataText. It counts when ResultCode is then above -1.
    virtual void Calibrate() = 0;

    /// Analyses the file in DataText. ResultCode is then a verdict, or below 1 for too little voice.
    virtual void Analyze() = 0;

    /// Puts the 27-character profile of the test into DataText.
    virtual void BuildProfile() = 0;

    virtual std::string DataText() const = 0;
    virtual void setDataText(const std::string& text) = 0;

    /// The amplitude, in sample steps, under which sound is background.
    virtual void setBackgroundLevel(const std::string& level) = 0;

    /// "0" low, "1" regular, "2" telepathic, "3" automatic.
    virtual void setSensitivity(const std::string& code) = 0;

    virtual std::string ResultCode() const = 0;

    /// Of the last segment that got a verdict.
    virtual std::string LieLevel() const = 0;
    virtual std::string ExcLevel() const = 0;
    virtual std::string GlbLevel() const = 0;
    virtual std::string AuxCount() const = 0;
    virtual std::string AuxTotal() const = 0;
    virtual std::string CogCount() const = 0;
    virtual std::string CogTotal() const = 0;
};

} // namespace quorlen
