/*
 * Checks that Turkish time phrases in free text are turned into a date, a phrase and a range. Two
 * tests hand text, a fixed now and a zone to matches(), with or without a date already detected in
 * that text. The last one goes a level down and pins the minute values that candidateMinutes()
 * offers for an hour and a part of the day.
 */
#include "clipboard/ClipboardTurkishTime.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::ClipboardTurkishTime;

namespace {

const QTimeZone kIstanbul("Europe/Istanbul");

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), kIstanbul);
}

} // namespace

TEST(ClipboardTurkishTime, ResolvesPhrases)
{
    // A row without a date expects no match. The two "saat 9" rows differ only in now: at 10:00
    // the morning hour is an hour gone and 21:00 is expected, while at 9:20 it is twenty minutes
    // gone and 9:00 still stands. "bugün akşam" names day and half, so 20:00 stays on the 16th
    // even at 22:00.
    const struct {
        const char* text;
        QDateTime now;
        std::optional<QDateTime> date;
        const char* phrase;
    } cases[] = {
        {"yarın saat 15:00'te", at(16, 10), at(17, 15), "yarın saat 15:00'te"},
        {"bugün akşam 8'de", at(16, 10), at(16, 20), "bugün akşam 8'de"},
        {"bugün akşam 8'de", at(16, 22), at(16, 20), "bugün akşam 8'de"},
        {"saat 9", at(16, 10), at(16, 21), "saat 9"},
        {"saat 9", at(16, 9, 20), at(16, 9), "saat 9"},
        {"gece 1'de", at(16, 23), at(17, 1), "gece 1'de"},
        {"3'te", at(16, 10), at(16, 15), "3'te"},
        {"9 buçukta", at(16, 8), std::nullopt, nullptr},
        {"sabah 9 buçukta", at(16, 8), at(16, 9, 30), "sabah 9 buçukta"},
        {"5 de gel", at(16, 8), std::nullopt, nullptr},
        {"5 de gelmiş ışık", at(16, 8), at(16, 17), "5 de"},
        {"saat 25, sonra saat 26, en son saat 14:60 ya da saat 11", at(16, 8), at(16, 11), "saat 11"},
        {"Toplantı yarın, saat 14.30'da", at(16, 8), at(17, 14, 30), "saat 14.30'da"},
        {"öbür gün öğleden sonra 2'de", at(16, 8), at(18, 14), "öbür gün öğleden sonra 2'de"},
        {"saat ٣", at(16, 8), std::nullopt, nullptr}, // the hour is not in ASCII digits
        {"%5'te ve 1.5'te", at(16, 8), std::nullopt, nullptr},
        {"", at(16, 8), std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Match> match = matches(QString::fromUtf8(c.text), c.now, kIstanbul, std::nullopt);
        // A mismatch here ends the test, so past the next check both optionals hold a value and
        // can be dereferenced.
        ASSERT_EQ(match.has_value(), c.date.has_value()) << c.text;
        if (!match)
            continue;
        EXPECT_EQ(match->date, *c.date) << c.text << " " << match->date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(match->phrase, QString::fromUtf8(c.phrase)) << c.text;
    }
}

TEST(ClipboardTurkishTime, DetectedDateGivesTheDayAndMayWidenTheRange)
{
    const QDateTime now = at(16, 8);
    // "saat 14'te, 24 Aralık": only a comma and a blank between them.
    const QString touching = QStringLiteral("saat 14'te, 24 Aralık");
    // The time phrase fills positions 0 to 9 and the date begins at 12 with length 9, so the
    // widened match runs from 0 to 21. The date's own 12:00 gives way to 14:00.
    const DetectedDate christmas{at(24, 12), 12, 9};
    std::optional<Match> match = matches(touching, now, kIstanbul, christmas);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->date, at(24, 14));
    EXPECT_EQ(match->phrase, touching);
    EXPECT_EQ(match->start, 0);
    EXPECT_EQ(match->length, touching.size());

    const QString apart = QStringLiteral("saat 14'te gel, tarih 24 Aralık");
    // Words stand between the two here: the date at 22 still gives the day, but the phrase does
    // not grow to reach it.
    match = matches(apart, now, kIstanbul, DetectedDate{at(24, 12), 22, 9});
    ASSERT_TRUE(match);
    EXPECT_EQ(match->date, at(24, 14));
    EXPECT_EQ(match->phrase, QStringLiteral("saat 14'te"));

    // The detector read the phrase's own time: no base day from it.
    match = matches(QStringLiteral("saat 9"), now, kIstanbul, DetectedDate{at(16, 9), 5, 1});
    ASSERT_TRUE(match);
    EXPECT_EQ(match->date, at(16, 9));
}

// Values are minutes from a day's midnight and may run past 1440 into the next day: 12:05 in the
// evening is 24 * 60 + 5 = 1445, and 3 at night is 27 * 60 = 1620. Without a part of the day both
// halves are offered, 480 and 1200.
TEST(ClipboardTurkishTime, CandidateTable)
{
    EXPECT_EQ(candidateMinutes(12, 0, DayPart::Morning), std::vector<int>{0});
    EXPECT_EQ(candidateMinutes(11, 0, DayPart::Noon), std::vector<int>{660});
    EXPECT_EQ(candidateMinutes(2, 0, DayPart::Noon), std::vector<int>{840});
    EXPECT_EQ(candidateMinutes(12, 5, DayPart::Evening), std::vector<int>{1445});
    EXPECT_EQ(candidateMinutes(3, 0, DayPart::Night), std::vector<int>{1620});
    EXPECT_EQ(candidateMinutes(8, 0, DayPart::Night), std::vector<int>{1200});
    EXPECT_EQ(candidateMinutes(8, 0, DayPart::None), (std::vector<int>{480, 1200}));
    EXPECT_EQ(candidateMinutes(0, 30, DayPart::Evening), std::vector<int>{30});
    EXPECT_EQ(candidateMinutes(24, 0, DayPart::None), std::vector<int>{1440});
}
