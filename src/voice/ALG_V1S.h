#pragma once

#include "voice/AnalysisControl.h"
#include "voice/Baseline.h"
#include "voice/Profile.h"

namespace quorlen {

/// The analysis control: measures how each segment departs from the speaker's calibration.
/// docs/analysis.md says how. A setting that is no number is ignored.
class ALG_V1S final : public AnalysisControl {
public:
    void StartCalibration() override;
    void Calibrate() override;

    /// Without any calibration step, the first segment with a voice becomes the baseline.
    void Analyze() override;
    void BuildProfile() override;

    std::string DataText() const override { return m_dataText; }
    void setDataText(const std::string& text) override { m_dataText = text; }
    void setBackgroundLevel(const std::string& level) override;
    void setSensitivity(const std::string& code) override;

    std::string ResultCode() const override { return std::to_string(m_test.resultCode); }
    std::string LieLevel() const override { return std::to_string(m_test.levels.lie); }
    std::string ExcLevel() const override { return std::to_string(m_test.levels.excitement); }
    std::string GlbLevel() const override { return std::to_string(m_test.levels.stress); }
    std::string AuxCount() const override { return std::to_string(m_test.levels.melody.count); }
    std::string AuxTotal() const override { return std::to_string(m_test.levels.melody.total); }
    std::string CogCount() const override { return std::to_string(m_test.levels.pace.count); }
    std::string CogTotal() const override { return std::to_string(m_test.levels.pace.total); }

private:
    /// A quantity of this segment beside the baseline's.
    struct Ratio {
        long count = 1000;
        long total = 1000;
    };

    struct Levels {
        long lie = 100;
        long excitement = 100;
        long stress = 100;
        Ratio melody; ///< the pitch range, in cents
        Ratio pace;   ///< milliseconds taken for each second of voice
    };

    /// All that StartCalibration forgets.
    struct Test {
        voice::Baseline baseline;
        voice::Profile profile;
        double recentArousal = 0;
        int resultCode = 0;
        Levels levels;
    };

    static Ratio ratioOf(double count, double total);
    std::optional<voice::Measures> measureSegment();
    Levels levelsOf(const voice::Traits& traits, const voice::Evidence& evidence) const;

    std::string m_dataText;
    double m_background = 3;
    voice::Sensitivity m_sensitivity = voice::Sensitivity::Regular;
    Test m_test;
};

} // namespace quorlen
