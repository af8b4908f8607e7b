#include "platform/Desktop.h"
#include "uninstaller/Form1.h"

#include <QApplication>

int main(int, char** argv)
{
    int argumentCount = 1; // the program takes no options, not even Qt's
    const QApplication application(argumentCount, argv);
    quorlen::setUpApplication("Quorlen_Uninstaller", "erase");

    quorlen::Form1 window;
    window.showInFront();
    return QApplication::exec();
}
