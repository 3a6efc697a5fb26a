/*
 * Builds a settings group whose segmented picker swaps the rows beneath it between two sets. The
 * picker writes the chosen tab, effectiveTab() works out which tab applies, and the observer's
 * callback passes the result to rebuild(), which replaces the rows only when something they show
 * has changed. A screen change enters the same path by storing a new display list.
 */
#include "settings/ui/pages/NotchSizeSettingsGroup.h"

#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/pages/ClosedNotchSizeSettingsRows.h"
#include "settings/ui/pages/IslandSizeSettingsRows.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace lumrik {

NotchSizeSettingsGroup::NotchSizeSettingsGroup(SettingsManager& settings, std::optional<Tab> initialTab,
                                               QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("NotchSizeSettings", "Size & position"), std::nullopt,
                    parent),
      m_settings(settings), m_initialTab(initialTab), m_displays(m_registrar, NotchDisplay::current())
{
    m_picker = new SettingsSegmentedPicker(
        QCoreApplication::translate("NotchSizeSettings", "Size & position"),
        [this] { return QVariant(static_cast<int>(effectiveTab())); },
        [this](const QVariant& tab) { m_chosenTab.set(static_cast<Tab>(tab.toInt())); });
    m_picker->setOptions(
        {{QCoreApplication::translate("NotchSizeSettings", "Notch"), static_cast<int>(Tab::Notch)},
         {QCoreApplication::translate("NotchSizeSettings", "Island"), static_cast<int>(Tab::Island)}});
    auto* pickerRow = new QWidget;
    auto* pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(16, 14, 16, 14);
    pickerLayout->addWidget(m_picker);
    addRow(pickerRow);
    addRow(new SettingsDivider(16));
    m_observer.follow([this] {
        // effectiveTab() returns before it reads m_displays once a tab was chosen or an initial
        // one was given. The bare get() that follows keeps the display list among the callback's
        // reads in those cases too, so the island rows still follow screen changes.
        const Tab tab = effectiveTab();
        (void)m_displays.get();
        rebuild(tab);
    });
    auto* watcher = new ScreenParameterWatcher(this);
    connect(watcher, &ScreenParameterWatcher::changed, this,
            [this] { m_displays.set(NotchDisplay::current()); });
}

NotchSizeSettingsGroup::Tab NotchSizeSettingsGroup::effectiveTab() const
{
    if (const auto chosen = m_chosenTab.get())
        return *chosen;
    if (m_initialTab)
        return *m_initialTab;
    return NotchSizeRules::defaultTab(m_displays.get(), m_settings.notchDisplayPreferences());
}

void NotchSizeSettingsGroup::rebuild(Tab tab)
{
    const QList<NotchDisplay>& displays = m_displays.peek();
    // The notch rows are built without a display list, so a change from one display to two leaves
    // them in place, while the island rows hold a copy of the list and are built anew.
    if (m_content && m_shownTab == tab && (tab == Tab::Notch || m_shownDisplays == displays))
        return;
    if (m_content) {
        // A slider of the old rows may be the one whose write led here.
        m_content->hide();
        // Deletion waits for the event loop, so the old rows still exist when the new ones are
        // added; hiding them first keeps both sets from showing together.
        m_content->deleteLater();
    }
    if (tab == Tab::Island)
        m_content = new IslandSizeSettingsRows(m_settings, m_displays.peek());
    else
        m_content = new ClosedNotchSizeSettingsRows(m_settings, true);
    addRow(m_content);
    m_shownTab = tab;
    m_shownDisplays = displays;
}

} // namespace lumrik
