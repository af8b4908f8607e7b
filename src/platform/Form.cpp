/*
 * Creates top-level windows, places them and brings them to the screen. The frame is worked out at
 * the first show and not in the constructor, because a menu bar added in between makes the window
 * taller. Closing emits a signal, on which the window's owner can let go of it.
 */
#include "platform/Form.h"

#include "platform/Events.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace quorlen {

namespace {

constexpr int exposePatienceMilliseconds = 500;

Qt::WindowFlags flagsOf(Form::Border border)
{
    const auto onlyCloseBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Form::Border::None:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    case Form::Border::Dialog:
        return Qt::Tool | onlyCloseBox;
    default:
        return Qt::Window;
    }
}

} // namespace

Form::Form(const Placement& placement, Border border, Artwork background)
    : QMainWindow(nullptr, flagsOf(border)), m_place(placement.place), m_border(border),
      m_client(new Image(this, {"client", {0, 0, m_place.width, m_place.height}}, std::move(background)))
{
    setObjectName(placement.name);
    setCentralWidget(m_client);
}

void Form::takePlace()
{
    QRect frame = m_place.pixels();
    // The stated height is the client's alone: 300 pixels under a menu bar of 25 make a window of
    // 325.
    frame.setHeight(frame.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    if (m_border == Border::Sizable)
        setMinimumSize(frame.size() * 0.75);
    else
        setFixedSize(frame.size());
    // Only left and top both at 0 mean centring; a place at 0 and 10 is kept.
    if (frame.topLeft().isNull())
        frame.moveCenter(screen()->availableGeometry().center());
    setGeometry(frame);
}

void Form::showInFront()
{
    // Setting the geometry sets this attribute, so a later call leaves the window where the user
    // has moved it.
    if (!testAttribute(Qt::WA_Moved))
        takePlace();
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    if (m_border == Border::None)
        return;
    // A window that waits for a dialog of its own can do nothing with the keys.
    QWidget* taker = this;
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible())
            taker = dialog;
    }
    taker->activateWindow();
}

void Form::showAtOnce()
{
    showInFront();
    const QDeadlineTimer deadline(exposePatienceMilliseconds);
    runPendingMessages();
    // The deadline is needed because a window system may never expose the window, and this loop
    // would then not end.
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        runPendingMessages();
    }
    repaint();
}

// OnDemand answers the signal with deleteLater, so this object still exists for the disconnect.
// Without that line, a second close before the deletion would make OnDemand release its pointer
// again, by then empty or holding a newer window.
void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Unloaded();
    disconnect(this, &Form::Unloaded, nullptr, nullptr); // a window unloads once
}

} // namespace quorlen
