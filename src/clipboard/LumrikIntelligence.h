#pragma once

#include "clipboard/ClipboardAction.h"

namespace lumrik {

class SettingsManager;

// The on-device language model behind clipboard suggestions. This system has no such model: the facade
// reports it unavailable, and the suggestions that need no model stay on.
class LumrikIntelligence {
public:
    static LumrikIntelligence& shared();
    void start();
    bool isStarted() const { return m_started; }
    bool isModelAvailable() const { return false; }

    // Whether a feature may run now: the master switch and the feature's own switch (addToCalendar and
    // tidy follow the clipboard suggestions, translate the translation switch, summarize its switch and
    // the model, textFromImage its switch).
    static bool allows(ClipboardAction action, const SettingsManager& settings, bool modelAvailable = false);
    bool allows(ClipboardAction action) const;

private:
    bool m_started = false;
};

} // namespace lumrik
