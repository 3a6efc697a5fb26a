#pragma once

#include <QString>

namespace lumrik {

// The application that plays the current track: Spotify by name, any other player by its application
// id (its desktop entry in lower case, or the token of its bus name) and display name.
struct MusicApp {
    enum class Kind { system, spotify };
    Kind kind = Kind::system;
    QString id;
    QString name;

    // Spotify's ids ("spotify", "com.spotify.client", any letter case) give spotify; any other id a system
    // app with that id and name.
    static MusicApp make(const QString& id, const QString& name)
    {
        const QString lower = id.toLower();
        if (lower == QLatin1String("spotify") || lower == QLatin1String("com.spotify.client"))
            return {Kind::spotify, QStringLiteral("spotify"), QStringLiteral("Spotify")};
        return {Kind::system, id, name};
    }
    bool operator==(const MusicApp&) const = default;
};

} // namespace lumrik
