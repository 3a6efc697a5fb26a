#include "remote/ui/UpdatesSettingsGroup.h"

#include "remote/LumrikUpdater.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsRow.h"

#include <QCoreApplication>
#include <QPushButton>

namespace lumrik {

namespace {
QString trText(const char* text)
{
    return QCoreApplication::translate("UpdatesSettingsGroup", text);
}
} // namespace

UpdatesSettingsGroup::UpdatesSettingsGroup(LumrikUpdater& updater, QWidget* parent)
    : SettingsGroup(trText("Updates"), std::nullopt, parent)
{
    m_check = SettingsButtonStyle::make(trText("Check Now"), SettingsButtonStyle::Kind::Secondary);
    const bool on = updater.updatesAreOn();
    m_check->setEnabled(on);
    m_row = new SettingsRow(QStringLiteral("arrow.down.circle.fill"), QColor(10, 132, 255),
                            trText("Check for updates"),
                            on ? trText("Look for a newer version of Lumrik")
                               : trText("This copy of Lumrik was built without an update feed"),
                            m_check);
    addRow(m_row);
    connect(m_check, &QPushButton::clicked, this, [&updater] { updater.checkForUpdates(); });
}

} // namespace lumrik
