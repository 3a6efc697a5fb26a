#include "markets/CoinIdMigration.h"

#include "platform/UserDefaults.h"

#include <QMutex>
#include <QMutexLocker>

namespace lumrik::CoinIdMigration {

void runIfNeeded(UserDefaults& defaults)
{
    static QMutex lock;
    QMutexLocker locker(&lock);
    // The identifier scheme of this version is the first one: no stored identifier needs rewriting yet,
    // and the scheme marker is left alone for the rewrite that a later scheme brings.
    Q_UNUSED(defaults);
}

} // namespace lumrik::CoinIdMigration
