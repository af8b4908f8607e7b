#pragma once

#include <QWidget>

#include <vector>

namespace quorlen {

/// Rescales controls with their window: each keeps its share of the client area.
class ReSize : public QObject {
public:
    /// Takes the present sizes as the design. `containers` are the client area's children whose own
    /// children scale too.
    ReSize(QWidget& client, std::initializer_list<QWidget*> containers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adoptChildrenOf(const QWidget& container);

    QSize m_designSize;
    std::vector<std::pair<QWidget*, QRect>> m_designPlaces;
};

} // namespace quorlen
