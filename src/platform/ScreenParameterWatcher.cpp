#include "platform/ScreenParameterWatcher.h"

#include "app/AppNotifications.h"
#include "platform/NotificationCenter.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

ScreenParameterWatcher::ScreenParameterWatcher(NotificationCenter& center, QObject* parent)
    : QObject(parent), m_center(center)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        announce();
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { announce(); });
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { announce(); });
}

void ScreenParameterWatcher::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { announce(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { announce(); });
}

void ScreenParameterWatcher::announce()
{
    m_center.post(AppNotifications::screenParametersChanged());
}

} // namespace lumrik
