#include "settings/ui/pages/SettingsPages.h"

#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QLabel>

#include <map>

namespace lumrik::SettingsPages {

namespace {

std::map<SettingsSection, Factory>& registered()
{
    static std::map<SettingsSection, Factory> factories;
    return factories;
}

} // namespace

void add(SettingsSection section, Factory factory)
{
    registered()[section] = std::move(factory);
}

QWidget* make(SettingsSection section, QWidget* parent)
{
    switch (section) {
    case SettingsSection::General:
        return general(parent);
    case SettingsSection::About:
        return about(parent);
    default:
        break;
    }
    const auto factory = registered().find(section);
    if (factory != registered().end() && factory->second)
        return factory->second(parent);
    return pending(section, parent);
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
