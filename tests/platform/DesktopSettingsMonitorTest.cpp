#include "platform/DesktopSettingsMonitor.h"

#include "support/InMemoryDesktopSettings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

bool installed(const char* schemaId)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

// Lets GLib deliver what is pending (change signals come through the main context).
void deliver()
{
    for (int i = 0; i < 20; ++i) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        QCoreApplication::processEvents();
    }
}

// Every test program keeps desktop settings in memory from its start, before any test asks: a write never
// reaches the session bus's settings service, which would store it in the user's own dconf database.
TEST(DesktopSettingsMonitor, TestProgramsKeepDesktopSettingsInMemory)
{
    EXPECT_EQ(qgetenv("GSETTINGS_BACKEND"), QByteArray("memory"));
    GSettingsBackend* backend = g_settings_backend_get_default();
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend");
    g_object_unref(backend);
}

TEST(DesktopSettingsMonitor, ReadsOnceThenFollowsTheChangeSignals)
{
    // The in-memory settings of this process: nothing of the user's is read or written.
    if (!test::desktopSettingsInMemory())
        GTEST_SKIP() << "the settings were opened before this test (run it on its own, as ctest does)";
    if (!installed("org.gnome.desktop.interface") || !installed("org.gnome.desktop.sound"))
        GTEST_SKIP() << "the GNOME desktop schemas are not installed";
    DesktopSettingsMonitor monitor;
    EXPECT_FALSE(monitor.accessibility().reduceMotion);
    EXPECT_EQ(monitor.eventSounds(), std::optional<bool>(true));
    EXPECT_EQ(monitor.colorScheme(), DesktopSettingsMonitor::ColorScheme::Light) << "\"default\" is light";
    int accessibilityChanges = 0;
    int soundChanges = 0;
    int schemeChanges = 0;
    QObject::connect(&monitor, &DesktopSettingsMonitor::accessibilityChanged,
                     [&] { ++accessibilityChanges; });
    QObject::connect(&monitor, &DesktopSettingsMonitor::eventSoundsChanged, [&] { ++soundChanges; });
    QObject::connect(&monitor, &DesktopSettingsMonitor::colorSchemeChanged, [&] { ++schemeChanges; });

    GSettings* interface = g_settings_new("org.gnome.desktop.interface");
    GSettings* sound = g_settings_new("org.gnome.desktop.sound");
    g_settings_set_boolean(interface, "enable-animations", FALSE);
    deliver();
    EXPECT_TRUE(monitor.accessibility().reduceMotion);
    EXPECT_EQ(accessibilityChanges, 1);
    EXPECT_EQ(soundChanges, 0);

    g_settings_set_boolean(sound, "event-sounds", FALSE);
    // A key the monitor does not read changes nothing it reports.
    g_settings_set_string(interface, "gtk-theme", "Other");
    deliver();
    EXPECT_EQ(monitor.eventSounds(), std::optional<bool>(false));
    EXPECT_EQ(soundChanges, 1);
    EXPECT_EQ(accessibilityChanges, 1);
    EXPECT_EQ(schemeChanges, 0);

    // The colour scheme, where the schema has it: only "prefer-dark" is dark.
    GSettingsSchema* schema = nullptr;
    g_object_get(interface, "settings-schema", &schema, nullptr);
    const bool hasScheme = g_settings_schema_has_key(schema, "color-scheme");
    g_settings_schema_unref(schema);
    if (hasScheme) {
        g_settings_set_string(interface, "color-scheme", "prefer-dark");
        deliver();
        EXPECT_EQ(monitor.colorScheme(), DesktopSettingsMonitor::ColorScheme::Dark);
        g_settings_set_string(interface, "color-scheme", "prefer-light");
        deliver();
        EXPECT_EQ(monitor.colorScheme(), DesktopSettingsMonitor::ColorScheme::Light);
        EXPECT_EQ(schemeChanges, 2);
        EXPECT_EQ(accessibilityChanges, 1);
    }
    g_object_unref(interface);
    g_object_unref(sound);
}

} // namespace
