#pragma once

#include <QString>

#include <array>

namespace quorlen {

/// The texts of the windows and of the report, by index from 0 to 400.
class TextTable {
public:
    void SET_ENGLISH();

    /// Empty for an entry that was never filled. Throws error 9 outside the table.
    QString operator()(int index) const;

private:
    std::array<QString, 401> m_entries;
};

/// The indexes that the windows read. Those of the report are with its builder.
namespace entry {

enum : int {
    mainTitle = 0,
    startTest = 1,
    endTest = 2,
    stopCalibration = 3,
    recalibrate = 4,
    showProfile = 5,
    reports = 6,
    quit = 7,
    mute = 8,
    openReport = 70,
    saveReport = 71,
    printReport = 72,
    eraseFile = 73,
    reportNotFound = 74,
    reportsTitle = 75,
    openDialogTitle = 76,
    saveDialogTitle = 77,
    filesMenu = 78,
    quitReports = 82,
    cancel = 90,
    confirm = 91,
    closeReports = 92,
    subjectsName = 93,
    addName = 94,
    reportFilter = 96,
    calibrating = 100,
    accept = 105,
    messageTitle = 107,
    aboutTitle = 140,
    version = 141,
    description = 142,
};

} // namespace entry

} // namespace quorlen
