#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace lumrik {

// Reads Turkish day-and-time phrases ("yarın saat 15:00'te", "bu akşam 8'de", "saat 9") that the date
// scanner leaves alone, and resolves the first readable one to a date. Stateless; any thread.
namespace ClipboardTurkishTime {

enum class DayPart { None, Morning, Noon, Afternoon, Evening, Night };

struct Match {
    QDateTime date;
    QString phrase;
    qsizetype start = 0; // UTF-16 code units
    qsizetype length = 0;
    bool operator==(const Match&) const = default;
};

// A date found by the date scanner in the same text, with its range.
struct DetectedDate {
    QDateTime date;
    qsizetype start = 0;
    qsizetype length = 0;
};

// zone: the user's calendar; its days and midnights apply throughout.
std::optional<Match> matches(const QString& text, const QDateTime& now, const QTimeZone& zone,
                             const std::optional<DetectedDate>& detected);

std::optional<int> dayOffset(const QString& lowerWord);
DayPart dayPart(const QString& lowerWord);
// Minutes after midnight, in the order they are tried; may exceed 1440.
std::vector<int> candidateMinutes(int hour, int minute, DayPart part);

} // namespace ClipboardTurkishTime

} // namespace lumrik
