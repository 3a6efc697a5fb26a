#pragma once

#include <QtGlobal>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

namespace lumrik::test {

// Asks for the in-memory settings of this process and says whether GSettings writes there. GSettings picks
// its store once, when a process first opens settings; where that happened before (another test in the
// same run), a write reaches the user's own desktop through the session bus's settings service, whatever
// home folder the test was given. A test that writes desktop settings skips unless this holds.
inline bool desktopSettingsInMemory()
{
    qputenv("GSETTINGS_BACKEND", "memory");
    GSettingsBackend* backend = g_settings_backend_get_default();
    const bool inMemory = g_str_equal(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend");
    g_object_unref(backend);
    return inMemory;
}

} // namespace lumrik::test
