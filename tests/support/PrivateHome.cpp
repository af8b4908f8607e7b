/*
 * Points the environment of the process into a temporary folder, so that files, sound and printing
 * stay inside it. Libraries read these variables when they start up, so this has to come before
 * they are used.
 */
#include "support/PrivateHome.h"

namespace quorlen::test {

PrivateHome::PrivateHome()
{
    if (!m_home.isValid())
        qFatal("No private home folder could be made: %s", qPrintable(m_home.errorString()));
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_home.path().toLocal8Bit());
    qputenv("TMPDIR", m_home.path().toLocal8Bit());
    // Nothing listens at these two paths, so a test without a server of its own finds none.
    qputenv("PULSE_SERVER", "unix:" + m_home.filePath("no-sound-server").toLocal8Bit());
    qputenv("CUPS_SERVER", m_home.filePath("no-print-server").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", qEnvironmentVariable("TEST_SCALE_FACTOR", "1").toLatin1());
    qputenv("LC_ALL", "C.UTF-8");
    // Each of these would lead past the folder, to the user's desktop or to a device chosen by
    // name.
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY",
          "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME", "PULSE_SOURCE", "PRINTER", "LPDEST"})
        qunsetenv(name);
}

} // namespace quorlen::test
