/*
 * Holds four small windows: the splash, the message box, the about box and the farewell. The
 * splash runs on its own timer, whose first tick sets a shared value and whose second closes it.
 * The message and about boxes read their captions once, when built, and close by their button. The
 * farewell leads the program's shutdown step by step and ends the process.
 */
#include "ui/SmallWindows.h"

#include "analysis/fr_TOOLS.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "ui/Pictures.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

namespace quorlen {

namespace {

constexpr std::chrono::milliseconds splashTick{1000};
// Counted from the end of the unloading, so the farewell stays up for that long plus two seconds.
constexpr std::chrono::milliseconds closingTime{2000};

void aboutBackground(QPainter& painter, const QRectF& area)
{
    picture::marble(painter, area);
    // The separator: a grey line over a white one.
    painter.fillRect(TwipRect{240, 2445, 5430, 30}.pixels(), Qt::white);
    painter.fillRect(TwipRect{225, 2430, 5225, 15}.pixels(), QColor(128, 128, 128));
}

} // namespace

frmSplash::frmSplash(TextTable& texts, SharedState& shared)
    : Form({"frmSplash", {0, 0, 8970, 6870}}, Border::None, picture::marble), m_texts(texts), m_shared(shared)
{
    auto* fraMainFrame = new QFrame(client());
    put(*fraMainFrame, {"fraMainFrame", {45, -15, 8940, 6840}});
    new Image(fraMainFrame, {"Image1", {60, 150, 8805, 6645}}, picture::splash);
    connectHandler(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

// The constructor only connects the timer; the ticks start here, so the splash closes about two
// seconds after this call.
void frmSplash::Form_Load()
{
    Timer1.start(splashTick);
    m_texts.SET_ENGLISH();
}

void frmSplash::Timer1_Timer()
{
    // The exchange sets the flag and returns its old value, so only the first tick enters. The
    // shared line break is set at that tick and not before.
    if (!std::exchange(SplashTicked, true)) {
        m_shared.CRLF = "\r\n";
        return;
    }
    // Must come before close(), because closeEvent refuses while the timer is active.
    Timer1.stop();
    close();
}

/// Only its own second tick closes the splash.
void frmSplash::closeEvent(QCloseEvent* event)
{
    // Spontaneous events come from the window system, so a user's attempt to close is refused even
    // after the timer has stopped.
    if (Timer1.isActive() || event->spontaneous())
        event->ignore();
    else
        Form::closeEvent(event);
}

// The label starts empty; the message has to be put into LBL_MSG from outside.
FR_MSGBOX::FR_MSGBOX(const TextTable& texts)
    : Form({"FR_MSGBOX", {0, 0, 4155, 2370}}, Border::Dialog, picture::paleMarble),
      LBL_MSG(new Label(client(), {"LBL_MSG", {210, 120, 3765, 1545}}, {{Face::TimesNewRoman, 14.25}}))
{
    setWindowTitle(texts(entry::messageTitle));
    auto* accept = new Button(client(), {"Command1", {1320, 1920, 1815, 405}}, {{Face::TimesNewRoman, 9.75}},
                              texts(entry::accept));
    connectHandler(accept, &Button::clicked, this, &QWidget::close);
}

frmAbout::frmAbout(const TextTable& texts)
    : Form({"frmAbout", {0, 0, 5850, 3150}}, Border::Dialog, aboutBackground)
{
    setWindowTitle(texts(entry::aboutTitle));
    auto* picIcon =
        new Image(client(), {"picIcon", {90, 690, 1530, 1380}}, picture::plain(rgb(192, 192, 192)));
    // A child of picIcon, so its place counts from there and leaves a grey edge around the emblem.
    new Image(picIcon, {"Image1", {30, 30, 1410, 1260}}, drawing("quorlen"));

    const std::tuple<Placement, Font, QString> lines[] = {
        {{"lblTitle", {1740, 30, 3885, 480}}, {Face::TimesNewRoman, 16.5}, "Quorlen"},
        {{"lblVersion", {1740, 480, 3885, 225}}, {Face::TimesNewRoman, 8.25}, texts(entry::version)},
        {{"lblDescription", {1770, 840, 3885, 1230}}, {Face::MsSansSerif, 9.75}, texts(entry::description)},
    };
    for (const auto& [placement, font, caption] : lines)
        new Label(client(), placement, {font, colour::white}, caption);

    auto* cmdOK = new Button(client(), {"cmdOK", {4365, 2625, 1140, 345}},
                             {{Face::TimesNewRoman, 8.25, false}}, texts(entry::confirm));
    connectHandler(cmdOK, &Button::clicked, this, &QWidget::close);
    // Return and the keypad's Enter are different keys in Qt. All three click the button, so they
    // take the same path as the mouse.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        new QShortcut(key, this, cmdOK, &Button::click);
}

FR_byBY::FR_byBY() : Form({"FR_byBY", {0, 0, 4425, 2535}}, Border::None, picture::paleMarble)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    new Image(client(), {"Picture1", {60, 60, 4305, 2430}}, picture::wordmark);
}

// Shows itself first, since the steps after it keep the program busy. The device is closed before
// the tools are unloaded, and the other windows go after both. Nothing placed after endProgram can
// be relied on to run.
void FR_byBY::Form_Load(fr_TOOLS& tools, const std::function<void()>& unloadWindows, Clock& clock)
{
    showAtOnce();
    tools.QX_MCIFlex1.CloseDevice();
    tools.Form_Unload();
    unloadWindows();
    clock.wait(closingTime);
    hide();
    endProgram(EXIT_SUCCESS);
}

} // namespace quorlen
