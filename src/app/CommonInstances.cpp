// The process-wide instances of the common room (the language choice, the start at log-in, the network
// session of the program's own requests, the desktop's glass tint), made here with the store, the autostart
// entry and the program's own paths they use, so that the common room takes everything through its
// constructors.

#include "common/AppLanguage.h"
#include "common/LaunchAtLogin.h"
#include "common/SystemGlassAppearance.h"
#include "common/WebIdentity.h"
#include "platform/AutostartEntry.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumrik {

AppLanguageSettings& AppLanguageSettings::shared()
{
    return sharedInstance<AppLanguageSettings>([] {
        return new AppLanguageSettings(UserDefaults::standard(), shippedLocalizations(), runningLanguage(),
                                       QLocale::system().uiLanguages());
    });
}

LaunchAtLogin& LaunchAtLogin::shared()
{
    return sharedInstance<LaunchAtLogin>([] {
        const QString program = QCoreApplication::applicationFilePath();
        auto& entry =
            sharedInstance<AutostartEntry>([&program] { return new AutostartEntry(desktopId(), program); });
        return new LaunchAtLogin(entry, isInstalledExecutable(program));
    });
}

AppNetworkSession& AppNetworkSession::shared()
{
    return sharedInstance<AppNetworkSession>();
}

SystemGlassAppearance& SystemGlassAppearance::shared()
{
    return sharedInstance<SystemGlassAppearance>(
        [] { return new SystemGlassAppearance(UserDefaults::standard()); });
}

} // namespace lumrik
