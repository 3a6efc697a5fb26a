#include "clipboard/ClipboardSuggestions.h"

namespace lumrik {

ClipboardSuggestions& ClipboardSuggestions::shared()
{
    static ClipboardSuggestions* suggestions = new ClipboardSuggestions; // lives until the process ends
    return *suggestions;
}

void ClipboardSuggestions::attach(ClipboardHistory& history)
{
    if (m_history)
        return;
    m_history = &history;
}

} // namespace lumrik
