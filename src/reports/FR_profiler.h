#pragma once

#include "analysis/MainWindowView.h"
#include "platform/FileDialog.h"
#include "platform/Printer.h"
#include "ui/SmallWindows.h"
#include "voice/AnalysisControl.h"

class QLineEdit;
class QPlainTextEdit;

namespace quorlen {

/// The reports window: one report as plain text, to be named, saved, opened, printed or erased.
class FR_profiler : public Form {
public:
    struct Services {
        const TextTable& texts;
        SharedState& shared;
        OnDemand<FR_MSGBOX>& messages;
        FileDialog& CommonDialog1; ///< the open and save dialogs
        Printer& printer;
        Clock& clock;
    };

    explicit FR_profiler(const Services& services);

    /// The text of the report box, with CR LF line ends.
    void setReport(const QString& text);
    void hideNamePanel() { Picture2->hide(); }

private:
    void createReportBox();
    void createCommands();
    void createNamePanel();

    void Command1_Click() { close(); }
    void Command3_Click() { hideNamePanel(); } ///< the name panel's Cancel
    void Command2_Click();                     ///< the name panel's OK
    void Command4_Click();                     ///< Open Report
    void Command5_Click();                     ///< Save Report
    void Command6_Click();                     ///< Print Report
    void Command7_Click();                     ///< Erase File
    void chooseFile(FileDialog::Action action, int titleEntry, FileDialog::Chosen chosen);
    void showMessage(const QString& text);

    Services m_services;
    QString m_report; ///< exactly; RTBox only shows it, and would change its line ends and blanks
    QPlainTextEdit* RTBox = nullptr;
    Image* Picture2 = nullptr;  ///< the name panel
    QLineEdit* Text1 = nullptr; ///< the subject's name
};

/// Writes the profile report of the test that has just run into the reports window.
void SHOW_PROFILE(AnalysisControl& control, const MenuMarks& marks, const TextTable& texts,
                  OnDemand<FR_profiler>& window);

} // namespace quorlen
