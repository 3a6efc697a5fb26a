/*
 * Maps navigation bar items to stored names and back, and tells which side an item belongs to by
 * default; pages borrow their names from NotchModes.
 */
#include "settings/NotchNavigationItem.h"

namespace lumrik {

QString NotchNavigationItem::storedName() const
{
    switch (kind) {
    case Kind::ColorPicker:
        return QStringLiteral("colorPicker");
    case Kind::Settings:
        return QStringLiteral("settings");
    case Kind::Section:
        break;
    }
    return NotchModes::rawValue(page);
}

std::optional<NotchNavigationItem> NotchNavigationItem::fromStoredName(const QString& name)
{
    // The two fixed names share one namespace with the page raw values, so no page may be called
    // "settings" or "colorPicker".
    if (name == QLatin1String("settings"))
        return settings();
    if (name == QLatin1String("colorPicker"))
        return colorPicker();
    if (auto mode = NotchModes::fromRawValue(name))
        return section(*mode);
    return std::nullopt;
}

bool NotchNavigationItem::isLeadingByDefault() const
{
    if (kind != Kind::Section)
        return false;
    return page != NotchMode::Clipboard && page != NotchMode::Converter;
}

} // namespace lumrik
