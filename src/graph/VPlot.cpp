// The graph control's plain properties, its shares and the mouse.

#include "graph/VPlot.h"

#include "platform/Twips.h"

#include <QEvent>

namespace quorlen {

namespace {

// At 96 pixels to the inch a pixel is 15 twips, which makes the control 403 by 52 pixels until its
// host sizes it.
constexpr TwipRect designArea{0, 0, 6045, 780};

} // namespace

VPlot::VPlot(Printer& printer, HostMode mode, QWidget* parent)
    : UserControl(mode, parent), m_printer(printer), Picture1(new GraphPicture(this))
{
    resize(designArea.pixels().size());
    connect(Picture1, &GraphPicture::MouseDown, this, &VPlot::Picture1_MouseDown);
    connect(Picture1, &GraphPicture::MouseMove, this, &VPlot::Picture1_MouseMove);
    connect(Picture1, &GraphPicture::Click, this, &VPlot::Click);
    connect(Picture1, &GraphPicture::DblClick, this, &VPlot::DblClick);
}

bool VPlot::event(QEvent* event)
{
    // fitsScreenDensity is asked only on a screen change; a screen whose density the picture
    // already fits causes no redraw.
    const bool densityChanged =
        event->type() == QEvent::ScreenChangeInternal && !Picture1->fitsScreenDensity();
    if (event->type() == QEvent::Resize || densityChanged)
        UserControl_Resize();
    return QWidget::event(event);
}

void VPlot::setBackColor(ColourValue value)
{
    // The picture is the only holder of this value. It is set before the signal goes out, so that
    // a listener reading the property finds the new value; the setters below keep the same order.
    Picture1->setBackColor(value);
    emit PropertyChanged("BackColor");
}

void VPlot::setBorderColor(ColourValue value)
{
    Picture1->setReferenceLineColour(value);
    emit PropertyChanged("BorderColor");
}

void VPlot::setFillColor(ColourValue value)
{
    Picture1->setFillColor(value);
    emit PropertyChanged("FillColor");
}

void VPlot::setScaleMode(qint16 mode)
{
    Picture1->setScaleMode(mode);
    emit PropertyChanged("ScaleMode");
}

void VPlot::setBorderStyle(qint16 style)
{
    Picture1->setBorderStyle(style);
    emit PropertyChanged("BorderStyle");
}

void VPlot::setAutoRedraw(bool on)
{
    Picture1->setAutoRedraw(on);
    emit PropertyChanged("AutoRedraw");
}

void VPlot::setPicture(const QImage& picture)
{
    Picture1->setPicture(picture);
    emit PropertyChanged("Picture");
}

void VPlot::ANALYZE()
{
    if (const auto shares = m_history.sharesAround(BP_Level())) {
        m_fields.LOW_prs = shares->low;
        m_fields.MID_prs = shares->mid;
        m_fields.HIGH_prs = shares->high;
    }
}

void VPlot::Picture1_MouseDown(Qt::MouseButton button, float x)
{
    if (button == Qt::RightButton)
        Picture1->addMarker(x);
}

void VPlot::Picture1_MouseMove(float x)
{
    // ToPrinter leaves the printer's place width in StepX, so it is worked out again before x is
    // turned into a place.
    updateStepX();
    const int place = Max_places() == 0 ? 0 : placeNearest(x, StepX).value_or(0);
    const int value = m_history.at(place).value_or(0);
    // A place without a value and a stored 0 both end here: the tooltip goes, while Pointing and
    // CurValue keep what was last shown.
    if (value == 0) {
        Picture1->setToolTip({});
        return;
    }
    m_fields.Pointing = place;
    m_fields.CurValue = value;
    // With the prefix "Load ", place 12 and value 85 show as "Load 12:85%".
    Picture1->setToolTip(Tip() + QString::number(place) + ":" + QString::number(value) + "%");
}

} // namespace quorlen
