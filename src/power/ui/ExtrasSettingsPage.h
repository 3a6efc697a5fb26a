#pragma once

#include "settings/ShortcutConflict.h"

#include <QWidget>

namespace lumrik {

class DesktopShortcut;
class KeepAwakeController;
class KeepAwakeSettingsGroup;
class PowerSource;
class QuitAllService;
class QuitAllSettingsGroup;
class SettingsManager;

// The desktop's own hold of the Extras page's shortcuts in a Wayland session (none in an X11 session).
struct ExtrasDesktopShortcuts {
    DesktopShortcut* keepAwake = nullptr;
    DesktopShortcut* quitAll = nullptr;
};

// The Extras section of the settings window: the Keep Awake group, the Quit All & Sleep group and the
// window switcher's section (made by the switcher, taken over here), in that order, 22 px apart.
class ExtrasSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBlockSpacing = 22;

    // power: the battery the keep-awake rules need (none: no battery rules). switcherShortcut: the
    // switcher's shortcut for the groups' conflict warnings.
    ExtrasSettingsContent(SettingsManager& settings, KeepAwakeController& keepAwake, QuitAllService& quitAll,
                          ShortcutConflictInputs::Reader switcherShortcut, QWidget* switcherSection,
                          const PowerSource* power, ExtrasDesktopShortcuts desktop = {},
                          QWidget* parent = nullptr);

    KeepAwakeSettingsGroup* keepAwakeGroup() const { return m_keepAwake; }
    QuitAllSettingsGroup* quitAllGroup() const { return m_quitAll; }
    QWidget* switcherSection() const { return m_switcher; }

private:
    KeepAwakeSettingsGroup* m_keepAwake = nullptr;
    QuitAllSettingsGroup* m_quitAll = nullptr;
    QWidget* m_switcher = nullptr;
};

} // namespace lumrik
