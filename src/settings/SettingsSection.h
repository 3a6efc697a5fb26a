#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// The sections of the settings window, in the sidebar's order. Each has a fixed raw value that names it
// (what other components and tests use), a title and subtitle the user sees, a symbol and a colour.
enum class SettingsSection {
    General,
    Crypto,
    Alerts,
    Music,
    Calendar,
    Clipboard,
    Converter,
    ColorPicker,
    Notifications,
    LockScreen,
    Intelligence,
    Extras,
    Privacy,
    About,
};

namespace SettingsSections {

// Every section in declaration order.
const QList<SettingsSection>& all();
// The sidebar's four groups; every section is in exactly one.
const QList<QList<SettingsSection>>& sidebarGroups();

QString rawValue(SettingsSection section);
// The section of a raw value, compared case-sensitively; nothing for any other text.
std::optional<SettingsSection> fromRawValue(const QString& raw);

QString title(SettingsSection section);
QString subtitle(SettingsSection section);
QString symbol(SettingsSection section);
QColor color(SettingsSection section);

} // namespace SettingsSections

} // namespace lumrik
