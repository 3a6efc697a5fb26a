#pragma once

#include "platform/NowPlayingBus.h"

#include <QDBusConnection>
#include <QSet>

#include <map>

class QDBusMessage;
class DBusPropertiesProxy;
class MprisPlayerProxy;

namespace lumrik {

// The media players of a D-Bus session: every owned "org.mpris.MediaPlayer2.*" name (the playerctld
// proxy excepted), read with GetAll; their PropertiesChanged and Seeked signals and the coming and going
// of their names are announced. Every call has a deadline of two seconds.
class MprisNowPlayingBus final : public NowPlayingBus {
    Q_OBJECT
public:
    explicit MprisNowPlayingBus(QDBusConnection connection, QObject* parent = nullptr);
    static MprisNowPlayingBus& shared(); // on the session bus

    static constexpr int kCallTimeoutMs = 2000;
    static bool isPlayerName(const QString& name);

    void readPlayers(Completion done) override;
    bool announcesChanges() const override { return true; }
    QStringList ownedPlayers() const override;
    // Sends PlayPause, Next, Previous, Seek (offset) or SetPosition (track id, position); other methods are
    // not sent.
    bool call(const QString& busName, const QString& method, const QVariantList& args) override;
    void setProperty(const QString& busName, const QString& name, const QVariant& value,
                     std::function<void(bool)> done) override;

    // The state in a GetAll answer of the root and of the player interface; wrong types are ignored.
    static MediaPlayerState parse(const QString& busName, const QVariantMap& root, const QVariantMap& player);

private Q_SLOTS:
    void onPropertiesChanged(const QDBusMessage& message);
    void onSeeked(const QDBusMessage& message);
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    // The generated proxies of a player's object (children of this object), kept while its name is owned.
    struct PlayerObject {
        MprisPlayerProxy* player = nullptr;
        DBusPropertiesProxy* properties = nullptr;
    };
    PlayerObject& object(const QString& busName);
    void forget(const QString& busName);

    void listNames(std::function<void(QStringList)> done);

    QDBusConnection m_connection;
    QSet<QString> m_owned;
    std::map<QString, PlayerObject> m_objects;
};

} // namespace lumrik
