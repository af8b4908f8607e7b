// Drives one analysis control from standard input, a line at a time:
// "Name=text" assigns a property, "Name?" prints one, and "Name" calls a method.

#include "voice/ALG_V1S.h"

#include <iostream>
#include <map>

using Control = quorlen::ALG_V1S;

// One control serves the whole input, so settings, calibration and results carry over from line to
// line. The end of input gives status 0, an unknown line ends the run at once with 2, and empty
// lines are skipped.
int main()
{
    // Keys in the other two tables keep their '=' or '?', so a line can match one table at most.
    const std::map<std::string, void (Control::*)()> methods{{"StartCalibration", &Control::StartCalibration},
                                                             {"Calibrate", &Control::Calibrate},
                                                             {"Analyze", &Control::Analyze},
                                                             {"BuildProfile", &Control::BuildProfile}};
    const std::map<std::string, void (Control::*)(const std::string&)> assignments{
        {"DataText=", &Control::setDataText},
        {"BackgroundLevel=", &Control::setBackgroundLevel},
        {"Sensitivity=", &Control::setSensitivity}};
    const std::map<std::string, std::string (Control::*)() const> readings{
        {"DataText?", &Control::DataText}, {"ResultCode?", &Control::ResultCode},
        {"LieLevel?", &Control::LieLevel}, {"ExcLevel?", &Control::ExcLevel},
        {"GlbLevel?", &Control::GlbLevel}, {"AuxCount?", &Control::AuxCount},
        {"AuxTotal?", &Control::AuxTotal}, {"CogCount?", &Control::CogCount},
        {"CogTotal?", &Control::CogTotal}};

    Control control;
    for (std::string line; std::getline(std::cin, line);) {
        // Without '=' find gives npos, which wraps to 0 when 1 is added, so head is empty and
        // matches no assignment. The first '=' splits the line: "DataText=a=b" assigns "a=b".
        const std::string head = line.substr(0, line.find('=') + 1);
        if (methods.contains(line)) {
            (control.*methods.at(line))();
        } else if (assignments.contains(head)) {
            (control.*assignments.at(head))(line.substr(head.size()));
        } else if (readings.contains(line)) {
            // std::endl flushes, so a program that waits for the answer gets it before it sends
            // the next line.
            std::cout << (control.*readings.at(line))() << std::endl;
        } else if (!line.empty()) {
            std::cerr << "The analysis control has no such member: " << line << '\n';
            return 2;
        }
    }
}
