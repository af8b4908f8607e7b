#pragma once

#include "analysis/SharedState.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "ui/TextTable.h"

#include <QTimer>

namespace quorlen {

class fr_TOOLS;

/// The first window. It fills the text table, and after two seconds unloads, which is the cue for
/// the main window; it stays on screen until the handlers of `Unloaded` have returned.
class frmSplash : public Form {
public:
    frmSplash(TextTable& texts, SharedState& shared);

    void Form_Load();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TextTable& m_texts;
    SharedState& m_shared;
    QTimer Timer1; ///< ticks twice
    bool SplashTicked = false;
};

/// The modeless window for the program's own messages.
class FR_MSGBOX : public Form {
public:
    explicit FR_MSGBOX(const TextTable& texts);

    Label* const LBL_MSG;
};

class frmAbout : public Form {
public:
    explicit frmAbout(const TextTable& texts);
};

/// The closing picture.
class FR_byBY : public Form {
public:
    FR_byBY();

    /// Shuts the other windows down, stays on screen for two seconds and ends the program.
    [[noreturn]] void Form_Load(fr_TOOLS& tools, const std::function<void()>& unloadWindows, Clock& clock);
};

} // namespace quorlen
