/*
 * Drives the running program through its splash screen and main window with simulated keys, mouse
 * events, menu choices and timer ticks, and checks what the user would see. The fixture starts the
 * program and waits until the main window is active, because the key and focus tests depend on
 * that. Its helpers read buttons, graphs and positions from the live widgets. Whether input is
 * paused is found out by speaking a segment and looking for calls in the scripted analysis, and
 * the same check compares the result with the colour of the button.
 */
#include "support/Checks.h"
#include "support/ProgramRig.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

class MainWindow : public testing::Test, public ProgramRig {
protected:
    MainWindow()
    {
        start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    // The captions come in the order in which findChildren walks the object tree, so the expected
    // strings fix that order as well as the enabled state.
    static QString enabledButtons()
    {
        QStringList captions;
        for (const QPushButton* button : mainWindow().findChildren<QPushButton*>()) {
            if (button->isEnabled())
                captions.append(button->text());
        }
        return captions.join(", ");
    }

    // The result is in main window coordinates because the simulated events go to the native
    // window as a whole, which then finds the control under the point.
    static QPoint centreOf(const QString& name)
    {
        return control(name).mapTo(&mainWindow(), control(name).rect().center());
    }
    static QWindow* handle() { return mainWindow().windowHandle(); }

    /// Whether a segment spoken now is dropped, which the Mute button must show by turning red.
    bool isPaused()
    {
        // Calls left from earlier segments would make a dropped one look accepted. The comparison
        // with the button's red face sits in this helper, so every use of it checks both answers
        // together.
        analysis.calls.clear();
        speak();
        const QColor face = control("Command6").grab().toImage().pixelColor(5, 14);
        EXPECT_EQ(face.red() > 200 && face.green() < 50, analysis.calls.isEmpty());
        return analysis.calls.isEmpty();
    }

    // A graph counts as having a value when the bottom row of its picture is not black at x 5, so
    // one with a value must paint down to its lowest line.
    static int graphsWithValues()
    {
        const auto graphs = mainWindow().findChildren<VPlot*>();
        return static_cast<int>(std::ranges::count_if(graphs, [](VPlot* graph) {
            const QImage picture = graph->grab().toImage();
            return picture.pixelColor(5, picture.height() - 1) != Qt::black;
        }));
    }
};

} // namespace

TEST(Splash, OnlyItsSecondTickClosesItAndBringsTheMainWindow)
{
    ProgramRig rig;
    const Program program({rig.library, rig.analysis, rig.printer, rig.fileDialog, rig.clock});
    auto* splash = static_cast<frmSplash*>(ProgramRig::window("frmSplash"));
    ASSERT_TRUE(splash);
    splash->Timer1_Timer();
    // Closing the splash between its two ticks must not bring up the main window. The object has
    // to survive this close, since the second tick is called on the same pointer.
    splash->close();
    EXPECT_FALSE(ProgramRig::window("FR_quorlen"));

    bool stoodDuringLoad = false;
    // Library calls made during the second tick tell when the device is being loaded. The flag is
    // assigned anew on each call, so the last one decides it.
    rig.library.onCall = [&](const QString&) { stoodDuringLoad = ProgramRig::window("frmSplash"); };
    splash->Timer1_Timer();
    EXPECT_TRUE(stoodDuringLoad);
    EXPECT_TRUE(ProgramRig::window("FR_quorlen"));
    EXPECT_FALSE(ProgramRig::window("frmSplash"));
}

TEST_F(MainWindow, ItStandsIdleAndBlinksUntilATestStarts)
{
    QStringList menus;
    for (const QAction* item : mainWindow().menuBar()->actions())
        menus.append(item->text()); // a hidden one would still take its key
    EXPECT_EQ(menus, (QStringList{"&Files", "S&ource", "&Sensitivity", "&About"}));
    EXPECT_EQ(mainWindow().centralWidget()->size(), QSize(610, 456));
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_MSGX(0)"});
    EXPECT_EQ(caption("LBL_MSGX(0)"), "System Standby");
    EXPECT_EQ(enabledButtons(), "Start Test, Reports, Quit, Mute");

    // The count is read before each tick: 2 lit at the start, 11 after the first tick and none
    // after the second.
    for (const int lit : {2, 11, 0}) {
        EXPECT_EQ(visible("Shape1").size(), lit);
        mainWindow().Timer1_Timer();
    }
    press("Command1");
    mainWindow().Timer1_Timer();
    EXPECT_EQ(visible("Shape1").size(), 11);
}

TEST_F(MainWindow, StartAndEndTest)
{
    library.calls.clear();
    press("Command1");
    EXPECT_EQ(enabledButtons(), "End Test, Quit, Mute");
    EXPECT_EQ(QApplication::focusWidget(), &control("Command6"));
    speak(7);
    press("Command1");
    // One list covers both presses: starting the test and seven segments add no init or close, as
    // the device was already open, and ending it adds a single close.
    EXPECT_EQ(library.calls.filter(QRegularExpression("init|close")), QStringList{"close"});
    EXPECT_FALSE(program->tools().Timer1.isActive());
    EXPECT_EQ(enabledButtons(), "Start Test, Reports, Quit, Mute");
    EXPECT_EQ(visible("LBL"), QStringList{"LBL_MSGX(0)"});
    EXPECT_FALSE(window("FR_profiler"));
    EXPECT_EQ(graphsWithValues(), 5);

    press("Command1");
    // Values stay on the graphs after a test has ended, and it is the next start that clears them.
    EXPECT_EQ(graphsWithValues(), 0);
    // Eighteen segments are enough for End Test to open the reports window and offer Show Profile;
    // the seven before were not.
    speak(18);
    press("Command1");
    EXPECT_TRUE(window("FR_profiler"));
    EXPECT_EQ(enabledButtons(), "Start Test, Show Profile, Reports, Quit, Mute");
    press("Command1");
    EXPECT_EQ(enabledButtons(), "End Test, Quit, Mute");
    EXPECT_EQ(caption("Command2"), "Stop Calibration");
}

TEST_F(MainWindow, MuteAndPlainKeysPauseWhileTheyAreHeld)
{
    QTest::keyPress(handle(), Qt::Key_A); // while idle
    press("Command1");
    EXPECT_FALSE(isPaused());

    for (const auto button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(handle(), button, {}, centreOf("Command6"));
        EXPECT_TRUE(isPaused());
        QTest::mouseRelease(handle(), button, {}, centreOf("Command6"));
        EXPECT_FALSE(isPaused());
    }

    // The rows share one window, so each begins in the state the row before left. A press with
    // Shift, Control or Alt does not pause, but one from the keypad does. The repeated release in
    // the fifth row keeps that pause, because a held key sends such events, and the sixth row ends
    // it although its modifiers differ from those of the press. The last row leaves a pause for
    // the menu check below.
    const struct {
        QEvent::Type type;
        Qt::KeyboardModifiers modifiers;
        bool repeated, paused;
    } keys[] = {
        {QEvent::KeyPress, Qt::ShiftModifier, false, false},
        {QEvent::KeyPress, Qt::ControlModifier, false, false},
        {QEvent::KeyPress, Qt::AltModifier, false, false},
        {QEvent::KeyPress, Qt::KeypadModifier, false, true},
        {QEvent::KeyRelease, {}, true, true},
        {QEvent::KeyRelease, Qt::ShiftModifier, false, false},
        {QEvent::KeyPress, {}, false, true},
    };
    for (const auto& row : keys) {
        QKeyEvent event(row.type, Qt::Key_5, row.modifiers, "5", row.repeated);
        QCoreApplication::sendEvent(handle(), &event);
        EXPECT_EQ(isPaused(), row.paused) << "row " << &row - keys;
    }

    auto& menu = control<QMenu>("M_DETECT");
    menu.popup({});
    EXPECT_TRUE(isPaused());
    // The open menu receives the release instead of the main window, and the pause must end all
    // the same.
    QTest::keyRelease(menu.windowHandle(), Qt::Key_5);
    EXPECT_FALSE(isPaused());
}

TEST_F(MainWindow, LosingTheFocusEndsOnlyAKeysPause)
{
    const auto loseFocus = [] {
        choose("mnu_about");
        ASSERT_TRUE(QTest::qWaitForWindowActive(window("frmAbout")));
    };
    press("Command1");
    QTest::keyPress(handle(), Qt::Key_A);
    loseFocus();
    EXPECT_FALSE(isPaused());

    mainWindow().showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    // Button and key are held together here, so when the focus goes and the key's pause ends, the
    // button's own pause must remain.
    QTest::mousePress(handle(), Qt::LeftButton, {}, centreOf("Command6"));
    QTest::keyPress(handle(), Qt::Key_A);
    loseFocus();
    EXPECT_TRUE(isPaused());
    mainWindow().showMinimized(); // now the button's release cannot come either
    // The change of window state arrives later through the event loop, so the check is repeated;
    // each try speaks another segment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isPaused(); }));
    QTest::mouseRelease(handle(), Qt::LeftButton);
}

TEST_F(MainWindow, TheCoverComesOffWithoutResettingTheGraphUnderIt)
{
    press("Command1");
    speak(7);
    // The first double click lifts the cover and keeps the values, and the second, now on the bare
    // graph, resets the graphs. A single click 22 pixels below the centre puts the cover back.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf("VPlot1(1)"));
    EXPECT_FALSE(control("PIC_COVER").isVisible());
    EXPECT_EQ(graphsWithValues(), 5);

    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf("VPlot1(1)"));
    EXPECT_EQ(graphsWithValues(), 0);

    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf("VPlot1(1)") + QPoint(0, 22));
    EXPECT_TRUE(control("PIC_COVER").isVisible());
}

TEST_F(MainWindow, DetailsShowSixValuesAndEverythingScalesWithTheWindow)
{
    choose("MNU_ShowDet");
    EXPECT_EQ(visible("Label1").join("").remove("Label1"), "(0)(1)(6)(7)(8)(9)");
    choose("MNU_ShowDet");
    EXPECT_EQ(visible("Label1"), QStringList());

    // The central area measures 610 by 456, so this doubles its width and triples its height. The
    // button's width thus goes from 81 to 162, while its top and height become multiples of three.
    mainWindow().resize(mainWindow().size() + QSize(610, 912));
    ASSERT_TRUE(QTest::qWaitFor([] { return control("Command1").width() != 81; }));
    EXPECT_EQ(control("Command1").geometry(), QRect(1004, 198, 162, 93));
    EXPECT_EQ(control("Image1").size(), QSize(950, 627));
}

TEST_F(MainWindow, TheAboutBoxIsOneWindowThatEnterAndEscapeClose)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        choose("mnu_about");
        // The pointer is taken before the second choice, so the wait below proves that the same
        // window came back from its minimised state. The second round of the loop shows that a
        // closed box can be opened again.
        QWidget* box = window("frmAbout");
        box->showMinimized();
        choose("mnu_about");
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        EXPECT_FALSE(box->isMinimized());
        EXPECT_EQ(control<QLabel>("lblVersion", "frmAbout").text(), "Version 2.40");
        QTest::keyClick(box->windowHandle(), key);
        EXPECT_FALSE(window("frmAbout"));
    }
}

} // namespace quorlen::test
