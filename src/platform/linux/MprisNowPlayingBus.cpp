#include "platform/linux/MprisNowPlayingBus.h"

#include "platform/Log.h"

#include "platform/SharedInstance.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/MprisPlayerProxy.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace lumrik {

namespace {

const QString kPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int kMaxText = 1024; // longer titles are cut: nothing shows more, and layout stays cheap

// Unwraps a D-Bus variant or argument so the type checks below see the plain value.
QVariant plain(QVariant value)
{
    if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

QString text(const QVariant& raw)
{
    const QVariant value = plain(raw);
    if (value.userType() == QMetaType::QString)
        return value.toString().left(kMaxText);
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path().left(kMaxText);
    return {};
}

// A text a player gives to be shown (title, artist, album, its name) as one line that cannot disturb what it
// is shown beside: line breaks, tabs and other controls become single spaces, explicit embeddings, overrides
// and isolates (which would reorder the text around it) are dropped, and right-to-left text is wrapped in an
// isolate of its own.
QString shownLine(const QString& raw)
{
    QString line;
    line.reserve(raw.size());
    bool pendingSpace = false;
    bool rightToLeft = false;
    for (const QChar c : raw) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        if (c.isSpace() || c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !line.isEmpty())
            line += QLatin1Char(' ');
        pendingSpace = false;
        line += c;
        rightToLeft = rightToLeft || c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    }
    return rightToLeft ? QChar(0x2068) + line + QChar(0x2069) : line;
}

QString textList(const QVariant& raw)
{
    const QVariant value = plain(raw);
    if (value.userType() == QMetaType::QString)
        return shownLine(value.toString().left(kMaxText));
    QStringList list;
    if (value.userType() == QMetaType::QStringList) {
        list = value.toStringList();
    } else if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("as"))
            list = qdbus_cast<QStringList>(argument);
    }
    QString joined;
    for (const QString& item : list) {
        if (joined.size() >= kMaxText)
            break;
        const QString shown = shownLine(item.left(kMaxText));
        if (shown.isEmpty())
            continue;
        // Whole names only: a cut could leave an isolate open.
        if (!joined.isEmpty() && joined.size() + 2 + shown.size() > kMaxText)
            break;
        if (!joined.isEmpty())
            joined += QStringLiteral(", ");
        joined += shown;
    }
    return joined;
}

// A number sent as any integer or floating type; nothing for other types and for NaN or infinity.
std::optional<double> number(const QVariant& raw)
{
    const QVariant value = plain(raw);
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d))
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool flag(const QVariant& raw)
{
    const QVariant value = plain(raw);
    return value.userType() == QMetaType::Bool && value.toBool();
}

QVariantMap map(const QVariant& raw)
{
    const QVariant value = plain(raw);
    if (value.userType() == QMetaType::QVariantMap)
        return value.toMap();
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            return qdbus_cast<QVariantMap>(argument);
    }
    return {};
}

// Microseconds to seconds, kept within a day either way (players send anything).
double seconds(std::optional<double> micro)
{
    if (!micro)
        return 0;
    return std::clamp(*micro / 1e6, -86400.0, 86400.0);
}

} // namespace

MprisNowPlayingBus::MprisNowPlayingBus(QDBusConnection connection, QObject* parent)
    : NowPlayingBus(parent), m_connection(std::move(connection))
{
    if (!m_connection.isConnected())
        return;
    m_connection.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onPropertiesChanged(QDBusMessage)));
    m_connection.connect(QString(), kPath, kPlayerInterface, QStringLiteral("Seeked"), this,
                         SLOT(onSeeked(QDBusMessage)));
    m_connection.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                         QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                         SLOT(onNameOwnerChanged(QString, QString, QString)));
    listNames([](const QStringList&) {});
}

MprisNowPlayingBus& MprisNowPlayingBus::shared()
{
    return sharedInstance<MprisNowPlayingBus>(
        [] { return new MprisNowPlayingBus(QDBusConnection::sessionBus()); });
}

bool MprisNowPlayingBus::isPlayerName(const QString& name)
{
    return name.startsWith(kPrefix) && name.size() > kPrefix.size() &&
           name != QStringLiteral("org.mpris.MediaPlayer2.playerctld");
}

MprisNowPlayingBus::PlayerObject& MprisNowPlayingBus::object(const QString& busName)
{
    PlayerObject& object = m_objects[busName];
    if (!object.player) {
        object.player = new MprisPlayerProxy(busName, kPath, m_connection, this);
        object.player->setTimeout(kCallTimeoutMs);
        object.properties = new DBusPropertiesProxy(busName, kPath, m_connection, this);
        object.properties->setTimeout(kCallTimeoutMs);
    }
    return object;
}

void MprisNowPlayingBus::forget(const QString& busName)
{
    const auto found = m_objects.find(busName);
    if (found == m_objects.end())
        return;
    delete found->second.player;
    delete found->second.properties;
    m_objects.erase(found);
}

QStringList MprisNowPlayingBus::ownedPlayers() const
{
    QStringList names(m_owned.begin(), m_owned.end());
    names.sort();
    return names;
}

void MprisNowPlayingBus::listNames(std::function<void(QStringList)> done)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QStringList> reply = *finished;
                QStringList players;
                if (reply.isError()) {
                    qCWarning(log::music) << "Listing the bus names failed:" << reply.error().name();
                } else {
                    for (const QString& name : reply.value()) {
                        if (isPlayerName(name))
                            players.push_back(name);
                    }
                    const QSet<QString> owned(players.begin(), players.end());
                    for (auto it = m_objects.begin(); it != m_objects.end();) {
                        const QString name = (it++)->first;
                        if (!owned.contains(name))
                            forget(name);
                    }
                    if (owned != m_owned) {
                        m_owned = owned;
                        Q_EMIT playersChanged();
                    }
                }
                done(players);
            });
}

void MprisNowPlayingBus::readPlayers(Completion done)
{
    if (!m_connection.isConnected()) {
        done({});
        return;
    }
    QPointer<MprisNowPlayingBus> self(this);
    auto readNamed = [self, done = std::move(done)](const QStringList& names) mutable {
        if (!self || names.isEmpty()) {
            done({});
            return;
        }
        struct Gathering {
            QList<QVariantMap> roots;
            QList<QVariantMap> players;
            QList<bool> answered;
            int pending = 0;
            Completion done;
        };
        auto gathering = std::make_shared<Gathering>();
        gathering->roots.resize(names.size());
        gathering->players.resize(names.size());
        gathering->answered.fill(false, names.size());
        gathering->pending = static_cast<int>(names.size()) * 2;
        gathering->done = std::move(done);
        const auto finishOne = [gathering, names] {
            if (--gathering->pending > 0)
                return;
            Players players;
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (gathering->answered[i])
                    players.push_back(parse(names[i], gathering->roots[i], gathering->players[i]));
            }
            gathering->done(players);
        };
        for (qsizetype i = 0; i < names.size(); ++i) {
            for (const bool root : {true, false}) {
                // Untyped: the answer is read as it came (a player may send any shape).
                auto* watcher = new QDBusPendingCallWatcher(
                    self->object(names[i]).properties->asyncCall(QStringLiteral("GetAll"),
                                                                 root ? kRootInterface : kPlayerInterface),
                    self);
                QObject::connect(watcher, &QDBusPendingCallWatcher::finished, self,
                                 [gathering, finishOne, i, root](QDBusPendingCallWatcher* finished) {
                                     finished->deleteLater();
                                     const QDBusMessage reply = finished->reply();
                                     if (reply.type() == QDBusMessage::ReplyMessage &&
                                         !reply.arguments().isEmpty()) {
                                         const QVariantMap values = map(reply.arguments().constFirst());
                                         (root ? gathering->roots : gathering->players)[i] = values;
                                         if (!root)
                                             gathering->answered[i] = true;
                                     }
                                     finishOne();
                                 });
            }
        }
    };
    listNames(std::move(readNamed));
}

MediaPlayerState MprisNowPlayingBus::parse(const QString& busName, const QVariantMap& root,
                                           const QVariantMap& player)
{
    MediaPlayerState state;
    state.busName = busName;
    state.desktopEntry = text(root.value(QStringLiteral("DesktopEntry")));
    state.identity = shownLine(text(root.value(QStringLiteral("Identity"))));
    const QVariantMap metadata = map(player.value(QStringLiteral("Metadata")));
    state.trackId = text(metadata.value(QStringLiteral("mpris:trackid")));
    state.title = shownLine(text(metadata.value(QStringLiteral("xesam:title"))));
    state.artist = textList(metadata.value(QStringLiteral("xesam:artist")));
    state.album = shownLine(text(metadata.value(QStringLiteral("xesam:album"))));
    state.artUrl = text(metadata.value(QStringLiteral("mpris:artUrl")));
    state.url = text(metadata.value(QStringLiteral("xesam:url")));
    state.length = std::max(0.0, seconds(number(metadata.value(QStringLiteral("mpris:length")))));
    state.playbackStatus = text(player.value(QStringLiteral("PlaybackStatus")));
    state.position = std::max(0.0, seconds(number(player.value(QStringLiteral("Position")))));
    const auto rate = number(player.value(QStringLiteral("Rate")));
    state.rate = rate ? std::clamp(*rate, 0.0, 16.0) : 1.0;
    state.canControl = flag(player.value(QStringLiteral("CanControl")));
    state.canPlay = flag(player.value(QStringLiteral("CanPlay")));
    state.canPause = flag(player.value(QStringLiteral("CanPause")));
    state.canGoNext = flag(player.value(QStringLiteral("CanGoNext")));
    state.canGoPrevious = flag(player.value(QStringLiteral("CanGoPrevious")));
    state.canSeek = flag(player.value(QStringLiteral("CanSeek")));
    const QVariant shuffle = plain(player.value(QStringLiteral("Shuffle")));
    if (shuffle.userType() == QMetaType::Bool)
        state.shuffle = shuffle.toBool();
    const QString loop = text(player.value(QStringLiteral("LoopStatus")));
    if (loop == QLatin1String("None") || loop == QLatin1String("Track") || loop == QLatin1String("Playlist"))
        state.loopStatus = loop;
    return state;
}

bool MprisNowPlayingBus::call(const QString& busName, const QString& method, const QVariantList& args)
{
    if (!m_connection.isConnected() || !isPlayerName(busName))
        return false;
    MprisPlayerProxy& player = *object(busName).player;
    std::optional<QDBusPendingCall> sent;
    if (method == QLatin1String("PlayPause"))
        sent = player.PlayPause();
    else if (method == QLatin1String("Next"))
        sent = player.Next();
    else if (method == QLatin1String("Previous"))
        sent = player.Previous();
    else if (method == QLatin1String("Seek") && args.size() == 1)
        sent = player.Seek(args[0].toLongLong());
    else if (method == QLatin1String("SetPosition") && args.size() == 2)
        sent = player.SetPosition(QDBusObjectPath(args[0].toString()), args[1].toLongLong());
    if (!sent)
        return false;
    auto* watcher = new QDBusPendingCallWatcher(*sent, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [method](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (finished->isError())
            qCWarning(log::music) << "The player refused" << method << ":"
                                  << log::escaped(finished->error().name());
    });
    return true;
}

void MprisNowPlayingBus::setProperty(const QString& busName, const QString& name, const QVariant& value,
                                     std::function<void(bool)> done)
{
    if (!m_connection.isConnected() || !isPlayerName(busName)) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        object(busName).properties->Set(kPlayerInterface, name, QDBusVariant(value)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [name, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (finished->isError())
                    qCWarning(log::music) << "The player refused to set" << name << ":"
                                          << log::escaped(finished->error().name());
                done(!finished->isError());
            });
}

void MprisNowPlayingBus::onPropertiesChanged(const QDBusMessage& message)
{
    if (!message.arguments().isEmpty() && message.arguments().constFirst().toString() == kPlayerInterface)
        Q_EMIT playerChanged();
}

void MprisNowPlayingBus::onSeeked(const QDBusMessage&)
{
    Q_EMIT playerChanged();
}

void MprisNowPlayingBus::onNameOwnerChanged(const QString& name, const QString&, const QString& newOwner)
{
    if (!isPlayerName(name))
        return;
    if (newOwner.isEmpty())
        forget(name);
    const bool changed = newOwner.isEmpty() ? m_owned.remove(name) : !m_owned.contains(name);
    if (!newOwner.isEmpty())
        m_owned.insert(name);
    if (changed)
        Q_EMIT playersChanged();
}

} // namespace lumrik
