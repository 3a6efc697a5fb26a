#pragma once

#include <QString>

#include <array>
#include <optional>

namespace lumrik {

class SettingsManager;

// The pages of the open notch.
enum class NotchMode { Crypto, Music, Converter, Tray, Clipboard, Calendar, Stocks };

namespace NotchModes {

inline constexpr std::array<NotchMode, 7> allCases{
    NotchMode::Crypto,    NotchMode::Music,    NotchMode::Converter, NotchMode::Tray,
    NotchMode::Clipboard, NotchMode::Calendar, NotchMode::Stocks};
// The pages tried, in order, when the wanted one is switched off; the tray is not among them.
inline constexpr std::array<NotchMode, 6> fallbackOrder{NotchMode::Crypto,    NotchMode::Stocks,
                                                        NotchMode::Music,     NotchMode::Converter,
                                                        NotchMode::Clipboard, NotchMode::Calendar};

QString rawValue(NotchMode mode);
// Nothing for a string that names no page.
std::optional<NotchMode> fromRawValue(const QString& raw);
// The page's localised title.
QString title(NotchMode mode);
// "Markets" for the crypto page while crypto and stocks share it, else title().
QString displayTitle(NotchMode mode, const SettingsManager& settings);

} // namespace NotchModes
} // namespace lumrik
