/*
 * Turns drawing requests into strings in the order of the calls, so a test can compare a page as a
 * list. Colour, size and position are those in force at the call.
 */
#pragma once

#include "platform/Printer.h"

#include <QStringList>

namespace quorlen::test {

/// A printer that notes what it is asked to draw, as "what colour size places".
class RecordingPrinter : public Printer {
public:
    QStringList marks;

    void Print(const QString& text) override
    {
        // One arg call fills the pattern in a single pass, so a %1 inside the text stays as it is.
        marks.append(QString("text %1 %2pt %3 %4")
                         .arg(ink(), QString::number(FontSize), place({CurrentX, CurrentY}), text));
        // Text at y 400 leaves the position at 0,600, whatever the font size.
        moveTo({0, CurrentY + 200});
    }

    void EndDoc() override { marks.append("end"); }

private:
    void drawLine(const QLineF& line) override
    {
        marks.append(QString("line %1 w%2 %3 %4")
                         .arg(ink(), QString::number(DrawWidth), place(line.p1()), place(line.p2())));
    }

    void fillBox(const QRectF& box) override
    {
        marks.append(QString("box %1 %2 %3").arg(ink(), place(box.topLeft()), place(box.bottomRight())));
    }

    QString ink() const { return toQColor(ForeColor).name(); }
    static QString place(QPointF point) { return QString("%1,%2").arg(point.x()).arg(point.y()); }
};

} // namespace quorlen::test
