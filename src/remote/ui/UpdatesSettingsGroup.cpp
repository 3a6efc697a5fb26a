#include "remote/ui/UpdatesSettingsGroup.h"

#include "remote/LumrikUpdater.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumrik {

// Texts in the context the group always had, so that their translations stay.
UpdatesSettingsGroup::UpdatesSettingsGroup(LumrikUpdater& updater, QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("UpdatesSettingsGroup", "Updates"), std::nullopt, parent),
      m_updater(updater)
{
    const bool on = updater.updatesAreOn();
    setFooter(
        on ? QCoreApplication::translate(
                 "UpdatesSettingsGroup",
                 "Lumrik tells you about a new version but installs nothing itself: a copy installed from a "
                 "package gets its updates from your package manager.")
           : QCoreApplication::translate(
                 "UpdatesSettingsGroup",
                 "Updates are turned off in this build. A copy installed from a package gets its updates "
                 "from your package manager."));
    m_automatic = new SettingsToggleRow(
        QStringLiteral("arrow.triangle.2.circlepath"), QColor(10, 132, 255),
        QCoreApplication::translate("UpdatesSettingsGroup", "Automatically check for updates"),
        QCoreApplication::translate("UpdatesSettingsGroup", "Look for a new version once a day"),
        [&updater] { return updater.checksAutomatically(); },
        [&updater](bool value) { updater.setChecksAutomatically(value); });
    m_automatic->setEnabled(on);
    addRow(m_automatic);
    addRow(new SettingsDivider(56));

    auto* buttons = new QWidget;
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_release =
        SettingsButtonStyle::make(QCoreApplication::translate("UpdatesSettingsGroup", "Release Notes"),
                                  SettingsButtonStyle::Kind::Secondary);
    m_release->setVisible(false);
    layout->addWidget(m_release, 0, Qt::AlignVCenter);
    m_check = SettingsButtonStyle::make(QCoreApplication::translate("UpdatesSettingsGroup", "Check Now"),
                                        SettingsButtonStyle::Kind::Secondary);
    layout->addWidget(m_check, 0, Qt::AlignVCenter);
    m_row = new SettingsRow(QString(), QColor(255, 126, 121),
                            QCoreApplication::translate("UpdatesSettingsGroup", "Check for updates"),
                            std::nullopt, buttons);
    addRow(m_row);
    logPlaceForJourneys(m_check, QStringLiteral("updatesCheckNow"));
    connect(m_check, &QPushButton::clicked, this, [&updater] { updater.checkForUpdates(); });
    connect(m_release, &QPushButton::clicked, this, [&updater] { updater.openReleasePage(); });
    m_observer.follow([this] { follow(); });
}

void UpdatesSettingsGroup::follow()
{
    m_check->setEnabled(m_updater.canCheckForUpdates());
    m_row->setSubtitle(m_updater.statusText());
    m_release->setVisible(m_updater.available().has_value());
    (void)m_updater.checksAutomatically();
    m_automatic->update();
}

} // namespace lumrik
