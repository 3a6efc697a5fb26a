#pragma once

#include "platform/Observation.h"

#include <optional>

namespace lumrik {

class ClipboardHistory;
struct ClipboardItem;

// Suggestions drawn from what the user copies.
class ClipboardSuggestions {
public:
    static ClipboardSuggestions& shared();
    // Connects to the history once.
    void attach(ClipboardHistory& history);
    bool isAttached() const { return m_history != nullptr; }

    // Open clipboard pages (never below 0); while above 0 no suggestion banner is shown.
    int visiblePages() const { return m_visiblePages; }
    void pageAppeared() { ++m_visiblePages; }
    void pageDisappeared() { m_visiblePages = m_visiblePages > 1 ? m_visiblePages - 1 : 0; }

    // The fingerprint of the item a tapped banner asks the clipboard page to show.
    std::optional<size_t> focusRequest() const { return m_focusRequest(); }
    void setFocusRequest(std::optional<size_t> fingerprint) { m_focusRequest.set(fingerprint); }

    // The page previews item (a sample of the tour when isSample).
    void itemAppeared(const ClipboardItem& item, bool isSample);

private:
    ClipboardHistory* m_history = nullptr;
    int m_visiblePages = 0;
    ObservationRegistrar m_registrar;
    Observed<std::optional<size_t>> m_focusRequest{m_registrar};
};

} // namespace lumrik
