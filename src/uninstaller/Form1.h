#pragma once

#include "platform/Form.h"

class QPlainTextEdit;

namespace quorlen {

/// The uninstaller's one window.
class Form1 : public Form {
public:
    Form1();

private:
    [[noreturn]] void Command1_Click();        ///< Continue
    [[noreturn]] static void Command2_Click(); ///< Cancel & Quit

    QPlainTextEdit* RTB; ///< the log, which comes to lie over the instruction
};

} // namespace quorlen
