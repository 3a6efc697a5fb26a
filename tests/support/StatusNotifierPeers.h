#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lumrik::test {

// The desktop's StatusNotifierWatcher on a connection of its own: takes every item that registers, with a
// host from the start or one added later. The name goes when it is destroyed (as when the watcher exits).
class TestWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hasHost)
public:
    explicit TestWatcher(const QString& address, bool withHost = true);
    ~TestWatcher() override;

    QStringList items;
    bool hasHost() const { return m_hasHost; }
    // A host registers with the watcher.
    void addHost();

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);

Q_SIGNALS:
    void StatusNotifierHostRegistered();

private:
    QString m_name;
    QDBusConnection m_bus;
    bool m_hasHost;
};

// A StatusNotifier host on a connection of its own: calls and waits for the answer in the event loop (the
// item under test answers from this thread).
class TestHost {
public:
    explicit TestHost(const QString& address);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    QDBusConnection& bus() { return m_bus; }
    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {});
    // A property of the item at /StatusNotifierItem of service (invalid when the call fails).
    QVariant itemProperty(const QString& service, const QString& propertyName);

private:
    QString m_name;
    QDBusConnection m_bus;
};

} // namespace lumrik::test
