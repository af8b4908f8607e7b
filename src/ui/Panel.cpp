// The main window's panel picture.

#include "platform/Caption.h"
#include "ui/MainLayout.h"
#include "ui/Pictures.h"

#include <QPainter>

namespace quorlen::picture {

namespace {

// Reaches from 300 to 1725, so it holds the verdicts and also the low volume warning, which ends
// exactly at its lower edge.
constexpr TwipRect verdictWell{2040, 300, 5085, 1425};
constexpr TwipRect lowerGraphsField{180, 3630, 7065, 3075};
constexpr TwipRect buttonColumn{7380, 150, 1515, 6555};

// The title's box to the left of a graph, 45 twips taller at top and bottom. For graphs[2], {1260,
// 3930, 5625, 345}, it is {210, 3885, 960, 435} and ends 90 twips before the graph.
constexpr TwipRect beside(const TwipRect& graph)
{
    return {210, graph.top - 45, graph.left - 300, graph.height + 90};
}

// The graph indexes look shuffled because they do not run from top to bottom: 2, 1, 4, 3 is the
// order down the window. Graph 0 has its title above it instead.
constexpr std::pair<const char*, TwipRect> titles[] = {
    {"SYSTEM DECISION", {2040, 30, 5085, 210}},
    {"TRUTH STRESS", {1260, 2445, 5625, 195}},
    {"SPJ", beside(layout::graphs[2])},
    {"SPT", beside(layout::graphs[1])},
    {"GLOBAL STRESS", beside(layout::graphs[4])},
    {"EXCITEMENT", beside(layout::graphs[3])},
    {"EXIT", {7530, 5790, 1215, 240}},
};

constexpr std::pair<const char*, TwipRect> platedButtons[] = {
    {"speak", layout::testButton},
    {"target", layout::calibrationButton},
    {"face", layout::profileButton},
    {"pages", layout::reportsButton},
};

/// Paints at design places, stretched as the window is. Round things and letters keep their shape.
class PanelPainter {
public:
    // Places stretch by width and height separately, while line widths, corners and letters use
    // the smaller factor. At double width and unchanged height the stretch is 2 by 1 and the scale
    // 1. m_scale reads m_stretch, so it must stay declared after it.
    PanelPainter(QPainter& painter, const QRectF& area)
        : m_painter(painter),
          m_stretch(QTransform::fromScale(area.width() / layout::mainWindow.pixels().width(),
                                          area.height() / layout::mainWindow.pixels().height())),
          m_scale(std::min(m_stretch.m11(), m_stretch.m22()))
    {
    }

    void field(const TwipRect& place)
    {
        m_painter.setPen(QPen(QColor(150, 190, 255, 90), m_scale));
        m_painter.setBrush(QColor(2, 10, 44, 120));
        m_painter.drawRoundedRect(at(place), 6 * m_scale, 6 * m_scale);
    }

    // Drawn 3 scaled pixels larger than the place, so that the rim still shows round the control
    // that covers it.
    void well(const TwipRect& place)
    {
        const QRectF hollow = around(at(place), 3);
        sink(hollow);
        m_painter.drawRoundedRect(hollow, 3 * m_scale, 3 * m_scale);
    }

    // Takes the same middle square as picture::lamp, so the ring stays centred on its lamp when
    // the window is stretched unevenly.
    void socket(const TwipRect& place)
    {
        const QRectF hollow = around(squareIn(at(place)), 2);
        sink(hollow);
        m_painter.drawEllipse(hollow);
    }

    // For the test button at top 990 the plate runs from 360 to 900, which leaves a gap of 90
    // twips. It is 210 twips narrower than the button on either side.
    void plateAbove(const TwipRect& button, const QString& drawingName)
    {
        const QRectF plate = at({button.left + 210, button.top - 630, button.width - 420, 540});
        QLinearGradient steel(plate.topLeft(), plate.bottomLeft());
        steel.setColorAt(0, QColor(244, 247, 253));
        steel.setColorAt(1, QColor(164, 181, 212));
        m_painter.setPen(QPen(QColor(6, 18, 58), m_scale));
        m_painter.setBrush(steel);
        m_painter.drawRoundedRect(plate, 4 * m_scale, 4 * m_scale);
        drawing(drawingName)(m_painter, around(plate, -3));
    }

    // The dark copy, one scaled pixel down and to the right, goes first so that the light text
    // lies over its shadow.
    void title(const TwipRect& place, const QString& text)
    {
        const QFont font = Font{Face::MsSansSerif, 8.25}.toQFont(m_scale);
        m_painter.setPen(QColor(2, 8, 36));
        drawCaption(m_painter, at(place).translated(m_scale, m_scale), text, font);
        m_painter.setPen(QColor(240, 246, 255));
        drawCaption(m_painter, at(place), text, font);
    }

private:
    QRectF at(const TwipRect& place) const { return m_stretch.mapRect(place.pixels()); }
    QRectF around(const QRectF& area, double margin) const { return area + (QMarginsF() + margin * m_scale); }

    /// Black, with a rim that is lit from above.
    void sink(const QRectF& hollow)
    {
        // Only sets pen and brush; the caller then draws the shape, which must be the same hollow
        // for the rim's gradient to fit.
        QLinearGradient rim(hollow.topLeft(), hollow.bottomLeft());
        rim.setColorAt(0, QColor(10, 28, 78));
        rim.setColorAt(1, QColor(150, 186, 240));
        m_painter.setPen(QPen(rim, 1.5 * m_scale));
        m_painter.setBrush(Qt::black);
    }

    QPainter& m_painter;
    QTransform m_stretch;
    double m_scale;
};

} // namespace

// Paints from back to front: the marble fills everything, the half-transparent fields tint it, the
// black wells and sockets go on top, and the titles come last so that nothing covers them.
void panel(QPainter& painter, const QRectF& area)
{
    marble(painter, area);
    PanelPainter panel(painter, area);
    panel.field(lowerGraphsField);
    panel.field(buttonColumn);
    for (const TwipRect& place : {verdictWell, layout::stressMark, layout::muteButton, layout::quitButton})
        panel.well(place);
    for (const TwipRect& place : layout::graphs)
        panel.well(place);
    for (int index = 0; index < lampCount; ++index)
        panel.socket(layout::lamp(index));
    for (const auto& [drawingName, place] : platedButtons) {
        panel.well(place);
        panel.plateAbove(place, drawingName);
    }
    for (const auto& [text, place] : titles)
        panel.title(place, text);
}

} // namespace quorlen::picture
