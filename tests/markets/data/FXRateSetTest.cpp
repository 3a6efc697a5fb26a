/*
 * Pins how exchange rates, held as units per US dollar, are looked up, stored and decoded. Stored
 * JSON goes out through encoded() and back through stored(), which falls back to builtIn() when
 * the data can't be read, while snapshot JSON goes through decodeSnapshot(), which gives nothing
 * instead. One helper builds a filled set for the round trip and another writes a snapshot body
 * with one entry altered or left out. Expected days are UTC midnights, so the results don't depend
 * on the time zone of the machine.
 */
#include "markets/data/FXRateSet.h"
#include "platform/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;

namespace {
QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

FXRateSet fetchedSet()
{
    FXRateSet set;
    set.unitsPerUSD = {{QStringLiteral("EUR"), 0.9}, {QStringLiteral("GBP"), 0.75}};
    set.asOf = day(2026, 9, 29);
    // The 250 ms are deliberate: the round trip compares whole sets, so a stored form that kept
    // whole seconds would fail.
    set.fetchedAt = QDateTime(QDate(2026, 9, 29), QTime(8, 30, 15, 250), Qt::UTC);
    set.source = QStringLiteral("Frankfurter");
    set.communityCodes = {QStringLiteral("GBP")};
    return set;
}

// A snapshot body pricing every reference code, with one entry changed.
QByteArray snapshot(const QString& asOf, const QString& changedCode = {}, const QByteArray& changedValue = {},
                    bool lowerCase = false)
{
    QByteArray table;
    for (const QString& code : FXRateSet::referenceCodes()) {
        // USD gets no entry because a set answers 1 for it without the table, so a snapshot counts
        // as complete without it.
        if (code == QLatin1String("USD"))
            continue;
        const QByteArray key = (lowerCase ? code.toLower() : code).toLatin1();
        // A code named without a value is left out. With a value, the bytes go in raw: "ZAR" and 0
        // give "ZAR":0, and a value that carries its own quotes gives a JSON string instead of a
        // number.
        if (code == changedCode) {
            if (!changedValue.isEmpty())
                table += "\"" + key + "\":" + changedValue + ",";
            continue;
        }
        table += "\"" + key + "\":2,";
    }
    // Drops the comma after the last entry, which JSON does not allow.
    table.chop(1);
    return "{\"asOf\":\"" + asOf.toLatin1() + "\",\"source\":\"test\",\"unitsPerUSD\":{" + table + "}}";
}
} // namespace

TEST(FXRateSetTest, RateLookupUpperCasesAndRefusesUnusableValues)
{
    FXRateSet set;
    // The table is filled directly, without a decoder, so odd keys and values reach rate() as they
    // are.
    set.unitsPerUSD = {{QStringLiteral("EUR"), 0.9},
                       {QStringLiteral("jpy"), 150},
                       {QStringLiteral("USD"), 7},
                       {QStringLiteral("ZER"), 0},
                       {QStringLiteral("NEG"), -1},
                       {QStringLiteral("INF"), std::numeric_limits<double>::infinity()},
                       {QStringLiteral("NAN"), std::nan("")}};
    // The dollar is the base of the table, so its rate is 1 even though the table says 7.
    EXPECT_EQ(set.rate(QStringLiteral("usd")), 1.0);
    EXPECT_EQ(set.rate(QStringLiteral("USD")), 1.0);
    EXPECT_EQ(set.rate(QStringLiteral("eur")), 0.9);
    EXPECT_EQ(set.rate(QStringLiteral("JPY")), std::nullopt); // keys are upper case
    for (const char* code : {"ZER", "NEG", "INF", "NAN", "CHF"})
        EXPECT_EQ(set.rate(QString::fromLatin1(code)), std::nullopt) << code;
}

TEST(FXRateSetTest, ParsesDaysLeniently)
{
    // The results fit a reader that splits at the hyphens, drops pieces that are not whole numbers
    // and needs exactly three left. "2026-ab-09-29" loses "ab" and reads, while
    // "2026-09-29T10:00:00" loses its last piece and has two. Months and days out of range carry
    // over: day 30 of the 28-day February 2026 is 2 March.
    const struct {
        const char* text;
        std::optional<QDateTime> day;
    } cases[] = {
        {"2026-09-29", day(2026, 9, 29)},
        {"2026-9-9", day(2026, 9, 9)},
        {"-2026-09-29", day(2026, 9, 29)},
        {"2026-ab-09-29", day(2026, 9, 29)},
        {"+2026-+09-29", day(2026, 9, 29)},
        {"2026-13-01", day(2027, 1, 1)}, // months roll over
        {"2026-02-30", day(2026, 3, 2)}, // so do days
        {"2026-01-00", day(2025, 12, 31)},
        {"2026-09-29T10:00:00", std::nullopt},
        {"2026/09/29", std::nullopt},
        {"2026-09", std::nullopt},
        {"2026-09-29-01", std::nullopt},
        {"0-1-1", std::nullopt},           // no year 0
        {"99999999999-1-1", std::nullopt}, // beyond any calendar
        {"2026-1-99999999999999", std::nullopt},
        {"", std::nullopt},
        {"٢٠٢٦-٠٩-٢٩", std::nullopt}, // digits of other scripts do not read
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFXDay(QString::fromUtf8(c.text)), c.day) << c.text;
}

TEST(FXRateSetTest, StoredFormRoundTripsAndBadValuesGiveTheBuiltInSet)
{
    test::TempDefaults defaults;
    // An empty store gives the built-in set too, so callers need no separate first-run case.
    EXPECT_EQ(FXRateSet::stored(*defaults), FXRateSet::builtIn());

    const FXRateSet set = fetchedSet();
    defaults->set(FXRateSet::storeKey(), *set.encoded());
    EXPECT_EQ(FXRateSet::stored(*defaults), set);
    // Read as stored, however old.
    EXPECT_EQ(FXRateSet::stored(*defaults.reopen()), set);

    // One unusable field rejects the whole stored set; nothing is salvaged from the rest. The
    // bodies cover a missing field, wrong types, a rate too large for a double (1e400), a time
    // beyond the calendar (1e300), deep nesting and text that is not JSON.
    const QByteArray bad[] = {
        R"({"unitsPerUSD":{"EUR":0.9},"asOf":1,"source":"x","isApproximate":false})", // no fetchedAt
        R"({"unitsPerUSD":{"EUR":"0.9"},"asOf":1,"fetchedAt":1,"source":"x","isApproximate":false})",
        R"({"unitsPerUSD":{"EUR":1e400},"asOf":1,"fetchedAt":1,"source":"x","isApproximate":false})",
        R"({"unitsPerUSD":{"EUR":0.9},"asOf":1e300,"fetchedAt":1,"source":"x","isApproximate":false})",
        R"({"unitsPerUSD":[],"asOf":1,"fetchedAt":1,"source":"x","isApproximate":false})",
        R"({"unitsPerUSD":{},"asOf":1,"fetchedAt":1,"source":"x","isApproximate":"no"})",
        R"({"unitsPerUSD":{},"asOf":1,"fetchedAt":1,"source":"x","isApproximate":false,"communityCodes":[1]})",
        R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])",
        "not json",
        "",
    };
    for (const QByteArray& body : bad) {
        defaults->set(FXRateSet::storeKey(), body);
        EXPECT_EQ(FXRateSet::stored(*defaults), FXRateSet::builtIn()) << body.constData();
    }
    // The value here is a string, not a byte array, so the type kept in the store matters as well
    // as the content.
    defaults->set(FXRateSet::storeKey(), QStringLiteral("not data"));
    EXPECT_EQ(FXRateSet::stored(*defaults), FXRateSet::builtIn());

    // "communityCodes" is optional; unknown keys are ignored.
    defaults->set(FXRateSet::storeKey(),
                  QByteArray(R"({"unitsPerUSD":{"EUR":0.9},"asOf":0,"fetchedAt":812332800,"source":"x",)"
                             R"("isApproximate":false,"communityCodes":null,"extra":[1]})"));
    // Stored times count seconds from 2001-01-01 UTC, not 1970: 0 is that day, and 812332800 /
    // 86400 = 9402 days later is 2026-09-29.
    const FXRateSet read = FXRateSet::stored(*defaults);
    EXPECT_TRUE(read.communityCodes.isEmpty());
    EXPECT_EQ(read.asOf, day(2001, 1, 1));
    EXPECT_EQ(read.fetchedAt, day(2026, 9, 29));

    // JSON has no infinity, so encoding reports failure rather than writing a set that could not
    // be read back.
    FXRateSet infinite = set;
    infinite.unitsPerUSD.insert(QStringLiteral("XXX"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(infinite.encoded(), std::nullopt);
}

TEST(FXRateSetTest, SnapshotMustPriceEveryReferenceCode)
{
    const auto complete = FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01")));
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->asOf, day(2026, 10, 1));
    // A snapshot was never fetched, so it carries the distant past as its fetch time. Its source
    // reads "Built-in" although the body says "test".
    EXPECT_EQ(complete->fetchedAt, FXRateSet::distantPast());
    EXPECT_EQ(complete->source, QStringLiteral("Built-in"));
    EXPECT_TRUE(complete->isApproximate);

    // Decoding upper-cases the keys. It has to, because rate() upper-cases only the code it is
    // asked for and would miss a key "zar".
    const auto lower = FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01"), {}, {}, true));
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->rate(QStringLiteral("ZAR")), 2.0);
    EXPECT_TRUE(lower->unitsPerUSD.contains(QStringLiteral("ZAR")));

    // From here on, one fault refuses the whole snapshot: a missing code, a zero rate, a day with
    // slashes, a quoted number, an overflowing number and an empty object.
    EXPECT_FALSE(FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01"), QStringLiteral("ZAR"))));
    EXPECT_FALSE(
        FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01"), QStringLiteral("ZAR"), "0")));
    EXPECT_FALSE(FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026/10/01"))));
    EXPECT_FALSE(
        FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01"), QStringLiteral("EUR"), "\"1\"")));
    EXPECT_FALSE(
        FXRateSet::decodeSnapshot(snapshot(QStringLiteral("2026-10-01"), QStringLiteral("EUR"), "1e400")));
    EXPECT_FALSE(FXRateSet::decodeSnapshot("{}"));
}

TEST(FXRateSetTest, BuiltInSetIsTheShippedSnapshotBackedByTheCompiledTable)
{
    const FXRateSet& builtIn = FXRateSet::builtIn();
    EXPECT_EQ(builtIn.asOf, day(2026, 9, 29));
    // Compared exactly, so a new snapshot file needs this rate and the day above changed with it.
    EXPECT_EQ(builtIn.rate(QStringLiteral("EUR")), 0.88022588);
    EXPECT_TRUE(builtIn.unitsPerUSD.contains(QStringLiteral("AED")));
    EXPECT_FALSE(builtIn.unitsPerUSD.contains(QStringLiteral("XAU")));
    EXPECT_FALSE(builtIn.unitsPerUSD.contains(QStringLiteral("BTC")));
    EXPECT_TRUE(builtIn.isApproximate);
    EXPECT_EQ(builtIn.fetchedAt, FXRateSet::distantPast());

    const FXRateSet& fallback = FXRateSet::fallback();
    // 1791936000 is 2026-10-14 00:00 UTC, so the compiled table has its own date, apart from that
    // of the snapshot.
    EXPECT_EQ(fallback.asOf.toSecsSinceEpoch(), 1791936000);
    // 29 entries cover the 30 reference codes checked below because USD needs none.
    EXPECT_EQ(fallback.unitsPerUSD.size(), 29);
    EXPECT_TRUE(fallback.isApproximate);
    for (const QString& code : FXRateSet::referenceCodes())
        EXPECT_TRUE(fallback.rate(code)) << code.toStdString();

    EXPECT_EQ(FXRateSet::referenceCodes().size(), 30);
    EXPECT_EQ(FXRateSet::knownFiatCodes().size(), 31);
    EXPECT_TRUE(FXRateSet::knownFiatCodes().contains(QStringLiteral("AED")));
    EXPECT_FALSE(FXRateSet::knownFiatCodes().contains(QStringLiteral("BTC")));
}
