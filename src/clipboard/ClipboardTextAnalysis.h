#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class TextDetector;

// What a copied text is, read once by local rules: a date that could become an event, links, an address,
// a phone number, travel information, its language, code or JSON, and a tidier form. A pure value; the
// reading never fails (whatever cannot be read stays at its default) and is bounded whatever the size of
// the copy, but it is meant to run off the GUI thread.
struct ClipboardTextAnalysis {
    struct DetectedDate {
        QDateTime date;
        double duration = 0; // seconds; 0 for a single instant
        std::optional<QTimeZone> timeZone;
        QString phrase;
        bool hasTime = false;
        bool operator==(const DetectedDate&) const = default;
    };

    std::optional<DetectedDate> date;
    int ignoredDates = 0;
    QList<QUrl> links;
    std::optional<QString> address;
    std::optional<QString> phoneNumber;
    bool hasTransitInformation = false;
    std::optional<QString> language;
    bool isForeignLanguage = false;
    qsizetype characterCount = 0;
    bool looksLikeCode = false;
    bool isJSON = false;
    std::optional<QString> tidied;

    bool operator==(const ClipboardTextAnalysis&) const = default;

    // What the reading uses besides the text. A null detector skips the detector pass (Turkish phrases
    // included); languageOf none reads no language.
    struct Readers {
        std::shared_ptr<const TextDetector> detector;
        std::function<std::optional<QString>(const QString&)> languageOf;
        QTimeZone zone = QTimeZone::systemTimeZone(); // the user's calendar
        // The shared scanners for the preferred languages, cld2 for the language.
        static Readers standard(const QStringList& preferredLanguages);
    };

    static ClipboardTextAnalysis analyze(const QString& text, const QStringList& preferredLanguages,
                                         const std::optional<QString>& target, const QDateTime& now,
                                         const Readers& readers);
    // With the standard readers.
    static ClipboardTextAnalysis analyze(const QString& text, const QStringList& preferredLanguages,
                                         const std::optional<QString>& target, const QDateTime& now);

    static constexpr qsizetype kSampleCharacters = 4000;
    static constexpr qsizetype kCountBytesLimit = 20000;
    static constexpr qsizetype kJSONBytesLimit = 200000;
    static constexpr qint64 kWindowPastSeconds = 3600;
    static constexpr qint64 kWindowAheadSeconds = 34560000; // 400 days

    // Two or more lines of which at least 40 % read as code.
    static bool isCodeLike(const QString& text);
    // Whether a date read from phrase names a time of day (dates without one are read as 12:00:00).
    // localZone stands in when the phrase named no zone.
    static bool hasTimeOfDay(const QDateTime& date, const std::optional<QTimeZone>& zone,
                             const QString& phrase, const QTimeZone& localZone = QTimeZone::systemTimeZone());
    // The language of the first 1,000 characters when they hold at least 12 letters.
    static std::optional<QString>
    detectLanguage(const QString& text,
                   const std::function<std::optional<QString>(const QString&)>& languageOf);
    static bool isForeign(const QString& language, const QStringList& preferredLanguages,
                          const std::optional<QString>& target);
    // The language part of an identifier: pt-BR gives pt, zh-Hans gives zh.
    static QString languageCode(const QString& identifier);
    static bool isInWindow(const QDateTime& date, const QDateTime& now);

    // Re-indented JSON (two blanks), or none when the text is not one JSON object or array.
    static std::optional<QString> tidiedJSON(const QString& text);
    // Assumes valid JSON; keeps key order, numbers and string contents exactly.
    static QString reindentedJSON(const QString& text, const QString& unit);
    // The link without tracking parameters, or none when there is nothing to remove.
    static std::optional<QUrl> cleanedLink(const QUrl& url);
    static bool isTrackingKey(const QString& lowerName);
    static bool isMediaShareHost(const QString& lowerHost);
};

} // namespace lumrik
