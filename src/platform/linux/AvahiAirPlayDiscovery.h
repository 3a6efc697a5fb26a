#pragma once

#include "platform/AirPlayDiscovery.h"

#include <QDBusConnection>
#include <QStringList>

#include <functional>

class QDBusMessage;

namespace lumrik {

// Network speakers through avahi-daemon's D-Bus API: one service browser for "_airplay._tcp" (its TXT
// "model") and one for "_raop._tcp" (its TXT "am"), merged by the speaker's name (a RAOP name loses its
// "XXXXXXXXXXXX@" prefix). Every call is asynchronous with a deadline; signals are taken only from the
// connection that answered the browser's creation. No daemon, or a failed browser, is reported through
// failed(). Browsers exist only between start() and stop().
class AvahiAirPlayDiscovery final : public AirPlayDiscovery {
    Q_OBJECT
public:
    explicit AvahiAirPlayDiscovery(QDBusConnection bus, QObject* parent = nullptr);
    ~AvahiAirPlayDiscovery() override;
    static AvahiAirPlayDiscovery& shared(); // on the system bus

    static constexpr int kCallTimeoutMs = 3000;
    static constexpr int kResolveTimeoutMs = 8000;
    static constexpr int kMaxServices = 128; // a larger network is cut, not followed without bound

    void start() override;
    void stop() override;

    // The value of key in a DNS-SD TXT record (key case-insensitive), as plain one-line text.
    static std::optional<QString> txtValue(const QList<QByteArray>& txt, const QByteArray& key);
    // The speaker's name in a service name: a RAOP name without its hardware-address prefix.
    static QString speakerName(const QString& serviceName, bool raop);

private Q_SLOTS:
    void onBrowserSignal(const QDBusMessage& message);

private:
    struct Browser {
        QString type;
        QString path;
        QString owner;
    };
    // One announcement (the same service on two interfaces or protocols is two).
    struct Item {
        int interface = -1;
        int protocol = -1;
        QString name;
        QString type;
        QString domain;
        bool operator==(const Item&) const = default;
    };
    struct Speaker {
        QString name;
        std::optional<QString> model;
        bool hasRaop = false;
        bool hasAirPlay = false;
        bool modelFromAirPlay = false; // the AirPlay record's model is kept over the RAOP one
    };

    // An answer, and whether it belongs to the browse under way (not to one stopped since).
    using Answer = std::function<void(const QDBusMessage& reply, bool current)>;
    void call(const QDBusMessage& message, int timeoutMs, Answer answer);
    void prepare(const QString& type);
    void watch(Browser browser);
    void fail(const QString& reason);
    void itemNew(const Item& item);
    void itemRemove(const Item& item);
    void resolve(const Item& item);
    void readHostName();
    void publish();

    QDBusConnection m_bus;
    quint64 m_generation = 0; // answers of an earlier browse are dropped
    bool m_running = false;
    bool m_failed = false;
    std::vector<Browser> m_browsers;
    std::vector<Item> m_items;
    std::vector<Speaker> m_speakers; // in the order first seen
};

} // namespace lumrik
