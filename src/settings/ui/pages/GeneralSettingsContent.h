#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace lumrik {

class AppLanguageSettings;
class DesktopShortcut;
class DesktopShortcutRows;
class LaunchAtLogin;
class NotchBackgroundChoice;
class SettingsManager;
class SettingsRow;
class SettingsSegmentedPicker;
class SettingsToggleRow;

// The General page: start at login and language, the notch (what the closed notch shows, its width, the
// open notch's background, full screen, icon arrangement), size and position, opening and feedback, the
// displays, the menu-bar icon and shortcut, notices, updates and the settings file. Every control reads
// and writes the settings store; the page keeps no copy of a setting.
class GeneralSettingsContent : public QWidget {
    Q_OBJECT
public:
    // What the page places besides its own groups; a missing service leaves its group out.
    struct Services {
        LaunchAtLogin* launchAtLogin = nullptr;
        AppLanguageSettings* language = nullptr;
        // The update notice and the updates group the areas register (SettingsPageParts).
        bool updates = false;
        bool displaysAndTransfer = false;
        // Whether the desktop refused the open-notch shortcut.
        std::function<bool()> shortcutFailed;
        // Whether a compositor runs (Liquid Glass needs one; unset: it does).
        std::function<bool()> composited;
        // The desktop's own hold of the shortcut in a Wayland session; none in an X11 session.
        DesktopShortcut* desktopShortcut = nullptr;
    };

    GeneralSettingsContent(SettingsManager& settings, Services services, QWidget* parent = nullptr);

    SettingsSegmentedPicker* closedNotchShows() const { return m_shows; }
    QString closedNotchShowsFooter() const;
    SettingsRow* widthRow() const { return m_widthRow; }
    SettingsRow* backgroundRow() const { return m_backgroundRow; }
    NotchBackgroundChoice* backgroundChoice(int index) const { return m_backgrounds[index]; }
    QPushButton* resetArrangementButton() const { return m_resetArrangement; }
    QPushButton* resetInteractionButton() const { return m_resetInteraction; }
    SettingsRow* shortcutRow() const { return m_shortcutRow; }
    QPushButton* resetShortcutButton() const { return m_resetShortcut; }
    bool shortcutConflict() const { return m_conflict; }
    // Reads the shell's shortcut state again (after the shortcut settings changed).
    void refreshShortcutConflict();
    // Where the desktop holds the shortcut: the consent to add it there (GNOME), or the line to add.
    DesktopShortcutRows* desktopRows() const { return m_desktopRows; }

private:
    QWidget* makeNotchGroup();
    QWidget* makeOpeningGroup();
    QWidget* makeMenuBarGroup();

    SettingsManager& m_settings;
    Services m_services;
    SettingsSegmentedPicker* m_shows = nullptr;
    QLabel* m_showsFooter = nullptr;
    SettingsRow* m_widthRow = nullptr;
    SettingsRow* m_backgroundRow = nullptr;
    NotchBackgroundChoice* m_backgrounds[2] = {nullptr, nullptr};
    QPushButton* m_resetArrangement = nullptr;
    QPushButton* m_resetInteraction = nullptr;
    QWidget* m_shortcutDivider = nullptr;
    SettingsRow* m_shortcutRow = nullptr;
    QPushButton* m_resetShortcut = nullptr;
    DesktopShortcutRows* m_desktopRows = nullptr;
    bool m_conflict = false;
    Observer m_observer;
    Observer m_shortcutObserver;
};

} // namespace lumrik
