#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace lumrik {

// The displays whose notch is open.
struct OpenNotches {
    QSet<QString> screens;

    // Records a display's notch as open or closed (a missing display counts as ""). True when the set went
    // from empty to non-empty or back.
    bool update(bool open, const std::optional<QString>& screenID)
    {
        const bool wasEmpty = screens.isEmpty();
        const QString key = screenID.value_or(QString());
        if (open)
            screens.insert(key);
        else
            screens.remove(key);
        return wasEmpty != screens.isEmpty();
    }
    bool isEmpty() const { return screens.isEmpty(); }
    bool operator==(const OpenNotches&) const = default;
};

} // namespace lumrik
