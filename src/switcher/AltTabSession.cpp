#include "switcher/AltTabSession.h"

#include <QLineF>

namespace lumrik {

void AltTabSession::changeSelection(const std::function<void(AltTabSelection&)>& change)
{
    AltTabSelection next = m_selection.get();
    change(next);
    m_selection.set(std::move(next));
}

void AltTabSession::setIcon(quint64 window, const QImage& icon)
{
    QHash<quint64, QImage> icons = m_icons.get();
    icons.insert(window, icon);
    m_icons.set(std::move(icons));
}

void AltTabSession::hover(quint64 window, QPointF pointer)
{
    if (!m_gateOpen) {
        if (QLineF(m_pointerOrigin, pointer).length() <= 3)
            return;
        m_gateOpen = true;
    }
    if (selection().selectedID == window)
        return;
    changeSelection([window](AltTabSelection& s) { s.select(window); });
}

} // namespace lumrik
