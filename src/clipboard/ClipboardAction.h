#pragma once

#include "clipboard/ClipboardEventDraft.h"

#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <variant>

namespace lumrik {

// The actions a clipboard item can offer as chips.
enum class ClipboardAction { AddToCalendar, Translate, Summarize, TextFromImage, Tidy };

namespace ClipboardActions {

constexpr std::array<ClipboardAction, 5> kAll = {ClipboardAction::AddToCalendar, ClipboardAction::Translate,
                                                 ClipboardAction::Summarize, ClipboardAction::TextFromImage,
                                                 ClipboardAction::Tidy};

QString rawValue(ClipboardAction action);
std::optional<ClipboardAction> fromRawValue(const QString& raw);
// The chip's title in the current language.
QString title(ClipboardAction action);
// The current locale's name of a language identifier (dialect names first: pt-BR is "Brazilian
// Portuguese"), else of its language code, else the identifier itself.
QString languageName(const QString& identifier);

// How saving an item's event draft in the calendar ended.
enum class AddEventOutcome { Added, AskedForAccess, Denied, Unavailable, Failed };

} // namespace ClipboardActions

// What an action produced.
struct ClipboardActionResult {
    struct Translation {
        QString text;
        QString from;
        QString to;
        bool operator==(const Translation&) const = default;
    };
    struct Summary {
        QString text;
        bool operator==(const Summary&) const = default;
    };
    struct RecognizedText {
        QString text;
        bool operator==(const RecognizedText&) const = default;
    };
    struct Event {
        ClipboardEventDraft draft;
        bool operator==(const Event&) const = default;
    };
    struct EventAdded {
        ClipboardEventDraft draft;
        bool operator==(const EventAdded&) const = default;
    };
    struct Message {
        QString text;
        std::optional<QUrl> settingsURL;
        bool operator==(const Message&) const = default;
    };
    std::variant<Translation, Summary, RecognizedText, Event, EventAdded, Message> value;
    bool operator==(const ClipboardActionResult&) const = default;
};

} // namespace lumrik
