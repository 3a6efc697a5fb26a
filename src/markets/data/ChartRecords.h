#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

// The chart ranges, with their raw values "1H" … "ALL".
enum class TimeRange { OneHour, OneDay, OneWeek, OneMonth, ThreeMonths, SixMonths, OneYear, All };

namespace TimeRanges {
inline constexpr std::array<TimeRange, 8> allCases{
    TimeRange::OneHour,     TimeRange::OneDay,    TimeRange::OneWeek, TimeRange::OneMonth,
    TimeRange::ThreeMonths, TimeRange::SixMonths, TimeRange::OneYear, TimeRange::All};
QString rawValue(TimeRange range);
// Exactly one of the eight raw values (case-sensitive); nothing for any other text.
std::optional<TimeRange> fromRawValue(const QString& raw);
// The button label: the raw value, or the translated "ALL".
QString shortLabel(TimeRange range);
} // namespace TimeRanges

// One chart point; the id is new with every point and never stored.
struct ChartDataPoint {
    QUuid id = QUuid::createUuid();
    QDateTime timestamp;
    double price = 0;

    ChartDataPoint() = default;
    ChartDataPoint(QDateTime time, double value) : timestamp(std::move(time)), price(value) {}
};

// One loaded chart of one coin for one range.
struct CryptoDetailData {
    std::vector<ChartDataPoint> chartData;
    TimeRange timeRange = TimeRange::OneDay;
    QString quoteCurrency;
    QDateTime fetchedAt;
    bool isUnavailable = false;
};

// Attempts and waits of chart retries.
struct ChartRetryPolicy {
    int attempts = 3;
    double base = 2;
    double cap = 4;
    double slowBase = 10;
    double slowCap = 60;
    // Uniform in [0, 1], both ends included.
    std::function<double()> unitRandom = defaultUnitRandom;

    // The wait before retry n: 0 for n <= 0, else a random factor in [0.5, 1] times
    // min(max(base, 0) * 2^(min(n, 31) - 1), cap).
    double delay(int attempt, double base, double cap) const;

    static double defaultUnitRandom();
};

} // namespace lumrik
