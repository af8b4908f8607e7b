/*
 * Fixes the look of the application and wraps the few system services that the program uses:
 * message box, process start, immediate exit and the data folder. Style and palette are set
 * together, so that the desktop's theme supplies neither.
 */
#include "platform/Desktop.h"

#include "platform/Artwork.h"
#include "platform/Colour.h"
#include "platform/Log.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

#include <cstdlib>

namespace quorlen {

namespace {

QPalette lightPalette()
{
    // This constructor derives the remaining roles from the button and window colours; the calls
    // below replace single ones afterwards.
    QPalette palette(toQColor(colour::buttonFace), QColor(238, 239, 242));
    palette.setColor(QPalette::Highlight, QColor(32, 88, 176));
    palette.setColor(QPalette::HighlightedText, toQColor(colour::highlightText));
    for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(116, 116, 124));
    return palette;
}

} // namespace

void setUpApplication(const QString& name, const QString& iconDrawing)
{
    QApplication::setApplicationName(name);
    QApplication::setWindowIcon(iconOf(iconDrawing));
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(lightPalette());
}

void showMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    // Left to itself, Qt guesses the format, and a text with tags in it could be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void endProgram(int status)
{
    // Unlike exit, this runs no destructors of static objects and no atexit functions, so whatever
    // must be saved has to be written before the call.
    std::quick_exit(status);
}

void startProgram(const QString& program, const QStringList& arguments)
{
    if (!QProcess::startDetached(program, arguments))
        logProblem(QString("The program %1 could not be started.").arg(program));
}

std::optional<QString> programFolderPath()
{
    // Qt would take the root folder for a home that is not set, and a relative path, which counts as none.
    if (const QDir data(qEnvironmentVariable("XDG_DATA_HOME")); data.isAbsolute())
        return QDir::cleanPath(data.filePath("quorlen"));
    // Reached when XDG_DATA_HOME is unset or relative. A home of /home/guest gives
    // /home/guest/.local/share/quorlen.
    if (const QDir home(qEnvironmentVariable("HOME")); home.isAbsolute())
        return QDir::cleanPath(home.filePath(".local/share/quorlen"));
    return std::nullopt;
}

} // namespace quorlen
