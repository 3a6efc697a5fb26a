/*
 * Builds the settings group with one row for checking for updates by hand, its button wired
 * straight to the updater.
 */
#include "remote/ui/UpdatesSettingsGroup.h"

#include "remote/LumrikUpdater.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsRow.h"

#include <QCoreApplication>
#include <QPushButton>

namespace lumrik {

namespace {} // namespace

UpdatesSettingsGroup::UpdatesSettingsGroup(LumrikUpdater& updater, QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("UpdatesSettingsGroup", "Updates"), std::nullopt, parent)
{
    m_check = SettingsButtonStyle::make(QCoreApplication::translate("UpdatesSettingsGroup", "Check Now"),
                                        SettingsButtonStyle::Kind::Secondary);
    // Read once for button and subtitle together, so the two agree; a later change in the updater
    // does not reach a group already built.
    const bool on = updater.updatesAreOn();
    m_check->setEnabled(on);
    m_row = new SettingsRow(
        QStringLiteral("arrow.down.circle.fill"), QColor(10, 132, 255),
        QCoreApplication::translate("UpdatesSettingsGroup", "Check for updates"),
        on ? QCoreApplication::translate("UpdatesSettingsGroup", "Look for a newer version of Lumrik")
           : QCoreApplication::translate("UpdatesSettingsGroup",
                                         "This copy of Lumrik was built without an update feed"),
        m_check);
    addRow(m_row);
    // The lambda holds the updater by reference, so the updater must outlive this group; with the
    // group as context, Qt drops the connection when the group is destroyed.
    connect(m_check, &QPushButton::clicked, this, [&updater] { updater.checkForUpdates(); });
}

} // namespace lumrik
