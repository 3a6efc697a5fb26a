/*
 * Builds the settings group that lets the user choose a notch style for each display and limit the
 * notch to the built-in one. Static functions work out styles, subtitles and visibility from the
 * display list and the preferences, and the widgets only show their results. A changed display
 * list rebuilds all rows, whereas updateRows() adjusts the existing ones to the preferences. The
 * controls write whole preference values back to the settings manager.
 */
#include "notch/ui/NotchDisplaySettingsGroup.h"

#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;

} // namespace

// The watcher is created before this object exists as a QObject, so it can get its parent only
// once the other constructor has finished.
NotchDisplaySettingsGroup::NotchDisplaySettingsGroup(SettingsManager& settings, QWidget* parent)
    : NotchDisplaySettingsGroup(
          settings, *new ScreenParameterWatcher, [] { return NotchDisplay::current(); }, parent)
{
    m_displaysWatch->setParent(this); // the watcher made above is the group's own
}

// The caller keeps ownership of a watcher passed in here. An empty listDisplays is accepted and
// gives a group without display rows.
NotchDisplaySettingsGroup::NotchDisplaySettingsGroup(SettingsManager& settings,
                                                     ScreenParameterWatcher& displays,
                                                     std::function<QList<NotchDisplay>()> listDisplays,
                                                     QWidget* parent)
    : QWidget(parent), m_settings(settings), m_listDisplays(std::move(listDisplays))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_displaysWatch = &displays;
    connect(&displays, &ScreenParameterWatcher::changed, this, &NotchDisplaySettingsGroup::reloadDisplays);
    // The order matters: rebuild() reads m_displays, and updateRows() uses the switch row and
    // divider that rebuild() creates.
    m_displays = m_listDisplays ? m_listDisplays() : QList<NotchDisplay>{};
    rebuild();
    m_observer.follow([this] { updateRows(); });
}

NotchDisplaySettingsGroup::~NotchDisplaySettingsGroup()
{
    // Stops following first, since updateRows() reads members that are about to be destroyed.
    m_observer.stop();
}

bool NotchDisplaySettingsGroup::hasBuiltIn(const QList<NotchDisplay>& displays)
{
    return std::any_of(displays.begin(), displays.end(), [](const NotchDisplay& d) { return d.isBuiltIn; });
}

// The restriction counts only while a built-in display is in the list. With a laptop panel and a
// monitor the monitor is hidden; once the list holds the monitor alone, it shows again although
// the preference is still on.
bool NotchDisplaySettingsGroup::isHiddenByBuiltInOnly(const NotchDisplay& display,
                                                      const QList<NotchDisplay>& displays,
                                                      const NotchDisplayPreferences& preferences)
{
    return preferences.builtInOnly && !display.isBuiltIn && hasBuiltIn(displays);
}

NotchDisplayStyle NotchDisplaySettingsGroup::shownStyle(const NotchDisplay& display,
                                                        const QList<NotchDisplay>& displays,
                                                        const NotchDisplayPreferences& preferences)
{
    if (auto stored = preferences.styles.find(display.id); stored != preferences.styles.end())
        return stored.value();
    return NotchDisplayPreferences::defaultStyle(display, displays);
}

QString NotchDisplaySettingsGroup::subtitle(const NotchDisplay& display, const QList<NotchDisplay>& displays,
                                            const NotchDisplayPreferences& preferences)
{
    // The first match wins. Being hidden outranks the kind of display, and a built-in display that
    // is also the main one is described as built-in.
    if (isHiddenByBuiltInOnly(display, displays, preferences))
        return tr("Hidden: Lumrik shows only on the built-in display");
    if (display.isBuiltIn && display.hasNotch)
        return tr("Built-in display with a camera notch");
    if (display.isBuiltIn)
        return tr("Built-in display");
    if (display.isMain)
        return tr("Main display");
    return tr("External display");
}

bool NotchDisplaySettingsGroup::showsBuiltInOnlySwitch(const QList<NotchDisplay>& displays,
                                                       const NotchDisplayPreferences& preferences)
{
    // A laptop panel alone needs no switch, a panel with a monitor does. A preference that is
    // already on keeps the switch visible for any list, so the user can always turn it off.
    return (hasBuiltIn(displays) && displays.size() > 1) || preferences.builtInOnly;
}

NotchDisplayPreferences NotchDisplaySettingsGroup::choosing(const NotchDisplayPreferences& preferences,
                                                            const NotchDisplay& display,
                                                            const QList<NotchDisplay>& displays,
                                                            NotchDisplayStyle style)
{
    NotchDisplayPreferences result = preferences;
    // Only departures from the default are stored. Going from Island back to a default of Notch
    // removes the entry, and the display follows defaultStyle() again, whatever that gives for a
    // later set of displays.
    result.styles.remove(display.id);
    if (style != NotchDisplayPreferences::defaultStyle(display, displays))
        result.styles.insert(display.id, style);
    return result;
}

// Gives null for an unknown display. The row lasts only until the next rebuild(), so it should not
// be kept.
SettingsRow* NotchDisplaySettingsGroup::rowFor(const QString& displayID) const
{
    for (const auto& [id, row] : m_rows) {
        if (id == displayID)
            return row;
    }
    return nullptr;
}

void NotchDisplaySettingsGroup::reloadDisplays()
{
    const QList<NotchDisplay> displays = m_listDisplays ? m_listDisplays() : QList<NotchDisplay>{};
    // A notification that leaves the list equal keeps the widgets, so a control in use is not
    // destroyed for nothing.
    if (displays == m_displays)
        return;
    m_displays = displays;
    rebuild();
    // The new rows start without a subtitle and with their pickers enabled, and the preferences
    // may not have changed, so they are brought up to date here.
    updateRows();
}

void NotchDisplaySettingsGroup::rebuild()
{
    // The rows belong to the old group and go with it, so m_rows is emptied at once, and the
    // switch row and divider are replaced below before anything reads them.
    delete m_group;
    m_rows.clear();
    m_group = new SettingsGroup(
        tr("Displays"),
        tr("The island floats just below the centre of the top edge. Set the size and position of each style "
           "in Size & position above. Displays you have not set keep the notch on a display with a camera "
           "notch, or on the main display when none has one."),
        this);
    layout()->addWidget(m_group);
    const QColor blue(0x0a, 0x84, 0xff);
    for (qsizetype i = 0; i < m_displays.size(); ++i) {
        // A copy, because the picker's callbacks capture it and outlive this loop. It cannot fall
        // behind m_displays, since a changed list rebuilds the rows.
        const NotchDisplay display = m_displays[i];
        if (i > 0)
            m_group->addRow(new SettingsDivider(kDividerInset));
        auto* picker = new SettingsMenuPicker(
            tr("Style on %1").arg(display.name),
            [this, display] {
                return QVariant(
                    static_cast<int>(shownStyle(display, m_displays, m_settings.notchDisplayPreferences())));
            },
            [this, display](const QVariant& value) {
                const auto style = static_cast<NotchDisplayStyle>(value.toInt());
                // The preferences are set as one value: choosing() takes the current ones and
                // changes this display's entry, so the other styles and the built-in switch are
                // kept.
                m_settings.notchDisplayPreferences.set(
                    choosing(m_settings.notchDisplayPreferences(), display, m_displays, style));
            });
        picker->addOption(tr("Notch"), static_cast<int>(NotchDisplayStyle::Notch));
        picker->addOption(tr("Island"), static_cast<int>(NotchDisplayStyle::Island));
        picker->addOption(tr("Hide"), static_cast<int>(NotchDisplayStyle::Hidden));
        auto* row = new SettingsRow(display.isBuiltIn ? QStringLiteral("computer-laptop")
                                                      : QStringLiteral("video-display"),
                                    blue, display.name, std::nullopt, picker);
        m_group->addRow(row);
        m_rows.emplace_back(display.id, row);
    }
    m_switchDivider = new SettingsDivider(kDividerInset);
    m_group->addRow(m_switchDivider);
    m_switchRow = new SettingsToggleRow(
        QStringLiteral("computer-laptop"), QColor(Qt::gray), tr("Only on the built-in display"),
        tr("Other displays show nothing while the built-in display is on. With the lid closed, the choices "
           "above "
           "apply"),
        [this] { return m_settings.notchDisplayPreferences().builtInOnly; },
        [this](bool on) {
            // Starts from the current preferences, so turning the switch on or off leaves the
            // stored styles untouched.
            NotchDisplayPreferences preferences = m_settings.notchDisplayPreferences();
            preferences.builtInOnly = on;
            m_settings.notchDisplayPreferences.set(preferences);
        });
    m_group->addRow(m_switchRow);
}

void NotchDisplaySettingsGroup::updateRows()
{
    const NotchDisplayPreferences preferences = m_settings.notchDisplayPreferences();
    for (const auto& [rowId, row] : m_rows) {
        // A plain reference for the lambda below, as not every compiler lets a lambda capture a
        // structured binding.
        const auto& id = rowId;
        const auto display = std::find_if(m_displays.begin(), m_displays.end(),
                                          [&id](const NotchDisplay& d) { return d.id == id; });
        if (display == m_displays.end())
            continue;
        row->setSubtitle(subtitle(*display, m_displays, preferences));
        // Disabling the picker leaves the stored style alone; it applies again as soon as the
        // display is no longer hidden.
        if (row->control())
            row->control()->setEnabled(!isHiddenByBuiltInOnly(*display, m_displays, preferences));
    }
    // The divider follows the switch row, so no stray line is left at the end of the group when
    // the switch is hidden.
    const bool showsSwitch = showsBuiltInOnlySwitch(m_displays, preferences);
    m_switchDivider->setVisible(showsSwitch);
    m_switchRow->setVisible(showsSwitch);
}

} // namespace lumrik
