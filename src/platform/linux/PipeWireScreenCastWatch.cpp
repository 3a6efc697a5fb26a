#include "platform/linux/PipeWireScreenCastWatch.h"

#include "platform/Log.h"

#include <QDir>
#include <QSet>

#if LUMRIK_HAVE_PIPEWIRE
#include <pipewire/pipewire.h>
#endif

#include <algorithm>
#include <mutex>

namespace lumrik {

QString PipeWireScreenCastWatch::socketPath()
{
    const QString remote = qEnvironmentVariable("PIPEWIRE_REMOTE", QStringLiteral("pipewire-0"));
    if (QDir::isAbsolutePath(remote))
        return remote;
    QString folder = qEnvironmentVariable("PIPEWIRE_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(remote);
}

#if LUMRIK_HAVE_PIPEWIRE

// Everything here runs on the loop's thread, except construction and teardown, which hold the loop's lock
// or run after the loop stopped.
struct PipeWireScreenCastWatch::Connection {
    PipeWireScreenCastWatch* owner = nullptr;
    quint64 generation = 0;
    std::atomic<bool> answered{false}; // the registry listed something: the server works
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_registry* registry = nullptr;
    spa_hook coreListener{};
    spa_hook registryListener{};
    QSet<uint32_t> casts;

    void publish() { owner->castingChanged(!casts.isEmpty()); }

    static void global(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props)
    {
        auto* self = static_cast<Connection*>(data);
        self->answered = true;
        if (!props || qstrcmp(type, PW_TYPE_INTERFACE_Node) != 0)
            return;
        QString mediaClass;
        QStringList keys;
        const spa_dict_item* item;
        spa_dict_for_each(item, props)
        {
            const QString key = QString::fromUtf8(item->key);
            if (key == u"media.class")
                mediaClass = QString::fromUtf8(item->value);
            keys.append(key);
        }
        if (!isScreenCastNode(mediaClass, keys))
            return;
        self->casts.insert(id);
        self->publish();
    }

    static void globalRemove(void* data, uint32_t id)
    {
        auto* self = static_cast<Connection*>(data);
        if (self->casts.remove(id))
            self->publish();
    }

    static void coreError(void* data, uint32_t id, int, int res, const char* message)
    {
        auto* self = static_cast<Connection*>(data);
        if (id != PW_ID_CORE)
            return;
        // The server went away or refused us: no cast can be seen any more. The GUI thread drops this
        // connection (not from inside its own loop) and tries again later.
        qCDebug(log::app) << "Screen cast watch lost the media server:" << res
                          << log::escaped(QByteArray(message));
        self->casts.clear();
        self->publish();
        PipeWireScreenCastWatch* owner = self->owner;
        const quint64 generation = self->generation;
        QMetaObject::invokeMethod(
            owner, [owner, generation] { owner->connectionLost(generation); }, Qt::QueuedConnection);
    }

    bool open()
    {
        static constexpr pw_registry_events registryEvents = [] {
            pw_registry_events events{};
            events.version = PW_VERSION_REGISTRY_EVENTS;
            events.global = &Connection::global;
            events.global_remove = &Connection::globalRemove;
            return events;
        }();
        static constexpr pw_core_events coreEvents = [] {
            pw_core_events events{};
            events.version = PW_VERSION_CORE_EVENTS;
            events.error = &Connection::coreError;
            return events;
        }();
        loop = pw_thread_loop_new("lumrik-screencast", nullptr);
        if (!loop)
            return false;
        context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
        if (!context)
            return false;
        // Connecting is local and quick: it fails at once when no server listens.
        core = pw_context_connect(context, nullptr, 0);
        if (!core)
            return false;
        pw_proxy_add_object_listener(reinterpret_cast<pw_proxy*>(core), &coreListener, &coreEvents, this);
        registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
        if (!registry)
            return false;
        pw_proxy_add_object_listener(reinterpret_cast<pw_proxy*>(registry), &registryListener,
                                     &registryEvents, this);
        return pw_thread_loop_start(loop) == 0;
    }

    ~Connection()
    {
        if (loop)
            pw_thread_loop_stop(loop);
        if (registry) {
            spa_hook_remove(&registryListener);
            pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pw_core_disconnect(core);
        }
        if (context)
            pw_context_destroy(context);
        if (loop)
            pw_thread_loop_destroy(loop);
    }
};

bool PipeWireScreenCastWatch::isAvailable()
{
    return true;
}

void PipeWireScreenCastWatch::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_retry.cancel();
    m_socketWait.stop();
    m_retryDelay = kFirstRetrySeconds;
    if (!active) {
        m_connection.reset();
        castingChanged(false);
        return;
    }
    connect();
}

void PipeWireScreenCastWatch::connect()
{
    // Without a socket there is nothing to try: connecting would load the client's modules for nothing.
    if (waitForSocket())
        return;
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->generation = ++m_generation;
    if (connection->open()) {
        m_connection = std::move(connection);
        return;
    }
    if (m_retryDelay == kFirstRetrySeconds)
        qCDebug(log::app) << "Screen cast watch: no media server; the clipboard is not hidden while the "
                             "screen is shared until one answers";
    connection.reset();
    retryLater();
}

bool PipeWireScreenCastWatch::waitForSocket()
{
    if (!m_socketWait.start(socketPath(), [this] {
            if (m_active && !m_connection)
                connect();
        }))
        return false; // there already, or no folder to watch: the tries on the scheduler find a server
    qCDebug(log::app) << "Screen cast watch: waiting for the media server's socket";
    return true;
}

void PipeWireScreenCastWatch::retryLater()
{
    const double delay = m_retryDelay;
    m_retryDelay = std::min(m_retryDelay * 2, kLongestRetrySeconds);
    m_retry = ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] {
        m_retry = {};
        if (m_active && !m_connection)
            connect();
    }));
}

void PipeWireScreenCastWatch::connectionLost(quint64 generation)
{
    if (!m_connection || m_connection->generation != generation)
        return;
    // A server that worked starts the back-off anew; one that drops us at once keeps lengthening it.
    if (m_connection->answered)
        m_retryDelay = kFirstRetrySeconds;
    m_connection.reset();
    castingChanged(false);
    if (!waitForSocket())
        retryLater();
}

#else

struct PipeWireScreenCastWatch::Connection {};

bool PipeWireScreenCastWatch::isAvailable()
{
    return false;
}

void PipeWireScreenCastWatch::setActive(bool active)
{
    m_active = active;
}

void PipeWireScreenCastWatch::connect()
{}

void PipeWireScreenCastWatch::connectionLost(quint64)
{}

void PipeWireScreenCastWatch::retryLater()
{}

bool PipeWireScreenCastWatch::waitForSocket()
{
    return false;
}

#endif

PipeWireScreenCastWatch::PipeWireScreenCastWatch(Scheduler& scheduler, QObject* parent)
    : ScreenCastWatch(parent), m_scheduler(scheduler)
{}

PipeWireScreenCastWatch::~PipeWireScreenCastWatch() = default;

void PipeWireScreenCastWatch::castingChanged(bool casting)
{
    if (m_casting.exchange(casting) == casting)
        return;
    // Queued to the watch's thread; dropped if the watch is gone by then.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT changed(); }, Qt::QueuedConnection);
}

} // namespace lumrik
