#include "uninstaller/Dll_dec.h"

#include "platform/Log.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace quorlen::Dll_dec {

Outcome eraseComponents()
{
    const auto WinPath = GetWinPath();
    if (!WinPath)
        return {};
    Outcome outcome{.log = {}, .complete = true};
    for (const char* name : {"/MORV2Q.ocx", "/Vexplot.ocx"}) {
        const QString path = *WinPath + "/system" + name;
        // Only the system's own error tells a missing file from one in a folder that cannot be entered.
        const int error = unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
        const char* fate = error == 0 ? " Was erased!" : " Was not found.";
        if (error != 0 && error != ENOENT && error != ENOTDIR) {
            logProblem(QString("The file %1 could not be erased: %2.").arg(path, qt_error_string(error)));
            fate = " Could not be erased!";
            outcome.complete = false;
        }
        outcome.log.append("The file " + path + fate);
    }
    return outcome;
}

} // namespace quorlen::Dll_dec
