/*
 * Gathers the settings and the facts its caller passes in into one plain value, so whoever reads
 * it later needs neither the settings store nor the keyring.
 */
#include "onboarding/GuidedTourContext.h"

#include "settings/SettingsManager.h"

namespace lumrik {

GuidedTourContext GuidedTourContext::make(const SettingsManager& settings,
                                          const std::optional<ShortcutSpec>& switcherShortcut,
                                          bool hasSavedFace, bool faceUnlockAvailable)
{
    GuidedTourContext context;
    context.modules = notchModules(settings);
    // While the shortcut is switched off the field stays empty, even if a key combination is still
    // stored.
    if (settings.globalShortcutEnabled.get())
        context.openShortcut = settings.globalShortcut.get().displayString();
    if (switcherShortcut)
        context.windowSwitcher = switcherKeys(*switcherShortcut);
    context.faceUnlockEnabled = settings.faceUnlockEnabled.get() && hasSavedFace;
    context.faceUnlockAvailable = faceUnlockAvailable;
    return context;
}

GuidedTourContext::WindowSwitcher GuidedTourContext::switcherKeys(const ShortcutSpec& shortcut)
{
    QString hold = ShortcutSpec::modifierNames(shortcut.modifiers);
    // The modifier names can end with the joining plus sign: "Meta+" becomes "Meta", and text
    // without one stays as it is.
    if (hold.endsWith(QLatin1Char('+')))
        hold.chop(1);
    return {shortcut.displayString(), hold};
}

bool GuidedTourContext::isFaceUnlockBuilt()
{
#if LUMRIK_HAVE_FACE_UNLOCK
    return true;
#else
    return false;
#endif
}

} // namespace lumrik
