#include "platform/linux/PulseAudioActivityMonitor.h"

#include <QMetaObject>
#include <QPointer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

namespace lumrik {

namespace {

// All callbacks run on the sound server's thread with its lock held.
void onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* monitor = static_cast<PulseAudioActivityMonitor*>(userdata);
    if (eol < 0) {
        monitor->report(true);
        return;
    }
    if (eol > 0 || !info)
        return;
    monitor->report(info->state == PA_SINK_RUNNING);
}

void onServerInfo(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* monitor = static_cast<PulseAudioActivityMonitor*>(userdata);
    if (!info || !info->default_sink_name) {
        monitor->report(true);
        return;
    }
    if (pa_operation* op =
            pa_context_get_sink_info_by_name(context, info->default_sink_name, onSinkInfo, userdata))
        pa_operation_unref(op);
}

void query(pa_context* context, void* userdata)
{
    if (pa_operation* op = pa_context_get_server_info(context, onServerInfo, userdata))
        pa_operation_unref(op);
}

void onEvent(pa_context* context, pa_subscription_event_type_t, uint32_t, void* userdata)
{
    query(context, userdata);
}

void onState(pa_context* context, void* userdata)
{
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, onEvent, userdata);
        if (pa_operation* op = pa_context_subscribe(
                context,
                static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
                nullptr, nullptr)) {
            pa_operation_unref(op);
        }
        query(context, userdata);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        static_cast<PulseAudioActivityMonitor*>(userdata)->report(true);
        break;
    default:
        break;
    }
}

} // namespace

PulseAudioActivityMonitor::PulseAudioActivityMonitor(QObject* parent) : AudioActivityMonitor(parent)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Lumrik");
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, onState, this);
    // No autospawn: a missing server is an answer, not something to start.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return;
    pa_threaded_mainloop_start(m_loop);
}

PulseAudioActivityMonitor::~PulseAudioActivityMonitor()
{
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

void PulseAudioActivityMonitor::report(bool running)
{
    QMetaObject::invokeMethod(
        this, [this, running] { setRunning(running); }, Qt::QueuedConnection);
}

void PulseAudioActivityMonitor::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

} // namespace lumrik
