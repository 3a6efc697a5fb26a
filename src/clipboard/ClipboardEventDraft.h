#pragma once

#include "clipboard/ClipboardTextAnalysis.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>

namespace lumrik {

// The model's own reading of a copied text, all fields as it wrote them.
struct IntelligenceEventDraft {
    QString title;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> location;
    std::optional<QString> url;
};

// A proposed calendar event made from a copied text and its analysis; the on-device model's reading may
// later refine its wording, and its times only where they agree with the date the analysis found.
struct ClipboardEventDraft {
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QUrl> url;
    bool isRefined = false;

    bool operator==(const ClipboardEventDraft&) const = default;

    static constexpr qsizetype kMaxCharacters = 600;
    static constexpr qsizetype kTitleLength = 80;
    static constexpr qsizetype kModelLocationLength = 120;

    // None without a date, for code, or above 600 characters. zone: the user's calendar.
    static std::optional<ClipboardEventDraft> make(const QString& text, const ClipboardTextAnalysis& analysis,
                                                   const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The first line without the date phrase (and a connector word before it), cut at its first sentence.
    static QString makeTitle(const QString& text, const QString& phrase);
    ClipboardEventDraft refined(const IntelligenceEventDraft& model,
                                const QTimeZone& zone = QTimeZone::systemTimeZone()) const;
    static std::optional<QDateTime> parseModelDate(const QString& text, const QTimeZone& zone);
    static bool isConnectorWord(const QString& lowerWord);
    // The day (abbreviated weekday, month and day) and the start and end times in the user's language:
    // "Fri, Dec 18, 1:00 PM – 2:00 PM"; "Fri, Dec 18, all day" for an all-day draft.
    QString timeText(const QTimeZone& zone = QTimeZone::systemTimeZone(), const QLocale& locale = {}) const;
};

} // namespace lumrik
