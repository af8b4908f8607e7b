#pragma once

#include "reports/FR_profiler.h"
#include "ui/FR_quorlen.h"

namespace quorlen {

/// Where the outside begins.
struct Outside {
    RecordLibrary& library;
    AnalysisControl& analysis;
    Printer& printer;
    FileDialog& fileDialog;
    Clock& clock;
};

/// The main program: owns the windows and what they share, and connects them. It starts with the
/// splash, and ends by itself through the closing picture.
class Program : public QObject {
public:
    explicit Program(const Outside& outside);

    fr_TOOLS& tools() { return m_tools; }

private:
    void showMainWindow();
    void showStoredReports();
    void showClosingPicture();

    Outside m_outside;
    TextTable m_texts;
    SharedState m_shared;
    fr_TOOLS m_tools;
    OnDemand<frmSplash> m_splash;
    OnDemand<FR_MSGBOX> m_messages;
    OnDemand<frmAbout> m_about;
    OnDemand<FR_profiler> m_reports;
    std::optional<FR_quorlen> m_main;
    std::optional<FR_byBY> m_closing;
};

} // namespace quorlen
