#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// What a key does in the open switcher.
struct AltTabCommand {
    enum class Kind { Next, Previous, Up, Down, Commit, Dismiss, CloseWindow, QuitApp, Erase, Ignore, Type };
    Kind kind = Kind::Ignore;
    QString text; // the typed character of Type

    // The command of a key press: keysym is the key's symbol without Shift (its first level), characters
    // what the press types, shift whether Shift is held, searching whether a query is being typed. Other
    // modifiers change nothing.
    static AltTabCommand forKey(quint32 keysym, const std::optional<QString>& characters, bool shift,
                                bool searching);

    bool operator==(const AltTabCommand&) const = default;
};

} // namespace lumrik
