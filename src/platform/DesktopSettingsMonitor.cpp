/*
 * Keeps a copy of the desktop's settings and tells listeners when a value differs from it. A
 * "changed" signal of any opened schema goes through settingsChanged to reload, which reads all
 * values, compares them with the copy and signals each of the three groups on its own. A schema
 * that is not installed stays a null pointer, which the helpers turn into a missing value.
 */
#include "platform/DesktopSettingsMonitor.h"

#include "platform/SharedInstance.h"

#include <QByteArray>

#include <gio/gio.h>

namespace lumrik {

namespace {

// A schema's settings object when the schema and key are installed (GSettings aborts the program on a
// missing schema), else nothing.
GSettings* openSettings(const char* schemaId, const char* key)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    // TRUE searches the parent sources too, where the system's schemas may be found.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return nullptr;
    GSettings* settings =
        g_settings_schema_has_key(schema, key) ? g_settings_new_full(schema, nullptr, nullptr) : nullptr;
    // The settings object holds its own reference to the schema, so the one from the lookup is
    // given back whether or not the key was found.
    g_settings_schema_unref(schema);
    return settings;
}

std::optional<bool> boolean(GSettings* settings, const char* key)
{
    if (!settings)
        return std::nullopt;
    // GSettings aborts on an unknown key, so only a key whose presence was checked may be read
    // here. openSettings does that for the three in use.
    return g_settings_get_boolean(settings, key) != FALSE;
}

bool hasKey(GSettings* settings, const char* key)
{
    if (!settings)
        return false;
    GSettingsSchema* schema = nullptr;
    // Hands over a reference of its own, which is released below.
    g_object_get(settings, "settings-schema", &schema, nullptr);
    const bool has = schema && g_settings_schema_has_key(schema, key);
    if (schema)
        g_settings_schema_unref(schema);
    return has;
}

// The string value of key, which the schema must have.
QByteArray text(GSettings* settings, const char* key)
{
    // The string belongs to the caller; it is copied, then freed with GLib's own function.
    gchar* value = g_settings_get_string(settings, key);
    QByteArray result(value);
    g_free(value);
    return result;
}

void settingsChanged(GSettings*, gchar*, gpointer monitor);

} // namespace

struct DesktopSettingsMonitor::Schemas {
    // Must stay declared before hasColorScheme, whose initialiser reads it: members are
    // initialised in the order of declaration.
    GSettings* interface = openSettings("org.gnome.desktop.interface", "enable-animations");
    GSettings* accessibility = openSettings("org.gnome.desktop.a11y.interface", "high-contrast");
    GSettings* sound = openSettings("org.gnome.desktop.sound", "event-sounds");
    // Older desktops have the interface schema without the colour scheme.
    bool hasColorScheme = hasKey(interface, "color-scheme");

    void connect(DesktopSettingsMonitor* monitor)
    {
        // The signal is connected without a key name, so it also comes for keys that are not
        // followed here; reload then finds no difference and stays silent.
        for (GSettings* settings : {interface, accessibility, sound}) {
            if (settings)
                g_signal_connect(settings, "changed", G_CALLBACK(settingsChanged), monitor);
        }
    }
    ~Schemas()
    {
        for (GSettings* settings : {interface, accessibility, sound}) {
            if (settings)
                g_object_unref(settings);
        }
    }
};

namespace {
void settingsChanged(GSettings*, gchar*, gpointer monitor)
{
    static_cast<DesktopSettingsMonitor*>(monitor)->reload();
}
} // namespace

DesktopSettingsMonitor::DesktopSettingsMonitor() : m_schemas(new Schemas)
{
    reload();
    m_schemas->connect(this);
}

DesktopSettingsMonitor::~DesktopSettingsMonitor()
{
    // The handlers hold a bare pointer to this monitor, so they are cut before it goes, even if
    // something else keeps a settings object alive.
    for (GSettings* settings : {m_schemas->interface, m_schemas->accessibility, m_schemas->sound}) {
        if (settings)
            g_signal_handlers_disconnect_by_data(settings, this);
    }
    delete m_schemas;
}

DesktopSettingsMonitor& DesktopSettingsMonitor::shared()
{
    return sharedInstance<DesktopSettingsMonitor>();
}

void DesktopSettingsMonitor::reload()
{
    // Starts from the stored copy, so reduceTransparency, which no key here sets, keeps its value.
    DesktopAccessibility accessibility = m_accessibility;
    // The key has the opposite sense: animations off means reduced motion. Without the key,
    // animations count as on.
    accessibility.reduceMotion = !boolean(m_schemas->interface, "enable-animations").value_or(true);
    accessibility.increaseContrast = boolean(m_schemas->accessibility, "high-contrast").value_or(false);
    // Stays optional, so that a desktop without the switch can be told from one that has it turned
    // off.
    const std::optional<bool> sounds = boolean(m_schemas->sound, "event-sounds");
    // hasColorScheme is tested first because text must not be asked for a key the schema lacks.
    const ColorScheme scheme =
        m_schemas->hasColorScheme && text(m_schemas->interface, "color-scheme") == "prefer-dark"
            ? ColorScheme::Dark
            : ColorScheme::Light;
    // Each value is stored before its signal, so a slot reads the new one. The groups follow one
    // another: during this signal the colour scheme and sounds may still be the old ones.
    if (accessibility != m_accessibility) {
        m_accessibility = accessibility;
        Q_EMIT accessibilityChanged();
    }
    if (scheme != m_colorScheme) {
        m_colorScheme = scheme;
        Q_EMIT colorSchemeChanged();
    }
    if (sounds != m_eventSounds) {
        m_eventSounds = sounds;
        Q_EMIT eventSoundsChanged();
    }
}

} // namespace lumrik
