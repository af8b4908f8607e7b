// The capture control's children, properties and property bag.

#include "capture/QX_MCIFlex.h"

#include "platform/Events.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>

namespace quorlen {

namespace {

constexpr TwipRect designArea{0, 0, 1020, 975};
constexpr TwipRect imagePlace{60, 60, 885, 855};

// Draws seven bars, 2 pixels wide and starting 4 apart, each centred vertically: the bar of height
// 12 starts at y = (32 - 12) / 2 = 10. The last bar covers columns 27 and 28, which leaves 3 free
// on the right as on the left.
QPixmap soundWaveIcon()
{
    constexpr int side = 32;
    QPixmap icon(side, side);
    icon.fill(Qt::black);
    QPainter painter(&icon);
    int left = 3;
    for (const int height : {4, 12, 24, 16, 8, 18, 6}) {
        painter.fillRect(left, (side - height) / 2, 2, height, Qt::cyan);
        left += 4;
    }
    return icon;
}

} // namespace

QX_MCIFlex::QX_MCIFlex(RecordLibrary& library, HostMode mode, QWidget* parent)
    : UserControl(mode, parent), m_library(library), Image1(new QLabel(this))
{
    resize(designArea.pixels().size());
    setAutoFillBackground(true);
    setBackColour(colour::buttonFace);
    Image1->setGeometry(imagePlace.pixels());
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setPixmap(soundWaveIcon());
    // This only connects the timer. Its interval is still 0, so nothing is metered until setTimer
    // gets a larger one.
    connectHandler(&Timer1, &QTimer::timeout, this, &QX_MCIFlex::Timer1_Timer);
}

// Keeps the enabled flag apart from the interval. With an interval of 0 the timer stays stopped,
// since Qt would fire it on every pass of the event loop, but the flag is remembered, so a later
// setInterval(100) starts it.
void QX_MCIFlex::setTimer(bool enabled, qint32 milliseconds)
{
    m_timerEnabled = enabled;
    Timer1.stop();
    Timer1.setInterval(milliseconds);
    if (enabled && milliseconds > 0)
        Timer1.start();
}

void QX_MCIFlex::setBackColour(ColourValue value)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(value));
    setPalette(colours);
}

void QX_MCIFlex::setInterval(qint32 milliseconds)
{
    setTimer(m_timerEnabled, milliseconds);
    emit PropertyChanged("Interval");
}

void QX_MCIFlex::setMicOpen(bool on)
{
    // The library is given the stored field and not the argument, so it follows whatever the
    // assignment has left there.
    assignAtRunTime(m_fields.MicOpen, on, "MicOpen");
    m_library.SetMic(m_fields.MicOpen);
}

void QX_MCIFlex::setLineinOpen(bool on)
{
    assignAtRunTime(m_fields.LineinOpen, on, "LineinOpen");
    m_library.SetLine(m_fields.LineinOpen);
}

/// Visits key, field and default, in the bag's order.
template <typename SomeFields, typename Visitor>
void QX_MCIFlex::forEachBagField(SomeFields& fields, Visitor visit)
{
    // A fresh Fields supplies the defaults, so the member initialisers serve reading, writing and
    // resetting alike. A new field needs its line in this list to be saved and loaded.
    const Fields defaults;
    visit("StereoMode", fields.StereoMode, defaults.StereoMode);
    visit("FromByte", fields.FromByte, defaults.FromByte);
    visit("ToByte", fields.ToByte, defaults.ToByte);
    visit("LeftVol", fields.LeftVol, defaults.LeftVol);
    visit("RightVol", fields.RightVol, defaults.RightVol);
    visit("CurrentSize", fields.CurrentSize, defaults.CurrentSize);
    visit("DataString", fields.DataString, defaults.DataString);
    visit("FileName", fields.FileName, defaults.FileName);
    visit("MicOpen", fields.MicOpen, defaults.MicOpen);
    visit("LineinOpen", fields.LineinOpen, defaults.LineinOpen);
}

void QX_MCIFlex::UserControl_InitProperties()
{
    m_fields = {};
}

void QX_MCIFlex::UserControl_ReadProperties(const PropertyBag& bag)
{
    // The interval lives in the timer and not in Fields, so it is handled outside the list.
    // Metering starts here at once if the stored interval is above 0 and the timer is enabled. The
    // other values are put straight into the fields, without their setters, so a stored MicOpen
    // makes no call to SetMic.
    setTimer(m_timerEnabled, bag.read("Interval", 0));
    forEachBagField(m_fields,
                    [&](const char* key, auto& field, const auto& usual) { field = bag.read(key, usual); });
}

void QX_MCIFlex::UserControl_WriteProperties(PropertyBag& bag) const
{
    bag.write("Interval", Interval(), 0);
    forEachBagField(m_fields, [&](const char* key, const auto& field, const auto& usual) {
        bag.write(key, field, usual);
    });
}

} // namespace quorlen
