/*
 * Places widgets from twip rectangles and paints labels, buttons and images by hand. Labels and
 * buttons keep their design rectangle, and each paint compares it with the present size to scale
 * the font, so a resize needs no further call. An image caches its artwork as a pixmap instead,
 * and makes its own click signal out of a press and a release.
 */
#include "platform/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorlen {

namespace {

// Takes the smaller ratio, so that the text fits the tighter direction: twice the design width but
// 1.5 times its height gives 1.5. Both sides of the design are divisors and must not be zero.
double scaleOf(const QWidget& widget, const TwipRect& design)
{
    const QSizeF designSize = design.pixels().size();
    return std::min(widget.width() / designSize.width(), widget.height() / designSize.height());
}

} // namespace

void put(QWidget& widget, const Placement& placement)
{
    widget.setObjectName(placement.name);
    widget.setGeometry(placement.place.pixels());
}

Label::Label(QWidget* container, const Placement& placement, const Look& look, const QString& caption)
    : QLabel(container), m_design(placement.place), m_look(look)
{
    put(*this, placement);
    setTextFormat(Qt::PlainText);
    setText(caption);
    if (look.bordered)
        setFrameStyle(int{Panel} | int{Sunken});
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_look.background)
        painter.fillRect(rect(), toQColor(*m_look.background));
    drawFrame(&painter);
    // The free foot is a share of the design height: 300 of 1500 twips keeps 10 pixels clear on a
    // label 50 pixels high.
    const double freeFoot = static_cast<double>(height()) * m_look.freeFootTwips / m_design.height;
    // Without a border the frame width is 0, and so is the inset; a frame 1 pixel wide keeps the
    // text a further 4 pixels from each side.
    const double inset = 4 * frameWidth();
    painter.setPen(toQColor(m_look.text));
    drawCaption(painter, QRectF(contentsRect()).adjusted(inset, 0, -inset, -freeFoot), text(),
                m_look.font.toQFont(scaleOf(*this, m_design)));
}

Button::Button(QWidget* container, const Placement& placement, Look look, const QString& caption)
    : QPushButton(caption, container), m_design(placement.place), m_look(std::move(look))
{
    put(*this, placement);
    setAutoDefault(true); // Enter presses the button that has the focus
}

void Button::setFace(ColourValue face)
{
    m_look.face = face;
    update();
}

/// Not left to the style, which would wash a red face out to pink.
void Button::paintBevel(QPainter& painter) const
{
    const QColor face = toQColor(m_look.face);
    QLinearGradient light(0, 0, 0, height());
    // Light at the top makes the button stand out; while it is held down the top is the dark end,
    // so it looks pushed in.
    light.setColorAt(0, isDown() ? face.darker(125) : face.lighter(125));
    light.setColorAt(0.5, face);
    light.setColorAt(1, isDown() ? face : face.darker(108));
    painter.setPen(face.darker(220));
    painter.setBrush(light);
    // The half pixel puts the thin pen on pixel centres; on whole coordinates antialiasing would
    // smear the straight edges over two pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    }
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBevel(painter);

    const double scale = scaleOf(*this, m_design);
    const QFont font = m_look.font.toQFont(scale);
    QRectF area = QRectF(rect()).adjusted(3 * scale, 2, -3 * scale, -2).translated(0, isDown() ? 1 : 0);
    if (m_look.picture) {
        // One text line of 1.3 times the font size is kept for the caption: an area 60 pixels high
        // with a 20 pixel font leaves 34 for the picture.
        const double pictureHeight = area.height() - 1.3 * font.pixelSize();
        m_look.picture(painter, {area.topLeft(), QSizeF(area.width(), pictureHeight)});
        area.setTop(area.top() + pictureHeight);
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    drawCaption(painter, area, text(), font, Qt::TextShowMnemonic);
}

Image::Image(QWidget* container, const Placement& placement, Artwork artwork)
    : QWidget(container), m_artwork(std::move(artwork))
{
    put(*this, placement);
}

void Image::paintEvent(QPaintEvent*)
{
    if (!m_artwork)
        return;
    // The pixmap's size counts device pixels, so a 100 by 50 widget at ratio 2 needs 200 by 100. A
    // change of size or of ratio redraws the artwork.
    if (m_painted.size() != size() * devicePixelRatio() || m_painted.devicePixelRatio() != devicePixelRatio())
        m_painted = toPixmap(m_artwork, size(), devicePixelRatio());
    QPainter(this).drawPixmap(0, 0, m_painted);
}

void Image::mousePressEvent(QMouseEvent*)
{
    m_clickBegun = true;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared by a release outside too, so a press counts for one click at most.
    if (std::exchange(m_clickBegun, false) && rect().contains(event->pos()))
        emit Click();
}

// The base class would call mousePressEvent from here, which would set the flag and turn the
// release after a double click into a second Click.
void Image::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}

} // namespace quorlen
