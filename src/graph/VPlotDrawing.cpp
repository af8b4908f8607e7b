// How the graph control draws on the screen.

#include "graph/VPlot.h"

#include "platform/NumberedError.h"

namespace quorlen {

namespace {

constexpr float highestValue = 20000;
constexpr double tickLength = 40; ///< in the picture's scale units

} // namespace

void VPlot::requireRange() const
{
    // Only equality is refused. A MAX_val below MIN_val passes, and heightOf still puts MAX_val at
    // the top.
    if (MAX_val() == MIN_val())
        throw NumberedError(ErrorNumber::DivisionByZero);
}

/// Without a range everything lies on the top edge.
double VPlot::heightOf(double value) const
{
    // MAX_val lies at 0 and MIN_val at ScaleHeight. With a range of 0 to 210 and a height of 780,
    // the value 105 lies at 105 * 780 / 210 = 390.
    const double range = static_cast<double>(MAX_val()) - MIN_val();
    return range == 0 ? 0 : (MAX_val() - value) * Picture1->ScaleHeight() / range;
}

QPointF VPlot::pointOf(int place, double value) const
{
    return {place * static_cast<double>(StepX), heightOf(value)};
}

void VPlot::updateStepX()
{
    // Without places StepX keeps its last width, which avoids a division by 0.
    if (Max_places() != 0)
        StepX = static_cast<float>(Picture1->ScaleWidth() / Max_places());
}

void VPlot::startPen()
{
    Picture1->moveTo({0, Picture1->ScaleHeight() / 2});
}

/// The segment into the point and the tick under it. The pen ends on the point.
void VPlot::drawStroke(int place, double value)
{
    const QPointF point = pointOf(place, value);
    Picture1->lineTo(point, value > BP_Level() ? colour::red : colour::green);
    Picture1->lineTo(point + QPointF(0, tickLength), colour::blue);
    Picture1->lineTo(point, colour::blue);
}

void VPlot::drawHistory()
{
    startPen();
    updateStepX();
    for (int place = 0; place <= m_history.lastStoredPlace(); ++place)
        drawStroke(place, m_history.at(place).value_or(0));
    Picture1->setLineHeight(GraphPicture::Line1, heightOf(BP_Level()));
    Picture1->setLineHeight(GraphPicture::Line2, heightOf(Border1()));
    Picture1->setLineHeight(GraphPicture::Line3, heightOf(Border2()));
}

void VPlot::drawConnection()
{
    const auto from = m_history.at(ConFrom());
    const auto to = m_history.at(ConTo());
    if (!from || !to)
        return;
    updateStepX();
    Picture1->moveTo(pointOf(ConFrom(), *from));
    Picture1->lineTo(pointOf(ConTo(), *to), colour::blue);
}

void VPlot::RedrawGraph()
{
    for (const auto line : {GraphPicture::Line1, GraphPicture::Line2, GraphPicture::Line3})
        Picture1->stretchLine(line);
    Picture1->erase();
    // The connection comes first because both routines move the pen: drawHistory has to finish
    // last, leaving the pen on the last point, where setValue joins the next stroke.
    drawConnection();
    drawHistory();
}

void VPlot::UserControl_Resize()
{
    Picture1->setGeometry(rect());
    RedrawGraph();
}

void VPlot::setValue(float value)
{
    assignAtRunTime(m_fields.Value, value, "Value");
    // There is no lower limit: 25000 is stored, appended and drawn as 20000, while a negative
    // value passes this test unchanged.
    if (Value() > highestValue)
        m_fields.Value = highestValue;
    // Appending comes first, because count() is then the place of the new value. Only this one
    // stroke is drawn, from wherever the pen was left.
    m_history.append(Value());
    updateStepX();
    drawStroke(m_history.count(), Value());
}

void VPlot::clearForNewRange()
{
    Picture1->setGeometry(rect());
    Picture1->stretchLine(GraphPicture::Line1);
    Picture1->erase();
    startPen();
}

void VPlot::setMIN_val(float value)
{
    assign(m_fields.MIN_val, value, "MIN_val");
    clearForNewRange();
    drawHistory();
}

void VPlot::setMAX_val(float value)
{
    assign(m_fields.MAX_val, value, "MAX_val");
    clearForNewRange();
    // Checked only after the clearing, so on an error the picture is left without its curve.
    // setMIN_val has no such check; there a missing range draws everything on the top edge.
    requireRange();
    drawHistory();
}

void VPlot::moveLine(GraphPicture::LevelLine line, qint16 level)
{
    requireRange();
    Picture1->setLineHeight(line, heightOf(level));
}

void VPlot::setBP_Level(qint16 level)
{
    assign(m_fields.BP_Level, level, "BP_Level");
    moveLine(GraphPicture::Line1, level);
}

void VPlot::setBorder1(qint16 level)
{
    assign(m_fields.Border1, level, "Border1");
    moveLine(GraphPicture::Line2, level);
}

void VPlot::setBorder2(qint16 level)
{
    assign(m_fields.Border2, level, "Border2");
    moveLine(GraphPicture::Line3, level);
}

void VPlot::setConFrom(qint16 place)
{
    assign(m_fields.ConFrom, place, "ConFrom");
    RedrawGraph();
}

void VPlot::setConTo(qint16 place)
{
    assign(m_fields.ConTo, place, "ConTo");
    RedrawGraph();
}

void VPlot::RESET()
{
    // Value, Pointing, CurValue and the three shares are not reset; they keep their last contents.
    m_history = {};
    Picture1->erase();
    startPen();
    Picture1->removeMarkers();
}

void VPlot::ClearLast()
{
    m_history.dropLast();
    // A single stroke is not taken back; the remaining curve is drawn anew, and the pen ends on
    // its last point, ready for the next Value.
    Picture1->erase();
    drawHistory();
}

} // namespace quorlen
