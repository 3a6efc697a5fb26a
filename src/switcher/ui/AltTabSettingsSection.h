#pragma once

#include "platform/Observation.h"
#include "platform/SessionDesktop.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class AltTabController;
class AltTabSettings;
class SettingsGroup;
class SettingsManager;
class SettingsRow;
class SettingsToggleRow;

// The window switcher's section of the Extras page: its switch, the trigger (Super+Tab or the user's own
// keys) with the recorder and its clash warnings, and what the switcher needs of the desktop. On X11 it
// needs no permission (the keyboard and the windows' pictures are there to take); elsewhere it waits for an
// X11 session. The section stores nothing of its own: it writes the switcher's settings, which the
// controller follows.
class AltTabSettingsSection : public QWidget {
    Q_OBJECT
public:
    enum class Status { Off, On, Waiting };

    // What the desktop offers, read again whenever the section comes on screen or the program comes to
    // the front.
    struct Desktop {
        std::function<bool()> hasX11; // the switcher can take keys and list windows
        // The session: in a Wayland one (through XWayland) the switcher hears its keys only while an X11
        // window has the keyboard and lists only X11 programs' windows.
        DesktopSession::Desktop session = DesktopSession::Desktop::X11;
        static Desktop current();
    };

    static constexpr int kDividerInset = 56;

    // controller: for a refused grab (may be null: nothing is ever refused then).
    AltTabSettingsSection(AltTabSettings& settings, SettingsManager& manager,
                          const AltTabController* controller, Desktop desktop = Desktop::current(),
                          QWidget* parent = nullptr);

    SettingsGroup* group() const { return m_group; }
    SettingsToggleRow* switchRow() const { return m_switchRow; }
    // Rows of the enabled part, null while they are not shown.
    SettingsRow* shortcutRow() const;
    SettingsRow* keysRow() const;
    SettingsRow* desktopRow() const;
    SettingsRow* previewsRow() const;

    Status status() const;
    QString statusText() const;
    QString footerText() const;
    std::optional<QString> conflictMessage() const;
    QString keysHint() const;
    // What the desktop row says of the session (customKeys: the user's own keys, not Super+Tab).
    static QString sessionText(DesktopSession::Desktop session, bool customKeys);
    // What the desktop row says now: the session's words, or, while the window manager holds the keys,
    // that Lumrik holds none.
    QString desktopText() const;
    // The switch's action and that of a click on its row: on from off, else off.
    void setSwitcherEnabled(bool enabled);
    void refreshPermissions();

    // "Alt" for Alt+Tab: the shortcut's modifiers as the desktop names them, and its key.
    static QString modifierText(quint32 modifiers);
    static QString keyText(const QString& displayString, quint32 modifiers);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeRows();
    // The "Shortcut" row's subtitle for Super+Tab: its clash, else what it does.
    QString commandSubtitle() const;
    // Whether the trigger is Super+Tab in GNOME's Wayland session, whose own switcher keeps those keys.
    bool gnomeKeepsSuperTab() const;
    // The keys the switcher is set to: Super+Tab, or the user's own.
    QString keysInUse() const;

    AltTabSettings& m_settings;
    SettingsManager& m_manager;
    const AltTabController* m_controller;
    Desktop m_desktop;
    ObservationRegistrar m_registrar;
    Observed<bool> m_hasX11{m_registrar, false};
    SettingsGroup* m_group = nullptr;
    SettingsToggleRow* m_switchRow = nullptr;
    QPointer<SettingsRow> m_shortcutRow;
    Observer m_observer;
};

} // namespace lumrik
