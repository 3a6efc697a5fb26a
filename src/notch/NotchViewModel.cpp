#include "notch/NotchViewModel.h"

#include "app/AppNotifications.h"
#include "notch/OpenNotchPage.h"

namespace lumrik {

double notchPageHeight(NotchMode mode)
{
    return openPageHeight(mode);
}

BasicNotchViewModel::BasicNotchViewModel(std::optional<QString> screenID, NotificationCenter& center,
                                         QSizeF closedSize, std::function<NotchMode(NotchMode)> availableMode)
    : m_screenID(std::move(screenID)), m_center(center), m_closedSize(closedSize),
      m_availableMode(std::move(availableMode))
{
    m_footprint.set(m_closedSize);
}

void BasicNotchViewModel::announce(bool open)
{
    QVariantMap info;
    if (m_screenID)
        info.insert(AppNotifications::screenIDKey(), *m_screenID);
    m_center.post(AppNotifications::notchStateChanged(), open, info);
}

void BasicNotchViewModel::expand()
{
    if (m_availableMode)
        m_currentMode.set(m_availableMode(m_currentMode.peek()));
    m_footprint.set(QSizeF(kOpenWidth, openHeight(m_currentMode.peek())));
    const bool changed = m_expanded.set(true);
    if (changed)
        announce(true);
}

void BasicNotchViewModel::collapse()
{
    m_footprint.set(m_closedSize);
    const bool changed = m_expanded.set(false);
    if (changed)
        announce(false);
}

void BasicNotchViewModel::setCurrentMode(NotchMode mode)
{
    m_currentMode.set(mode);
}

void BasicNotchViewModel::updateExpandedFootprint()
{
    if (m_expanded.peek())
        m_footprint.set(QSizeF(kOpenWidth, openHeight(m_currentMode.peek())));
}

void BasicNotchViewModel::setClosedSize(const QSizeF& size)
{
    m_closedSize = size;
    if (!m_expanded.peek())
        m_footprint.set(size);
}

} // namespace lumrik
