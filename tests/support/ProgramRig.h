/*
 * Runs the whole program in a test with its surroundings replaced: recording, analysis, printer,
 * file dialog and clock. A test calls start, works the real windows by the names of their
 * controls, and feeds sound through tick, which calls the timer's handler directly. The fakes note
 * what the program asked of them, and the test reads it from there. Lookups see only what is on
 * the screen, so a hidden window or a misspelt name fails instead of being operated unseen.
 */
#pragma once

#include "app/Program.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedAnalysis.h"
#include "support/ScriptedRecord.h"
#include "support/Voices.h"

#include <QApplication>
#include <QDir>

namespace quorlen::test {

/// A file dialog that stays open until the test chooses.
class ScriptedFileDialog : public FileDialog {
public:
    QStringList requests;
    // The test calls this to answer the latest request; a further request replaces it.
    Chosen choose;

    void show(QWidget&, const Request& request, Chosen chosen) override
    {
        // One line for each request, as action number;title;filter;extension.
        requests.append(QString("%1;%2;%3;%4")
                            .arg(static_cast<int>(request.action))
                            .arg(request.DialogTitle, request.Filter, request.DefaultExt));
        choose = std::move(chosen);
    }
};

class StoppedClock : public Clock {
public:
    // Does nothing by default, so waits end at once. A test can put in here what should happen in
    // the meantime.
    std::function<void(std::chrono::milliseconds)> onWait = [](auto) {};

    QDateTime now() const override { return {{2031, 2, 3}, {14, 5, 6}}; }
    void wait(std::chrono::milliseconds time) override { onWait(time); }
};

/// The whole program on fakes. Its timers do not fire: the test ticks.
class ProgramRig {
public:
    ScriptedRecord library;
    ScriptedAnalysis analysis;
    RecordingPrinter printer;
    ScriptedFileDialog fileDialog;
    StoppedClock clock;
    // Declared after the fakes and so destroyed before them, as it works with them to its end.
    std::optional<Program> program;
    int tickInterval = 0; ///< as restored

    /// Starts with no remembered settings and no private folder.
    ProgramRig()
    {
        // The home path follows HOME, so a PrivateHome must exist by now, or the user's own
        // settings would be deleted.
        QDir(QDir::homePath() + "/.config/quorlen").removeRecursively();
        QDir(QDir::homePath() + "/.local/share/quorlen").removeRecursively();
    }

    /// Starts the program, or starts it again, and passes the splash.
    void start(AnalysisControl* control = nullptr)
    {
        // On a restart this destroys the running program before the new one is built, as after a
        // real exit.
        program.emplace(Outside{library, control ? *control : analysis, printer, fileDialog, clock});
        auto* splash = static_cast<frmSplash*>(window("frmSplash"));
        // Two steps of its timer bring the splash to its end without waiting.
        splash->Timer1_Timer();
        splash->Timer1_Timer();
        // Objects marked for later deletion normally wait for the event loop, which does not run
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Has to be read before the next line overwrites it with an hour, which no test reaches.
        tickInterval = program->tools().Timer1.interval();
        program->tools().Timer1.setInterval(std::chrono::hours(1));
        mainWindow().findChild<QTimer*>("Timer1")->stop();
    }

    /// None unless it is on the screen.
    static QWidget* window(const QString& name)
    {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->objectName() == name && candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }

    // Needs the main window on the screen, as the pointer is not checked.
    static FR_quorlen& mainWindow() { return *static_cast<FR_quorlen*>(window("FR_quorlen")); }

    template <typename Control = QWidget>
    static Control& control(const QString& name, const QString& windowName = "FR_quorlen")
    {
        QWidget* owner = window(windowName);
        Control* found = owner ? owner->findChild<Control*>(name) : nullptr;
        // Throws with both names, so a failing test says what it was looking for.
        if (!found)
            throw std::runtime_error((windowName + " shows no " + name).toStdString());
        return *found;
    }

    static void press(const QString& button, const QString& windowName = "FR_quorlen")
    {
        control<QPushButton>(button, windowName).click();
    }

    static void choose(const QString& item, const QString& windowName = "FR_quorlen")
    {
        control<QAction>(item, windowName).trigger();
    }

    // Goes through the property, so it serves labels, buttons and edits alike.
    static QString caption(const QString& name) { return control(name).property("text").toString(); }
    static QString segmentFile() { return QDir::homePath() + "/.local/share/quorlen/vqtemp.wat"; }

    /// The names of the main window's visible controls that begin so.
    static QStringList visible(const QString& prefix)
    {
        QStringList names;
        for (const QWidget* child : mainWindow().findChildren<QWidget*>()) {
            if (child->objectName().startsWith(prefix) && child->isVisible())
                names.append(child->objectName());
        }
        // Sorted, so that expectations do not depend on the order in which the controls were made.
        names.sort();
        return names;
    }

    void tick(const QByteArray& newBytes = {})
    {
        // While the recording is closed the bytes are dropped, as sound would be, but the tick
        // still happens.
        if (library.isOpen)
            library.captured += newBytes;
        program->tools().NEW_TIMER();
    }

    /// One tick for each segment.
    void speak(int segments = 1)
    {
        for (int i = 0; i < segments; ++i)
            tick(asSubject(steady(1000, 20) + silence(600)));
    }

    // Empties the list as it returns it, so the next check sees only calls made since.
    static QString taken(QStringList& calls) { return std::exchange(calls, {}).join(' '); }
};

} // namespace quorlen::test
