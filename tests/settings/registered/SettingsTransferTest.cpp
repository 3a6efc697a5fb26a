/*
 * Tests the settings file from end to end: exporting an installation's values to JSON, reading and
 * checking such a document, and applying it to another installation. Each table row has a key and
 * a normalize step that refuses a value, leaves it out or returns a usable one, possibly bounded.
 * read() checks the header before the rows, and its result goes to apply(), which writes into the
 * stores named by the targets. Each Installation has its own temporary defaults, so two of them
 * can stand for two computers.
 */
#include "settings/SettingsTransfer.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CustomCoinStore.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"
#include "switcher/AltTabSettings.h"
#include "tray/DownloadNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace lumrik;
namespace T = lumrik::SettingsTransfer;

namespace {

// A private installation: its own defaults file, settings store and the stores an import writes.
// Counts what the program runs after an import, for one scope.
struct ImportHook {
    // exchange() puts run in place and saves the former hook in one step. The hook is shared by
    // the whole program, so one left behind could still refer to a finished test's locals.
    explicit ImportHook(std::function<void()> run)
        : previous(std::exchange(SettingsTransfer::featureHooks().imported, std::move(run)))
    {}
    ~ImportHook() { SettingsTransfer::featureHooks().imported = std::move(previous); }
    std::function<void()> previous;
};

// The members are created from top to bottom: the stores need defaults, and targets needs them
// all. What an import writes through targets can then be read through settings, alerts and the
// other members.
struct Installation {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore alerts{*defaults};
    CustomCoinStore coins{*defaults};
    AltTabSettings altTab{*defaults};
    DownloadNotifier downloads{*defaults};
    SettingsTransferTargets targets{settings, alerts, coins, altTab, downloads, *defaults};

    // Every stored key and value, to show that a refused import changes nothing.
    QVariantMap snapshot()
    {
        QVariantMap all;
        for (const QString& key : defaults->keys())
            all.insert(key, defaults->object(key));
        return all;
    }
};

// createdAt is fixed so that alerts built alike compare equal, and coin doubles as the symbol. The
// price isn't checked here, so a test can build an alert the import has to drop, such as one with
// a price of 0.
PriceAlert alert(const QString& id, const QString& coin, double price)
{
    PriceAlert made;
    made.id = id;
    made.coinId = coin;
    made.symbol = coin;
    made.targetPrice = price;
    made.currency = QStringLiteral("USD");
    made.createdAt = 800000000;
    return made;
}

// Adds the header a valid file needs, but keeps a format or schemaVersion given in top, so a test
// can spoil one member at a time. settings is always written, so a case without it has to build
// its JSON by hand.
QByteArray document(const QJsonObject& settings, QJsonObject top = {})
{
    if (!top.contains(QStringLiteral("format")))
        top.insert(QStringLiteral("format"), QStringLiteral("app.lumrik.settings"));
    if (!top.contains(QStringLiteral("schemaVersion")))
        top.insert(QStringLiteral("schemaVersion"), 1);
    top.insert(QStringLiteral("settings"), settings);
    return QJsonDocument(top).toJson();
}

// The result refers into the table, so entries() has to return one that outlives the call. An
// unknown key throws, and GoogleTest reports that as a failure.
const SettingsTransferEntry& row(const QString& key)
{
    for (const auto& entry : T::entries()) {
        if (entry.key == key)
            return entry;
    }
    throw std::logic_error("no such row");
}

// QJsonDocument parses only an object or an array at the top level, so the text is wrapped in
// brackets: true becomes [true] and element 0 is taken. Text that doesn't parse gives an Undefined
// value.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

TEST(SettingsTransfer, TheTableHasNinetyRowsWithUniqueKeys)
{
    QStringList keys;
    for (const auto& entry : T::entries())
        keys << entry.key;
    EXPECT_EQ(keys.size(), 90);
    EXPECT_EQ(keys.removeDuplicates(), 0);
    EXPECT_EQ(keys.first(), QStringLiteral("cryptoEnabled"));
    EXPECT_EQ(keys.indexOf(QStringLiteral("priceAlerts")), 10);
    EXPECT_EQ(keys.last(), QStringLiteral("altTabTrigger"));
}

TEST(SettingsTransfer, ExportThenImportOnAFreshInstallationGivesEqualSettings)
{
    Installation from;
    SettingsManager& s = from.settings;
    s.cryptoEnabled.set(false);
    s.trackedCryptoIds.set({QStringLiteral("ETH"), QStringLiteral("dex:base:0xAbC")});
    s.cryptoCurrency.set(QStringLiteral("EUR"));
    // The numbers set here are ones the import rows keep as they are, such as 7 for an interval
    // held between 2 and 10; a value outside could come back changed and fail the comparison.
    s.cryptoCycleInterval.set(7);
    s.cryptoRefreshInterval.set(120);
    s.notchDisplayMode.set(NotchDisplayMode::Music);
    s.closedNotchSize.set({-20, 4, true});
    s.notchIconArrangement.set(NotchIconArrangement::normalized({NotchNavigationItem::settings()}, {}));
    NotchDisplayPreferences preferences;
    preferences.builtInOnly = true;
    preferences.islandOffsets.insert(QStringLiteral("7"), 12);
    s.notchDisplayPreferences.set(preferences);
    s.globalShortcut.set({49, ShortcutSpec::kOption, QStringLiteral("Space")});
    s.notificationSound.set(NotchNotificationSoundChoice::Glass);
    s.converterDefaultFromId.set(QStringLiteral("BTC"));
    s.trackedStockSymbols.set({QStringLiteral("AAPL")});
    s.clipboardHistorySize.set(20);
    s.intelligenceTranslateTarget.set(QStringLiteral("pt-BR"));
    s.keepAwakeUntilMinute.set(600);
    s.keepAwakeLowBatteryPercent.set(30);
    s.quitAllKeepOpen.set({QStringLiteral("org.kde.konsole")});
    s.colorPickerFormat.set(ColorCopyFormat::Hsl);
    from.alerts.setAlerts(
        {alert(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("BTC"), 70000)});
    from.coins.add({QStringLiteral("dex:base:0xAbC"), QStringLiteral("Token"), QStringLiteral("TKN")});
    from.altTab.setEnabled(true);
    from.defaults->set(QStringLiteral("calendar.range"), QStringLiteral("todayAndTomorrow"));
    from.defaults->set(QStringLiteral("bluetooth.disconnectBanners"), true);

    const QDateTime when = QDateTime::fromString(QStringLiteral("2026-10-18T09:30:00Z"), Qt::ISODate);
    const QByteArray bytes = T::exportData(from.targets, QStringLiteral("1.4"), when);
    auto document = T::read(bytes);
    ASSERT_TRUE(document) << document.error().message().toStdString();
    EXPECT_EQ(document->appVersion, QStringLiteral("1.4"));
    EXPECT_EQ(document->schemaVersion, 1);

    Installation to;
    {
        int imports = 0;
        // The inner block limits the hook to this apply(), which has to run it once for the whole
        // document, not once per row.
        ImportHook hook([&imports] { ++imports; });
        T::apply(document->settings, to.targets);
        EXPECT_EQ(imports, 1);
    }
    // Both sides are exported again with the same time and no version, so the settings can be
    // compared as JSON, key by key, without naming each store.
    const QJsonObject exported =
        T::exportDocument(from.targets, std::nullopt, when)[QStringLiteral("settings")].toObject();
    const QJsonObject imported =
        T::exportDocument(to.targets, std::nullopt, when)[QStringLiteral("settings")].toObject();
    for (auto it = exported.begin(); it != exported.end(); ++it)
        EXPECT_EQ(imported.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(to.settings.notchDisplayPreferences(), preferences);
    EXPECT_EQ(to.alerts.alerts(), from.alerts.alerts());

    // Importing the same document again changes nothing, so nothing is written.
    QStringList written;
    // Connected after the first import, so the list holds just the second one's writes, in their
    // order.
    QObject::connect(&*to.defaults, &UserDefaults::changed, [&](const QString& key) { written << key; });
    T::apply(document->settings, to.targets);
    EXPECT_EQ(written,
              (QStringList{QStringLiteral("converterRecentPairs"), QStringLiteral("calendar.range")}))
        << "only the two rows kept directly in the defaults write without comparing";
}

TEST(SettingsTransfer, TheDocumentIsSortedAndNamedByItsUtcDate)
{
    Installation one;
    // 23:30 at two hours behind UTC is 01:30 on the next day in UTC, so the file name says the
    // 18th though the local date is the 17th.
    const QDateTime when = QDateTime::fromString(QStringLiteral("2026-10-17T23:30:00-02:00"), Qt::ISODate);
    EXPECT_EQ(T::suggestedFileName(when), QStringLiteral("Lumrik Settings 2026-10-18.json"));
    const QByteArray bytes = T::exportData(one.targets, std::nullopt, when);
    const QList<QByteArray> order{"\"appVersion\": null", "\"exportedAt\": \"2026-10-18T01:30:00Z\"",
                                  "\"format\": \"app.lumrik.settings\"", "\"schemaVersion\": 1",
                                  "\"settings\": {"};
    qsizetype at = 0;
    for (const QByteArray& member : order) {
        const qsizetype found = bytes.indexOf(member);
        EXPECT_GT(found, at) << member.toStdString();
        at = found;
    }
}

TEST(SettingsTransfer, DocumentsAreCheckedBeforeAnythingElse)
{
    using E = SettingsTransferError;
    // A valid setting, so that the header cases below can fail only because of their header.
    const QJsonObject one{{QStringLiteral("hapticsEnabled"), false}};
    struct Case {
        QByteArray bytes;
        std::optional<E> error;
    };
    const auto top = [&](QJsonObject members) { return document(one, std::move(members)); };
    // schemaVersion 3 alone is accepted; minimumReaderVersion decides whether a file is too new.
    // There 1 passes, 1.5 and 2 don't, and the text "9" is ignored. The file without settings also
    // asks for reader 2 but counts as no settings file, so the shape is checked before the
    // version. A document whose rows are all unknown or left out is empty, while one value of the
    // wrong type refuses it all: of hoverOpenDelay "x" and cryptoEnabled 1, the latter is
    // reported, being the first row of the table.
    const Case cases[] = {
        {"not json", E::notSettingsFile()},
        {"[1, 2]", E::notSettingsFile()},
        {top({{QStringLiteral("format"), QStringLiteral("App.Lumrik.Settings")}}), E::notSettingsFile()},
        {top({{QStringLiteral("schemaVersion"), 0}}), E::notSettingsFile()},
        {top({{QStringLiteral("schemaVersion"), QStringLiteral("1")}}), E::notSettingsFile()},
        {top({{QStringLiteral("schemaVersion"), 2147483647.0}}), E::notSettingsFile()},
        {top({{QStringLiteral("schemaVersion"), 0.5}}), std::nullopt},
        {top({{QStringLiteral("schemaVersion"), 3}}), std::nullopt},
        {top({{QStringLiteral("schemaVersion"), 3}, {QStringLiteral("minimumReaderVersion"), 2}}),
         E::tooNew()},
        {top({{QStringLiteral("minimumReaderVersion"), 1}}), std::nullopt},
        {top({{QStringLiteral("minimumReaderVersion"), 1.5}}), E::tooNew()},
        {top({{QStringLiteral("minimumReaderVersion"), QStringLiteral("9")}}), std::nullopt},
        {top({{QStringLiteral("minimumReaderVersion"), 3e9}}), std::nullopt},
        {QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("app.lumrik.settings")},
                                   {QStringLiteral("schemaVersion"), 1},
                                   {QStringLiteral("minimumReaderVersion"), 2}})
             .toJson(),
         E::notSettingsFile()},
        {document({}), E::empty()},
        {document({{QStringLiteral("unknownSetting"), 1}}), E::empty()},
        {document({{QStringLiteral("notchDisplayMode"), QStringLiteral("crypto")}}), E::empty()},
        {document({{QStringLiteral("notificationSoundEnabled"), true}}), E::empty()},
        {document(
             {{QStringLiteral("hoverOpenDelay"), QStringLiteral("x")}, {QStringLiteral("cryptoEnabled"), 1}}),
         E::invalidValue(QStringLiteral("cryptoEnabled"))},
        {document({{QStringLiteral("trackedCryptoIds"), QStringLiteral("BTC")}}),
         E::invalidValue(QStringLiteral("trackedCryptoIds"))},
    };
    for (const Case& c : cases) {
        auto result = T::read(c.bytes);
        if (c.error) {
            ASSERT_FALSE(result) << c.bytes.toStdString();
            EXPECT_EQ(result.error(), *c.error) << c.bytes.toStdString();
        } else {
            EXPECT_TRUE(result) << c.bytes.toStdString();
        }
    }
    // A version of the wrong type is dropped, and the document still reads.
    EXPECT_FALSE(T::read(top({{QStringLiteral("appVersion"), 3}}))->appVersion);
}

TEST(SettingsTransfer, LegacySoundAndConverterKindsAreRewritten)
{
    auto read = [](const QJsonObject& settings) { return T::read(document(settings))->settings; };
    // The old switch turned off becomes the sound None. The whole object is compared, so the old
    // key must be gone from the result.
    EXPECT_EQ(read({{QStringLiteral("notificationSoundEnabled"), false}}),
              (QJsonObject{{QStringLiteral("notificationSound"), QStringLiteral("None")}}));
    // A notificationSound in the same file wins over the old switch.
    EXPECT_EQ(read({{QStringLiteral("notificationSoundEnabled"), false},
                    {QStringLiteral("notificationSound"), QStringLiteral("Pop")}}),
              (QJsonObject{{QStringLiteral("notificationSound"), QStringLiteral("Pop")}}));
    // Both kinds off isn't kept: the fiat kind is turned back on.
    EXPECT_EQ(read({{QStringLiteral("converterCryptoEnabled"), false},
                    {QStringLiteral("converterFiatEnabled"), false}})
                  .value(QStringLiteral("converterFiatEnabled")),
              QJsonValue(true));
}

TEST(SettingsTransfer, RowsNormaliseBoundOrRefuseTheirValues)
{
    // For a whole value, the wrong JSON type is refused, as with 3 for a display mode, while a
    // value of the right type that can't be used is left out, as with "crypto" in lower case. Many
    // numbers are bounded or moved to a permitted value instead. Inside the lists here, bad
    // elements are skipped and the rest is kept.
    struct Case {
        const char* key;
        const char* input;
        const char* expected; // nullptr: left out; "!": refused
    };
    // A cycle interval of 1 rises to 2 and 12.5 falls to 10. A refresh of 90, halfway between 60
    // and 120, goes to the lower one and 90.1 to the upper. A shortcut's modifiers 1638400 lose
    // the bit 65536 and become 1572864, and its key code 44.5 rounds to 45. Of the island offsets,
    // 12.4 becomes 12, -100 stops at -64, and 0.3 rounds to 0 and is dropped. A battery limit of
    // 25 ties between 20 and 30 and goes down to 20.
    const Case cases[] = {
        {"cryptoEnabled", "true", "true"},
        {"cryptoEnabled", "1", "!"},
        {"cryptoCycleInterval", "1", "2"},
        {"cryptoCycleInterval", "12.5", "10"},
        {"cryptoCycleInterval", "\"3\"", "!"},
        {"hoverOpenDelay", "0", "0"},
        {"notchDisplayMode", "\"Crypto\"", "\"Crypto\""},
        {"notchDisplayMode", "\"crypto\"", nullptr},
        {"notchDisplayMode", "3", "!"},
        {"notificationSound", "\"none\"", nullptr},
        {"globalShortcut", R"({"keyCode":45,"modifiers":1638400,"label":"N","x":1})",
         R"({"keyCode":45,"modifiers":1572864,"label":"N"})"},
        {"globalShortcut", R"({"keyCode":44.5,"modifiers":1572864,"label":"N"})",
         R"({"keyCode":45,"modifiers":1572864,"label":"N"})"},
        {"globalShortcut", R"({"keyCode":45,"modifiers":131072,"label":"N"})", nullptr},
        {"globalShortcut", R"({"keyCode":65536,"modifiers":1572864,"label":"N"})", nullptr},
        {"globalShortcut", R"({"keyCode":2147483647,"modifiers":1572864,"label":"N"})", nullptr},
        {"globalShortcut", R"({"keyCode":45,"modifiers":1572864,"label":"ABCDEFGHIJKLMNOPQ"})", nullptr},
        {"globalShortcut", R"({"keyCode":"45","modifiers":1572864,"label":"N"})", "!"},
        {"globalShortcut", R"({"keyCode":45,"modifiers":1572864})", "!"},
        {"converterDefaultFromId", "\"\"", "null"},
        {"converterDefaultFromId", "null", "null"},
        {"converterDefaultFromId", "7", "!"},
        {"cryptoCurrency", "\"eur\"", nullptr},
        {"cryptoCurrency", "\"EUR\"", "\"EUR\""},
        {"cryptoRefreshInterval", "90", "60"},
        {"cryptoRefreshInterval", "90.1", "120"},
        {"closedNotchSize", "{}", R"({"flush":true,"height":0,"width":0})"},
        {"closedNotchSize", R"({"width":500,"flush":false})", R"({"flush":true,"height":0,"width":120})"},
        {"closedNotchSize", "\"big\"", "!"},
        {"notchIconArrangement", R"({"leading":3})", "!"},
        {"notchIslandOffsets", R"({"a":12.4,"b":-100,"c":0.3,"":5})", R"({"a":12,"b":-64})"},
        {"notchIslandOffsets", R"({"a":"1"})", "!"},
        {"notchIslandHeights", R"({"a":20,"b":-12.5,"c":0.5})", R"({"a":12,"b":-12,"c":1})"},
        {"trackedStockSymbols", R"([" aapl ","AAPL","BRK.B",3,"A B","ABCDEFGHIJKLMNOP"])",
         R"(["AAPL","BRK.B"])"},
        {"clipboardHistorySize", "5", "10"},
        {"clipboardHistorySize", "15", "15"},
        {"clipboardHistorySize", "25.5", "26"},
        {"clipboardHistorySize", "1000000", "30"},
        {"clipboardHistorySize", "\"20\"", "!"},
        {"calendar.range", "\"Today\"", nullptr},
        {"intelligenceTranslateTarget", "\"zh_Hans\"", "\"zh_Hans\""},
        {"intelligenceTranslateTarget", "\"pt BR\"", nullptr},
        {"intelligenceTranslateTarget", "\"\"", "\"\""},
        {"keepAwakeUntilMinute", "600.5", "601"},
        {"keepAwakeUntilMinute", "1440", "1439"},
        {"keepAwakeLowBatteryPercent", "25", "20"},
        {"keepAwakeLowBatteryPercent", "41", "50"},
        {"quitAllKeepOpen", R"(["a","","a","b"])", R"(["a","b"])"},
        {"converterRecentPairs",
         R"([{"fromId":"USD","toId":"USD","fromSymbol":"$","toSymbol":"$"},{"fromId":"A"},
             {"fromId":"USD","toId":"EUR","fromSymbol":"$","toSymbol":"€"}])",
         R"([{"fromId":"USD","fromSymbol":"$","toId":"EUR","toSymbol":"€"}])"},
        {"converterRecentPairs", "7", "!"},
        {"trackedCryptoIds", R"(["BTC",3,"btc","BTC","dex:base:0xAbC"])", R"(["BTC","dex:base:0xAbC"])"},
        {"customCoins",
         R"([{"id":"X1","name":"","symbol":"X"},{"id":"x1","name":"n","symbol":"X"},{"id":"X2","name":"n","symbol":""}])",
         R"([{"id":"X1","name":"","symbol":"X"}])"},
    };
    for (const Case& c : cases) {
        auto result = row(QString::fromLatin1(c.key)).normalize(json(c.input));
        const std::string label = std::string(c.key) + " " + c.input;
        // The outer result says whether the value was refused, the optional inside it whether the
        // row was left out.
        if (c.expected && std::string(c.expected) == "!") {
            ASSERT_FALSE(result) << label;
            EXPECT_EQ(result.error(), SettingsTransferError::invalidValue(QString::fromLatin1(c.key)))
                << label;
            continue;
        }
        ASSERT_TRUE(result) << label;
        if (!c.expected)
            EXPECT_FALSE(*result) << label;
        else
            EXPECT_EQ(result->value_or(QJsonValue()), json(c.expected)) << label;
    }
}

TEST(SettingsTransfer, ListsAreBoundedAndAlertsKeepTheirFirstId)
{
    // 40 distinct ids, 961 times "bad" and LATE make 1002 elements; 30 of them may stay.
    QJsonArray ids;
    for (int i = 0; i < 1001; ++i)
        ids.append(i < 40 ? QStringLiteral("C%1").arg(i) : QStringLiteral("bad"));
    ids.append(QStringLiteral("LATE"));
    auto watchlist = row(QStringLiteral("trackedCryptoIds")).normalize(ids);
    ASSERT_TRUE(watchlist && *watchlist);
    EXPECT_EQ((*watchlist)->toArray().size(), 30);

    QJsonArray alerts;
    const QString id = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    alerts.append(alert(id, QStringLiteral("BTC"), 0).toJson()); // a price of 0 does not claim its id
    alerts.append(alert(id, QStringLiteral("BTC"), 10).toJson());
    alerts.append(alert(id, QStringLiteral("ETH"), 20).toJson());
    // Alerts without these three members are still accepted and get defaults, here "once" and
    // 3600.
    QJsonObject bare =
        alert(QStringLiteral("00000000-0000-0000-0000-000000000001"), QStringLiteral("ETH"), 5).toJson();
    for (const char* member : {"repeatMode", "cooldown", "awaitsReset"})
        bare.remove(QLatin1String(member));
    alerts.append(bare);
    QJsonObject undated = bare;
    undated.remove(QStringLiteral("createdAt"));
    alerts.append(undated);
    auto kept = row(QStringLiteral("priceAlerts")).normalize(alerts);
    ASSERT_TRUE(kept && *kept);
    const QJsonArray result = (*kept)->toArray();
    // Of five alerts two stay: the one priced 10, which takes the shared id before the ETH alert
    // with 20, and bare. The undated copy has bare's id as well as no createdAt.
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].toObject().value(QStringLiteral("targetPrice")), QJsonValue(10));
    EXPECT_EQ(result[1].toObject().value(QStringLiteral("repeatMode")), QJsonValue(QStringLiteral("once")));
    EXPECT_EQ(result[1].toObject().value(QStringLiteral("cooldown")), QJsonValue(3600));
}

TEST(SettingsTransfer, ImportWritesOnlyWhatDiffersAndKeepsStoredCoins)
{
    Installation one;
    // X1 is also in the document under another name; the stored one has to win, so that just X2 is
    // added.
    one.coins.add({QStringLiteral("X1"), QStringLiteral("Mine"), QStringLiteral("MINE")});
    one.settings.notchDisplayPreferences.set({});
    // The leading :: reaches the helper function, because the name document already means the
    // variable being declared here.
    auto document = T::read(::document(
        {{QStringLiteral("customCoins"),
          json(R"([{"id":"X1","name":"Theirs","symbol":"T"},{"id":"X2","name":"New","symbol":"N"}])")},
         {QStringLiteral("priceAlerts"), QJsonArray()},
         {QStringLiteral("notchDisplayBuiltInOnly"), true},
         {QStringLiteral("bluetooth.disconnectBanners"), false},
         {QStringLiteral("altTabCustomShortcut"), json(R"({"keyCode":48,"modifiers":1048576,"label":"⇥"})")},
         {QStringLiteral("trackedCryptoIds"), QJsonArray{QStringLiteral("SOL")}}}));
    ASSERT_TRUE(document);
    // Six rows less the watchlist and the price alerts, which have counts of their own, leave 4.
    EXPECT_EQ(T::settingsCount(document->settings), 4);
    EXPECT_EQ(T::trackedCoinCount(document->settings), 1);
    // An empty list in the file counts as 0, while a list the file doesn't have gives no count, as
    // in the last check of this test.
    EXPECT_EQ(T::priceAlertCount(document->settings), 0);
    // Custom is set first, so the trigger seen after the import comes from the document's
    // Command-Tab shortcut.
    one.altTab.setTrigger(AltTabTrigger::Custom);
    int displayChanges = 0;
    Observer displays([&] { (void)one.settings.notchDisplayPreferences(); }, [&] { ++displayChanges; });
    T::apply(document->settings, one.targets);
    const auto coins = one.coins.coins();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0].name, QStringLiteral("Mine"));
    EXPECT_TRUE(one.settings.notchDisplayPreferences().builtInOnly);
    EXPECT_EQ(displayChanges, 1);
    EXPECT_EQ(one.defaults->boolValue(QStringLiteral("bluetooth.disconnectBanners")), false)
        << "written although it equals the default";
    EXPECT_EQ(one.altTab.trigger(), AltTabTrigger::Command) << "Command-Tab is the built-in trigger";
    EXPECT_EQ(one.settings.trackedCryptoIds(), QStringList{QStringLiteral("SOL")});
    EXPECT_TRUE(T::trackedCoinCount({}) == std::nullopt);
}

TEST(SettingsTransfer, RefusedFilesChangeNoSettingAndNoStoredValue)
{
    Installation one;
    one.settings.hapticsEnabled.set(false);
    // Pending writes have to reach the file before its bytes are taken, or a later flush would
    // look like a change.
    ASSERT_TRUE(one.defaults->sync());
    const QVariantMap before = one.snapshot();
    const auto fileBytes = [&] {
        QFile file(one.defaults.path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray storedBefore = fileBytes();
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // JSON allows spaces after the document, so the padding changes just the size: exact is at the
    // limit, tooLarge one byte above.
    QByteArray exact = document({{QStringLiteral("hapticsEnabled"), true}});
    exact.append(QByteArray(T::kMaxDocumentBytes - exact.size(), ' '));
    const QByteArray tooLarge = exact + ' ';
    EXPECT_TRUE(T::readDocumentFile(write(QStringLiteral("exact.json"), exact)));
    // The files fail in different steps: size, JSON, format, reader version and row type, then a
    // directory and a path that doesn't exist. types.json also has a valid hapticsEnabled, so one
    // bad row must refuse the whole file.
    const QStringList refusedFiles{
        write(QStringLiteral("large.json"), tooLarge),
        write(QStringLiteral("text.json"), "hello"),
        write(QStringLiteral("format.json"), document({{QStringLiteral("hapticsEnabled"), true}},
                                                      {{QStringLiteral("format"), QStringLiteral("other")}})),
        write(QStringLiteral("newer.json"), document({{QStringLiteral("hapticsEnabled"), true}},
                                                     {{QStringLiteral("minimumReaderVersion"), 2}})),
        write(QStringLiteral("types.json"),
              document({{QStringLiteral("hapticsEnabled"), true}, {QStringLiteral("priceAlerts"), 5}})),
        dir.path(),
        dir.filePath(QStringLiteral("missing.json")),
    };
    for (const QString& path : refusedFiles) {
        auto bytes = T::readDocumentFile(path);
        const bool refused = !bytes || !T::read(*bytes);
        EXPECT_TRUE(refused) << path.toStdString();
    }
    EXPECT_EQ(T::readDocumentFile(refusedFiles[0]).error(), SettingsTransferError::notSettingsFile());
    EXPECT_FALSE(one.settings.hapticsEnabled());
    EXPECT_EQ(one.snapshot(), before);
    // A second sync would bring a write still waiting in memory into the file, where the
    // comparison can see it.
    ASSERT_TRUE(one.defaults->sync());
    EXPECT_EQ(fileBytes(), storedBefore) << "the defaults file is untouched";
}
