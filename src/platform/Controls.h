#pragma once

#include "platform/Artwork.h"
#include "platform/Caption.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <optional>

/// The standard controls. A label or button that is made larger or smaller than its design place
/// scales its font along, and no caption is ever cut off.
namespace quorlen {

/// What every control of a window's definition has.
struct Placement {
    QString name;
    TwipRect place;
};

/// Names the widget and puts it at its place in its container.
void put(QWidget& widget, const Placement& placement);

/// Centred plain text.
class Label : public QLabel {
public:
    struct Look {
        Font font;
        ColourValue text = colour::black;
        std::optional<ColourValue> background = std::nullopt;
        bool bordered = false;
        int freeFootTwips = 0; ///< the text stays clear of this much at the bottom
    };

    Label(QWidget* container, const Placement& placement, const Look& look, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TwipRect m_design;
    Look m_look;
};

class Button : public QPushButton {
public:
    struct Look {
        Font font = {};
        ColourValue face = colour::buttonFace;
        Artwork picture = nullptr; ///< over the caption
    };

    Button(QWidget* container, const Placement& placement, Look look, const QString& caption = {});

    void setFace(ColourValue face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBevel(QPainter& painter) const;

    TwipRect m_design;
    Look m_look;
};

/// A picture stretched over its place, or without one an invisible area. It can hold other controls.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QWidget* container, const Placement& placement, Artwork artwork = nullptr);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Artwork m_artwork;
    QPixmap m_painted; ///< at the present size
    bool m_clickBegun = false;
};

} // namespace quorlen
