#pragma once

#include "platform/Colour.h"

#include <QLineF>
#include <QRectF>
#include <QString>

namespace quorlen {

/// The one printer object. What is drawn gathers in a document until EndDoc sends it. Positions are
/// in twips from the top left of the printable area. No call fails: without a printer, nothing is drawn.
class Printer {
public:
    virtual ~Printer() = default;

    ColourValue ForeColor = colour::black;
    int DrawWidth = 1;      ///< in dots of 1/300 inch
    double FontSize = 8.25; ///< in points
    double CurrentX = 0;
    double CurrentY = 0;

    /// Writes the text at the current position and ends the line; each line end in the text also
    /// returns to the left edge. Running text, which goes on under the last line, wraps and turns the
    /// page. Text that the caller has placed at another height does neither.
    virtual void Print(const QString& text) = 0;

    /// These leave the current position at their last point.
    void Line(QPointF from, QPointF to)
    {
        drawLine({from, to});
        moveTo(to);
    }
    void LineTo(QPointF to) { Line({CurrentX, CurrentY}, to); }
    void Box(QPointF corner, QPointF oppositeCorner)
    {
        fillBox({corner, oppositeCorner});
        moveTo(oppositeCorner);
    }

    virtual void EndDoc() = 0;

    void moveTo(QPointF position)
    {
        CurrentX = position.x();
        CurrentY = position.y();
    }

private:
    virtual void drawLine(const QLineF& line) = 0;
    virtual void fillBox(const QRectF& box) = 0;
};

} // namespace quorlen
