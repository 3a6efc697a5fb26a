#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>
#include <vector>

namespace lumrik {

// One reading of a detector: its kind, its range in UTF-16 code units and what it carries.
struct DetectedText {
    enum class Type { Date, Address, Link, PhoneNumber, Transit };
    Type type = Type::Date;
    qsizetype start = 0;
    qsizetype length = 0;
    std::optional<QDateTime> date; // Date
    double duration = 0;           // Date: seconds of a range, else 0
    std::optional<QTimeZone> timeZone;
    std::optional<QUrl> url;            // Link
    std::optional<QString> phoneNumber; // PhoneNumber
    bool operator==(const DetectedText&) const = default;
};

// Finds dates, addresses, links, phone numbers and travel information in free text. Implementations are
// immutable after construction and may be used from any thread.
class TextDetector {
public:
    virtual ~TextDetector() = default;
    // Every reading, in text order; zone is the user's calendar (local dates and times).
    virtual std::vector<DetectedText> scan(const QString& text, const QDateTime& now,
                                           const QTimeZone& zone) const = 0;
};

} // namespace lumrik
