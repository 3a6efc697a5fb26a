#include "power/ui/ExtrasSettingsPage.h"

#include "power/ui/KeepAwakeSettingsGroup.h"
#include "power/ui/QuitAllSettingsGroup.h"

#include <QVBoxLayout>

namespace lumrik {

ExtrasSettingsContent::ExtrasSettingsContent(SettingsManager& settings, KeepAwakeController& keepAwake,
                                             QuitAllService& quitAll, AltTabSettings& switcher,
                                             const PowerSource* power,
                                             const AltTabController* switcherController,
                                             AltTabSettingsSection::Desktop desktop, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBlockSpacing);
    m_keepAwake = new KeepAwakeSettingsGroup(settings, keepAwake, switcher, power, this);
    m_quitAll = new QuitAllSettingsGroup(settings, quitAll, switcher, this);
    m_switcher = new AltTabSettingsSection(switcher, settings, switcherController, std::move(desktop), this);
    layout->addWidget(m_keepAwake);
    layout->addWidget(m_quitAll);
    layout->addWidget(m_switcher);
    layout->addStretch();
}

} // namespace lumrik
