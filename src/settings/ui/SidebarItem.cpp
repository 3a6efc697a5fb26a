#include "settings/ui/SidebarItem.h"

#include "settings/ui/SettingsStyle.h"

#include <QPainter>

namespace lumrik {

SidebarItem::SidebarItem(SettingsSection section, QWidget* parent)
    : QAbstractButton(parent), m_section(section)
{
    setText(SettingsSections::title(section));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("sidebar-") + SettingsSections::rawValue(section));
}

void SidebarItem::setSelected(bool selected)
{
    m_selected = selected;
    setAccessibleDescription(selected ? tr("Selected") : QString());
    update();
}

QSize SidebarItem::sizeHint() const
{
    return {200, 32};
}

void SidebarItem::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}

void SidebarItem::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void SidebarItem::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void SidebarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    if (m_hovered && !m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsStyle::white(0.06));
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    }
    const QRectF tile(8, (bounds.height() - 24) / 2, 24, 24);
    SettingsStyle::paintSymbolTile(painter, tile, 7, SettingsSections::symbol(m_section),
                                   SettingsSections::color(m_section), 12, m_selected ? 0.28 : 0.16);
    painter.setFont(SettingsStyle::font(13, m_selected ? QFont::DemiBold : QFont::Medium));
    painter.setPen(SettingsStyle::white(m_selected ? 1.0 : 0.7));
    const QRectF textRect = bounds.adjusted(tile.right() + 10, 0, -8, 0);
    painter.drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(textRect.width())));
}

} // namespace lumrik
