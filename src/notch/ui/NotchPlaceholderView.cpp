#include "notch/ui/NotchPlaceholderView.h"

#include "notch/NotchGeometryModel.h"
#include "notch/NotchOutline.h"

#include <QPainter>

namespace lumrik {

NotchPlaceholderView::NotchPlaceholderView(NotchGeometryModel& geometry, QWidget* parent)
    : QWidget(parent), m_geometry(geometry)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_observer.follow([this] {
        const QSizeF size = closedNotchRect().size();
        m_geometry.setClosedNotch(size); // what takes clicks is what is drawn
        update();
    });
}

QRectF NotchPlaceholderView::closedNotchRect() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    const double width = metrics.closedWidth();
    const double height = metrics.closedHeight();
    return QRectF((this->width() - width) / 2, metrics.islandTopInset(), width, height);
}

void NotchPlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect = closedNotchRect();
    NotchOutline outline;
    if (m_geometry.screen().isIsland()) {
        outline.island = 1;
        outline.islandCornerRadius = rect.height() / 2;
    } else {
        outline.flareRadius = 6;
        outline.footRadius = std::min(12.0, rect.height() / 2);
    }
    painter.fillPath(outline.path(rect), Qt::black);
}

} // namespace lumrik
