#pragma once

#include "platform/Observation.h"
#include "power/KeepAwakeSession.h"
#include "settings/ShortcutConflict.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace lumrik {

class DesktopShortcut;
class KeepAwakeController;
class PowerSource;
class SettingsGroup;
class SettingsManager;
class SettingsRow;

// The Keep Awake group of the Extras page: the switch with the duration, the until time, the display, the
// two battery rules (computers with a battery only), the notch and the shortcut with its conflict warning.
// Every row writes its setting at once; the switch and a changed duration or until time of a running
// session go through the controller.
class KeepAwakeSettingsGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;

    // power: the battery the rules need (none: no battery rules); desktop: the desktop's own hold of the
    // shortcut in a Wayland session (none in an X11 session).
    KeepAwakeSettingsGroup(SettingsManager& settings, KeepAwakeController& controller,
                           ShortcutConflictInputs::Reader switcherShortcut, const PowerSource* power,
                           DesktopShortcut* desktop = nullptr, QWidget* parent = nullptr);

    SettingsGroup* group() const { return m_group; }
    // The status line at a moment.
    static QString statusLine(const std::optional<KeepAwakeSession>& session, const QDateTime& at);
    // The warning under the Keys row, none without one.
    std::optional<QString> shortcutConflict() const;
    bool hasBattery() const { return m_hasBattery; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeStatusRow();
    void addKeysRows(QVBoxLayout* rows);
    void refreshStatus();

    SettingsManager& m_settings;
    KeepAwakeController& m_controller;
    ShortcutConflictInputs::Reader m_switcherShortcut;
    const PowerSource* m_power;
    DesktopShortcut* m_desktop;
    SettingsGroup* m_group = nullptr;
    SettingsRow* m_status = nullptr;
    bool m_hasBattery = false;
    QTimer m_minuteTick;
    Observer m_observer;
};

} // namespace lumrik
