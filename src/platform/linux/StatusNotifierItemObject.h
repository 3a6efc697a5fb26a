#pragma once

#include "platform/linux/StatusNotifierItem.h"

#include <QDBusObjectPath>
#include <QImage>
#include <QList>
#include <QString>

namespace lumrik {

// One drawing of the icon: width, height and ARGB32 pixels in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using SniPixmapList = QList<SniPixmap>;

struct SniToolTip {
    QString iconName;
    SniPixmapList pixmaps;
    QString title;
    QString text;
};

} // namespace lumrik

Q_DECLARE_METATYPE(lumrik::SniPixmap)
Q_DECLARE_METATYPE(lumrik::SniToolTip)

namespace lumrik {

// The object the host talks to, at the item's path: the properties, methods and signals of
// org.kde.StatusNotifierItem (platform/linux/dbus/org.kde.StatusNotifierItem.xml), which the adaptor
// generated from that file exports.
class StatusNotifierItemObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(lumrik::SniPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(lumrik::SniPixmapList OverlayIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(lumrik::SniPixmapList AttentionIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(lumrik::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    // Registers the bus types on first use, and the adaptor that exports the object.
    explicit StatusNotifierItemObject(StatusNotifierItem* item);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_item->m_appearance.id; }
    QString title() const { return m_item->m_appearance.title; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconName() const { return m_item->m_appearance.iconName; }
    QString iconThemePath() const { return m_item->m_appearance.iconThemePath; }
    SniPixmapList iconPixmap() const { return m_pixmaps; }
    QString noName() const { return {}; }
    SniPixmapList noPixmap() const { return {}; }
    SniToolTip toolTip() const
    {
        return SniToolTip{m_item->m_appearance.iconName, {}, m_item->m_appearance.toolTip, {}};
    }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(m_item->m_menuPath); }

    void setPixmaps(const QList<QImage>& images);

public Q_SLOTS:
    void Activate(int x, int y) { Q_EMIT m_item->activateRequested(QPoint(x, y)); }
    void SecondaryActivate(int x, int y) { Q_EMIT m_item->secondaryActivateRequested(QPoint(x, y)); }
    void ContextMenu(int x, int y) { Q_EMIT m_item->contextMenuRequested(QPoint(x, y)); }
    void Scroll(int delta, const QString& orientation)
    {
        Q_UNUSED(delta);
        Q_UNUSED(orientation); // the icon has nothing to scroll through
    }

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
    SniPixmapList m_pixmaps;
};

} // namespace lumrik
