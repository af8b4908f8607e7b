/*
 * Sets up the Qt application, creates the real library, analysis, printer, file dialog and clock,
 * and runs the event loop over a Program that uses them.
 */
#include "app/Program.h"
#include "platform/Desktop.h"
#include "platform/SystemPrinter.h"
#include "record/PulseRecord.h"
#include "voice/ALG_V1S.h"

#include <QApplication>

int main(int, char** argv)
{
    using namespace quorlen;

    int argumentCount = 1; // the program takes no options, not even Qt's
    const QApplication application(argumentCount, argv);
    setUpApplication("Quorlen240", "quorlen");
    QApplication::setDesktopFileName("quorlen");
    // One window closes before the next opens, and Qt could otherwise quit in the gap between
    // them.
    QApplication::setQuitOnLastWindowClosed(false);

    PulseRecord library;
    ALG_V1S analysis;
    SystemPrinter printer;
    SystemFileDialog fileDialog;
    SystemClock clock;
    // Program keeps references to these objects, so they are declared before it and destroyed
    // after it.
    Program program({library, analysis, printer, fileDialog, clock});
    return QApplication::exec();
}
