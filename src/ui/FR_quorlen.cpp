// What the main window does.

#include "ui/FR_quorlen.h"

#include "platform/Events.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QWindow>

namespace quorlen {

namespace {

constexpr std::chrono::milliseconds blinkPeriod{1000};
constexpr int standbyCaption = 0;
// Matches no label's index, so showVerdict hides all the verdicts.
constexpr int noVerdict = -1;

} // namespace

void FR_quorlen::connectControls()
{
    connectHandler(Command1, &Button::clicked, this, &FR_quorlen::Command1_Click);
    connectHandler(Command2, &Button::clicked, this, &FR_quorlen::Command2_Click);
    connectHandler(Command3, &Button::clicked, this, &FR_quorlen::Command3_Click);
    connectHandler(Command4, &Button::clicked, this, &FR_quorlen::Command4_Click);
    connectHandler(Command5, &Button::clicked, this, &FR_quorlen::Command5_Click);
    connectHandler(Image1, &Image::Click, this, &FR_quorlen::Image1_Click);
    // The second click of a quick pair can arrive as a double click. Hiding the cover again does
    // no harm, so both signals may lead here.
    connectHandler(Image1, &Image::DblClick, this, &FR_quorlen::Image1_Click);
    connectHandler(Image2, &Image::Click, this, &FR_quorlen::Image2_Click);
    for (VPlot* graph : VPlot1)
        connectHandler(graph, &VPlot::DblClick, this, &FR_quorlen::VPlot1_DblClick);
    Timer1.setObjectName("Timer1");
    connectHandler(&Timer1, &QTimer::timeout, this, &FR_quorlen::Timer1_Timer);

    connectHandler(&m_menu, &MainMenu::reportsChosen, this, &FR_quorlen::Command4_Click);
    connect(&m_menu, &MainMenu::aboutChosen, this, &FR_quorlen::aboutWanted);
    connectHandler(&m_menu, &MainMenu::quitChosen, this, &FR_quorlen::Command5_Click);
    connect(&m_menu, &MainMenu::sourceChosen, this, &FR_quorlen::showSource);
    connect(&m_menu, &MainMenu::detailsSwitched, this, &FR_quorlen::showDetails);

    // The window's handle gets every key before the control that has the focus does.
    create();
    // Needs the create() above: until the native window exists, windowHandle() is null.
    windowHandle()->installEventFilter(this);
    Command6->installEventFilter(this);
    // An open menu takes the keys, also the release of one that went down before.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->installEventFilter(this);
}

void FR_quorlen::Form_Load()
{
    m_tools.Form_Load(m_menu, *this);
    m_tools.ALG_V1S1.setBackgroundLevel(telephoneBackground);
    m_tools.QX_MCIFlex1.OpenDevice();
    setCaptions();
    // Started after setCaptions because each tick asks isTestRunning, which compares Command1's
    // caption.
    Timer1.start(blinkPeriod);
}

/// Starting and ending both let pending messages run. A click that arrives there waits its turn,
/// so that half a start never runs on after an end.
void FR_quorlen::Command1_Click()
{
    // A click that arrives while a start lets messages run raises the count to 2 and returns. When
    // that start is done, the loop goes round once more, finds a test running and ends it.
    if (++m_testClicks > 1)
        return;
    // Should an exception leave the loop, a count above 0 would make all later clicks return at
    // the check above.
    const auto done = qScopeGuard([this] { m_testClicks = 0; });
    for (; m_testClicks > 0; --m_testClicks) {
        if (isTestRunning())
            endTest();
        else
            startTest();
    }
}

void FR_quorlen::startTest()
{
    QX_MCIFlex& capture = m_tools.QX_MCIFlex1;
    // The caption is what marks a test as running, so it changes before messages run; a blink tick
    // handled in between then leaves the lamps alone.
    Command1->setText(m_texts(entry::endTest));
    m_tools.ALG_V1S1.StartCalibration();
    m_tools.Timer1.start();
    capture.setFromByte(0);
    capture.setToByte(0);
    capture.setInterval(0);
    runPendingMessages();
    capture.setStereoMode(1);
    capture.OpenDevice();
    runPendingMessages();

    // Space clicks the button that has the focus. Here that only pauses, while on Command1 it
    // would end the test.
    Command6->setFocus();
    Command2->setText(m_texts(entry::stopCalibration));
    // Command2 and Command3 come back through enableCalibrationButton and enableShowProfile,
    // Command4 in endTest.
    for (Button* button : {Command2, Command3, Command4})
        button->setEnabled(false);
    showCalibrating(true);
    resetGraphs();
    // Comes after both runs of pending messages, so that handlers called from there do not meet
    // this request before the device was opened and the graphs were reset.
    m_shared.CalibrationState = Calibration::Requested;
}

void FR_quorlen::endTest()
{
    m_tools.Timer1.stop();
    m_tools.QX_MCIFlex1.setInterval(0);
    m_tools.QX_MCIFlex1.CloseDevice();
    Command1->setText(m_texts(entry::startTest));
    // When Command3 has been enabled, the test ends by asking for its profile. By now the device
    // has been told to close and the caption no longer counts as a running test.
    Command3->click(); // does nothing while it is disabled
    Command2->setEnabled(false);
    Command4->setEnabled(true);
    showCalibrating(false);
    showVerdict(noVerdict);
}

void FR_quorlen::Command2_Click()
{
    if (Command2->text() == m_texts(entry::recalibrate)) {
        recalibrate();
        return;
    }
    // Changes the caption, so the next click takes the branch above.
    offerRecalibrate();
    m_shared.CalibrationState = Calibration::Ended;
}

// Starts the calibration again within the running test: unlike startTest, it leaves the capture
// device and the timer of the tools as they are.
void FR_quorlen::recalibrate()
{
    Command2->setText(m_texts(entry::stopCalibration));
    m_tools.ALG_V1S1.StartCalibration();
    m_shared.CalibrationState = Calibration::Requested;
    showCalibrating(true);
    showVerdict(noVerdict);
    resetGraphs();
}

/// In place of "System Standby", or the other way round.
void FR_quorlen::showCalibrating(bool calibrating)
{
    LBL_MSGX[standbyCaption]->setVisible(!calibrating);
    LBL_CAL->setVisible(calibrating);
}

void FR_quorlen::resetGraphs()
{
    for (VPlot* graph : VPlot1)
        graph->RESET();
}

void FR_quorlen::Timer1_Timer()
{
    if (isTestRunning())
        return;
    // Asks for the lamp's own flag. isVisible would also be false while a parent is hidden, and
    // the lamps would then be switched on at each tick and not off.
    setLamps(Shape1[0]->isHidden() ? Lamps().set() : Lamps());
    runPendingMessages();
}

bool FR_quorlen::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        Form_Resize();
    // Without the focus, a key's release never comes here. A mouse button's does while the window is on
    // screen.
    if ((event->type() == QEvent::WindowDeactivate && m_pause == Pause::ByKey) ||
        event->type() == QEvent::Hide)
        setPause(Pause::None);
    return Form::event(event);
}

void FR_quorlen::Form_Resize()
{
    // Puts the main title back after a verdict or the calibration text stood there. A minimised or
    // maximised window keeps the title it has.
    if (!isMinimized() && !isMaximized())
        setWindowTitle(m_texts(entry::mainTitle));
}

bool FR_quorlen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Keys have already passed through the window's handle when they reach Command6, so this
    // branch ignores them. A fast second press arrives as a double click and has to pause as well.
    if (watched == Command6) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            Command6_MouseDown();
        else if (type == QEvent::MouseButtonRelease)
            Command6_MouseUp();
    } else if (type == QEvent::KeyPress && watched == windowHandle()) {
        // The menus are filtered for releases alone; a key pressed in an open menu must not pause
        // the test.
        Form_KeyDown(static_cast<QKeyEvent*>(event)->modifiers());
    } else if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // A held key can send repeated releases, which would end the pause while it is still down.
        Form_KeyUp();
    }
    // The filter only watches; each event goes on to its receiver.
    return false;
}

void FR_quorlen::Form_KeyDown(Qt::KeyboardModifiers modifiers)
{
    // Combinations with Shift, Ctrl or Alt do not pause. A pause that the mouse began stays
    // ByMouse, since losing the focus ends only one that is ByKey.
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) && isTestRunning() &&
        m_pause == Pause::None)
        setPause(Pause::ByKey);
}

void FR_quorlen::setPause(Pause pause)
{
    // m_pause remembers what began the pause, while the shared flag tells only whether there is
    // one. Both change here together with the button's colour.
    m_pause = pause;
    m_shared.PauseFlag = pause != Pause::None;
    Command6->setFace(m_shared.PauseFlag ? colour::red : colour::buttonFace);
}

void FR_quorlen::showSource(bool microphone)
{
    Image4[0]->setVisible(!microphone);
    Image4[1]->setVisible(microphone);
}

void FR_quorlen::showDetails(bool shown)
{
    for (Label* label : Label1)
        label->setVisible(shown);
}

void FR_quorlen::setDetail(Detail label, const QString& caption)
{
    Label1[static_cast<int>(label)]->setText(caption);
}

void FR_quorlen::setLamps(Lamps lit)
{
    for (int index = 0; index < lampCount; ++index)
        Shape1[index]->setVisible(lit[index]);
}

void FR_quorlen::plot(Graph graph, float value)
{
    VPlot1[static_cast<int>(graph)]->setValue(value);
}

void FR_quorlen::showVerdict(int code)
{
    // Begins after the standby label, which showCalibrating looks after. Code 3 shows label 3 and
    // hides the other verdicts; 0 or noVerdict hides them all.
    for (int index = standbyCaption + 1; index < std::ssize(LBL_MSGX); ++index)
        LBL_MSGX[index]->setVisible(index == code);
}

void FR_quorlen::showVerdictInTitle(int code, bool stressed)
{
    // The code indexes the array, so it is checked first; 0, noVerdict and anything past the last
    // label leave the title alone.
    if (code > standbyCaption && code < std::ssize(LBL_MSGX))
        setWindowTitle((stressed ? "* " : "") + LBL_MSGX[code]->text());
}

} // namespace quorlen
