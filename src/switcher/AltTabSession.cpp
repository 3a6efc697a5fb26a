/*
 * Holds the observed state of one opening and replaces its larger values as a whole: a change is
 * made on a copy, which is then set. Hovering changes the choice through changeSelection too. The
 * animation of a change can be read only while its set call runs.
 */
#include "switcher/AltTabSession.h"

#include <QLineF>

namespace lumrik {

void AltTabSession::changeSelection(const std::function<void(AltTabSelection&)>& change,
                                    const std::optional<NotchAnimation>& animation)
{
    AltTabSelection next = m_selection.get();
    change(next);
    // Observers are told while the change is made: they read its animation then.
    m_selectionAnimation = animation;
    m_selection.set(std::move(next));
    m_selectionAnimation.reset();
}

void AltTabSession::setIcon(quint64 window, const QImage& icon)
{
    QHash<quint64, QImage> icons = m_icons.get();
    icons.insert(window, icon);
    m_icons.set(std::move(icons));
}

void AltTabSession::setPreview(quint64 window, const QImage& preview)
{
    QHash<quint64, QImage> previews = m_previews.get();
    previews.insert(window, preview);
    m_previews.set(std::move(previews));
}

void AltTabSession::hover(quint64 window, QPointF pointer)
{
    // The distance is a straight line from the opening position: (2, 2) away is about 2.8 and
    // chooses nothing, (3, 4) away is 5 and opens the gate for good.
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
