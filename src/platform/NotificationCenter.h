#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>

namespace lumrik {

// One named notification: a name, an optional object and a user-info map.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// The program's bus of named notifications. Observers run on the GUI thread, in the order they were
// added; a post from another thread is delivered there. An observer tied to a context object is removed
// when that object is destroyed.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = quint64;

    explicit NotificationCenter(QObject* parent = nullptr);

    // The centre every component posts to.
    static NotificationCenter& defaultCenter();

    // Observes name (every name when it is empty). Returns a token for removeObserver.
    Token addObserver(const QString& name, QObject* context, Handler handler);
    void removeObserver(Token token);
    // Removes every observation tied to context.
    void removeObservers(const QObject* context);

    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    int observerCount(const QString& name) const;

private:
    struct Entry {
        QString name;
        QPointer<QObject> context;
        bool hasContext = false;
        Handler handler;
    };
    void deliver(const Notification& notification);

    std::map<Token, Entry> m_entries;
    Token m_nextToken = 1;
};

// Removes its observation when destroyed.
class ScopedObservation {
public:
    ScopedObservation() = default;
    ScopedObservation(NotificationCenter& center, NotificationCenter::Token token)
        : m_center(&center), m_token(token)
    {}
    ScopedObservation(ScopedObservation&& other) noexcept { *this = std::move(other); }
    ScopedObservation& operator=(ScopedObservation&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_center = other.m_center;
            m_token = other.m_token;
            other.m_token = 0;
        }
        return *this;
    }
    ~ScopedObservation() { reset(); }
    void reset()
    {
        if (m_center && m_token)
            m_center->removeObserver(m_token);
        m_token = 0;
    }

private:
    QPointer<NotificationCenter> m_center;
    NotificationCenter::Token m_token = 0;
};

} // namespace lumrik
