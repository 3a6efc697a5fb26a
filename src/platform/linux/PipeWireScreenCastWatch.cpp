#include "platform/linux/PipeWireScreenCastWatch.h"

#include "platform/Log.h"
#include "platform/SystemLibrary.h"

#include <QDir>
#include <QSet>

#if LUMRIK_HAVE_PIPEWIRE
#include <pipewire/pipewire.h>
#endif

#include <algorithm>
#include <optional>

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

namespace {

// libpipewire, opened by the first connection rather than linked: while the clipboard's guard is off, or no
// server's socket is there, nothing of PipeWire is loaded. Initialised once opened. Nothing when the library
// is missing or lacks a function of the watch.
struct PipeWire {
    decltype(&pw_thread_loop_new) threadLoopNew = nullptr;
    decltype(&pw_thread_loop_get_loop) threadLoopGetLoop = nullptr;
    decltype(&pw_thread_loop_start) threadLoopStart = nullptr;
    decltype(&pw_thread_loop_stop) threadLoopStop = nullptr;
    decltype(&pw_thread_loop_destroy) threadLoopDestroy = nullptr;
    decltype(&pw_context_new) contextNew = nullptr;
    decltype(&pw_context_connect) contextConnect = nullptr;
    decltype(&pw_context_destroy) contextDestroy = nullptr;
    decltype(&pw_core_disconnect) coreDisconnect = nullptr;
    decltype(&pw_proxy_add_object_listener) proxyAddObjectListener = nullptr;
    decltype(&pw_proxy_destroy) proxyDestroy = nullptr;

    // Opened once, for the process (SystemLibrary::loaded; the library is never closed).
    static std::optional<PipeWire> load()
    {
        void* handle = SystemLibrary::open("libpipewire-0.3.so.0", log::app());
        if (!handle)
            return std::nullopt;
        using SystemLibrary::resolve;
        PipeWire found;
        decltype(&pw_init) init = nullptr;
        const bool complete = resolve(handle, "pw_init", init) &&
                              resolve(handle, "pw_thread_loop_new", found.threadLoopNew) &&
                              resolve(handle, "pw_thread_loop_get_loop", found.threadLoopGetLoop) &&
                              resolve(handle, "pw_thread_loop_start", found.threadLoopStart) &&
                              resolve(handle, "pw_thread_loop_stop", found.threadLoopStop) &&
                              resolve(handle, "pw_thread_loop_destroy", found.threadLoopDestroy) &&
                              resolve(handle, "pw_context_new", found.contextNew) &&
                              resolve(handle, "pw_context_connect", found.contextConnect) &&
                              resolve(handle, "pw_context_destroy", found.contextDestroy) &&
                              resolve(handle, "pw_core_disconnect", found.coreDisconnect) &&
                              resolve(handle, "pw_proxy_add_object_listener", found.proxyAddObjectListener) &&
                              resolve(handle, "pw_proxy_destroy", found.proxyDestroy);
        if (!SystemLibrary::keepIfComplete(handle, complete, "libpipewire-0.3.so.0", log::app()))
            return std::nullopt;
        init(nullptr, nullptr);
        return found;
    }
};

} // namespace

// Everything here runs on the loop's thread, except construction and teardown, which hold the loop's lock
// or run after the loop stopped.
struct PipeWireScreenCastWatch::Connection {
    PipeWireScreenCastWatch* owner = nullptr;
    const PipeWire* api = nullptr;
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
        loop = api->threadLoopNew("lumrik-screencast", nullptr);
        if (!loop)
            return false;
        context = api->contextNew(api->threadLoopGetLoop(loop), nullptr, 0);
        if (!context)
            return false;
        // Connecting is local and quick: it fails at once when no server listens.
        core = api->contextConnect(context, nullptr, 0);
        if (!core)
            return false;
        api->proxyAddObjectListener(reinterpret_cast<pw_proxy*>(core), &coreListener, &coreEvents, this);
        registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
        if (!registry)
            return false;
        api->proxyAddObjectListener(reinterpret_cast<pw_proxy*>(registry), &registryListener, &registryEvents,
                                    this);
        return api->threadLoopStart(loop) == 0;
    }

    ~Connection()
    {
        if (loop)
            api->threadLoopStop(loop);
        if (registry) {
            spa_hook_remove(&registryListener);
            api->proxyDestroy(reinterpret_cast<pw_proxy*>(registry));
        }
        if (core) {
            spa_hook_remove(&coreListener);
            api->coreDisconnect(core);
        }
        if (context)
            api->contextDestroy(context);
        if (loop)
            api->threadLoopDestroy(loop);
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
    const PipeWire* api = SystemLibrary::loaded<PipeWire>();
    if (!api)
        return; // no library: no cast can be seen, and no later try would find one
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->api = api;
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
