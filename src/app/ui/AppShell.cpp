#include "app/ui/AppShell.h"
#include "platform/SharedInstance.h"

#include "app/AppNotifications.h"
#include "app/BrandAssets.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace lumrik {

AppShell& AppShell::shared()
{
    return sharedInstance<AppShell>();
}

void AppShell::install()
{
    if (m_tray)
        return;
    m_menu = new QMenu;
    m_menu->addAction(tr("Settings…"), this,
                      [] { NotificationCenter::defaultCenter().post(AppNotifications::openSettings()); });
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit Lumrik"), qApp, &QCoreApplication::quit);
    m_tray = new QSystemTrayIcon(BrandAssets::menuBarIcon(), this);
    m_tray->setToolTip(QStringLiteral("Lumrik"));
    m_tray->setContextMenu(m_menu);
    m_tray->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(log::app) << "No system tray on this desktop yet; the status icon appears when one starts";
}

} // namespace lumrik
