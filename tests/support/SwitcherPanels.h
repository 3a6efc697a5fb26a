#pragma once

#include "platform/DesktopSettingsMonitor.h"
#include "switcher/AltTabSession.h"
#include "switcher/ui/AltTabPanel.h"

#include "support/FakeWindowing.h"

#include <memory>

namespace lumrik::test {

// The desktop the switcher's panels read in tests: its settings as this process sees them, and a window
// manager of the test's.
inline AltTabPanel::Desktop switcherDesktop()
{
    static auto* settings = new DesktopSettingsMonitor;
    static auto* windows = new FakeDesktop;
    return {*settings, *windows};
}

// A session of count terminal windows, "Window 1" to "Window count", laid out on a 1280x800 screen.
inline std::unique_ptr<AltTabSession> switcherSession(int count = 3)
{
    QList<AltTabWindow> windows;
    for (int id = 1; id <= count; ++id) {
        AltTabWindow w;
        w.id = quint64(id);
        w.title = QStringLiteral("Window %1").arg(id);
        w.appName = QStringLiteral("Terminal");
        windows.push_back(w);
    }
    return std::make_unique<AltTabSession>(AltTabSelection(windows, false),
                                           AltTabLayout::make(count, 1280, 800), 1.0, QPointF());
}

} // namespace lumrik::test
