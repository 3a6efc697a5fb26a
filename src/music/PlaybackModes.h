#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// How a player repeats: not at all, the current track, or the whole list.
enum class RepeatMode { off, one, all };

// A player's shuffle and repeat settings as the music page shows them.
struct PlaybackModes {
    bool shuffle = false;
    RepeatMode repeatMode = RepeatMode::off;
    bool operator==(const PlaybackModes&) const = default;

    // The repeat button's cycle: off → all → one → off.
    static RepeatMode nextRepeatMode(RepeatMode mode)
    {
        switch (mode) {
        case RepeatMode::off:
            return RepeatMode::all;
        case RepeatMode::all:
            return RepeatMode::one;
        case RepeatMode::one:
            break;
        }
        return RepeatMode::off;
    }
    // A media player's loop status ("None", "Track", "Playlist") and back; nothing for other words.
    static std::optional<RepeatMode> fromLoopStatus(const QString& status)
    {
        if (status == QLatin1String("None"))
            return RepeatMode::off;
        if (status == QLatin1String("Track"))
            return RepeatMode::one;
        if (status == QLatin1String("Playlist"))
            return RepeatMode::all;
        return std::nullopt;
    }
    static QString loopStatus(RepeatMode mode)
    {
        switch (mode) {
        case RepeatMode::one:
            return QStringLiteral("Track");
        case RepeatMode::all:
            return QStringLiteral("Playlist");
        case RepeatMode::off:
            break;
        }
        return QStringLiteral("None");
    }
};

} // namespace lumrik
