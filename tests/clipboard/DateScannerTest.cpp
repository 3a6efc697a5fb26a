/*
 * Runs the date scanner and the rule-based text detector over sample sentences and compares what
 * they find with expected values. Each scan gets the same Wednesday morning as now and the Berlin
 * zone, so words such as tomorrow or Friday have one right answer. The scanner tests look at the
 * first match; the detector test sorts its readings by type.
 */
#include "clipboard/DateScanner.h"
#include "clipboard/RuleTextDetector.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QTimeZone kBerlin("Europe/Berlin");
// A Wednesday.
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0), kBerlin);

// The year comes last so that a call can leave it out for 2026.
QDateTime at(int month, int day, int hour, int minute = 0, int year = 2026)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kBerlin);
}

} // namespace

TEST(DateScanner, ReadsEnglishGermanAndTurkishDates)
{
    const DateScanner scanner({QStringLiteral("en-GB"), QStringLiteral("de-DE")});
    // A date without a time is expected at 12:00. Durations are in seconds, and 0 without an end:
    // 9:15-9:45 gives 30 * 60 = 1800. In "3-5pm" the pm covers the 3 too, so it starts at 15:00
    // and lasts 7200.
    const struct {
        const char* text;
        const char* phrase;
        QDateTime date;
        double duration;
    } cases[] = {
        {"Dinner on 2026-12-24 with the team", "2026-12-24", at(12, 24, 12), 0},
        {"Deploy 2026-12-24T15:30 sharp", "2026-12-24T15:30", at(12, 24, 15, 30), 0},
        {"Party on 24 December 2026!", "24 December 2026", at(12, 24, 12), 0},
        {"Party on December 24th, 2026.", "December 24th, 2026", at(12, 24, 12), 0},
        {"Lunch tomorrow at 1pm", "tomorrow at 1pm", at(12, 17, 13), 0},
        {"Call at 3:30 pm today", "3:30 pm today", at(12, 16, 15, 30), 0},
        {"Standup Friday 9:15-9:45", "Friday 9:15-9:45", at(12, 18, 9, 15), 1800},
        {"Review 3-5pm tomorrow", "3-5pm tomorrow", at(12, 17, 15), 7200},
        {"Treffen am 24.12. um 15 Uhr", "24.12. um 15 Uhr", at(12, 24, 15), 0},
        {"Treffen am 5. Januar 2027 um 14:00 Uhr", "5. Januar 2027 um 14:00 Uhr", at(1, 5, 14, 0, 2027), 0},
        {"Workshop morgen 10:00 bis 12:30 Uhr", "morgen 10:00 bis 12:30 Uhr", at(12, 17, 10), 9000},
        {"Kommenden Montag passt", "Kommenden Montag", at(12, 21, 12), 0},
        {"Toplantı 3 Ocak 2027", "3 Ocak 2027", at(1, 3, 12, 0, 2027), 0},
        {"Meet at noon tomorrow", "noon tomorrow", at(12, 17, 12), 0},
        {"Flight leaves 18:40 UTC on Friday", "18:40 UTC on Friday",
         QDateTime(QDate(2026, 12, 18), QTime(18, 40), QTimeZone::utc()), 0},
        {"Due 11/30/2027", "11/30/2027", at(11, 30, 12, 0, 2027), 0}, // en-GB reads day first: invalid
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::vector<DateScanner::Match> found = scanner.scan(text, kNow, kBerlin);
        // Day first, 30 would be the month, so the scan must come back empty instead of swapping
        // the two.
        if (QByteArray(c.text).startsWith("Due")) {
            EXPECT_TRUE(found.empty()) << c.text;
            continue;
        }
        ASSERT_FALSE(found.empty()) << c.text;
        EXPECT_EQ(text.mid(found.front().start, found.front().length), QString::fromUtf8(c.phrase)) << c.text;
        // QDateTime compares instants, so the UTC row matches whichever zone the scanner answers
        // in: 18:40 UTC is 19:40 in Berlin.
        EXPECT_EQ(found.front().date, c.date)
            << c.text << " " << found.front().date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(found.front().duration, c.duration) << c.text;
    }
}

TEST(DateScanner, SlashOrderFollowsTheFirstLanguageAndYearlessDatesLookAhead)
{
    const DateScanner american({QStringLiteral("en-US")});
    // An invalid QDateTime stands for no match, which lets the last loop test for absence with
    // isValid().
    const auto first = [&](const DateScanner& scanner, const char* text) {
        const auto found = scanner.scan(QString::fromUtf8(text), kNow, kBerlin);
        return found.empty() ? QDateTime() : found.front().date;
    };
    // 30 November in both orders: 11/30 only works month first and 30/11 only day first, so each
    // scanner has to pick its own order.
    EXPECT_EQ(first(american, "Due 11/30/2027"), at(11, 30, 12, 0, 2027));
    const DateScanner german({QStringLiteral("de-DE")});
    EXPECT_EQ(first(german, "Frist 30/11/2027"), at(11, 30, 12, 0, 2027));
    // A day already past this year is next year's.
    EXPECT_EQ(first(german, "am 3. März"), at(3, 3, 12, 0, 2027));
    // 20 December is four days after now, so it keeps 2026.
    EXPECT_EQ(first(german, "am 20. Dezember"), at(12, 20, 12));
    // Not dates: version numbers, prices, times of other things.
    for (const char* text : {"version 1.2.3", "costs 12.50 EUR", "ratio 3/4", "Guten Morgen zusammen"})
        EXPECT_FALSE(first(german, text).isValid()) << text;
}

TEST(RuleTextDetector, FindsLinksMailAddressesPhonesAndFlights)
{
    const RuleTextDetector detector({QStringLiteral("en-GB")});
    const QString text =
        QStringLiteral("Write to ana@example.org or see https://example.com/x. "
                       "Call +49 30 1234567. Office: Hauptstraße 5, 10115 Berlin. Flight LH 454.");
    const std::vector<DetectedText> found = detector.scan(text, kNow, kBerlin);
    QList<QUrl> links;
    std::optional<QString> phone;
    std::optional<QString> address;
    bool transit = false;
    // The type says which field to read; the address is cut from the text by its range. Links go
    // into a list, so a surplus one fails the comparison, while for a phone number or an address
    // the last reading wins.
    for (const DetectedText& reading : found) {
        if (reading.type == DetectedText::Type::Link)
            links.append(*reading.url);
        if (reading.type == DetectedText::Type::PhoneNumber)
            phone = reading.phoneNumber;
        if (reading.type == DetectedText::Type::Address)
            address = text.mid(reading.start, reading.length);
        transit = transit || reading.type == DetectedText::Type::Transit;
    }
    // The mail address comes back as a mailto link, and the full stop that ends the sentence is
    // not part of the second URL.
    EXPECT_EQ(links, (QList<QUrl>{QUrl(QStringLiteral("mailto:ana@example.org")),
                                  QUrl(QStringLiteral("https://example.com/x"))}));
    EXPECT_EQ(phone, QStringLiteral("+49 30 1234567"));
    EXPECT_EQ(address, QStringLiteral("Hauptstraße 5, 10115 Berlin"));
    EXPECT_TRUE(transit);
}
