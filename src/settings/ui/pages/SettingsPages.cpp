/*
 * Keeps one page factory per settings section and runs it when a page is asked for.
 */
#include "settings/ui/pages/SettingsPages.h"

#include <QWidget>

#include <map>

namespace lumrik::SettingsPages {

namespace {

std::map<SettingsSection, Factory>& registered()
{
    // Created on the first call, so add() can run during static initialization.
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
    // Answered before the map is consulted, so a factory registered for About is never used.
    case SettingsSection::About:
        return about(parent);
    default:
        break;
    }
    const auto factory = registered().find(section);
    if (factory != registered().end() && factory->second)
        return factory->second(parent);
    // Only a program that registered no features (a test) gets here.
    return new QWidget(parent);
}

} // namespace lumrik::SettingsPages
