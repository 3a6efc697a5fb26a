/*
 * Checks the move of stored coin ids from names such as bitcoin to symbols such as BTC. Each
 * migration test fills a temporary defaults store and calls runIfNeeded() or migrateStoredIds(),
 * then reads the same keys back. The coinIdScheme value decides whether runIfNeeded() looks at the
 * data: once it is 2, the lists stay as they are. currentId(), tested last, maps a single old id,
 * helped by a table of hints from id to symbol.
 */
#include "markets/data/CoinIdMigration.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

using namespace lumrik;

namespace {

// Parsing and writing again gives compact bytes, so the layout of a raw string doesn't reach the
// store. Text that fails to parse would be lost here, which is why the test of undecodable lists
// stores its broken bytes directly.
QByteArray json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toJson(QJsonDocument::Compact);
}

// A missing key, broken JSON and a JSON object all read as an empty array here. Tests that must
// tell these apart compare the raw bytes instead.
QJsonArray storedArray(UserDefaults& defaults, const QString& key)
{
    return QJsonDocument::fromJson(defaults.data(key).value_or(QByteArray())).array();
}

QStringList storedStrings(UserDefaults& defaults, const QString& key)
{
    QStringList list;
    // An element that is no string comes out as an empty string, so it still shows up in a
    // comparison instead of vanishing.
    for (const auto& item : storedArray(defaults, key))
        list.push_back(item.toString());
    return list;
}

} // namespace

TEST(CoinIdMigration, MovesEveryStoredListOnce)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    test::TempDefaults defaults;
    // bitcoin becomes BTC and then repeats the BTC beside it, so four entries end as three, in
    // their first order.
    defaults->set(QStringLiteral("trackedCryptoIds"), json(R"(["bitcoin","BTC","ethereum","pepe"])"));
    defaults->set(QStringLiteral("customCoins"), json(R"([
        {"id":"matic-network","name":"Polygon","symbol":"MATIC"},
        {"id":"pepe","name":"Pepe","symbol":"pepe"},
        {"id":"old-poly","name":"Poly","symbol":" matic "},
        {"id":"usdc-e","name":"Bridged","symbol":"USDC.E"},
        {"id":"pepe","name":"Pepe again","symbol":"PEPE"}])"));
    defaults->set(QStringLiteral("priceAlerts"), json(R"([
        {"id":"a1","coinId":"ripple","symbol":"xrp","target":0.5,"above":true},
        {"id":"a2","coinId":"ripple","symbol":"xrp","target":0.7,"above":false}])"));
    defaults->set(QStringLiteral("converterDefaultFromId"), QStringLiteral("dogecoin"));
    defaults->set(QStringLiteral("converterDefaultToId"), QStringLiteral("dex:base:0xAbC"));
    defaults->set(QStringLiteral("converterRecentPairs"),
                  json(R"([{"fromId":"solana","toId":"USD","fromSymbol":"sol","toSymbol":"USD"}])"));

    CoinIdMigration::runIfNeeded(*defaults);

    EXPECT_EQ(storedStrings(*defaults, QStringLiteral("trackedCryptoIds")),
              (QStringList{QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("PEPE")}));
    const QJsonArray coins = storedArray(*defaults, QStringLiteral("customCoins"));
    ASSERT_EQ(coins.size(),
              2); // matic-network → POL and " matic " → POL are built in; the second PEPE repeats
    EXPECT_EQ(coins[0].toObject().value(QStringLiteral("id")).toString(), QStringLiteral("PEPE"));
    EXPECT_EQ(coins[0].toObject().value(QStringLiteral("symbol")).toString(), QStringLiteral("PEPE"));
    // A symbol with a dot can't form an asset id, so this coin keeps its old id and stays in the
    // list instead of being dropped.
    EXPECT_EQ(coins[1].toObject().value(QStringLiteral("id")).toString(),
              QStringLiteral("usdc-e")); // dotted symbol
    EXPECT_EQ(coins[1].toObject().value(QStringLiteral("symbol")).toString(), QStringLiteral("USDC.E"));
    // Several alerts may watch one coin, so nothing is merged here, unlike in the two lists above:
    // both alerts stay and both move to XRP.
    const QJsonArray alerts = storedArray(*defaults, QStringLiteral("priceAlerts"));
    ASSERT_EQ(alerts.size(), 2);
    for (const auto& alert : alerts) {
        EXPECT_EQ(alert.toObject().value(QStringLiteral("coinId")).toString(), QStringLiteral("XRP"));
        EXPECT_EQ(alert.toObject().value(QStringLiteral("symbol")).toString(), QStringLiteral("XRP"));
    }
    EXPECT_EQ(alerts[0].toObject().value(QStringLiteral("target")).toDouble(), 0.5); // other fields kept
    EXPECT_EQ(defaults->string(QStringLiteral("converterDefaultFromId")), QStringLiteral("DOGE"));
    // A token id is already in the current form and must come through with the case of its address
    // intact.
    EXPECT_EQ(defaults->string(QStringLiteral("converterDefaultToId")), QStringLiteral("dex:base:0xAbC"));
    const QJsonObject pair = storedArray(*defaults, QStringLiteral("converterRecentPairs"))[0].toObject();
    EXPECT_EQ(pair.value(QStringLiteral("fromId")).toString(), QStringLiteral("SOL"));
    EXPECT_EQ(pair.value(QStringLiteral("fromSymbol")).toString(), QStringLiteral("SOL"));
    EXPECT_EQ(pair.value(QStringLiteral("toId")).toString(), QStringLiteral("USD"));
    // This mark is what lets later calls of runIfNeeded() skip the work.
    EXPECT_EQ(defaults->integer(QStringLiteral("coinIdScheme")), 2);
    EXPECT_EQ(
        log.levelOf(QStringLiteral("Moved coin ids off CoinGecko ids in trackedCryptoIds, customCoins")),
        QtInfoMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();

    // A second pass over migrated data changes nothing.
    EXPECT_FALSE(CoinIdMigration::migrateStoredIds(*defaults));
}

TEST(CoinIdMigration, CurrentDataIsLeftAloneAndTheSchemeUnset)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("trackedCryptoIds"), json(R"(["BTC","dex:solana:So11"])"));
    // The raw bytes are compared at the end, so even a rewrite with the same meaning but another
    // layout would show.
    const QByteArray before = defaults->data(QStringLiteral("trackedCryptoIds")).value();
    EXPECT_FALSE(CoinIdMigration::migrateStoredIds(*defaults));
    CoinIdMigration::runIfNeeded(*defaults);
    // With nothing to move, the scheme is not written, so a later run looks at the lists again.
    EXPECT_FALSE(defaults->contains(QStringLiteral("coinIdScheme")));
    EXPECT_EQ(defaults->data(QStringLiteral("trackedCryptoIds")).value(), before);
}

TEST(CoinIdMigration, SchemeTwoReadsNothing)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("coinIdScheme"), 2);
    // This id would become BTC if the list were read, as the first test shows. That it stays
    // proves the scheme is checked first.
    defaults->set(QStringLiteral("trackedCryptoIds"), json(R"(["bitcoin"])"));
    CoinIdMigration::runIfNeeded(*defaults);
    EXPECT_EQ(storedStrings(*defaults, QStringLiteral("trackedCryptoIds")),
              QStringList{QStringLiteral("bitcoin")});
}

// The lists are handled one by one: two that can't be decoded keep their content, and the readable
// third still moves from cardano to ADA.
TEST(CoinIdMigration, UndecodableListsAreLeftUntouched)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("customCoins"), QByteArray("{not json"));
    defaults->set(QStringLiteral("priceAlerts"),
                  json(R"([{"coinId":"bitcoin"}])")); // no symbol: not an alert
    defaults->set(QStringLiteral("trackedCryptoIds"), json(R"(["cardano"])"));
    CoinIdMigration::runIfNeeded(*defaults);
    EXPECT_EQ(defaults->data(QStringLiteral("customCoins")), QByteArray("{not json"));
    EXPECT_EQ(
        storedArray(*defaults, QStringLiteral("priceAlerts"))[0].toObject().value(QStringLiteral("coinId")),
        QStringLiteral("bitcoin"));
    EXPECT_EQ(storedStrings(*defaults, QStringLiteral("trackedCryptoIds")),
              QStringList{QStringLiteral("ADA")});
}

TEST(CoinIdMigration, ConcurrentCallersMigrateOnce)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("trackedCryptoIds"), json(R"(["bitcoin","tron"])"));
    std::thread other([&] { CoinIdMigration::runIfNeeded(*defaults); });
    CoinIdMigration::runIfNeeded(*defaults);
    // The thread uses defaults by reference, so it has to end before the results are read and
    // before defaults goes out of scope.
    other.join();
    EXPECT_EQ(storedStrings(*defaults, QStringLiteral("trackedCryptoIds")),
              (QStringList{QStringLiteral("BTC"), QStringLiteral("TRX")}));
    EXPECT_EQ(defaults->integer(QStringLiteral("coinIdScheme")), 2);
}

TEST(CoinIdMigration, CurrentIdTable)
{
    // The hints map an old id to the symbol stored with it. The last three hold symbols that can't
    // be used: one is blank, one has a dot and one ends in a line break, which is not trimmed away
    // as the spaces around " matic " were in the first test.
    const QHash<QString, QString> hints{{QStringLiteral("pepe"), QStringLiteral("pepe")},
                                        {QStringLiteral("blank"), QStringLiteral(" \t ")},
                                        {QStringLiteral("dotted"), QStringLiteral("A.B")},
                                        {QStringLiteral("line"), QStringLiteral("ABC\n")}};
    // A current id returns unchanged, avalanche-2 resolves without a hint, and pepe takes its
    // upper-cased hint. With neither a known id nor a usable hint the answer is empty, so the
    // caller has to keep the old id.
    EXPECT_EQ(CoinIdMigration::currentId(QStringLiteral("BTC"), hints), QStringLiteral("BTC"));
    EXPECT_EQ(CoinIdMigration::currentId(QStringLiteral("avalanche-2"), hints), QStringLiteral("AVAX"));
    EXPECT_EQ(CoinIdMigration::currentId(QStringLiteral("pepe"), hints), QStringLiteral("PEPE"));
    EXPECT_FALSE(CoinIdMigration::currentId(QStringLiteral("blank"), hints));
    EXPECT_FALSE(CoinIdMigration::currentId(QStringLiteral("dotted"), hints));
    EXPECT_FALSE(CoinIdMigration::currentId(QStringLiteral("line"), hints));
    EXPECT_FALSE(CoinIdMigration::currentId(QStringLiteral("unknown-coin"), hints));
}
