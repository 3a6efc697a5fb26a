#include "clipboard/ClipboardSuggestions.h"
#include "platform/SharedInstance.h"

namespace lumrik {

ClipboardSuggestions& ClipboardSuggestions::shared()
{
    return sharedInstance<ClipboardSuggestions>();
}

void ClipboardSuggestions::attach(ClipboardHistory& history)
{
    if (m_history)
        return;
    m_history = &history;
}

void ClipboardSuggestions::itemAppeared(const ClipboardItem&, bool)
{}

} // namespace lumrik
