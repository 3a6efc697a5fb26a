/*
 * Builds the Extras page in its constructor: two settings groups made here and a switcher section
 * handed in, stacked in one column.
 */
#include "power/ui/ExtrasSettingsPage.h"

#include "power/ui/KeepAwakeSettingsGroup.h"
#include "power/ui/QuitAllSettingsGroup.h"

#include <QVBoxLayout>

namespace lumrik {

ExtrasSettingsContent::ExtrasSettingsContent(SettingsManager& settings, KeepAwakeController& keepAwake,
                                             QuitAllService& quitAll,
                                             ShortcutConflictInputs::Reader switcherShortcut,
                                             QWidget* switcherSection, const PowerSource* power,
                                             ExtrasDesktopShortcuts desktop, QWidget* parent)
    : QWidget(parent), m_switcher(switcherSection)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBlockSpacing);
    // The shortcut reader is copied here because the next group takes it by move; in the other
    // order this group could get a moved-from reader.
    m_keepAwake =
        new KeepAwakeSettingsGroup(settings, keepAwake, switcherShortcut, power, desktop.keepAwake, this);
    m_quitAll =
        new QuitAllSettingsGroup(settings, quitAll, std::move(switcherShortcut), desktop.quitAll, this);
    // The page becomes the section's parent; it is used without a check, so it must not be null.
    m_switcher->setParent(this);
    layout->addWidget(m_keepAwake);
    layout->addWidget(m_quitAll);
    layout->addWidget(m_switcher);
    layout->addStretch();
}

} // namespace lumrik
