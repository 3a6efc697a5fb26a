#include "app/GlobalShortcutRoute.h"
#include "platform/HotKeys.h"
#include "settings/SettingsManager.h"
#include "support/FakeDesktopShortcut.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace lumrik;
using Way = DesktopShortcut::Way;
using Status = DesktopShortcut::Status;

namespace {

const ShortcutSpec kKeys{0x0C, ShortcutSpec::kCommand | ShortcutSpec::kShift, QStringLiteral("⌘⇧Q")};

// A route over the test's keys and desktop, with the consent of a settings file of its own.
struct Route {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    test::FakeHotKeys keys;
    test::FakeDesktopShortcut* desktop = nullptr;
    int presses = 0;
    std::unique_ptr<GlobalShortcutRoute> route;

    explicit Route(std::optional<Way> way)
    {
        std::unique_ptr<test::FakeDesktopShortcut> made;
        if (way) {
            made = std::make_unique<test::FakeDesktopShortcut>(*way);
            desktop = made.get();
        }
        route = std::make_unique<GlobalShortcutRoute>(
            GlobalHotkey::kQuitAll, [this] { ++presses; }, std::move(made),
            [this] { return settings.quitAllDesktopShortcutAdded(); }, keys);
    }
};

} // namespace

// In an X11 session the grab alone hears the keys.
TEST(GlobalShortcutRoute, InAnX11SessionTheGrabHoldsTheShortcut)
{
    Route r(std::nullopt);
    EXPECT_TRUE(r.route->registerShortcut(kKeys));
    EXPECT_EQ(r.keys.calls, QStringList{QStringLiteral("grab 2 12 120000")});
    r.keys.press(GlobalHotkey::kQuitAll);
    QCoreApplication::processEvents();
    EXPECT_EQ(r.presses, 1);
    r.keys.refuseWith = 10;
    EXPECT_FALSE(r.route->registerShortcut(kKeys)) << "a refused grab is told";
    EXPECT_EQ(r.route->desktopShortcut(), nullptr);
}

// Where the desktop holds the shortcut, it is asked to (on GNOME only once the user agreed); while it holds
// it the grab is let go, so one press never counts twice, and its presses count as the grab's do.
TEST(GlobalShortcutRoute, TheDesktopHoldsItInPlaceOfTheGrab)
{
    for (const Way way : {Way::Plasma, Way::GnomeKeybinding, Way::SwayLine}) {
        const bool gnome = way == Way::GnomeKeybinding;
        SCOPED_TRACE(static_cast<int>(way));
        Route r(way);
        const QString hold = QStringLiteral("hold 12 120000");
        EXPECT_TRUE(r.route->registerShortcut(kKeys));
        EXPECT_EQ(r.desktop->asked, QStringList{gnome ? QStringLiteral("let go") : hold});
        EXPECT_TRUE(r.route->hotkey().isRegistered()) << "the grab stays until the desktop holds it";
        if (gnome) {
            r.desktop->asked.clear();
            r.settings.quitAllDesktopShortcutAdded.set(true);
            EXPECT_EQ(r.desktop->asked, QStringList{hold}) << "agreeing adds it at once";
        }
        r.desktop->answer(Status::Held);
        EXPECT_FALSE(r.route->hotkey().isRegistered());
        Q_EMIT r.desktop->pressed();
        EXPECT_EQ(r.presses, 1);

        // The shortcut off: the desktop lets go of it and no grab comes back.
        r.desktop->asked.clear();
        EXPECT_TRUE(r.route->registerShortcut(std::nullopt));
        EXPECT_EQ(r.desktop->asked, QStringList{QStringLiteral("let go")});
        EXPECT_FALSE(r.route->hotkey().isRegistered());
        // On again, and the desktop refuses: the grab comes back.
        r.desktop->asked.clear();
        EXPECT_TRUE(r.route->registerShortcut(kKeys));
        EXPECT_EQ(r.desktop->asked, QStringList{hold});
        r.desktop->answer(Status::Refused);
        EXPECT_TRUE(r.route->hotkey().isRegistered());
        if (gnome) {
            r.desktop->answer(Status::Held);
            r.desktop->asked.clear();
            r.settings.quitAllDesktopShortcutAdded.set(false);
            EXPECT_EQ(r.desktop->asked, QStringList{QStringLiteral("let go")})
                << "turned off, it is taken out";
            EXPECT_TRUE(r.route->hotkey().isRegistered());
        }
    }
}
