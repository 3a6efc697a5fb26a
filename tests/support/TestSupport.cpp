#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lumrik::test {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer guard;
    guard.start();
    while (!condition() && guard.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TempDefaults::TempDefaults() : m_defaults(std::make_unique<UserDefaults>(path()))
{}

std::unique_ptr<UserDefaults> TempDefaults::reopen()
{
    m_defaults->sync();
    return std::make_unique<UserDefaults>(path());
}

NotificationRecorder::NotificationRecorder(NotificationCenter& center) : m_center(center)
{
    m_token =
        center.addObserver({}, nullptr, [this](const Notification& n) { m_notifications.push_back(n); });
}

NotificationRecorder::~NotificationRecorder()
{
    m_center.removeObserver(m_token);
}

QStringList NotificationRecorder::names() const
{
    QStringList names;
    for (const auto& n : m_notifications)
        names.push_back(n.name);
    return names;
}

int NotificationRecorder::count(const QString& name) const
{
    int total = 0;
    for (const auto& n : m_notifications)
        total += n.name == name ? 1 : 0;
    return total;
}

} // namespace lumrik::test
