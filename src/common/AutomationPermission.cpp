#include "common/AutomationPermission.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>

namespace lumrik::AutomationPermission {

void determine(const QString& bundleID, bool askUserIfNeeded, Completion completion)
{
    Q_UNUSED(bundleID)
    Q_UNUSED(askUserIfNeeded)
    // MPRIS players need no consent: answered on the next turn of the event loop, like a real query.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [completion = std::move(completion)] { completion(Status::granted()); });
}

void requestOnce(const QString& bundleID, Completion completion)
{
    static QSet<QString> asked;
    const QString key = bundleID.toLower();
    if (asked.contains(key))
        return;
    asked.insert(key);
    determine(bundleID, true, std::move(completion));
}

} // namespace lumrik::AutomationPermission
