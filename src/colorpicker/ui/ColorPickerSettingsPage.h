#pragma once

#include "platform/Observation.h"
#include "platform/SessionDesktop.h"
#include "settings/ShortcutConflict.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

namespace lumrik {

class ColorHistory;
class ColorPickerController;
class DesktopShortcut;
class SettingsManager;
class SettingsRow;

// The Color Picker section of the settings window: whether the eyedropper shows in the notch, the copy
// format (with an example: the latest colour, else a sample, in that format), the shortcut with its keys
// and their clash warning, and the recent colours with "Clear". Every control writes its setting at once.
class ColorPickerSettingsContent : public QWidget {
    Q_OBJECT
public:
    // desktop: the desktop's own hold of the shortcut in a Wayland session (none in an X11 session).
    ColorPickerSettingsContent(SettingsManager& settings, ColorPickerController& controller,
                               ColorHistory& history, ShortcutConflictInputs::Reader switcherShortcut,
                               DesktopShortcut* desktop = nullptr, QWidget* parent = nullptr);

    // Under the first group: how to pick, or why picking is off on this desktop.
    QString usageNote() const;
    // The same for a session: a wlroots desktop (sway and the others) picks through its portal
    // (xdg-desktop-portal-wlr), which needs PipeWire and slurp.
    static QString usageNote(bool canPick, DesktopSession::Desktop session);
    // The "Copy as" row's example.
    QString formatExample() const;
    // The warning under the Keys row, none without one.
    std::optional<QString> shortcutConflictMessage() const;
    SettingsRow* formatRow() const { return m_formatRow; }
    // The Keys row while the shortcut is on, else null.
    SettingsRow* keysRow() const;
    QPushButton* resetButton() const;
    QPushButton* clearButton() const { return m_clear; }
    // The dots of the recent colours shown now.
    int swatchCount() const;

private:
    void addKeysRows(QVBoxLayout* rows);
    void refreshSwatches();

    SettingsManager& m_settings;
    ColorPickerController& m_controller;
    ColorHistory& m_history;
    ShortcutConflictInputs::Reader m_switcherShortcut;
    DesktopShortcut* m_desktop;
    SettingsRow* m_formatRow = nullptr;
    QWidget* m_swatches = nullptr;
    QHBoxLayout* m_swatchLayout = nullptr;
    QPushButton* m_clear = nullptr;
    Observer m_observer;
};

namespace ColorPickerSettingsPage {
// Over the shared settings, controller, history and window switcher.
QWidget* make(QWidget* parent);
} // namespace ColorPickerSettingsPage

} // namespace lumrik
