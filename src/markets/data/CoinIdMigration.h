#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

class UserDefaults;

// Brings stored coin identifiers (old catalogue words such as "bitcoin") up to the current text form of
// an asset identifier, in the watchlist, custom coins, price alerts and the converter's pairs. Safe to
// call any number of times from any thread; each caller runs it before reading its own stored list.
namespace CoinIdMigration {

// Runs the pass unless "coinIdScheme" is already 2; sets it to 2 when the pass rewrote something.
void runIfNeeded(UserDefaults& defaults);
// One pass over every migrated key; true when at least one key was rewritten.
bool migrateStoredIds(UserDefaults& defaults);
// The current id of a stored id, using a symbol hint for ids not in the legacy table; nothing when the id
// cannot be mapped.
std::optional<QString> currentId(const QString& storedId, const QHash<QString, QString>& symbolHints);

const QHash<QString, QString>& legacyIds();
// The ids of the built-in coins, which no custom coin may carry.
const QStringList& builtInCoinIds();

} // namespace CoinIdMigration
} // namespace lumrik
