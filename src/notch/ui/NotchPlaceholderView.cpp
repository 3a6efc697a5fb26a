#include "notch/ui/NotchPlaceholderView.h"

#include "common/ui/NotchSymbol.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

NotchPlaceholderView::NotchPlaceholderView(QString title, QString subtitle, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_subtitle(std::move(subtitle))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_title);
}

void NotchPlaceholderView::setTapHandler(std::function<void()> tap)
{
    m_tap = std::move(tap);
    setCursor(m_tap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void NotchPlaceholderView::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(static_cast<bool>(m_tap));
}

void NotchPlaceholderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_tap && rect().contains(event->position().toPoint()))
        m_tap();
}

void NotchPlaceholderView::enterEvent(QEnterEvent* event)
{
    if (m_hover)
        m_hover(true);
    QWidget::enterEvent(event);
}

void NotchPlaceholderView::leaveEvent(QEvent* event)
{
    if (m_hover)
        m_hover(false);
    QWidget::leaveEvent(event);
}

QFont NotchPlaceholderView::titleFont()
{
    return notchBannerFont(12, QFont::DemiBold);
}

QFont NotchPlaceholderView::subtitleFont()
{
    return notchBannerFont(11, QFont::Medium);
}

void NotchPlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    const QFont title = titleFont();
    const QFont subtitle = subtitleFont();
    const QFontMetricsF titleMetrics(title);
    const QFontMetricsF subtitleMetrics(subtitle);
    constexpr double kSpacing = 4;
    const double height =
        titleMetrics.height() + (m_subtitle.isEmpty() ? 0 : kSpacing + subtitleMetrics.height());
    double y = area.center().y() - height / 2;
    painter.setFont(title);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.7f));
    painter.drawText(QRectF(area.left(), y, area.width(), titleMetrics.height()), Qt::AlignCenter, m_title);
    if (m_subtitle.isEmpty())
        return;
    y += titleMetrics.height() + kSpacing;
    painter.setFont(subtitle);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
    painter.drawText(QRectF(area.left(), y, area.width(), subtitleMetrics.height()), Qt::AlignCenter,
                     m_subtitle);
}

} // namespace lumrik
