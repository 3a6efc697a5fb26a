#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>

#include <optional>

namespace lumrik {

// What a stop of the guided tour can point at: an element drawn by the notch.
enum class GuidedTourAnchor { Notch, NavigationRow, SettingsButton };

// Where the elements the guided tour points at are on screen. The notch marks its outline, its row of
// navigation icons and its settings button with probes (GuidedTourAnchorProbe); while a tour runs, each probe
// reports its element's frame in global screen coordinates (Qt's: origin top-left, y downward) whenever it
// moves, changes size, is shown or hidden or changes window. The registry gathers the reports, drops moves
// below half a point and publishes at most once per turn of the event loop. While the notch animates the tour
// pauses it, so that frames of a moving notch are held back; once the notch has come to rest, remeasure()
// asks every probe at once. GUI thread only.
class GuidedTourAnchors {
public:
    // "notch", "navigationRow", "settingsButton".
    static QString rawValue(GuidedTourAnchor anchor);

    struct Entry {
        GuidedTourAnchor anchor = GuidedTourAnchor::Notch;
        QRectF rect; // global screen coordinates
        bool operator==(const Entry&) const = default;
    };
    // A marked element that the registry can measure on its own (remeasure).
    class Probe {
    public:
        virtual ~Probe() = default;
        // The element's anchor and frame, when it is marked, in a window and shown.
        virtual std::optional<Entry> measure() const = 0;
    };
    using ProbeID = const void*;

    // The scheduler queues the flush for the next turn of the event loop.
    explicit GuidedTourAnchors(Scheduler& scheduler);
    // The program's registry, over the real scheduler.
    static GuidedTourAnchors& shared();

    // A tour runs: probes exist only while it is on (observed).
    bool isActive() const { return m_isActive.get(); }
    void setActive(bool active) { m_isActive.set(active); }
    // Reports of present probes are not recorded and nothing is published (not observed). Set by the tour
    // only while active.
    bool isPaused() const { return m_isPaused; }
    void setPaused(bool paused) { m_isPaused = paused; }
    // The published frames, one per probe (observed).
    const QHash<ProbeID, Entry>& entries() const { return m_entries.get(); }
    bool isFlushScheduled() const { return m_flush.isPending(); }

    // A probe's report: its entry, or nothing to remove its entry.
    void record(ProbeID probe, const std::optional<Entry>& entry);
    // The probes in a window, so that remeasure() can reach them.
    void addProbe(Probe* probe);
    void removeProbe(Probe* probe);
    // The notch has come to rest: every probe is measured and everything is published at once.
    void remeasure();
    // The tour ended: inactive, not paused, nothing pending and no entries.
    void deactivate();
    // The rectangle of an anchor on a display (display given and result in global screen coordinates): an
    // entry of that anchor wider and taller than 1 point whose centre lies on the display; nothing without
    // one. Reads the entries observed.
    std::optional<QRectF> rect(GuidedTourAnchor anchor, const QRectF& display) const;

private:
    void scheduleFlush();
    void flush();

    Scheduler& m_scheduler;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<QHash<ProbeID, Entry>> m_entries{m_registrar};
    bool m_isPaused = false;
    QHash<ProbeID, std::optional<Entry>> m_pending;
    ScheduledTask m_flush;
    QSet<Probe*> m_probes;
};

} // namespace lumrik
