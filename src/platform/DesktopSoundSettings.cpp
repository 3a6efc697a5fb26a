#include "platform/DesktopSoundSettings.h"

#include "platform/SharedInstance.h"

#include <gio/gio.h>

namespace lumrik {
namespace {

class GSettingsDesktopSoundSettings final : public DesktopSoundSettings {
public:
    std::optional<bool> eventSoundsSwitch() const override
    {
        // Looked up each time, so the user's change in the desktop's settings counts at once. A missing
        // schema must not reach g_settings_new, which aborts on it.
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        if (!source)
            return std::nullopt;
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE);
        if (!schema)
            return std::nullopt;
        std::optional<bool> result;
        if (g_settings_schema_has_key(schema, "event-sounds")) {
            GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
            result = g_settings_get_boolean(settings, "event-sounds") != FALSE;
            g_object_unref(settings);
        }
        g_settings_schema_unref(schema);
        return result;
    }
};

} // namespace

DesktopSoundSettings& DesktopSoundSettings::shared()
{
    return sharedInstance<GSettingsDesktopSoundSettings>();
}

} // namespace lumrik
