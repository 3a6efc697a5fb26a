#pragma once

#include "notch/NotchSizeRules.h"
#include "platform/Observation.h"
#include "settings/NotchDisplay.h"
#include "settings/ui/SettingsGroup.h"

#include <QPointer>

#include <optional>

namespace lumrik {

class SettingsManager;
class SettingsSegmentedPicker;

// "Size & position": a Notch / Dynamic Island switch over the closed-notch size rows or the island rows.
// The tab shown is the one the user picked, else the one the builder asked for, else the one the
// displays suggest; the display list is refreshed on every screen change.
class NotchSizeSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    using Tab = NotchSizeRules::SizeTab;

    NotchSizeSettingsGroup(SettingsManager& settings, std::optional<Tab> initialTab = std::nullopt,
                           QWidget* parent = nullptr);

    Tab effectiveTab() const;
    void choose(Tab tab) { m_chosenTab.set(tab); }
    QWidget* tabContent() const { return m_content; }
    SettingsSegmentedPicker* tabPicker() const { return m_picker; }

private:
    void rebuild(Tab tab);

    SettingsManager& m_settings;
    std::optional<Tab> m_initialTab;
    ObservationRegistrar m_registrar;
    Observed<std::optional<Tab>> m_chosenTab{m_registrar, std::nullopt};
    Observed<QList<NotchDisplay>> m_displays;
    SettingsSegmentedPicker* m_picker = nullptr;
    QPointer<QWidget> m_content;
    QList<NotchDisplay> m_shownDisplays;
    std::optional<Tab> m_shownTab;
    Observer m_observer;
};

} // namespace lumrik
