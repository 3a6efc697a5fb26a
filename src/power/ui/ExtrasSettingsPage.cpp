#include "power/ui/ExtrasSettingsPage.h"

#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "power/ui/KeepAwakeSettingsGroup.h"
#include "power/ui/QuitAllSettingsGroup.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutRecorder.h"
#include "switcher/AltTabSettings.h"

#include <QGuiApplication>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The window switcher's least section: its switch and its shortcut.
SettingsGroup* makeSwitcherGroup(AltTabSettings& switcher, QWidget* parent)
{
    auto* group = new SettingsGroup(QCoreApplication::translate("ExtrasSettingsContent", "Window Switcher"),
                                    std::nullopt, parent);
    group->addRow(new SettingsToggleRow(
        QStringLiteral("square.split.2x1"), SettingsColors::blue,
        QCoreApplication::translate("ExtrasSettingsContent", "Window switcher"),
        QCoreApplication::translate("ExtrasSettingsContent", "Switch between windows from the keyboard"),
        [&switcher] { return switcher.isEnabled(); }, [&switcher](bool on) { switcher.setEnabled(on); }));
    group->addRow(new SettingsDivider(56));
    constexpr quint32 kRequired = ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;
    auto* recorder = new ShortcutRecorder(
        [&switcher] { return switcher.effectiveShortcut(); },
        [&switcher](const ShortcutSpec& spec) {
            // A shortcut recorded here is the one the user wants in force.
            const bool isCommandTab =
                spec.keyCode == ShortcutSpec::kTabKey &&
                (spec.modifiers & AltTabSettings::kHoldModifiers) == ShortcutSpec::kCommand;
            if (switcher.useShortcut(spec.keyCode, spec.modifiers, spec.label) && !isCommandTab)
                switcher.setTrigger(AltTabTrigger::Custom);
        },
        AltTabSettings::defaultShortcut(), kRequired,
        QCoreApplication::translate("ExtrasSettingsContent", "Type shortcut…"));
    group->addRow(new SettingsRow(QString(), SettingsColors::blue,
                                  QCoreApplication::translate("ExtrasSettingsContent", "Shortcut"),
                                  std::nullopt, recorder));
    // Only an X11 session lets a program take a shortcut for itself.
    if (QGuiApplication::platformName() != QLatin1String("xcb") &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        group->addRow(new SettingsDivider(56));
        group->addRow(new SettingsRow(
            QString(), SettingsColors::gray,
            QCoreApplication::translate("ExtrasSettingsContent", "Needs an X11 session"),
            QCoreApplication::translate("ExtrasSettingsContent",
                                        "On Wayland the window switcher cannot take its shortcut."),
            nullptr));
    }
    return group;
}

} // namespace

ExtrasSettingsContent::ExtrasSettingsContent(SettingsManager& settings, KeepAwakeController& keepAwake,
                                             QuitAllService& quitAll, AltTabSettings& switcher,
                                             QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBlockSpacing);
    m_keepAwake = new KeepAwakeSettingsGroup(settings, keepAwake, switcher, this);
    m_quitAll = new QuitAllSettingsGroup(settings, quitAll, switcher, this);
    m_switcher = makeSwitcherGroup(switcher, this);
    layout->addWidget(m_keepAwake);
    layout->addWidget(m_quitAll);
    layout->addWidget(m_switcher);
    layout->addStretch();
}

QWidget* ExtrasSettingsPage::make(QWidget* parent)
{
    return new ExtrasSettingsContent(SettingsManager::shared(), KeepAwakeController::shared(),
                                     QuitAllService::shared(), AltTabSettings::shared(), parent);
}

} // namespace lumrik
