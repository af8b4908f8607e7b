#pragma once

#include "platform/Controls.h"

namespace quorlen {

/// Keeps one trace, in the twips of its design size, and draws it at whatever size it has.
class WaveformBox : public QWidget {
public:
    WaveformBox(QWidget* container, const Placement& placement);

    void draw(const QPolygonF& trace, ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPolygonF m_trace;
    ColourValue m_colour = colour::black;
};

} // namespace quorlen
