#include "notch/ui/NotchPlaceholderView.h"

#include "common/ui/NotchSymbol.h"
#include "notch/ClosedWingText.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

NotchPlaceholderView::NotchPlaceholderView(QString title, QString subtitle, Style style, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_subtitle(std::move(subtitle)), m_style(style)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_title);
}

void NotchPlaceholderView::setHousingWidth(double width)
{
    if (m_housingWidth == width)
        return;
    m_housingWidth = width;
    update();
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

QFont NotchPlaceholderView::wingFont()
{
    return closedWingFont(QFont::DemiBold);
}

void NotchPlaceholderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    if (m_style == Style::Wings) {
        const double wing = std::max((area.width() - m_housingWidth) / 2, 0.0);
        if (wing < 8)
            return;
        const QRectF leading(area.left() + 6, area.top(), wing - 8, area.height());
        const QFont font = wingFont();
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255, 220));
        painter.drawText(leading, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, leading.width()));
        const double dot = 6;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 180));
        painter.drawEllipse(QRectF(area.right() - 8 - dot, area.center().y() - dot / 2, dot, dot));
        return;
    }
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
