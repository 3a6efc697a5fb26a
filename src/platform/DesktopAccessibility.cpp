#include "platform/DesktopAccessibility.h"

#include <gio/gio.h>

#include <optional>

namespace lumrik {

namespace {

// A Boolean key of an installed schema; nothing when the schema or key is missing (GSettings would
// abort the program on a missing schema).
std::optional<bool> booleanSetting(const char* schemaId, const char* key)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return std::nullopt;
    std::optional<bool> value;
    if (g_settings_schema_has_key(schema, key)) {
        GSettings* settings = g_settings_new(schemaId);
        value = g_settings_get_boolean(settings, key) != FALSE;
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return value;
}

} // namespace

DesktopAccessibility DesktopAccessibility::current()
{
    DesktopAccessibility settings;
    settings.reduceMotion =
        !booleanSetting("org.gnome.desktop.interface", "enable-animations").value_or(true);
    settings.increaseContrast =
        booleanSetting("org.gnome.desktop.a11y.interface", "high-contrast").value_or(false);
    return settings;
}

} // namespace lumrik
