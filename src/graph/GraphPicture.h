#pragma once

#include "platform/Colour.h"

#include <QFrame>
#include <QImage>

#include <array>
#include <optional>
#include <vector>

namespace quorlen {

/// The graph's picture box: a retained drawing made with a pen, and over it three level lines and
/// the markers. Every position is in the units of ScaleMode, from the top left inside the border.
class GraphPicture : public QFrame {
    Q_OBJECT

public:
    enum LevelLine {
        Line1, ///< the reference level
        Line2, ///< the first border level
        Line3, ///< the second border level
    };

    explicit GraphPicture(QWidget* parent);

    /// Setting either erases the drawing.
    ColourValue BackColor() const { return m_backColor; }
    void setBackColor(ColourValue value);
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    ColourValue FillColor() const { return m_fillColor; }
    void setFillColor(ColourValue value) { m_fillColor = value; }

    /// 0 and 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 millimetres, 7 centimetres.
    /// Throws error 380 for any other.
    qint16 ScaleMode() const { return m_scaleMode; }
    void setScaleMode(qint16 mode);
    double ScaleWidth() const;
    double ScaleHeight() const;

    /// 0 none, 1 sunken. Throws error 380 for any other.
    qint16 BorderStyle() const { return frameShape() == NoFrame ? 0 : 1; }
    void setBorderStyle(qint16 style);

    /// When false, the drawing is lost once the picture is hidden.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    void erase();
    bool fitsScreenDensity() const { return m_drawing.devicePixelRatio() == devicePixelRatio(); }

    /// A point that is not finite is passed over, and the pen stays where it is.
    void moveTo(QPointF point);
    void lineTo(QPointF point, ColourValue colour);

    ColourValue referenceLineColour() const { return m_referenceLineColour; }
    void setReferenceLineColour(ColourValue value);
    void setLineHeight(LevelLine line, double y);
    void stretchLine(LevelLine line);

    void addMarker(double x);
    void removeMarkers();

signals:
    void MouseDown(Qt::MouseButton button, float x);
    void MouseMove(float x);

    /// Of the left button only, so that placing two markers in quick succession is no double click.
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSizeF pixelsPerUnit() const;
    std::optional<QPoint> pixelAt(QPointF point) const;
    float xOf(const QMouseEvent& event) const;

    ColourValue m_backColor = rgb(224, 224, 224);
    ColourValue m_fillColor = colour::black;
    ColourValue m_referenceLineColour = colour::windowText;
    qint16 m_scaleMode = 3;
    bool m_autoRedraw = true;
    QImage m_picture;
    QImage m_drawing;

    // In logical pixels.
    QPoint m_pen;
    std::array<QRect, 3> m_lines;
    std::vector<QRect> Shape1; ///< the markers, in the order of placing

    bool m_clickBegun = false;
    std::optional<quint64> m_clickTime;
};

} // namespace quorlen
