#include "settings/ui/pages/SettingsPages.h"

#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QLabel>

namespace lumrik::SettingsPages {

QWidget* make(SettingsSection section, QWidget* parent)
{
    switch (section) {
    case SettingsSection::General:
        return general(parent);
    case SettingsSection::Crypto:
        return crypto(parent);
    case SettingsSection::Alerts:
        return alerts(parent);
    case SettingsSection::Music:
        return music(parent);
    case SettingsSection::Calendar:
        return calendar(parent);
    case SettingsSection::Clipboard:
        return clipboard(parent);
    case SettingsSection::Converter:
        return converter(parent);
    case SettingsSection::ColorPicker:
        return colorPicker(parent);
    case SettingsSection::Notifications:
        return notifications(parent);
    case SettingsSection::LockScreen:
        return lockScreen(parent);
    case SettingsSection::Intelligence:
        return intelligence(parent);
    case SettingsSection::Extras:
        return extras(parent);
    case SettingsSection::Privacy:
        return privacy(parent);
    case SettingsSection::About:
        break;
    }
    return about(parent);
}

QWidget* pending(SettingsSection section, QWidget* parent)
{
    auto* note = new QLabel(QCoreApplication::translate("SettingsPages", "%1 settings will appear here.")
                                .arg(SettingsSections::title(section)),
                            parent);
    note->setObjectName(QStringLiteral("pendingPage"));
    SettingsStyle::styleText(note, 13, QFont::Normal, 0.5, true);
    return note;
}

} // namespace lumrik::SettingsPages
