/*
 * Funnels signals from the application, its screens and the top panels into changed(), which
 * carries no detail of what changed. Screens present at construction are hooked up there, later
 * ones as they are added.
 */
#include "platform/ScreenParameterWatcher.h"

#include "platform/TopPanels.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

ScreenParameterWatcher::ScreenParameterWatcher(QObject* parent) : QObject(parent)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a QGuiApplication nothing is connected and changed() stays silent, so the
    // application must exist first.
    if (!app)
        return;
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        Q_EMIT changed();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenParameterWatcher::changed);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenParameterWatcher::changed);
    connect(&TopPanels::shared(), &TopPanels::changed, this, &ScreenParameterWatcher::changed);
}

void ScreenParameterWatcher::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenParameterWatcher::changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenParameterWatcher::changed);
}

} // namespace lumrik
