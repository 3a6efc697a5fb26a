#include "platform/linux/PulseAudioSinks.h"

#include "platform/Log.h"

#include <QMetaObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

namespace lumrik {

namespace {

QString property(const pa_proplist* list, const char* key)
{
    const char* value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// All callbacks run on the sound server's thread with its lock held.
void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* owner = static_cast<PulseAudioSinks*>(userdata);
    if (eol != 0 || !info) {
        owner->finishReading(eol > 0);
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
    const bool raopProperties = !sink.raopName.isEmpty() || !property(info->proplist, "raop.ip").isEmpty() ||
                                !property(info->proplist, "raop.hostname").isEmpty();
    sink.isRaop = sink.driver.contains(QLatin1String("module-raop-sink")) || raopProperties;
    owner->addReadSink(std::move(sink));
}

void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* owner = static_cast<PulseAudioSinks*>(userdata);
    owner->setReadDefault(info && info->default_sink_name ? QString::fromUtf8(info->default_sink_name)
                                                          : QString());
    if (pa_operation* op = pa_context_get_sink_info_list(context, onSinkInfo, userdata))
        pa_operation_unref(op);
    else
        owner->finishReading(false);
}

// A reading asks for the default sink, then for every sink. Readings may overlap; the server answers in
// order and each sink list comes in one reply, so the list gathered up to its end is whole.
void read(pa_context* context, PulseAudioSinks* owner)
{
    if (pa_operation* op = pa_context_get_server_info(context, onServerInfo, owner))
        pa_operation_unref(op);
}

void onEvent(pa_context* context, pa_subscription_event_type_t, uint32_t, void* userdata)
{
    read(context, static_cast<PulseAudioSinks*>(userdata));
}

void onState(pa_context* context, void* userdata)
{
    auto* owner = static_cast<PulseAudioSinks*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, onEvent, userdata);
        if (pa_operation* op = pa_context_subscribe(
                context,
                static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
                nullptr, nullptr)) {
            pa_operation_unref(op);
        }
        read(context, owner);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        owner->deliver({}, {});
        break;
    default:
        break;
    }
}

void onDefaultSet(pa_context* context, int success, void*)
{
    if (!success)
        qCWarning(log::music) << "Could not switch the output device:" << pa_context_errno(context);
}

void onModuleLoaded(pa_context* context, uint32_t index, void*)
{
    if (index == PA_INVALID_INDEX)
        qCWarning(log::music) << "Could not load a sound server module:" << pa_context_errno(context);
}

} // namespace

PulseAudioSinks::PulseAudioSinks(QObject* parent) : AudioSinks(parent)
{}

PulseAudioSinks::~PulseAudioSinks()
{
    disconnectFromServer();
}

void PulseAudioSinks::setListening(bool listening)
{
    if (listening && !m_loop)
        connectToServer();
    else if (!listening && m_loop)
        disconnectFromServer();
}

void PulseAudioSinks::connectToServer()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lumrik");
    if (!m_context) {
        disconnectFromServer();
        return;
    }
    pa_context_set_state_callback(m_context, onState, this);
    // No autospawn: a missing server is an answer, not something to start.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        disconnectFromServer();
        deliver({}, {});
        return;
    }
    pa_threaded_mainloop_start(m_loop);
}

void PulseAudioSinks::disconnectFromServer()
{
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

void PulseAudioSinks::setDefaultSink(const QString& name)
{
    if (!m_loop || !m_context)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        if (pa_operation* op =
                pa_context_set_default_sink(m_context, name.toUtf8().constData(), onDefaultSet, nullptr))
            pa_operation_unref(op);
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseAudioSinks::loadModule(const QString& name, const QString& arguments)
{
    if (!m_loop || !m_context)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        if (pa_operation* op =
                pa_context_load_module(m_context, name.toUtf8().constData(), arguments.toUtf8().constData(),
                                       onModuleLoaded, nullptr))
            pa_operation_unref(op);
    }
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseAudioSinks::finishReading(bool complete)
{
    std::vector<AudioSinkInfo> sinks;
    sinks.swap(m_readSinks);
    deliver(complete ? std::move(sinks) : std::vector<AudioSinkInfo>{}, complete ? m_readDefault : QString());
}

void PulseAudioSinks::deliver(std::vector<AudioSinkInfo> sinks, QString defaultSink)
{
    QMetaObject::invokeMethod(
        this,
        [this, sinks = std::move(sinks), defaultSink = std::move(defaultSink)] {
            // A snapshot that arrives after listening ended is old news.
            if (m_loop)
                Q_EMIT snapshot(sinks, defaultSink);
        },
        Qt::QueuedConnection);
}

} // namespace lumrik
