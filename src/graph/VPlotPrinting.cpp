// How the graph control draws on the printer.

#include "graph/VPlot.h"

namespace quorlen {

namespace {

// In twips.
constexpr double titleCellWidth = 1500;
constexpr QPointF titleInset{100, 30};
constexpr double valueOverhang = 50;

constexpr double titlePoints = 9;
constexpr int frameWidthDots = 3;
constexpr int curveWidthDots = 2;
constexpr int placesWithoutValues = 30; ///< from this many on, the values no longer fit under the frame
constexpr ColourValue titleGrey = rgb(200, 200, 200);
constexpr ColourValue magenta = rgb(255, 0, 255);

/// A placement that is no number becomes NaN. That spoils every position computed from it, and
/// whatever would be drawn at a spoilt position is left out.
double placementOf(const QVariant& value)
{
    return numberOf(value).value_or(qQNaN());
}

bool isUsable(QPointF point)
{
    return toSingle(point.x()) && toSingle(point.y());
}

void moveTo(Printer& printer, QPointF point)
{
    if (toSingle(point.x()))
        printer.CurrentX = point.x();
    if (toSingle(point.y()))
        printer.CurrentY = point.y();
}

/// A scale that cannot be computed counts as 0.
float scaleOf(double length, double units)
{
    return units == 0 ? 0 : toSingle(length / units).value_or(0);
}

void printTitleCell(Printer& printer, const VPlot& plot)
{
    const QPointF corner(placementOf(plot.PrinterX()), placementOf(plot.PrinterY()));
    const QPointF oppositeCorner = corner + QPointF(titleCellWidth, placementOf(plot.PrinterHeight()));
    printer.ForeColor = titleGrey;
    if (isUsable(corner) && isUsable(oppositeCorner))
        printer.Box(corner, oppositeCorner);
    printer.ForeColor = colour::black;
    // Only the box depends on usable corners. The title prints in any case, from the printer's own
    // position along an axis that is spoilt.
    moveTo(printer, corner + titleInset);
    printer.FontSize = titlePoints;
    printer.Print(plot.Title().toString());
}

void shift(QVariant& placement, double distance)
{
    // A placement that is no number stays as it is. Otherwise a PrinterX of 500 becomes 2000 and a
    // PrinterWidth of 6000 becomes 4500.
    if (const auto number = numberOf(placement))
        placement = *number + distance;
}

/// One print of the graph area.
class GraphPrint {
public:
    // The scales are computed from m_area, so it must stay declared before them: members are
    // initialised in the order of their declaration.
    GraphPrint(Printer& printer, const VPlot& plot, const GraphHistory& history)
        : m_printer(printer), m_plot(plot), m_history(history),
          m_area(placementOf(plot.PrinterX()), placementOf(plot.PrinterY()), placementOf(plot.PrinterWidth()),
                 placementOf(plot.PrinterHeight())),
          m_valueScale(scaleOf(m_area.height(), plot.MAX_val() - plot.MIN_val())),
          m_placeWidth(scaleOf(m_area.width(), plot.Max_places()))
    {
    }

    float placeWidth() const { return m_placeWidth; }
    void printFrame();
    void printLevels();
    void printConnection();
    void printPoints();

private:
    void line(QPointF from, QPointF to);
    void lineTo(QPointF to);
    void printLevel(int level, ColourValue colour);
    void printValueUnder(int place, QPointF foot);
    // With the area's top at 1000, a MAX_val of 210 and a scale of 10 twips to the unit, the value
    // 100 lies at 1000 + 110 * 10 = 2100.
    double depthOf(double value) const { return m_area.top() + (m_plot.MAX_val() - value) * m_valueScale; }
    QPointF readPoint(int place);

    Printer& m_printer;
    const VPlot& m_plot;
    const GraphHistory& m_history;
    QRectF m_area;
    float m_valueScale;
    float m_placeWidth;
    double m_value = 0; ///< of the last place read, clamped to the range
};

void GraphPrint::line(QPointF from, QPointF to)
{
    if (isUsable(from) && isUsable(to))
        m_printer.Line(from, to);
}

void GraphPrint::lineTo(QPointF to)
{
    if (isUsable(to))
        m_printer.LineTo(to);
}

/// A place outside the history repeats the value that was read before it.
QPointF GraphPrint::readPoint(int place)
{
    // m_value carries over from call to call, so the order of the calls matters. The clamped value
    // is what is kept: with a MAX_val of 210 a stored 250 becomes 210, for the position as well as
    // for the colour chosen in printPoints.
    if (const auto stored = m_history.at(place))
        m_value = *stored;
    if (m_value < m_plot.MIN_val())
        m_value = m_plot.MIN_val();
    if (m_value > m_plot.MAX_val())
        m_value = m_plot.MAX_val();
    return {m_area.left() + place * static_cast<double>(m_placeWidth), depthOf(m_value)};
}

void GraphPrint::printFrame()
{
    m_printer.ForeColor = colour::black;
    m_printer.DrawWidth = frameWidthDots;
    // Four separate lines, each left out on its own: with a spoilt width only the left edge is
    // printed.
    line(m_area.topLeft(), m_area.topRight());
    line(m_area.bottomLeft(), m_area.bottomRight());
    line(m_area.topLeft(), m_area.bottomLeft());
    line(m_area.topRight(), m_area.bottomRight());
}

void GraphPrint::printLevel(int level, ColourValue colour)
{
    m_printer.ForeColor = colour;
    // A level outside the range is left out, not moved to the edge as a value is.
    if (level >= m_plot.MIN_val() && level <= m_plot.MAX_val())
        line({m_area.left(), depthOf(level)}, {m_area.right(), depthOf(level)});
}

void GraphPrint::printLevels()
{
    // This width also holds for the connection and the points, which set none themselves, so the
    // levels have to be printed after the frame and before those two.
    m_printer.DrawWidth = curveWidthDots;
    printLevel(m_plot.BP_Level(), colour::red);
    printLevel(m_plot.Border1(), magenta);
    printLevel(m_plot.Border2(), magenta);
}

void GraphPrint::printConnection()
{
    m_printer.ForeColor = colour::blue;
    // A separate statement fixes the order of the two reads. If ConTo lies outside the history, it
    // repeats the value of ConFrom and the line is level.
    const QPointF from = readPoint(m_plot.ConFrom());
    line(from, readPoint(m_plot.ConTo()));
}

void GraphPrint::printPoints()
{
    moveTo(m_printer, {m_area.left(), m_area.top() + m_area.height() / 2});
    // Runs to Max_places and not to the end of the history, so the curve goes on level after the
    // last value. Both edges count: 100 places give 101 points.
    for (int place = 0; place <= m_plot.Max_places(); ++place) {
        const QPointF point = readPoint(place);
        const QPointF foot(point.x(), m_area.bottom());
        m_printer.ForeColor = m_value > m_plot.BP_Level() ? colour::red : colour::green;
        lineTo(point);
        m_printer.ForeColor = colour::blue;
        lineTo(foot);
        lineTo(point);
        if (m_plot.Max_places() < placesWithoutValues)
            printValueUnder(place, foot);
    }
}

void GraphPrint::printValueUnder(int place, QPointF foot)
{
    // Printing the text moves the pen, which the next segment needs back on the curve. The text is
    // the stored value, unclamped, or 0 where there is none.
    const QPointF pen(m_printer.CurrentX, m_printer.CurrentY);
    moveTo(m_printer, foot - QPointF(valueOverhang, 0));
    m_printer.Print(QString::number(m_history.at(place).value_or(0)));
    m_printer.moveTo(pen);
}

} // namespace

void VPlot::ToPrinter()
{
    // The title cell needs the placement as it was set, the graph the one shifted past the cell.
    // GraphPrint reads the placement once, in its constructor, so it is built only after both
    // shifts.
    printTitleCell(m_printer, *this);
    shift(m_fields.PrinterX, titleCellWidth);
    shift(m_fields.PrinterWidth, -titleCellWidth);

    GraphPrint print(m_printer, *this, m_history);
    StepX = print.placeWidth();
    print.printFrame();
    print.printLevels();
    print.printConnection();
    print.printPoints();
}

} // namespace quorlen
