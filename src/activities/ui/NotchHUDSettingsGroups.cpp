/*
 * Builds the settings rows for what the closed notch shows by itself, each reading and writing its
 * setting directly. The constructor lays everything out once; the battery rows exist only when it
 * is told there is a battery, and nothing here adds or removes them later. The Clock timers row is
 * more than a plain toggle: its state joins the stored wish with the monitor's access state, and
 * switching it on probes the store before the setting changes. Each time the page is shown the
 * monitor retries, so access given in the meantime is picked up.
 */
#include "activities/ui/NotchHUDSettingsGroups.h"

#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "platform/PowerSource.h"
#include "settings/SettingsManager.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QUrl>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;

SettingsToggleRow* toggleRow(const QString& icon, const QColor& color, const QString& title,
                             const QString& subtitle, Setting<bool>& setting, const QString& journeyName)
{
    // Both lambdas refer to the caller's setting, not to a copy, so the row reads the current
    // value and writes straight through. The setting has to outlive the row.
    auto* row = new SettingsToggleRow(
        icon, color, title, subtitle, [&setting] { return setting(); },
        [&setting](bool on) { setting.set(on); });
    logPlaceForJourneys(row->toggle(), journeyName);
    return row;
}

} // namespace

// The setting fills only the wish and the verdict fills only the state, so a row that is wanted
// but denied stays distinct from one that is switched off: true with denied gives a wanted gate in
// the denied state.
PermissionGate NotchHUDSettingsGroups::clockTimerGate(bool wanted, ClockTimerAccess access)
{
    PermissionGate gate;
    gate.wanted = wanted;
    switch (access) {
    case ClockTimerAccess::unknown:
        gate.state = PermissionState::unknown;
        break;
    case ClockTimerAccess::ok:
    case ClockTimerAccess::missing: // no store on this computer: nothing to be allowed
        gate.state = PermissionState::granted;
        break;
    case ClockTimerAccess::denied:
        gate.state = PermissionState::denied;
        break;
    }
    return gate;
}

// The levels come from BatteryMonitor, so the sentence changes along with them. Each number gets
// its percent sign before the list is joined, as the separators go between finished items.
QString NotchHUDSettingsGroups::lowBatterySubtitle()
{
    const QLocale locale;
    QStringList levels;
    for (const int level : BatteryMonitor::lowBatteryLevels)
        levels << locale.toString(level) + locale.percent();
    return tr("At %1 while on battery").arg(locale.createSeparatedList(levels));
}

void NotchHUDSettingsGroups::setClockTimersWanted(SettingsManager& settings, ClockTimerMonitor& monitor,
                                                  bool wanted)
{
    // Probing comes before the setting is written, so whatever reacts to the setting finds a fresh
    // access state. Switching off, or switching on while the monitor already runs, keeps the state
    // the monitor has.
    if (wanted && !monitor.isEnabled())
        monitor.setAccessState(
            ClockTimerAccessProbe::probe(ClockTimerMonitor::storeFolder(settings.defaults())));
    // The wish is stored whatever the probe found. After a denied probe the gate therefore reads
    // as wanted and denied, not as off.
    settings.clockTimerHUDEnabled.set(wanted);
}

NotchHUDSettingsGroups::NotchHUDSettingsGroups(SettingsManager& settings, ClockTimerMonitor& clockTimer,
                                               bool hasBattery, QWidget* parent)
    : QWidget(parent), m_clockTimer(clockTimer)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    m_live = new SettingsGroup(tr("Live activities"),
                               tr("Things the closed notch shows while they happen. A switch that is off "
                                  "stops that check completely."),
                               this);
    PermissionGatedSwitch::Content content;
    content.icon = QStringLiteral("timer");
    content.color = SettingsColors::orange;
    content.title = tr("Clock timers");
    // No clock program of the desktop keeps its timers where they could be read: the row names the folder
    // it reads, where a clock program or script of the user's writes them.
    content.subtitle = tr("Counts down the timers written to %1")
                           .arg(QDir::toNativeSeparators(
                                    QDir(ClockTimerMonitor::storeFolder(settings.defaults())).absolutePath())
                                    .replace(QDir::homePath(), QStringLiteral("~")));
    content.waitingSubtitle = [] { return tr("Off until Lumrik is allowed read access"); };
    // Worked out anew at each call from the setting and the monitor, so the switch holds no copy
    // that could go stale. These lambdas hold references: settings and monitor must outlive the
    // switch.
    content.gate = [&settings, &clockTimer] {
        return clockTimerGate(settings.clockTimerHUDEnabled(), clockTimer.accessState());
    };
    content.setWanted = [&settings, &clockTimer](bool wanted) {
        setClockTimersWanted(settings, clockTimer, wanted);
    };
    content.prompt.icon = QStringLiteral("lock.shield");
    content.prompt.color = SettingsColors::orange;
    // Both forms of the prompt, asking and pointing to the settings, share their texts because
    // both of their buttons open the same folder.
    content.prompt.askTitle = content.prompt.settingsTitle = tr("Lumrik can’t read your Clock timers");
    content.prompt.askMessage = content.prompt.settingsMessage =
        tr("Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read "
           "access, then come back.");
    content.prompt.promise = tr("Lumrik only reads the timers in that folder.");
    content.prompt.askButton = content.prompt.settingsButton = tr("Open Folder");
    // The path is worked out at the click, while the subtitle above keeps the one from
    // construction. It is made absolute because a file URL needs a full path.
    const auto openFolder = [&settings] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QDir(ClockTimerMonitor::storeFolder(settings.defaults())).absolutePath()));
    };
    content.ask = openFolder;
    content.openSettings = openFolder;
    content.journeyName = QStringLiteral("clockTimerHUDEnabled");
    // The content is moved away here, so all of its fields must be filled before this line.
    m_clockSwitch = new PermissionGatedSwitch(std::move(content));
    m_live->addRow(m_clockSwitch);
    m_live->addRow(new SettingsDivider(kDividerInset));
    m_live->addRow(toggleRow(QStringLiteral("speaker.wave.2.fill"), SettingsColors::blue,
                             tr("Volume and brightness"), tr("Show the level while you change it"),
                             settings.mediaKeyHUDEnabled, QStringLiteral("mediaKeyHUDEnabled")));
    // The divider is added together with its row, so without a battery the group does not end in a
    // stray line.
    if (hasBattery) {
        m_live->addRow(new SettingsDivider(kDividerInset));
        m_live->addRow(toggleRow(QStringLiteral("battery.100percent.bolt"), SettingsColors::green,
                                 tr("Charging"), tr("Show the battery level when you connect the charger"),
                                 settings.chargingHUDEnabled, QStringLiteral("chargingHUDEnabled")));
    }
    layout->addWidget(m_live);

    // Leaves m_alerts null, which batteryAlerts() hands on to its callers.
    if (!hasBattery)
        return;
    m_alerts =
        new SettingsGroup(tr("Battery alerts"),
                          tr("Shown as a notification under the notch, with your notification sound."), this);
    m_alerts->addRow(toggleRow(QStringLiteral("powerplug.fill"), SettingsColors::gray,
                               tr("Charger disconnected"), tr("When your computer starts running on battery"),
                               settings.batteryAlertUnpluggedEnabled,
                               QStringLiteral("batteryAlertUnpluggedEnabled")));
    m_alerts->addRow(new SettingsDivider(kDividerInset));
    m_alerts->addRow(toggleRow(QStringLiteral("battery.25percent"), SettingsColors::orange, tr("Low battery"),
                               lowBatterySubtitle(), settings.batteryAlertLowEnabled,
                               QStringLiteral("batteryAlertLowEnabled")));
    m_alerts->addRow(new SettingsDivider(kDividerInset));
    m_alerts->addRow(toggleRow(QStringLiteral("battery.100percent"), SettingsColors::green,
                               tr("Fully charged"), tr("When the battery is full while connected"),
                               settings.batteryAlertFullEnabled, QStringLiteral("batteryAlertFullEnabled")));
    layout->addWidget(m_alerts);
}

NotchHUDSettingsGroups* NotchHUDSettingsGroups::make(SettingsManager& settings, ClockTimerMonitor& clockTimer,
                                                     const PowerSource& power)
{
    // A machine whose power source cannot be read counts as one without a battery.
    const std::optional<PowerSourceState> state = power.current();
    // Only the resulting bool is passed on, so the power source is not needed after this call.
    return new NotchHUDSettingsGroups(settings, clockTimer, state && state->hasBattery);
}

// Runs at the first showing as well, not only on a return to the page.
void NotchHUDSettingsGroups::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Back on the page after giving access: a failing monitor looks again at once.
    m_clockTimer.retry();
}

} // namespace lumrik
