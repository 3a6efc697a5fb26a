#pragma once

#include <QString>

#include <array>
#include <optional>

namespace lumrik {

// The sound a notch notice plays when it comes on screen, or none. The raw value is the stored text.
enum class NotchNotificationSoundChoice {
    Basso,
    Blow,
    Bottle,
    Frog,
    Funk,
    Glass,
    Hero,
    Morse,
    Ping,
    Pop,
    Purr,
    Sosumi,
    Submarine,
    Tink,
    None
};

namespace NotchNotificationSoundChoices {

inline constexpr std::array<NotchNotificationSoundChoice, 15> allCases{
    NotchNotificationSoundChoice::Basso,     NotchNotificationSoundChoice::Blow,
    NotchNotificationSoundChoice::Bottle,    NotchNotificationSoundChoice::Frog,
    NotchNotificationSoundChoice::Funk,      NotchNotificationSoundChoice::Glass,
    NotchNotificationSoundChoice::Hero,      NotchNotificationSoundChoice::Morse,
    NotchNotificationSoundChoice::Ping,      NotchNotificationSoundChoice::Pop,
    NotchNotificationSoundChoice::Purr,      NotchNotificationSoundChoice::Sosumi,
    NotchNotificationSoundChoice::Submarine, NotchNotificationSoundChoice::Tink,
    NotchNotificationSoundChoice::None};

// The choice of a new installation.
inline constexpr NotchNotificationSoundChoice defaultChoice = NotchNotificationSoundChoice::Morse;

// The stored text ("Basso" … "Tink", "None").
QString rawValue(NotchNotificationSoundChoice choice);
// The choice whose raw value equals the text exactly (letter case counts), else nothing.
std::optional<NotchNotificationSoundChoice> fromRawValue(const QString& raw);
// The name in the sound picker: the raw value for a sound (sound names are not translated), the localised
// "None" for silence.
QString displayName(NotchNotificationSoundChoice choice);

// The desktop sound theme's event that stands for the sound; nothing for silence.
std::optional<QString> themeEventId(NotchNotificationSoundChoice choice);

} // namespace NotchNotificationSoundChoices
} // namespace lumrik
