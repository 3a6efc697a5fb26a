#include "platform/NotificationCenter.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

namespace lumrik {

NotificationCenter::NotificationCenter(QObject* parent) : QObject(parent)
{}

NotificationCenter& NotificationCenter::defaultCenter()
{
    return sharedInstance<NotificationCenter>();
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* context,
                                                          Handler handler)
{
    const Token token = m_nextToken++;
    m_entries.emplace(token, Entry{name, context, context != nullptr, std::move(handler)});
    if (context) {
        connect(context, &QObject::destroyed, this, [this, token] { m_entries.erase(token); });
    }
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    m_entries.erase(token);
}

void NotificationCenter::removeObservers(const QObject* context)
{
    std::erase_if(m_entries, [context](const auto& item) { return item.second.context == context; });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

void NotificationCenter::deliver(const Notification& notification)
{
    // Handlers may add or remove observers; call those registered now that are still registered.
    std::vector<Token> due;
    for (const auto& [token, entry] : m_entries) {
        if (entry.name.isEmpty() || entry.name == notification.name)
            due.push_back(token);
    }
    for (Token token : due) {
        auto it = m_entries.find(token);
        if (it == m_entries.end())
            continue;
        if (it->second.hasContext && !it->second.context)
            continue;
        Handler handler = it->second.handler; // the entry may go away while it runs
        handler(notification);
    }
}

int NotificationCenter::observerCount(const QString& name) const
{
    int count = 0;
    for (const auto& [token, entry] : m_entries)
        count += entry.name == name ? 1 : 0;
    return count;
}

} // namespace lumrik
