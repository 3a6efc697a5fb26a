#include "platform/linux/X11WindowSpaceCalls.h"
#include "platform/SharedInstance.h"

#include <QGuiApplication>

namespace lumrik {

WindowSpaceCalls* WindowSpaceCalls::available()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return &sharedInstance<X11WindowSpaceCalls>();
}

void X11WindowSpaceCalls::keepAbove(QWindow* window, bool above)
{
    if (!window)
        return;
    if (window->flags().testFlag(Qt::WindowStaysOnTopHint) != above)
        window->setFlag(Qt::WindowStaysOnTopHint, above);
    if (above && window->isVisible())
        window->raise();
}

WindowSpaceCalls::SpaceId X11WindowSpaceCalls::create()
{
    const SpaceId id = m_next++;
    m_spaces.insert(id, Space{});
    return id;
}

void X11WindowSpaceCalls::destroy(SpaceId space)
{
    m_spaces.remove(space);
}

void X11WindowSpaceCalls::setAbsoluteLevel(SpaceId space, int level)
{
    auto it = m_spaces.find(space);
    if (it != m_spaces.end())
        it->level = level;
}

void X11WindowSpaceCalls::addWindows(const QList<QWindow*>& windows, SpaceId space)
{
    auto it = m_spaces.find(space);
    if (it == m_spaces.end())
        return;
    for (QWindow* window : windows) {
        if (!window)
            continue;
        if (!it->windows.contains(window))
            it->windows.push_back(window);
        keepAbove(window, it->shown);
    }
}

void X11WindowSpaceCalls::removeWindows(const QList<QWindow*>& windows, SpaceId space)
{
    auto it = m_spaces.find(space);
    if (it == m_spaces.end())
        return;
    for (QWindow* window : windows) {
        it->windows.removeAll(window);
        keepAbove(window, false);
    }
}

void X11WindowSpaceCalls::hide(SpaceId space)
{
    auto it = m_spaces.find(space);
    if (it == m_spaces.end())
        return;
    it->shown = false;
    for (const auto& window : it->windows)
        keepAbove(window, false);
}

void X11WindowSpaceCalls::show(SpaceId space)
{
    auto it = m_spaces.find(space);
    if (it == m_spaces.end())
        return;
    it->shown = true;
    for (const auto& window : it->windows)
        keepAbove(window, true);
}

} // namespace lumrik
