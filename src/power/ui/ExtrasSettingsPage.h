#pragma once

#include "switcher/ui/AltTabSettingsSection.h"

#include <QWidget>

namespace lumrik {

class AltTabController;
class AltTabSettings;
class KeepAwakeController;
class KeepAwakeSettingsGroup;
class PowerSource;
class QuitAllService;
class QuitAllSettingsGroup;
class SettingsManager;

// The Extras section of the settings window: the Keep Awake group, the Quit All & Sleep group and the
// window switcher's section, in that order, 22 px apart.
class ExtrasSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBlockSpacing = 22;

    // power: the battery the keep-awake rules need (none: no battery rules).
    ExtrasSettingsContent(SettingsManager& settings, KeepAwakeController& keepAwake, QuitAllService& quitAll,
                          AltTabSettings& switcher, const PowerSource* power,
                          const AltTabController* switcherController = nullptr,
                          AltTabSettingsSection::Desktop desktop = AltTabSettingsSection::Desktop::current(),
                          QWidget* parent = nullptr);

    KeepAwakeSettingsGroup* keepAwakeGroup() const { return m_keepAwake; }
    QuitAllSettingsGroup* quitAllGroup() const { return m_quitAll; }
    AltTabSettingsSection* switcherSection() const { return m_switcher; }

private:
    KeepAwakeSettingsGroup* m_keepAwake = nullptr;
    QuitAllSettingsGroup* m_quitAll = nullptr;
    AltTabSettingsSection* m_switcher = nullptr;
};

} // namespace lumrik
