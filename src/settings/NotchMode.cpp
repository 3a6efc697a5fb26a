/*
 * Converts notch pages to and from their stored text and gives their localised titles. The stored
 * text and the titles are separate tables, so a title can be reworded or translated without
 * affecting saved settings; displayTitle adds the one title that depends on a setting.
 */
#include "settings/NotchMode.h"

#include "settings/SettingsManager.h"

#include <QCoreApplication>

namespace lumrik::NotchModes {

// These strings are also the section names inside a stored icon arrangement, so changing one makes
// entries saved under the old text unreadable.
QString rawValue(NotchMode mode)
{
    switch (mode) {
    case NotchMode::Crypto:
        return QStringLiteral("crypto");
    case NotchMode::Music:
        return QStringLiteral("music");
    case NotchMode::Converter:
        return QStringLiteral("converter");
    case NotchMode::Tray:
        return QStringLiteral("tray");
    case NotchMode::Clipboard:
        return QStringLiteral("clipboard");
    case NotchMode::Calendar:
        return QStringLiteral("calendar");
    case NotchMode::Stocks:
        return QStringLiteral("stocks");
    }
    return {};
}

// Searches by way of rawValue, so the two directions cannot disagree. The match is case-sensitive,
// and a page left out of allCases could be written but not read back.
std::optional<NotchMode> fromRawValue(const QString& raw)
{
    for (NotchMode mode : allCases) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

QString title(NotchMode mode)
{
    switch (mode) {
    case NotchMode::Crypto:
        return QCoreApplication::translate("NotchMode", "Crypto");
    case NotchMode::Music:
        return QCoreApplication::translate("NotchMode", "Music");
    case NotchMode::Converter:
        return QCoreApplication::translate("NotchMode", "Converter");
    case NotchMode::Tray:
        return QCoreApplication::translate("NotchMode", "Files Tray");
    case NotchMode::Clipboard:
        return QCoreApplication::translate("NotchMode", "Clipboard");
    case NotchMode::Calendar:
        return QCoreApplication::translate("NotchMode", "Calendar");
    case NotchMode::Stocks:
        return QCoreApplication::translate("NotchMode", "Stocks");
    }
    return {};
}

QString displayTitle(NotchMode mode, const SettingsManager& settings)
{
    // Only the shown title changes when crypto and stocks share a page; the mode and its raw value
    // stay Crypto.
    if (mode == NotchMode::Crypto && !settings.separateCryptoAndStocks())
        //: The notch section with coins and stocks together
        return QCoreApplication::translate("NotchMode", "Markets");
    return title(mode);
}

} // namespace lumrik::NotchModes
