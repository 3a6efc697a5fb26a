#pragma once

#include "platform/DesktopAccessibility.h"

#include <QObject>

#include <optional>

namespace lumrik {

// The desktop settings the program follows: GNOME's "enable-animations", "high-contrast", "color-scheme"
// and "event-sounds" through GSettings, when those schemas are installed. Each schema is opened once and
// kept; its values are read then and again only when its change signal says they changed (delivered on
// the GUI thread's event loop). Reading a value costs nothing. GUI thread only.
class DesktopSettingsMonitor : public QObject {
    Q_OBJECT
public:
    DesktopSettingsMonitor();
    ~DesktopSettingsMonitor() override;
    static DesktopSettingsMonitor& shared();

    DesktopAccessibility accessibility() const { return m_accessibility; }
    // The desktop's colour scheme: dark when "color-scheme" says "prefer-dark"; light for "default",
    // "prefer-light" and a desktop without the key.
    enum class ColorScheme { Light, Dark };
    ColorScheme colorScheme() const { return m_colorScheme; }
    // The desktop's event-sounds switch; nothing when the desktop keeps none.
    std::optional<bool> eventSounds() const { return m_eventSounds; }
    // Reads the values again (the change signals call it); signals what changed.
    void reload();

Q_SIGNALS:
    void accessibilityChanged();
    void colorSchemeChanged();
    void eventSoundsChanged();

private:
    struct Schemas;

    Schemas* m_schemas;
    DesktopAccessibility m_accessibility;
    ColorScheme m_colorScheme = ColorScheme::Light;
    std::optional<bool> m_eventSounds;
};

} // namespace lumrik
