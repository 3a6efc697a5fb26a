#pragma once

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
    bool operator==(const ClipboardSuggestion&) const = default;
};

} // namespace lumrik
