#include "clipboard/LumrikIntelligence.h"
#include "platform/SharedInstance.h"

#include "platform/Log.h"
#include "settings/SettingsManager.h"

namespace lumrik {

LumrikIntelligence& LumrikIntelligence::shared()
{
    return sharedInstance<LumrikIntelligence>();
}

void LumrikIntelligence::start()
{
    if (m_started)
        return;
    m_started = true;
    qCDebug(log::intelligence) << "No on-device language model on this system";
}

bool LumrikIntelligence::allows(ClipboardAction action, const SettingsManager& settings, bool modelAvailable)
{
    if (!settings.intelligenceEnabled())
        return false;
    switch (action) {
    case ClipboardAction::AddToCalendar:
    case ClipboardAction::Tidy:
        return settings.intelligenceClipboardSuggestions();
    case ClipboardAction::Translate:
        return settings.intelligenceTranslate();
    case ClipboardAction::Summarize:
        return settings.intelligenceSummaries() && modelAvailable;
    case ClipboardAction::TextFromImage:
        return settings.intelligenceTextFromImages();
    }
    return false;
}

bool LumrikIntelligence::allows(ClipboardAction action) const
{
    return allows(action, SettingsManager::shared(), isModelAvailable());
}

} // namespace lumrik
