/*
 * Checks the stored list of custom coins, the lookup that joins it with the built-in coins, and
 * the text form of prices. CustomCoinStore reads its list from the user defaults and writes it
 * back on add(), and stored data it can't read must survive that write. coinInfo() and
 * allCoinIds() take the store as an argument and put built-in coins ahead of it. The price tests
 * change the process-wide default locale and have to restore it.
 */
#include "markets/data/CustomCoinStore.h"
#include "markets/data/CoinCatalog.h"
#include "platform/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

using namespace lumrik;

TEST(CustomCoinStoreTest, AnUnreadableElementIsKeptAndTheRestLoad)
{
    test::TempDefaults defaults;
    // Five elements are stored. The one with id 7 and the plain text are no coins, and the last
    // one repeats pepe, so two coins load and the first pepe wins.
    const QByteArray stored =
        R"([{"id":"pepe","name":"Pepe","symbol":"PEPE"},{"id":7,"name":"Broken"},"text",)"
        R"({"id":"wif","name":"dogwifhat","symbol":"WIF"},{"id":"pepe","name":"Again","symbol":"P2"}])";
    defaults->set(CustomCoinStore::storeKey(), stored);
    CustomCoinStore store(*defaults);
    ASSERT_EQ(store.coins().size(), 2u);
    EXPECT_EQ(store.coin(QStringLiteral("pepe"))->name, QStringLiteral("Pepe"));
    EXPECT_EQ(store.coin(QStringLiteral("wif"))->symbol, QStringLiteral("WIF"));

    store.add({QStringLiteral("bonk"), QStringLiteral("Bonk"), QStringLiteral("BONK")});
    // The write keeps the five stored elements at their places, unreadable ones included, and
    // appends the new coin at index 5.
    const QJsonArray written = QJsonDocument::fromJson(*defaults->data(CustomCoinStore::storeKey())).array();
    ASSERT_EQ(written.size(), 6);
    EXPECT_EQ(written.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Broken"));
    EXPECT_EQ(written.at(2).toString(), QStringLiteral("text"));
    EXPECT_EQ(written.at(5).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("bonk"));

    // A known id changes nothing.
    store.add({QStringLiteral("bonk"), QStringLiteral("Other"), QStringLiteral("O")});
    EXPECT_EQ(QJsonDocument::fromJson(*defaults->data(CustomCoinStore::storeKey())).array(), written);
    // A second store over reopened defaults shows that bonk reached the storage and not just
    // memory: pepe, wif and bonk make 3.
    EXPECT_EQ(CustomCoinStore(*defaults.reopen()).coins().size(), 3u);
}

TEST(CustomCoinStoreTest, AValueThatIsNoListIsCopiedAsideBeforeTheNextWrite)
{
    // Three ways to be no list: valid JSON of another shape, JSON that doesn't parse, and a value
    // that isn't bytes at all.
    for (const QVariant& value : {QVariant(QByteArray(R"({"id":"pepe"})")), QVariant(QByteArray("[broken")),
                                  QVariant(QStringLiteral("a string"))}) {
        test::TempDefaults defaults;
        defaults->set(CustomCoinStore::storeKey(), value);
        const QVariant stored = defaults->object(CustomCoinStore::storeKey()); // a record is kept as JSON
        CustomCoinStore store(*defaults);
        EXPECT_TRUE(store.coins().empty());
        // The copy is in place before the first add(), because that write replaces the value under
        // the main key.
        EXPECT_EQ(defaults->object(CustomCoinStore::unreadableKey()), stored);
        store.add({QStringLiteral("bonk"), QStringLiteral("Bonk"), QStringLiteral("BONK")});
        // The write must leave the copy alone, while the main key now holds a proper list with
        // bonk as its one coin.
        EXPECT_EQ(defaults->object(CustomCoinStore::unreadableKey()), stored);
        EXPECT_EQ(CustomCoinStore(*defaults).coins().size(), 1u);
    }
}

TEST(CoinCatalogTest, LooksUpBuiltInCoinsFirst)
{
    test::TempDefaults defaults;
    CustomCoinStore store(*defaults);
    // A custom coin may use a built-in id, but the lookup then still answers with the built-in
    // one. Ids differ by case, so btc is a coin of its own.
    store.add({QStringLiteral("BTC"), QStringLiteral("Fake"), QStringLiteral("F")});
    store.add({QStringLiteral("btc"), QStringLiteral("Lower"), QStringLiteral("L")});
    EXPECT_EQ(coinInfo(QStringLiteral("BTC"), store),
              (CoinInfo{QStringLiteral("BTC"), QStringLiteral("Bitcoin"), QStringLiteral("BTC")}));
    EXPECT_EQ(coinInfo(QStringLiteral("btc"), store)->name, QStringLiteral("Lower"));
    EXPECT_FALSE(coinInfo(QStringLiteral("nope"), store));
    const QList<CoinInfo> all = allCoinIds(store);
    EXPECT_EQ(all.size(), 16);
    EXPECT_EQ(all.first().id, QStringLiteral("BTC"));
    EXPECT_EQ(all.last().id, QStringLiteral("btc"));
}

TEST(CoinCatalogTest, FormatsPricesWithDigitsBySize)
{
    // A default-constructed QLocale takes the current default, which is put back at the end. The
    // checks between are EXPECT, so a failing row doesn't skip the restore.
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The number of decimals follows the size of the value without its sign: none for 64123.7 and
    // -2500, two for 1.5, four for 0.05, six for 0.000012 and for 0. It is chosen before rounding,
    // so 999.999 keeps its two decimals and prints as $1,000.00. The currency code may be lower
    // case.
    const struct {
        const char* code;
        double value;
        const char* text;
    } cases[] = {
        {"USD", 64123.7, "$64,124"},    {"USD", 1.5, "$1.50"},         {"USD", 0.05, "$0.0500"},
        {"USD", 0.000012, "$0.000012"}, {"USD", 999.999, "$1,000.00"}, {"USD", -2500, "-$2,500"},
        {"USD", 0, "$0.000000"},        {"eur", 2, "€2.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPrice(QString::fromLatin1(c.code), c.value), QString::fromUtf8(c.text)) << c.text;
    QLocale::setDefault(old);
}

// A price follows the locale and currency of the moment, also right after another locale's or currency's.
TEST(CoinCatalogTest, PricesFollowTheLocaleOfTheMoment)
{
    const QLocale old;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The order of the rows matters: each one changes the locale, the currency or both against the
    // row before, so a format kept from the previous call would give a wrong text.
    const struct {
        const QLocale* locale;
        const char* code;
        double value;
        const char* text;
    } cases[] = {
        {&english, "EUR", 2, "€2.00"},
        {&german, "EUR", 2, "2,00\u00a0€"},
        {&german, "USD", 1234.6, "1.235\u00a0$"},
        {&english, "EUR", 1234.6, "€1,235"},
        {&english, "USD", 0.5, "$0.5000"},
        {&german, "EUR", 0.5, "0,5000\u00a0€"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(*c.locale);
        EXPECT_EQ(formatPrice(QString::fromLatin1(c.code), c.value), QString::fromUtf8(c.text)) << c.text;
    }
    QLocale::setDefault(old);
}
