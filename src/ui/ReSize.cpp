/*
 * Records where controls stand at construction and, whenever the client area is resized, places
 * them anew in proportion. It works from the recorded design, not from the last size, so rounding
 * errors do not add up.
 */
#include "ui/ReSize.h"

#include <QResizeEvent>
#include <QTransform>

namespace quorlen {

ReSize::ReSize(QWidget& client, std::initializer_list<QWidget*> containers)
    : QObject(&client), m_designSize(client.size())
{
    adoptChildrenOf(client);
    for (const QWidget* container : containers)
        adoptChildrenOf(*container);
    client.installEventFilter(this);
}

void ReSize::adoptChildrenOf(const QWidget& container)
{
    for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_designPlaces.emplace_back(control, control->geometry());
}

bool ReSize::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        const QSizeF size = static_cast<QResizeEvent*>(event)->size();
        const auto scale =
            QTransform::fromScale(size.width() / m_designSize.width(), size.height() / m_designSize.height());
        // The pointers are kept without a check, so recorded controls must live as long as the
        // client gets resize events.
        for (const auto& [control, place] : m_designPlaces)
            control->setGeometry(scale.mapRect(place));
    }
    return false;
}

} // namespace quorlen
