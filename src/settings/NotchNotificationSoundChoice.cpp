/*
 * Holds three parallel tables for the notification sounds: the text that is stored, the label that
 * is shown and the sound theme event that is played. A saved choice is read with fromRawValue, and
 * the resulting enum value then selects its label and event. For instance, the stored text "Morse"
 * is labelled "New message" and plays "message-new-instant". The tables are independent switches,
 * so a new sound needs an entry in each one as well as in allCases.
 */
#include "settings/NotchNotificationSoundChoice.h"

#include <QCoreApplication>

namespace lumrik::NotchNotificationSoundChoices {

// The text is a storage key, not a label: it must stay the same across languages and releases, or
// saved choices no longer match. It is therefore not passed through translate.
QString rawValue(NotchNotificationSoundChoice choice)
{
    switch (choice) {
    case NotchNotificationSoundChoice::Basso:
        return QStringLiteral("Basso");
    case NotchNotificationSoundChoice::Blow:
        return QStringLiteral("Blow");
    case NotchNotificationSoundChoice::Bottle:
        return QStringLiteral("Bottle");
    case NotchNotificationSoundChoice::Frog:
        return QStringLiteral("Frog");
    case NotchNotificationSoundChoice::Funk:
        return QStringLiteral("Funk");
    case NotchNotificationSoundChoice::Glass:
        return QStringLiteral("Glass");
    case NotchNotificationSoundChoice::Hero:
        return QStringLiteral("Hero");
    case NotchNotificationSoundChoice::Morse:
        return QStringLiteral("Morse");
    case NotchNotificationSoundChoice::Ping:
        return QStringLiteral("Ping");
    case NotchNotificationSoundChoice::Pop:
        return QStringLiteral("Pop");
    case NotchNotificationSoundChoice::Purr:
        return QStringLiteral("Purr");
    case NotchNotificationSoundChoice::Sosumi:
        return QStringLiteral("Sosumi");
    case NotchNotificationSoundChoice::Submarine:
        return QStringLiteral("Submarine");
    case NotchNotificationSoundChoice::Tink:
        return QStringLiteral("Tink");
    case NotchNotificationSoundChoice::None:
        return QStringLiteral("None");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {};
}

// Compares against rawValue for each entry of allCases, so there is no second table to keep in
// step. "None" gives the choice None, whereas an unknown or empty text gives no choice at all;
// callers must keep these two results apart, because the first means silence was chosen and the
// second that nothing valid was stored.
std::optional<NotchNotificationSoundChoice> fromRawValue(const QString& raw)
{
    for (NotchNotificationSoundChoice choice : allCases) {
        if (rawValue(choice) == raw)
            return choice;
    }
    return std::nullopt;
}

QString displayName(NotchNotificationSoundChoice choice)
{
    // Named after the event of the desktop's sound theme each one plays (the stored names are another
    // system's and mean nothing here).
    switch (choice) {
    // Context and source text are written out as literals in each call because Qt's lupdate
    // collects translatable strings from the source and cannot follow a variable.
    case NotchNotificationSoundChoice::Basso:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Error");
    case NotchNotificationSoundChoice::Blow:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Message");
    case NotchNotificationSoundChoice::Bottle:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Complete");
    case NotchNotificationSoundChoice::Frog:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Question");
    case NotchNotificationSoundChoice::Funk:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Failure");
    case NotchNotificationSoundChoice::Glass:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Bell");
    case NotchNotificationSoundChoice::Hero:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Welcome");
    case NotchNotificationSoundChoice::Morse:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "New message");
    case NotchNotificationSoundChoice::Ping:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Information");
    case NotchNotificationSoundChoice::Pop:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Click");
    case NotchNotificationSoundChoice::Purr:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Device added");
    case NotchNotificationSoundChoice::Sosumi:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Warning");
    case NotchNotificationSoundChoice::Submarine:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Network connected");
    case NotchNotificationSoundChoice::Tink:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "Attention");
    // This "None" is translated like the other labels, while the identical text in rawValue is the
    // fixed stored form.
    case NotchNotificationSoundChoice::None:
        return QCoreApplication::translate("NotchNotificationSoundChoice", "None");
    }
    return {};
}

std::optional<QString> themeEventId(NotchNotificationSoundChoice choice)
{
    // Each sound keeps its own event of the freedesktop theme, picked to be close in character.
    switch (choice) {
    // The event ids are lookup keys of the sound theme and must match its spelling exactly. They
    // are neither translated nor stored, so an event can be swapped for another without touching
    // saved settings.
    case NotchNotificationSoundChoice::Basso:
        return QStringLiteral("dialog-error");
    case NotchNotificationSoundChoice::Blow:
        return QStringLiteral("message");
    case NotchNotificationSoundChoice::Bottle:
        return QStringLiteral("complete");
    case NotchNotificationSoundChoice::Frog:
        return QStringLiteral("window-question");
    case NotchNotificationSoundChoice::Funk:
        return QStringLiteral("suspend-error");
    case NotchNotificationSoundChoice::Glass:
        return QStringLiteral("bell");
    case NotchNotificationSoundChoice::Hero:
        return QStringLiteral("service-login");
    case NotchNotificationSoundChoice::Morse:
        return QStringLiteral("message-new-instant");
    case NotchNotificationSoundChoice::Ping:
        return QStringLiteral("dialog-information");
    case NotchNotificationSoundChoice::Pop:
        return QStringLiteral("audio-volume-change");
    case NotchNotificationSoundChoice::Purr:
        return QStringLiteral("device-added");
    case NotchNotificationSoundChoice::Sosumi:
        return QStringLiteral("dialog-warning");
    case NotchNotificationSoundChoice::Submarine:
        return QStringLiteral("network-connectivity-established");
    case NotchNotificationSoundChoice::Tink:
        return QStringLiteral("window-attention");
    // Silence is an absent value rather than an empty string, so a caller has to test the optional
    // before using the id.
    case NotchNotificationSoundChoice::None:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace lumrik::NotchNotificationSoundChoices
