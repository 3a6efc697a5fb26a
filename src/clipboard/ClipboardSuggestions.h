#pragma once

namespace lumrik {

class ClipboardHistory;

// Suggestions drawn from what the user copies.
class ClipboardSuggestions {
public:
    static ClipboardSuggestions& shared();
    // Connects to the history once.
    void attach(ClipboardHistory& history);
    bool isAttached() const { return m_history != nullptr; }

private:
    ClipboardHistory* m_history = nullptr;
};

} // namespace lumrik
