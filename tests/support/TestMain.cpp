#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Keeps a test away from the user's files, display, sound server and printers.
void isolate(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("TMPDIR", home.path().toLocal8Bit());
    qputenv("PULSE_SERVER", "unix:" + home.filePath("no-sound-server").toLocal8Bit());
    qputenv("CUPS_SERVER", home.filePath("no-print-server").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", qEnvironmentVariable("TEST_SCALE_FACTOR", "1").toLatin1());
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY",
          "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME", "PULSE_SOURCE", "PRINTER", "LPDEST"})
        qunsetenv(name);
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    isolate(home);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
