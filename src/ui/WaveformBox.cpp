/*
 * Stores a trace with its colour and repaints it on demand, scaled from design twips to the
 * widget's current pixels.
 */
#include "ui/WaveformBox.h"

#include "analysis/DisplayRules.h"

#include <QPainter>

namespace quorlen {

WaveformBox::WaveformBox(QWidget* container, const Placement& placement) : QWidget(container)
{
    put(*this, placement);
    // Qt no longer erases the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaveformBox::draw(const QPolygonF& trace, ColourValue colour)
{
    m_trace = trace;
    m_colour = colour;
    update();
}

void WaveformBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colour::windowFrame));
    painter.scale(static_cast<double>(width()) / waveformTwips.width(),
                  static_cast<double>(height()) / waveformTwips.height());
    // Width 0 makes a cosmetic pen, one pixel wide despite the scaling.
    painter.setPen(QPen(toQColor(m_colour), 0));
    painter.drawPolyline(m_trace);
}

} // namespace quorlen
