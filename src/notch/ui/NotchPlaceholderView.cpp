#include "notch/ui/NotchPlaceholderView.h"

#include "notch/NotchGeometryModel.h"
#include "notch/ClosedNotchShape.h"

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
    return ClosedNotchShape::closedRect(m_geometry.screen(), rect());
}

void NotchPlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ClosedNotchShape::paint(painter, m_geometry.screen(), rect());
}

} // namespace lumrik
