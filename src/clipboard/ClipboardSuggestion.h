#pragma once

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardEventDraft.h"
#include "clipboard/ClipboardTextAnalysis.h"

#include <optional>

namespace lumrik {

// What the suggestion engine knows about one copied item.
struct ClipboardSuggestion {
    bool isImage = false;
    std::optional<ClipboardTextAnalysis> analysis;
    std::optional<ClipboardEventDraft> eventDraft;
    bool canTranslate = false;
    // What the last action gave (the card's result panel shows it) and the action running now.
    std::optional<ClipboardActionResult> result;
    std::optional<ClipboardAction> busyAction;
    bool operator==(const ClipboardSuggestion&) const = default;
};

} // namespace lumrik
