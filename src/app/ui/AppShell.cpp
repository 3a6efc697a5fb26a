#include "app/ui/AppShell.h"
#include "platform/SharedInstance.h"

#include "app/AppNotifications.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

namespace lumrik {

namespace {
// The status icon: a small black island with a light dot.
QIcon statusIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF island(size * 0.08, size * 0.3, size * 0.84, size * 0.4);
        QPainterPath path;
        path.addRoundedRect(island, island.height() / 2, island.height() / 2);
        painter.fillPath(path, QColor(0x1b, 0x1b, 0x1f));
        painter.setPen(QPen(QColor(0xf4, 0xef, 0xe6), qMax(1.0, size / 16.0)));
        painter.drawPath(path);
        painter.setBrush(QColor(0xe0, 0x4f, 0x5f));
        painter.setPen(Qt::NoPen);
        const double dot = island.height() * 0.45;
        painter.drawEllipse(QPointF(island.right() - island.height() / 2, island.center().y()), dot / 2,
                            dot / 2);
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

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
    m_tray = new QSystemTrayIcon(statusIcon(), this);
    m_tray->setToolTip(QStringLiteral("Lumrik"));
    m_tray->setContextMenu(m_menu);
    m_tray->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(log::app) << "No system tray on this desktop yet; the status icon appears when one starts";
}

} // namespace lumrik
