#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class AltTabSettings;
class CustomCoinStore;
class DownloadNotifier;
class PriceAlertStore;
class SettingsManager;
class UserDefaults;

// Why a settings document was refused. Nothing has been changed when one is raised.
struct SettingsTransferError {
    enum class Kind { InvalidValue, NotSettingsFile, TooNew, Empty };
    Kind kind = Kind::NotSettingsFile;
    QString key; // the setting whose value was refused (InvalidValue only)

    static SettingsTransferError invalidValue(const QString& key) { return {Kind::InvalidValue, key}; }
    static SettingsTransferError notSettingsFile() { return {Kind::NotSettingsFile, {}}; }
    static SettingsTransferError tooNew() { return {Kind::TooNew, {}}; }
    static SettingsTransferError empty() { return {Kind::Empty, {}}; }
    bool operator==(const SettingsTransferError&) const = default;

    // The text the settings page shows for the refusal.
    QString message() const;
};

// The objects that an export reads and an import writes.
struct SettingsTransferTargets {
    SettingsManager& settings;
    PriceAlertStore& alerts;
    CustomCoinStore& customCoins;
    AltTabSettings& altTab;
    DownloadNotifier& downloads;
    UserDefaults& defaults;

    // The program's shared objects over the standard user defaults (SettingsTransfer::featureHooks()).
    static SettingsTransferTargets shared();
};

// One transferable setting. normalize turns a document's value into its canonical form, leaves the
// setting out (nothing), or refuses the whole document; write applies a normalised value and changes the
// live object only where the value differs.
struct SettingsTransferEntry {
    using Normalized = Expected<std::optional<QJsonValue>, SettingsTransferError>;

    QString key;
    std::function<QJsonValue(const SettingsTransferTargets&)> read;
    std::function<Normalized(const QJsonValue&)> normalize;
    std::function<void(const SettingsTransferTargets&, const QJsonValue&)> write;
};

// The settings document: every transferable setting as one JSON value under its key, in a versioned JSON
// file ("format" "app.lumrik.settings", "schemaVersion" 1). Everything here runs on the GUI thread.
namespace SettingsTransfer {

inline constexpr int kSchemaVersion = 1;
inline constexpr int kReaderVersion = 1;
inline constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;

// What a document holds once it has been read and checked.
struct ReadDocument {
    QJsonObject settings; // normalised, never empty
    std::optional<QString> appVersion;
    int schemaVersion = kSchemaVersion;
};

// What the document needs of the feature areas, which the program registers at start (registerFeatureHooks):
// the rows of the stores the features own, placed in the table by their keys (custom coins, price alerts,
// the download notices, the window switcher), whether a text names a coin, and the shared targets; and what
// runs once an import has been applied (the views set it: the notches reload what they keep of it).
struct FeatureHooks {
    std::function<std::vector<SettingsTransferEntry>()> entries;
    std::function<bool(const QString&)> isAssetID;
    std::function<SettingsTransferTargets()> sharedTargets;
    std::function<void()> imported;
};
FeatureHooks& featureHooks();

// The table of transferable settings, in document order.
const std::vector<SettingsTransferEntry>& entries();

// The parts a row is made of. normalize's answers: the value kept, the setting left out, the document
// refused for the key's sake.
SettingsTransferEntry::Normalized keptValue(const QJsonValue& json);
SettingsTransferEntry::Normalized leftOut();
SettingsTransferEntry::Normalized refused(const QString& key);
// The first 1000 elements of an array (no more are ever looked at).
QJsonArray firstElements(const QJsonArray& array);
// A Boolean, nothing else.
SettingsTransferEntry flagEntry(const QString& key, std::function<bool(const SettingsTransferTargets&)> get,
                                std::function<void(const SettingsTransferTargets&, bool)> set);
// A shortcut: a primary modifier, a key code and a short label; one that fails the content tests is left out.
SettingsTransferEntry
shortcutEntry(const QString& key, std::function<ShortcutSpec(const SettingsTransferTargets&)> get,
              std::function<void(const SettingsTransferTargets&, const ShortcutSpec&)> set);
// A choice: the raw string of a case; a string that names no case is left out.
template <class E>
SettingsTransferEntry choiceEntry(const QString& key, std::function<E(const SettingsTransferTargets&)> get,
                                  std::function<void(const SettingsTransferTargets&, E)> set,
                                  QString (*raw)(E), std::optional<E> (*fromRaw)(const QString&))
{
    return {key, [get, raw](const SettingsTransferTargets& t) { return QJsonValue(raw(get(t))); },
            [key, fromRaw](const QJsonValue& v) {
                if (!v.isString())
                    return refused(key);
                return fromRaw(v.toString()) ? keptValue(v) : leftOut();
            },
            [get, set, fromRaw](const SettingsTransferTargets& t, const QJsonValue& v) {
                if (!v.isString())
                    return;
                auto item = fromRaw(v.toString());
                if (item && *item != get(t))
                    set(t, *item);
            }};
}

QJsonObject exportDocument(const SettingsTransferTargets& targets, const std::optional<QString>& appVersion,
                           const QDateTime& date);
// The document's bytes: pretty-printed JSON with sorted keys.
QByteArray exportData(const SettingsTransferTargets& targets, const std::optional<QString>& appVersion,
                      const QDateTime& date);
// "Lumrik Settings <UTC date>.json".
QString suggestedFileName(const QDateTime& date);

// The bytes of a document file: a regular file of at most 4 MiB, read no further than 4 MiB and one byte;
// a file whose size cannot be learnt is refused unread. Every refusal is NotSettingsFile.
Expected<QByteArray, SettingsTransferError> readDocumentFile(const QString& path);
// Checks a document whole and normalises every recognised setting; changes nothing anywhere.
Expected<ReadDocument, SettingsTransferError> read(const QByteArray& data);
// Rewrites the keys of older documents.
QJsonObject upgradeLegacyKeys(QJsonObject settings);
// Never lets an import switch both kinds of converter currency off.
void ensureConverterKind(QJsonObject& settings);

// Writes a document that read() accepted, row by row, then posts "LumrikSettingsImported".
void apply(const QJsonObject& settings, const SettingsTransferTargets& targets);

// The counts shown before an import.
int settingsCount(const QJsonObject& settings);
std::optional<int> trackedCoinCount(const QJsonObject& settings);
std::optional<int> priceAlertCount(const QJsonObject& settings);

// A whole number from a JSON number: finite, of magnitude below 2147483647, rounded half away from zero.
std::optional<int> intValue(const QJsonValue& value);
// User-perceived characters (grapheme clusters).
int characterCount(const QString& text);

} // namespace SettingsTransfer

} // namespace lumrik
