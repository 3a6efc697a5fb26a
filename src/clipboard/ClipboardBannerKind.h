#pragma once

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardEventDraft.h"
#include "clipboard/ClipboardSuggestion.h"

#include <QString>

#include <variant>

namespace lumrik {

// What a suggestion banner offers for a copied item.
struct ClipboardBannerKind {
    struct Event {
        ClipboardEventDraft draft;
        bool operator==(const Event&) const = default;
    };
    struct Translate {
        QString from;
        bool operator==(const Translate&) const = default;
    };
    struct TidyJSON {
        bool operator==(const TidyJSON&) const = default;
    };
    struct CleanLink {
        bool operator==(const CleanLink&) const = default;
    };
    std::variant<Event, Translate, TidyJSON, CleanLink> value;
    bool operator==(const ClipboardBannerKind&) const = default;

    // The action of the banner's button: both tidy kinds lead to Tidy.
    ClipboardAction action() const;
    // A short name for log lines ("event", "translate", "tidyJSON", "cleanLink").
    QString logLabel() const;

    // Why a suggestion has no banner kind; a log text, never localized.
    static QString noBannerReason(const ClipboardSuggestion& suggestion, bool suggestionsAllowed,
                                  bool calendarAvailable);
};

// The suggestion banner last posted.
struct ClipboardShownBanner {
    size_t fingerprint = 0;
    ClipboardBannerKind kind;
    bool operator==(const ClipboardShownBanner&) const = default;
};

} // namespace lumrik
