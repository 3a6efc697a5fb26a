/*
 * Puts the module's switch above the calendar settings form and ties the two together. One gate,
 * made from the stored wish and the service's access, decides both how the switch looks and
 * whether the form is in use. Asking for access from the switch leads into the form's folder
 * chooser, whose result changes the access and so the gate.
 */
#include "calendar/ui/CalendarSettingsPage.h"

#include "calendar/CalendarPermission.h"
#include "calendar/ui/CalendarSettingsContent.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QVBoxLayout>

namespace lumrik {

namespace {

// The single place where the wish and the access are combined. The switch and countsAsOn both use
// it, so they cannot disagree. It is built afresh on each call and should not be stored, as it is
// a snapshot.
PermissionGate calendarGate(SettingsManager& settings, CalendarService& calendar)
{
    return {settings.calendarEnabled(), calendarPermission(calendar.access()), true, false};
}

} // namespace

// calendarSettings may be null, in which case only the switch is shown. Otherwise this widget
// becomes its parent and thereby its owner.
CalendarModuleSettingsContent::CalendarModuleSettingsContent(SettingsManager& settings,
                                                             CalendarService& calendar,
                                                             CalendarSettingsContent* calendarSettings,
                                                             QWidget* parent)
    : QWidget(parent), m_settings(settings), m_calendar(calendar), m_calendarSettings(calendarSettings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    PermissionGatedSwitch::Content content;
    content.icon = QStringLiteral("calendar");
    content.color = SettingsColors::red;
    content.title = tr("Calendar");
    content.subtitle = tr("Show your upcoming events in your notch navigation");
    // A closure rather than a fixed text, as the reason can change while the page is open. Only
    // Denied speaks of unreadable folders; any other state gets the invitation to choose one.
    content.waitingSubtitle = [this] {
        return m_calendar.access() == CalendarAccess::Denied
                   ? tr("Off: Lumrik cannot read the calendar folders you chose")
                   : tr("Off until you choose a calendar folder for Lumrik to read");
    };
    content.gate = [this] { return calendarGate(m_settings, m_calendar); };
    // Stores the wish alone, without looking at the access. The setting can therefore be on while
    // countsAsOn is false, for instance with no folder chosen yet.
    content.setWanted = [this](bool wanted) { m_settings.calendarEnabled.set(wanted); };
    content.prompt.icon = QStringLiteral("calendar");
    content.prompt.color = SettingsColors::red;
    content.prompt.askTitle = tr("Choose your calendar folder");
    content.prompt.askMessage =
        tr("Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal "
           "keeps) to show your events in the notch.");
    content.prompt.settingsTitle = tr("Choose another calendar folder");
    content.prompt.settingsMessage = tr(
        "Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in "
        "the notch.");
    content.prompt.promise = tr("Your events stay on this computer.");
    content.prompt.askButton = tr("Continue");
    content.prompt.settingsButton = tr("Choose Folder…");
    // The desktop's ask for calendars is the folder chooser; the settings form chooses again.
    const auto choose = [this] {
        // The form's chooser also stores the folder and sets the keyboard. Its result is not
        // needed: a cancelled dialog has changed nothing. Without a form, the request goes to the
        // service.
        if (m_calendarSettings)
            m_calendarSettings->chooseFolder();
        else
            m_calendar.requestAccess();
    };
    content.journeyName = QStringLiteral("calendarEnabled");
    content.ask = choose;
    content.openSettings = choose;

    auto* moduleGroup = new SettingsGroup(std::nullopt, std::nullopt, this);
    // content is moved from here and must not be used afterwards. Its closures capture this and
    // not content, so they stay valid.
    m_switch = new PermissionGatedSwitch(std::move(content));
    moduleGroup->addRow(m_switch);
    layout->addWidget(moduleGroup);
    if (m_calendarSettings) {
        m_calendarSettings->setParent(this);
        // Needs m_switch, so the form is wired up after the switch is made. The form hands the
        // keyboard to this toggle when it goes out of use, as when its last folder is removed and
        // the condition below turns false.
        m_calendarSettings->setControlBefore(m_switch->row()->toggle());
        layout->addWidget(m_calendarSettings);
        DimmedUnless::apply(m_calendarSettings, [this] { return countsAsOn(); });
    }
    layout->addStretch();
}

bool CalendarModuleSettingsContent::countsAsOn() const
{
    return calendarGate(m_settings, m_calendar).switchOn();
}

// The form starts without a parent and is adopted by the module's widget, which belongs to the
// given parent. Settings, service and defaults are kept as references and must outlive the
// returned widget.
QWidget* CalendarSettingsPage::make(QWidget* parent, SettingsManager& settings, CalendarService& calendar,
                                    UserDefaults& defaults)
{
    auto* calendarSettings = new CalendarSettingsContent(calendar, defaults);
    return new CalendarModuleSettingsContent(settings, calendar, calendarSettings, parent);
}

} // namespace lumrik
