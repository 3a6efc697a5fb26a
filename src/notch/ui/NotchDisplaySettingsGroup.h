#pragma once

#include "platform/Observation.h"
#include "settings/NotchDisplay.h"
#include "settings/NotchDisplayPreferences.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace lumrik {

class ScreenParameterWatcher;

class SettingsGroup;
class SettingsManager;
class SettingsRow;
class SettingsDivider;

// The "Displays" group of the settings window: per connected display a row with a menu that chooses the
// notch, the island ("Dynamic Island") or nothing, and, where it matters, the switch that limits the
// notch to the built-in display. It reads and writes the store's notchDisplayPreferences (observed, so
// changes from anywhere redraw it) and lists the displays again on every screen change.
class NotchDisplaySettingsGroup : public QWidget {
    Q_OBJECT
public:
    // Lists the displays again whenever a watcher of its own says they changed.
    NotchDisplaySettingsGroup(SettingsManager& settings, QWidget* parent = nullptr);
    // For tests: the displays come from listDisplays, their changes from displays.
    NotchDisplaySettingsGroup(SettingsManager& settings, ScreenParameterWatcher& displays,
                              std::function<QList<NotchDisplay>()> listDisplays, QWidget* parent = nullptr);
    ~NotchDisplaySettingsGroup() override;

    // The rules of the rows, as pure functions.
    static bool hasBuiltIn(const QList<NotchDisplay>& displays);
    static bool isHiddenByBuiltInOnly(const NotchDisplay& display, const QList<NotchDisplay>& displays,
                                      const NotchDisplayPreferences& preferences);
    static NotchDisplayStyle shownStyle(const NotchDisplay& display, const QList<NotchDisplay>& displays,
                                        const NotchDisplayPreferences& preferences);
    static QString subtitle(const NotchDisplay& display, const QList<NotchDisplay>& displays,
                            const NotchDisplayPreferences& preferences);
    static bool showsBuiltInOnlySwitch(const QList<NotchDisplay>& displays,
                                       const NotchDisplayPreferences& preferences);
    // The preferences after choosing style for display: no entry when the style is the default one.
    static NotchDisplayPreferences choosing(const NotchDisplayPreferences& preferences,
                                            const NotchDisplay& display, const QList<NotchDisplay>& displays,
                                            NotchDisplayStyle style);

    const QList<NotchDisplay>& displays() const { return m_displays; }
    SettingsGroup* group() const { return m_group; }
    // The row of a display, and the built-in-only switch row (hidden when it does not apply).
    SettingsRow* rowFor(const QString& displayID) const;
    SettingsRow* builtInOnlyRow() const { return m_switchRow; }

    // Lists the displays again and rebuilds the rows.
    void reloadDisplays();

private:
    void rebuild();
    void updateRows();

    SettingsManager& m_settings;
    std::function<QList<NotchDisplay>()> m_listDisplays;
    ScreenParameterWatcher* m_displaysWatch = nullptr;
    QList<NotchDisplay> m_displays;
    SettingsGroup* m_group = nullptr;
    std::vector<std::pair<QString, SettingsRow*>> m_rows;
    SettingsDivider* m_switchDivider = nullptr;
    SettingsRow* m_switchRow = nullptr;
    Observer m_observer;
};

} // namespace lumrik
