#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QDBusServiceWatcher;

namespace lumrik {

class StatusNotifierItemObject;

// A status icon published as an org.kde.StatusNotifierItem: an object at /StatusNotifierItem under a bus
// name of its own, announced to the desktop's StatusNotifierWatcher, and counted as shown while the watcher
// has a host. The host draws the icon itself: by its
// theme name (a "-symbolic" name is recoloured in the panel's own colour) or, for hosts that ignore names,
// from the pixmaps. Registers again whenever the watcher restarts. GUI thread; every call to the bus is
// asynchronous and bounded in time; nothing runs while no message comes.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    struct Appearance {
        QString id;            // stable identity of the program ("lumrik")
        QString title;         // its name as people read it
        QString iconName;      // a theme icon name, found in iconThemePath or the desktop's theme
        QString iconThemePath; // a folder laid out as an icon theme base (hicolor/scalable/apps/…)
        QList<QImage> pixmaps; // the same icon drawn, for hosts that ignore names
        QString toolTip;
    };

    static constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";
    static constexpr const char* kItemPath = "/StatusNotifierItem";
    // How long a call to the bus or the watcher may take before it counts as failed.
    static constexpr int kCallDeadlineMs = 3000;

    // menuPath: where the item's com.canonical.dbusmenu object lives on the same connection.
    StatusNotifierItem(QDBusConnection bus, Appearance appearance, QString menuPath,
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Claims the bus name, exports the object and registers with the watcher; answers by registered() or
    // unavailable(), always later from the event loop.
    void start();
    bool isRegistered() const { return m_registered; }
    QString serviceName() const { return m_serviceName; }
    const Appearance& appearance() const { return m_appearance; }

    void setIcon(const QString& iconName, const QList<QImage>& pixmaps);
    void setToolTip(const QString& toolTip);

    // Writes an SVG as <base>/hicolor/scalable/apps/<iconName>.svg (atomically, only when it differs);
    // answers the file's path, empty when it could not be written.
    static QString installThemeIcon(const QString& base, const QString& iconName, const QByteArray& svg);

Q_SIGNALS:
    // The watcher took the item and has a host that shows it.
    void registered();
    // No watcher, the watcher went away, it refused the item, or it has no host.
    void unavailable();
    // What the host reports of clicks on the icon, at the pointer in global coordinates.
    void activateRequested(QPoint pointer);
    void secondaryActivateRequested(QPoint pointer);
    void contextMenuRequested(QPoint pointer);

private Q_SLOTS:
    void hostRegistered();

private:
    friend class StatusNotifierItemObject;
    void claimName();
    void registerWithWatcher();
    void askForHost();
    void setRegistered(bool registered);

    QDBusConnection m_bus;
    Appearance m_appearance;
    QString m_menuPath;
    QString m_serviceName;
    StatusNotifierItemObject* m_object = nullptr;
    QDBusServiceWatcher* m_watcherWatch = nullptr;
    bool m_started = false;
    bool m_nameOwned = false;
    bool m_registered = false;
    quint64 m_attempt = 0;
};

} // namespace lumrik
