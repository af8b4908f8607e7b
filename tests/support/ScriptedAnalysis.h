/*
 * Replaces the voice analysis with fixed answers, so code that drives a control can be tested
 * without sound. Steps copy a public answer into the stored result code or data text, and readers
 * return what is stored or look it up in the level table. A test sets the answers before the step
 * and compares the call list afterwards.
 */
#pragma once

#include "voice/AnalysisControl.h"

#include <QStringList>

#include <map>

namespace quorlen::test {

/// An analysis control that gives the answers it is told to, and notes its calls.
class ScriptedAnalysis : public AnalysisControl {
public:
    std::string calibrationCode = "0";
    std::string analysisCode = "1";
    std::string profile = "0";
    std::map<std::string, std::string> levels{{"LieLevel", "110"}, {"ExcLevel", "120"}, {"GlbLevel", "130"},
                                              {"AuxCount", "70"},  {"AuxTotal", "49"},  {"CogCount", "15"},
                                              {"CogTotal", "9"}};
    // Mutable because the const readers add to it too.
    mutable QStringList calls;

    void StartCalibration() override { calls.append("StartCalibration"); }
    void Calibrate() override { run("Calibrate", m_code, calibrationCode); }
    void Analyze() override { run("Analyze", m_code, analysisCode); }
    // The profile takes the place of the text assigned before, as both live in m_dataText.
    void BuildProfile() override { run("BuildProfile", m_dataText, profile); }

    // Leaves no mark in calls, unlike the other readers.
    std::string DataText() const override { return m_dataText; }
    // The mark is the bare name, without the text.
    void setDataText(const std::string& text) override { run("DataText", m_dataText, text); }
    void setBackgroundLevel(const std::string& level) override
    {
        calls.append(("BackgroundLevel=" + level).c_str());
    }
    void setSensitivity(const std::string& code) override { calls.append(("Sensitivity=" + code).c_str()); }

    std::string ResultCode() const override
    {
        calls.append("ResultCode");
        return m_code;
    }
    std::string LieLevel() const override { return read("LieLevel"); }
    std::string ExcLevel() const override { return read("ExcLevel"); }
    std::string GlbLevel() const override { return read("GlbLevel"); }
    std::string AuxCount() const override { return read("AuxCount"); }
    std::string AuxTotal() const override { return read("AuxTotal"); }
    std::string CogCount() const override { return read("CogCount"); }
    std::string CogTotal() const override { return read("CogTotal"); }

private:
    void run(const char* call, std::string& result, const std::string& answer)
    {
        calls.append(call);
        result = answer;
    }

    std::string read(const char* name) const
    {
        calls.append(name);
        // A name that a test has erased from the table throws std::out_of_range here, after its
        // mark was added.
        return levels.at(name);
    }

    std::string m_code;
    std::string m_dataText;
};

} // namespace quorlen::test
