#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace lumrik {

// One media player as it last answered: its identity, its track and what it lets others do. Times are
// in seconds; anything the player left out or sent in a wrong type keeps its default.
struct MediaPlayerState {
    QString busName;      // the player's well-known name
    QString desktopEntry; // its desktop file's name without ".desktop", as the player reports it
    QString identity;     // its display name
    QString trackId;      // the track's object path (or whatever text the player sent)
    QString title;
    QString artist; // the artists joined by ", "
    QString album;
    QString artUrl;
    QString url;
    double length = 0;      // 0 when unknown
    QString playbackStatus; // "Playing", "Paused", "Stopped" or empty
    double position = 0;    // at the moment of the answer
    double rate = 1;
    bool canControl = false;
    bool canPlay = false;
    bool canPause = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canSeek = false;
    std::optional<bool> shuffle; // nothing when the player does not offer shuffling
    QString loopStatus;          // "None", "Track", "Playlist", or empty when it does not offer repeating
    bool operator==(const MediaPlayerState&) const = default;
};

// The desktop's media players: reads them all, tells when one changes and sends them commands.
// Everything is asynchronous with a deadline per call; nothing here waits. GUI thread only.
class NowPlayingBus : public QObject {
    Q_OBJECT
public:
    using Players = QList<MediaPlayerState>;
    using Completion = std::function<void(Players)>;

    explicit NowPlayingBus(QObject* parent = nullptr) : QObject(parent) {}
    ~NowPlayingBus() override = default;

    // Reads every player once; done runs later on the GUI thread, with the players that answered.
    virtual void readPlayers(Completion done) = 0;
    // Whether playerChanged and playersChanged tell every change of what a player shows (all but the
    // position, which moves by the rate between announcements): a reader then needs no periodic reads.
    virtual bool announcesChanges() const { return false; }
    // The well-known names of the players that are on the bus now.
    virtual QStringList ownedPlayers() const = 0;
    // Sends method of the player interface with args; false when it could not be sent. An error reply
    // is logged.
    virtual bool call(const QString& busName, const QString& method, const QVariantList& args) = 0;
    // Sets a property of the player interface (Shuffle, LoopStatus); done runs later on the GUI thread
    // with whether the player accepted it (false also when it could not be sent).
    virtual void setProperty(const QString& busName, const QString& name, const QVariant& value,
                             std::function<void(bool)> done) = 0;

Q_SIGNALS:
    // A player's track, state or position base changed (it announced so).
    void playerChanged();
    // A player came or went.
    void playersChanged();
};

} // namespace lumrik
