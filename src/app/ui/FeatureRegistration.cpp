#include "app/ui/FeatureRegistration.h"

#include "app/FeatureHooks.h"
#include "app/ui/AppShell.h"
#include "calendar/ui/CalendarSettingsPage.h"
#include "clipboard/ui/IntelligenceSettingsPage.h"
#include "markets/alerts/ui/AlertsSettingsPage.h"
#include "markets/crypto/ui/CryptoSettingsPage.h"
#include "notch/ui/NotificationsSettingsPage.h"
#include "settings/ui/pages/GeneralSettingsContent.h"
#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

void registerFeatures()
{
    registerFeatureHooks();

    // The settings window's pages of the feature areas.
    SettingsPages::add(SettingsSection::Crypto, &CryptoSettingsPage::make);
    SettingsPages::add(SettingsSection::Alerts, &AlertsSettingsPage::make);
    SettingsPages::add(SettingsSection::Calendar, &CalendarSettingsPage::make);
    SettingsPages::add(SettingsSection::Notifications, &NotificationsSettingsPage::make);
    SettingsPages::add(SettingsSection::Intelligence, &IntelligenceSettingsPage::make);
    GeneralSettingsContent::Services::setShortcutFailedSource(
        [] { return AppShell::shared().shortcutRegistrationFailed(); });
}

} // namespace lumrik
