/*
 * Runs libpulse operations and turns their answers into queued calls on the GUI thread. The free
 * functions are libpulse callbacks; where they need state, userdata is the PulseAudioSystem or a
 * VolumeRequest pointing to it. A change event or a fresh connection leads to query(), which asks
 * for the default sink and then for that sink or the whole list; results leave through report()
 * and finishReading(). Volume and mute changes go through whenReady() and end in finish(), which
 * calls the caller's Done. The loop's lock guards the context and its flags, while the retry state
 * belongs to the GUI thread.
 */
#include "platform/linux/PulseAudioSystem.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// A volume change needs the sink's channels first; this carries the request through both steps.
struct VolumeRequest {
    PulseAudioSystem* system;
    double level;
    // A heap copy that finish() deletes. Null once it has been passed on to another request, so
    // one holder answers the caller.
    AudioSystem::Done* done;
};

// The level is the channel average over PA_VOLUME_NORM: two channels at 49152 of 65536 give 0.75.
// Nothing caps it here, so an amplified sink gives more than 1.
void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* system = static_cast<PulseAudioSystem*>(userdata);
    // The call that closes the answer carries no sink; reporting it would wipe out the output just
    // announced.
    if (eol != 0)
        return;
    if (!info) {
        system->report(std::nullopt);
        return;
    }
    AudioOutput output;
    output.sink = QString::fromUtf8(info->name);
    output.level = static_cast<double>(pa_cvolume_avg(&info->volume)) / PA_VOLUME_NORM;
    output.muted = info->mute != 0;
    output.settable = true;
    output.canMute = true;
    output.running = info->state == PA_SINK_RUNNING;
    system->report(output);
}

void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* system = static_cast<PulseAudioSystem*>(userdata);
    if (!info || !info->default_sink_name) {
        system->report(std::nullopt);
        return;
    }
    if (pa_operation* op =
            pa_context_get_sink_info_by_name(context, info->default_sink_name, onSinkInfo, userdata))
        pa_operation_unref(op);
}

// An absent list or key gives an empty string, so callers test isEmpty() and need no null checks.
QString property(const pa_proplist* list, const char* key)
{
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// Called with eol 0 for a sink, then with a positive eol at the end of the list or a negative one
// on an error; a positive end alone makes the reading complete. The strings are copied because
// info is valid only during the call.
void onListedSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* system = static_cast<PulseAudioSystem*>(userdata);
    if (eol != 0 || !info) {
        system->finishReading(eol > 0);
        return;
    }
    AudioSinkInfo sink;
    sink.index = info->index;
    sink.name = QString::fromUtf8(info->name ? info->name : "");
    sink.description = QString::fromUtf8(info->description ? info->description : "");
    sink.driver = QString::fromUtf8(info->driver ? info->driver : "");
    sink.bus = property(info->proplist, "device.bus");
    if (info->active_port && info->active_port->name)
        sink.activePort = QString::fromUtf8(info->active_port->name);
    sink.raopName = property(info->proplist, "raop.name");
    // The driver's name or one of the three properties is enough: a sink of another driver with
    // just raop.ip set counts too.
    const bool raopProperties = !sink.raopName.isEmpty() || !property(info->proplist, "raop.ip").isEmpty() ||
                                !property(info->proplist, "raop.hostname").isEmpty();
    sink.isRaop = sink.driver.contains(QLatin1String("module-raop-sink")) || raopProperties;
    system->addReadSink(std::move(sink));
}

// A reading of the sinks asks for the default sink, then for every sink. Readings may overlap; the server
// answers in order and each sink list comes in one reply, so the list gathered up to its end is whole.
void onServerInfoForList(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* system = static_cast<PulseAudioSystem*>(userdata);
    system->setReadDefault(info && info->default_sink_name ? QString::fromUtf8(info->default_sink_name)
                                                           : QString());
    // Without an operation onListedSink will not be called, so the reading is ended here and the
    // GUI thread still gets its (empty) list.
    if (pa_operation* op = pa_context_get_sink_info_list(context, onListedSink, userdata))
        pa_operation_unref(op);
    else
        system->finishReading(false);
}

void onDefaultSet(pa_context* context, int success, void*)
{
    if (!success)
        qCCritical(log::music) << "Could not switch the output device:" << pa_context_errno(context);
}

void onModuleLoaded(pa_context* context, uint32_t index, void*)
{
    if (index == PA_INVALID_INDEX)
        qCWarning(log::music) << "Could not load a sound server module:" << pa_context_errno(context);
}

// The kind of change and the index are ignored: an event leads to a full new reading, which also
// catches a changed default sink.
void onEvent(pa_context*, pa_subscription_event_type_t, uint32_t, void* userdata)
{
    static_cast<PulseAudioSystem*>(userdata)->query();
}

void onState(pa_context*, void* userdata)
{
    static_cast<PulseAudioSystem*>(userdata)->contextStateChanged();
}

// Ends a volume or mute change. The request is deleted here, its Done later by finish() on the GUI
// thread.
void onSuccess(pa_context*, int success, void* userdata)
{
    auto* request = static_cast<VolumeRequest*>(userdata);
    request->system->finish(request->done, success != 0);
    delete request;
}

// Runs twice for a sink that exists: the first call starts the change, the closing one deletes the
// request. An unknown sink gives a single call with a negative eol, which answers false.
void onSinkForVolume(pa_context* context, const pa_sink_info* info, int eol, void* userdata)
{
    auto* request = static_cast<VolumeRequest*>(userdata);
    if (eol == 0) {
        if (!info || !request->done)
            return;
        pa_cvolume volume = info->volume;
        const auto target = static_cast<pa_volume_t>(std::lround(request->level * PA_VOLUME_NORM));
        // Scaling puts the loudest channel at the target and keeps the ratio of the others. For
        // level 0.5 the target is 32768, so channels at 65536 and 32768 become 32768 and 16384.
        pa_cvolume_scale(&volume, target);
        // The change outlives this request, so it gets one of its own. Clearing done hands the
        // callback over and keeps the closing call from answering a second time.
        auto* change = new VolumeRequest{request->system, request->level, request->done};
        request->done = nullptr;
        if (pa_operation* op =
                pa_context_set_sink_volume_by_index(context, info->index, &volume, onSuccess, change)) {
            pa_operation_unref(op);
        } else {
            change->system->finish(change->done, false);
            delete change;
        }
        return;
    }
    // The end of the answer, or an error: a sink that was never found fails the request.
    if (request->done)
        request->system->finish(request->done, false);
    delete request;
}

} // namespace

PulseAudioSystem::PulseAudioSystem(Scheduler& scheduler, QObject* parent)
    : AudioSystem(parent), m_scheduler(scheduler)
{}

// Stopping waits for the loop's thread, so it must happen without the lock. Afterwards no callback
// can run and the context can be closed unlocked; it uses the loop's API and must go before the
// loop is freed.
PulseAudioSystem::~PulseAudioSystem()
{
    m_retry.cancel();
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    closeContext();
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

QString PulseAudioSystem::socketPath()
{
    const QString server = qEnvironmentVariable("PULSE_SERVER").trimmed();
    if (!server.isEmpty()) {
        // One local socket ("unix:/path" or "/path"); a list or a network address is left to the tries.
        const QString path = server.startsWith(QStringLiteral("unix:")) ? server.mid(5) : server;
        // "unix:/run/user/1000/pulse/native" gives the path after the prefix. "tcp:host" is not an
        // absolute path and a list contains spaces, so both give an empty string.
        return QDir::isAbsolutePath(path) && !path.contains(u' ') ? path : QString();
    }
    QStringList confs = {qEnvironmentVariable("PULSE_CLIENTCONFIG"),
                         QDir::homePath() + QStringLiteral("/.config/pulse/client.conf"),
                         QStringLiteral("/etc/pulse/client.conf")};
    const QDir drop(QStringLiteral("/etc/pulse/client.conf.d"));
    for (const QString& name : drop.entryList({QStringLiteral("*.conf")}, QDir::Files))
        confs.append(drop.filePath(name));
    for (const QString& conf : confs) {
        QFile file(conf);
        if (conf.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        // A small text file: the first 64 KB are plenty.
        for (const QByteArray& line : file.read(64 * 1024).split('\n')) {
            const QByteArray setting = line.trimmed();
            // The key is 14 characters long, so "default-server = host" leaves "= host" after
            // trimming. A line commented out with ; or # does not begin with the key and is passed
            // over.
            if (setting.startsWith("default-server") && setting.mid(14).trimmed().startsWith('='))
                return {};
        }
    }
    if (QFileInfo::exists(QStringLiteral("/var/run/pulse/native")))
        return {};
    QString folder = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return {};
        folder = QDir(runtime).filePath(QStringLiteral("pulse"));
    }
    return QDir(folder).filePath(QStringLiteral("native"));
}

// Creates the loop and the first context once; later calls just tell whether a context exists.
// True does not mean connected, which is what m_ready says. Reopening after a loss is left to
// reconnectIfWanted().
bool PulseAudioSystem::connectContext()
{
    if (m_loop)
        return m_context != nullptr;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCWarning(log::music) << "Could not start the sound server's thread";
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return false;
    }
    // The loop's thread is already running, so from here on the context may be touched only under
    // the lock.
    pa_threaded_mainloop_lock(m_loop);
    const bool asked = openContext();
    pa_threaded_mainloop_unlock(m_loop);
    if (!asked)
        connectionLost();
    return m_context != nullptr;
}

bool PulseAudioSystem::openContext()
{
    closeContext();
    // A new context takes no operations until it is ready; until then whenReady() refuses
    // requests.
    m_ready = false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lumrik");
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, onState, this);
    pa_context_set_subscribe_callback(m_context, onEvent, this);
    // No autospawn: a missing server is an answer, not something to start.
    return pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

void PulseAudioSystem::closeContext()
{
    if (!m_context)
        return;
    // The callbacks go first: disconnecting ends in the terminated state, and
    // contextStateChanged() would take a context closed on purpose for a lost server.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseAudioSystem::connectionAnswered()
{
    // A server that answered starts the back-off anew when it goes away.
    m_retry.cancel();
    m_socketWait.stop();
    m_retryDelay = kFirstRetrySeconds;
    m_lost = false;
}

void PulseAudioSystem::connectionLost()
{
    // A failed connect call and the state callback may both lead here for one loss. The flag makes
    // it count once, so the delay doubles once.
    if (m_lost)
        return;
    m_lost = true;
    if (m_retryDelay == kFirstRetrySeconds)
        qCDebug(log::music) << "No sound server answers; asking again while the volume or outputs are shown";
    if (isWanted() && !m_retry.isPending() && !m_socketWait.isWaiting()) {
        // Without a socket there is nothing to ask: its appearance is the news.
        if (m_socketWait.start(socketPath(), [this] { reconnectIfWanted(); }))
            return;
        const double delay = m_retryDelay;
        // The waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is capped. A wait for the
        // socket returns above and leaves the delay as it is.
        m_retryDelay = std::min(m_retryDelay * 2, kLongestRetrySeconds);
        m_retry = ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] {
            // Cleared first, because reconnectIfWanted() does nothing while a retry is pending.
            m_retry = {};
            reconnectIfWanted();
        }));
    }
}

// A retry or socket wait under way is left to finish, so a new follower does not cut it short.
void PulseAudioSystem::reconnectIfWanted()
{
    if (!m_loop || !m_lost || !isWanted() || m_retry.isPending() || m_socketWait.isWaiting())
        return;
    m_lost = false;
    pa_threaded_mainloop_lock(m_loop);
    const bool asked = openContext();
    pa_threaded_mainloop_unlock(m_loop);
    if (!asked)
        connectionLost();
}

void PulseAudioSystem::wishChanged()
{
    if (!isWanted()) {
        // Nobody looks: the server is asked again when someone does.
        m_retry.cancel();
        m_socketWait.stop();
    } else if (m_lost) {
        reconnectIfWanted();
    }
}

// The wish is stored first, since wishChanged() and connectionLost() read it through isWanted().
// While the context is not ready, setting the flag is enough: contextStateChanged() subscribes
// later.
void PulseAudioSystem::setFollowing(bool following)
{
    m_wantsOutput = following;
    wishChanged();
    if (!connectContext()) {
        if (following)
            QMetaObject::invokeMethod(
                this, [this] { announce(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    // Set under the lock, because query() reads it on libpulse's thread.
    m_following = following;
    if (m_ready)
        subscribe();
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseAudioSystem::setListingSinks(bool listing)
{
    wishChanged();
    if (!connectContext()) {
        if (listing)
            reportSinks({}, {});
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    m_listing = listing;
    if (m_ready)
        subscribe();
    pa_threaded_mainloop_unlock(m_loop);
}

// Needs the loop's lock and a context. Events tell of later changes only, so the present state is
// read at once. With both flags off the mask is empty and query() asks nothing.
void PulseAudioSystem::subscribe()
{
    const auto mask =
        m_following || m_listing
            ? static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER)
            : PA_SUBSCRIPTION_MASK_NULL;
    if (pa_operation* op = pa_context_subscribe(m_context, mask, nullptr, nullptr))
        pa_operation_unref(op);
    query();
}

void PulseAudioSystem::contextStateChanged()
{
    switch (pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY:
        m_ready = true;
        subscribe();
        // Queued, because the retry and the socket wait belong to the GUI thread.
        QMetaObject::invokeMethod(
            this, [this] { connectionAnswered(); }, Qt::QueuedConnection);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        m_ready = false;
        // Clears the output and the list, so that what the lost server last said is not kept as
        // current.
        report(std::nullopt);
        reportSinks({}, {});
        QMetaObject::invokeMethod(
            this, [this] { connectionLost(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

// The output and the list can be wanted separately, so with both flags set the server info is
// asked for twice, with a different callback each time.
void PulseAudioSystem::query()
{
    if (m_following) {
        if (pa_operation* op = pa_context_get_server_info(m_context, onServerInfo, this))
            pa_operation_unref(op);
    }
    if (m_listing) {
        if (pa_operation* op = pa_context_get_server_info(m_context, onServerInfoForList, this))
            pa_operation_unref(op);
    }
}

void PulseAudioSystem::finishReading(bool complete)
{
    std::vector<AudioSinkInfo> sinks;
    // Swapping empties m_readSinks even after a failed reading, so the next one does not begin
    // with leftovers.
    sinks.swap(m_readSinks);
    reportSinks(complete ? std::move(sinks) : std::vector<AudioSinkInfo>{},
                complete ? m_readDefault : QString());
}

void PulseAudioSystem::reportSinks(std::vector<AudioSinkInfo> sinks, QString defaultSink)
{
    QMetaObject::invokeMethod(
        this,
        [this, sinks = std::move(sinks), defaultSink = std::move(defaultSink)] {
            announceSinks(sinks, defaultSink);
        },
        Qt::QueuedConnection);
}

void PulseAudioSystem::report(const std::optional<AudioOutput>& output)
{
    QMetaObject::invokeMethod(
        this, [this, output] { announce(output); }, Qt::QueuedConnection);
}

// Also called on the GUI thread by setVolume() and setMute(); the queue keeps Done from running
// before they return. A pointer may be passed once, as it is deleted here.
void PulseAudioSystem::finish(Done* done, bool success)
{
    QMetaObject::invokeMethod(
        this,
        [done, success] {
            if (*done)
                (*done)(success);
            delete done;
        },
        Qt::QueuedConnection);
}

// Does not wait: while the server is still connecting, start is not called and the result is
// false. True means that the operation was started; its outcome goes to its own callback. Since
// start runs before this returns, it may capture the caller's locals by reference.
template <typename Start> bool PulseAudioSystem::whenReady(Start start)
{
    if (!connectContext())
        return false;
    pa_threaded_mainloop_lock(m_loop);
    pa_operation* op = m_ready ? start(m_context) : nullptr;
    if (op)
        pa_operation_unref(op);
    pa_threaded_mainloop_unlock(m_loop);
    return op != nullptr;
}

// The level is held within 0 to 1, so 1.4 becomes 1. Once the operation has started, the request
// belongs to onSinkForVolume; otherwise no callback comes, so it is deleted here and Done gets
// false.
void PulseAudioSystem::setVolume(const QString& sink, double level, Done done)
{
    auto* callback = new Done(std::move(done));
    auto* request = new VolumeRequest{this, std::clamp(level, 0.0, 1.0), callback};
    const QByteArray name = sink.toUtf8();
    if (sink.isEmpty() || !whenReady([&](pa_context* context) {
            return pa_context_get_sink_info_by_name(context, name.constData(), onSinkForVolume, request);
        })) {
        delete request;
        finish(callback, false);
    }
}

void PulseAudioSystem::setMute(const QString& sink, bool muted, Done done)
{
    auto* callback = new Done(std::move(done));
    // onSuccess reads just system and done, so the level has no effect here.
    auto* request = new VolumeRequest{this, 0, callback};
    const QByteArray name = sink.toUtf8();
    if (sink.isEmpty() || !whenReady([&](pa_context* context) {
            return pa_context_set_sink_mute_by_name(context, name.constData(), muted ? 1 : 0, onSuccess,
                                                    request);
        })) {
        delete request;
        finish(callback, false);
    }
}

// A refusal is logged by onDefaultSet, and without a ready connection nothing is sent. A switch
// comes back as a server event, which brings a new reading while someone follows or lists.
void PulseAudioSystem::setDefaultSink(const QString& name)
{
    const QByteArray sink = name.toUtf8();
    whenReady([&](pa_context* context) {
        return pa_context_set_default_sink(context, sink.constData(), onDefaultSet, nullptr);
    });
}

// Sinks that the module adds are noticed through sink events, not through this call's answer.
void PulseAudioSystem::loadModule(const QString& name, const QString& arguments)
{
    const QByteArray module = name.toUtf8();
    const QByteArray args = arguments.toUtf8();
    whenReady([&](pa_context* context) {
        return pa_context_load_module(context, module.constData(), args.constData(), onModuleLoaded, nullptr);
    });
}

} // namespace lumrik
