/*
 * Leads the program from window to window through their Unloaded signals: the splash gives way to
 * the main window, and the main window to the closing picture. The main window's other signals
 * open the profile, the stored reports and the about box. The windows are built over the same
 * texts, and several also share one state object, so these members must outlive them.
 */
#include "app/Program.h"

#include "platform/Events.h"

namespace quorlen {

Program::Program(const Outside& outside)
    : m_outside(outside), m_tools(outside.library, outside.analysis, m_shared),
      m_splash([this] { return std::make_unique<frmSplash>(m_texts, m_shared); }),
      m_messages([this] { return std::make_unique<FR_MSGBOX>(m_texts); }),
      m_about([this] { return std::make_unique<frmAbout>(m_texts); }), m_reports([this] {
          return std::make_unique<FR_profiler>(FR_profiler::Services{
              m_texts, m_shared, m_messages, m_outside.fileDialog, m_outside.printer, m_outside.clock});
      })
{
    frmSplash& splash = m_splash.show();
    // Connected before Form_Load, so that an Unloaded emitted while the splash loads still opens
    // the main window.
    connectHandler(&splash, &Form::Unloaded, this, &Program::showMainWindow);
    splash.Form_Load();
}

void Program::showMainWindow()
{
    FR_quorlen& window = m_main.emplace(m_texts, m_shared, m_tools, m_outside.printer);
    // The marks are read when the signal arrives, not when it is connected.
    connectHandler(&window, &FR_quorlen::profileWanted, this,
                   [this] { SHOW_PROFILE(m_tools.ALG_V1S1, m_main->marks(), m_texts, m_reports); });
    connectHandler(&window, &FR_quorlen::reportsWanted, this, &Program::showStoredReports);
    connectHandler(&window, &FR_quorlen::aboutWanted, this, [this] { m_about.show(); });
    connectHandler(&window, &Form::Unloaded, this, &Program::showClosingPicture);
    window.Form_Load();
    window.showInFront();
}

void Program::showStoredReports()
{
    FR_profiler& window = m_reports.show();
    window.setReport({});
    window.hideNamePanel();
}

void Program::showClosingPicture()
{
    // A second Quit can come while the picture lets pending messages run.
    if (m_closing)
        return;
    const auto unloadWindows = [this] {
        m_reports.unload();
        m_messages.unload();
    };
    // emplace fills m_closing before Form_Load runs, so a call that comes in during the load is
    // stopped by the check above. The windows are unloaded when the picture calls the function
    // handed to it.
    m_closing.emplace().Form_Load(m_tools, unloadWindows, m_outside.clock);
}

} // namespace quorlen
