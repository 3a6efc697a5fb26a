#include "app/LaunchReason.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(LaunchReason, LoginOnlyWhereTheDesktopsSessionStartedTheProgram)
{
    struct Case {
        const char* autostartId;
        const char* controlGroups;
        LaunchReason reason;
    };
    const Case cases[] = {
        // A terminal, a launcher or a file manager: the user's own start.
        {"", "", LaunchReason::User},
        {"", "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-lumrik-4242.scope\n",
         LaunchReason::User},
        {"", "0::/user.slice/user-1000.slice/session-2.scope\n", LaunchReason::User},
        // A session manager's client id for the program it autostarts.
        {"10d9c6a7e0b1f2c3d4e5f60718293a4b5c6d7e8f9", "", LaunchReason::Login},
        {"  ", "", LaunchReason::User},
        // systemd's XDG autostart generator, with the control groups of cgroup v2 and of v1.
        {"",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-com.quorvanta.app@autostart.service\n",
         LaunchReason::Login},
        {"",
         "12:pids:/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-com.quorvanta.app@autostart.service\n"
         "1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-com.quorvanta.app@autostart.service\n",
         LaunchReason::Login},
        // An autostart unit of another program's, higher up, is not this program's start.
        {"", "0::/user.slice/app-other@autostart.service/app-gnome-lumrik-7.scope\n", LaunchReason::User},
        // Damaged text reads as no control group at all.
        {"", "\xff\xfe@autostart.service", LaunchReason::User},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchReasons::read(c.autostartId, c.controlGroups), c.reason)
            << "id '" << c.autostartId << "', groups " << c.controlGroups;
}
