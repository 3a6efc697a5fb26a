#pragma once

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace lumrik {

// Reads dates and times in free text: ISO dates, numeric dates (dots day first, slashes in the order of
// the first language's locale), month and weekday names of the given languages plus English, German and
// Turkish (from QLocale), relative words (today, tomorrow, heute, morgen, bugün, yarın ...), times (3pm,
// 15:30, 15 Uhr, noon), time ranges as durations and common zone abbreviations. A date without a time
// reads as 12:00:00 local. Immutable after construction; any thread.
class DateScanner {
public:
    struct Match {
        qsizetype start = 0;
        qsizetype length = 0;
        QDateTime date;
        double duration = 0;
        std::optional<QTimeZone> timeZone;
        bool operator==(const Match&) const = default;
    };

    explicit DateScanner(const QStringList& languages);

    std::vector<Match> scan(const QString& text, const QDateTime& now, const QTimeZone& zone) const;

private:
    struct Token;
    void addNameTokens(const QString& text, const QDate& today, std::vector<Token>& tokens) const;

    QHash<QString, int> m_months;   // lower-cased name -> 1...12
    QHash<QString, int> m_weekdays; // lower-cased name -> 1 (Monday) ... 7
    bool m_slashMonthFirst = false;
    QRegularExpression m_dayMonth;
    QRegularExpression m_monthDay;
    QRegularExpression m_weekday;
};

} // namespace lumrik
