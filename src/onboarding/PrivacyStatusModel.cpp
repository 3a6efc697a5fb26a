/*
 * Keeps a table with one state per privacy permission and fills it from exchangeable sources.
 * refresh reads the quick sources at once and stores them together, then starts a probe for each
 * slow one: notifications, camera and Bluetooth. A probe ends in settle, reached either by the
 * source's answer or by a deadline that writes unknown; whichever comes first decides the entry
 * and emits entrySettled. The generation number ties an answer to the probe that asked for it.
 */
#include "onboarding/PrivacyStatusModel.h"

#include "platform/BluetoothAccess.h"
#include "platform/CameraProbe.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent>

namespace lumrik {

namespace {

// A static inside the function exists from its first use, so the hook can be set at any point of
// start-up.
std::function<void(PrivacyStatusModel::Sources&)>& sharedSourcesHook()
{
    static std::function<void(PrivacyStatusModel::Sources&)> hook;
    return hook;
}

PermissionState fromBluetooth(BluetoothAccessState access)
{
    switch (access) {
    case BluetoothAccessState::Allowed:
        return PermissionState::granted;
    case BluetoothAccessState::NotDetermined:
        return PermissionState::notAsked;
    case BluetoothAccessState::Denied:
        return PermissionState::denied;
    case BluetoothAccessState::Unavailable:
        break;
    }
    return PermissionState::unknown;
}

PermissionState fromCamera(CameraProbe::Result result)
{
    switch (result) {
    case CameraProbe::Result::Opens:
        return PermissionState::granted;
    case CameraProbe::Result::Refused:
        return PermissionState::denied;
    // Having no camera is not a refusal, so it ends as unknown rather than denied.
    case CameraProbe::Result::NoCamera:
        break;
    }
    return PermissionState::unknown;
}

} // namespace

PrivacyStatusModel::PrivacyStatusModel(Sources sources, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_sources(std::move(sources)), m_scheduler(scheduler)
{}

PrivacyStatusModel::~PrivacyStatusModel() = default;

PrivacyStatusModel::Sources PrivacyStatusModel::programSources(BluetoothAccess& bluetooth,
                                                               UserDefaults& defaults)
{
    Sources sources;
    sources.onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    sources.camera = cameraSource();
    sources.bluetooth = [&bluetooth](Answer answer) {
        bluetooth.read(
            [answer = std::move(answer)](BluetoothAccessState access) { answer(fromBluetooth(access)); });
    };
    // The folder is looked up on each read, so a newly chosen one counts at the next refresh. The
    // defaults are held by reference and must outlive the sources.
    sources.downloadsFolder = [&defaults] {
        return downloadsFolderState(defaults, chosenDownloadsFolder(defaults));
    };
    // Runs last, so the hook can fill in sources not set above and also replace those that are.
    if (sharedSourcesHook())
        sharedSourcesHook()(sources);
    return sources;
}

void PrivacyStatusModel::setSharedSources(std::function<void(Sources&)> complete)
{
    sharedSourcesHook() = std::move(complete);
}

PermissionState PrivacyStatusModel::state(PrivacyPermission permission) const
{
    const States& table = states();
    const auto found = table.find(permission);
    return found == table.end() ? PermissionState::unknown : found->second;
}

void PrivacyStatusModel::refresh()
{
    // Starting from the current table keeps the last known slow entries visible while their probes
    // run.
    States next = m_states.peek();
    const auto quick = [&](PrivacyPermission permission, const std::function<PermissionState()>& source) {
        // A permission that does not apply on this platform has nothing to wait for and counts as
        // granted, whatever its source would say.
        if (!PrivacyPermissions::applies(permission, m_sources.onX11))
            next[permission] = PermissionState::granted;
        else
            next[permission] = source ? source() : PermissionState::unknown;
    };
    quick(PrivacyPermission::calendars, m_sources.calendars);
    quick(PrivacyPermission::accessibility, {});
    quick(PrivacyPermission::screenRecording, {});
    quick(PrivacyPermission::automation, {});
    quick(PrivacyPermission::localNetwork, {});
    quick(PrivacyPermission::downloadsFolder, m_sources.downloadsFolder);
    quick(PrivacyPermission::fullDiskAccess, {});
    m_states.set(std::move(next));

    probe(PrivacyPermission::notifications, m_sources.notifications);
    probe(PrivacyPermission::camera, m_sources.camera);
    probe(PrivacyPermission::bluetooth, m_sources.bluetooth);
}

bool PrivacyStatusModel::isProbing(PrivacyPermission permission) const
{
    const auto found = m_probes.find(permission);
    return found != m_probes.end() && found->second.inFlight;
}

void PrivacyStatusModel::write(PrivacyPermission permission, PermissionState state)
{
    States next = m_states.peek();
    next[permission] = state;
    m_states.set(std::move(next));
}

void PrivacyStatusModel::probe(PrivacyPermission permission, const SlowSource& source)
{
    // Without a source the entry becomes unknown at once, with no deadline and no entrySettled.
    if (!source) {
        write(permission, PermissionState::unknown);
        return;
    }
    Probe& probe = m_probes[permission];
    if (probe.inFlight)
        return; // its answer, or its deadline, settles the entry
    probe.inFlight = true;
    probe.settled = false;
    const quint64 generation = ++probe.generation;
    // The deadline is set before the source is called, so a source that answers inside the call
    // finds it in place and settle can cancel it.
    probe.deadline =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kSlowSourceSeconds, [this, permission, generation] {
            settle(permission, generation, PermissionState::unknown, false);
        }));
    // The answer may outlive this object; the QPointer turns null then and the answer is dropped.
    source([guard = QPointer<PrivacyStatusModel>(this), permission, generation](PermissionState state) {
        if (guard)
            guard->settle(permission, generation, state, true);
    });
}

void PrivacyStatusModel::settle(PrivacyPermission permission, quint64 generation, PermissionState state,
                                bool answered)
{
    Probe& probe = m_probes[permission];
    if (probe.generation != generation)
        return;
    // Only a real answer ends the flight. After a deadline the entry reads unknown but isProbing
    // stays true, so refresh starts no second probe beside a source still at work; the late answer
    // clears the flag and its state is dropped.
    if (answered)
        probe.inFlight = false;
    if (probe.settled)
        return; // an answer after its deadline: dropped
    probe.settled = true;
    if (answered)
        probe.deadline.cancel();
    // Written before the signal, so a listener that calls state reads the new value.
    write(permission, state);
    Q_EMIT entrySettled(permission);
}

QString PrivacyStatusModel::chosenDownloadsFolder(const UserDefaults& defaults)
{
    // An empty stored path counts as no choice and falls back to the system's download folder.
    if (const auto chosen = defaults.string(QStringLiteral("downloadsFolderPath"));
        chosen && !chosen->isEmpty())
        return *chosen;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

PermissionState PrivacyStatusModel::downloadsFolderState(const UserDefaults& defaults, const QString& folder)
{
    // Consent comes first: without it the folder is not looked at, and even a readable one reports
    // notAsked. With consent, a missing or unreadable folder is denied.
    if (!defaults.boolValue(QStringLiteral("downloadsFolderConsent")).value_or(false))
        return PermissionState::notAsked;
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isReadable() ? PermissionState::granted
                                                                  : PermissionState::denied;
}

PrivacyStatusModel::SlowSource PrivacyStatusModel::cameraSource(const QString& deviceFolder)
{
    return [deviceFolder](Answer answer) {
        // The watcher has no parent and frees itself once finished. deleteLater waits for the
        // event loop, so its result can still be read in the same handler.
        auto* watcher = new QFutureWatcher<CameraProbe::Result>();
        QObject::connect(watcher, &QFutureWatcher<CameraProbe::Result>::finished, watcher,
                         [watcher, answer = std::move(answer)] {
                             watcher->deleteLater();
                             answer(fromCamera(watcher->result()));
                         });
        // The probe runs on a pool thread, so a slow device does not block the caller. The future
        // is set after connecting, as a probe that ends quickly could otherwise finish unnoticed.
        watcher->setFuture(QtConcurrent::run([deviceFolder] { return CameraProbe::probe(deviceFolder); }));
    };
}

} // namespace lumrik
