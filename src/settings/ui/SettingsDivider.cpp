/*
 * Paints a white line at 8 % opacity over a fixed height of 1, starting m_leadingInset from the
 * left edge, or stopping that far short of the right edge when the layout is right-to-left.
 */
#include "settings/ui/SettingsDivider.h"

#include "settings/ui/SettingsStyle.h"

#include <QPainter>

namespace lumrik {

SettingsDivider::SettingsDivider(int leadingInset, QWidget* parent)
    : QWidget(parent), m_leadingInset(leadingInset)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor line = SettingsStyle::white(0.08);
    if (layoutDirection() == Qt::RightToLeft)
        painter.fillRect(QRect(0, 0, width() - m_leadingInset, 1), line);
    else
        painter.fillRect(QRect(m_leadingInset, 0, width() - m_leadingInset, 1), line);
}

} // namespace lumrik
