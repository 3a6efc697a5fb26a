#pragma once

#include "common/PrivacyPermission.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>

#include <functional>
#include <map>

namespace lumrik {

class BluetoothAccess;
class UserDefaults;

// The one table of how each permission stands for Lumrik. Reading it never asks the user anything and
// changes no permission. The Privacy page refreshes it when it shows and when the program becomes active
// while it shows; nothing else does, and no timer runs.
//
// A refresh writes the quick entries at once, in one assignment: those that need no consent here read as
// granted, the others come from their source. The slow sources (the notification service, the camera
// nodes, the Bluetooth service) each get 2 seconds on the injected scheduler: no answer by then reads as
// unknown, and the late answer is dropped. A slow source keeps at most one probe in flight: a refresh
// while its probe is out starts no second one. The table only notifies when it changes.
class PrivacyStatusModel : public QObject {
    Q_OBJECT
public:
    using States = std::map<PrivacyPermission, PermissionState>;
    using Answer = std::function<void(PermissionState)>;
    // A slow source answers exactly once, on the GUI thread, never inside the call.
    using SlowSource = std::function<void(Answer)>;

    struct Sources {
        bool onX11 = true;
        std::function<PermissionState()> calendars;
        std::function<PermissionState()> downloadsFolder;
        SlowSource notifications;
        SlowSource camera;
        SlowSource bluetooth;
    };

    static constexpr double kSlowSourceSeconds = 2.0;

    PrivacyStatusModel(Sources sources, Scheduler& scheduler, QObject* parent = nullptr);
    ~PrivacyStatusModel() override;

    // The program's model, over the sources registered with setSharedSources (a missing one reads as
    // unknown) and the camera nodes and BlueZ.
    static PrivacyStatusModel& shared();
    // The shared model's sources: the camera, Bluetooth through bluetooth, the downloads folder chosen in
    // defaults, then what setSharedSources registered.
    static Sources programSources(BluetoothAccess& bluetooth, UserDefaults& defaults);
    // The program registers what the feature areas know (calendars, notifications) before first use.
    static void setSharedSources(std::function<void(Sources&)> complete);

    // The table (observed); empty before the first refresh.
    const States& states() const { return m_states.get(); }
    // A permission's entry, unknown while the table has none.
    PermissionState state(PrivacyPermission permission) const;
    bool onX11() const { return m_sources.onX11; }

    void refresh();
    // Whether a slow source's probe is out (answered or not within its 2 seconds).
    bool isProbing(PrivacyPermission permission) const;

    // The least form of the downloads folder's access until the download notifier brings its own: the
    // user's consent ("downloads.folderConsent") and whether the XDG download folder can be read.
    static PermissionState downloadsFolderState(const UserDefaults& defaults, const QString& folder);
    // The downloads folder the user chose in the download banners' settings, else the desktop's.
    static QString chosenDownloadsFolder(const UserDefaults& defaults);
    // The camera nodes of a device folder, probed on a worker thread.
    static SlowSource cameraSource(const QString& deviceFolder = QStringLiteral("/dev"));

Q_SIGNALS:
    // A slow entry was settled: its answer or its deadline (tests wait for it).
    void entrySettled(PrivacyPermission permission);

private:
    struct Probe {
        bool inFlight = false;
        bool settled = true;
        quint64 generation = 0;
        ScheduledTask deadline;
    };
    void write(PrivacyPermission permission, PermissionState state);
    void probe(PrivacyPermission permission, const SlowSource& source);
    void settle(PrivacyPermission permission, quint64 generation, PermissionState state, bool answered);

    Sources m_sources;
    Scheduler& m_scheduler;
    ObservationRegistrar m_registrar;
    Observed<States> m_states{m_registrar};
    std::map<PrivacyPermission, Probe> m_probes;
};

} // namespace lumrik
