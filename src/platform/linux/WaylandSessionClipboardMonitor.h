#pragma once

#include "platform/ClipboardMonitor.h"
#include "platform/Scheduler.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

class QMimeData;

namespace lumrik {

class Clock;

// The clipboard of a Wayland session whose compositor offers data-control (KWin, sway), followed on both of
// its sides: the compositor's selection, where native programs copy, and XWayland's X11 selection, where X11
// programs do. The compositor carries a copy from one side to the other only in part: KWin and sway take an
// X11 program's copy over only while an X11 window has the keyboard (sway not at all before an X11 window
// first had it), and hand a native copy to X11 at once (sway, from then on) or only while an X11 window is
// active (KWin). So an X11 program's copy made while a native window has the keyboard is seen on X11 alone,
// and an X11 program that owned the X11 selection keeps serving its copy there after a native copy.
// - Each copy is told once. A change the desktop itself makes on the X11 side (a native copy handed over) is
//   none; a native-side copy made while an X11 window has the keyboard, within kCarrySeconds of an X11 copy,
//   is that copy carried over and is none either. A native-side copy is told kCarrySeconds late, so that one
//   carried over before its X11 side was told is known too (or at once, when the desktop hands it to X11).
// - A read asks the side of the latest change: an X11 program's copy is read on X11, with its window's class
//   and every target it offers (the compositor's copy of it drops those that are not MIME types, the
//   password managers' hint among them).
// - Lumrik's copies go to the compositor's selection, and to the X11 selection too unless the desktop hands
//   them over itself within kMirrorWaitSeconds, so that no X11 program keeps serving an older copy (a
//   password manager's) where a row was copied back. Lumrik takes the X11 selection only where the desktop
//   does not: taken from the desktop, the compositor would carry Lumrik's X11 copy back to the native side.
// Counts, and the change a copy put back names, are this monitor's own.
class WaylandSessionClipboardMonitor final : public ClipboardMonitor {
    Q_OBJECT
public:
    // native follows the compositor's selection, x11 XWayland's X11 selection; both are owned from then on.
    WaylandSessionClipboardMonitor(std::unique_ptr<ClipboardMonitor> native,
                                   std::unique_ptr<ClipboardMonitor> x11, Scheduler& scheduler,
                                   const Clock& clock, QObject* parent = nullptr);
    ~WaylandSessionClipboardMonitor() override;

    quint64 changeCount() const override;
    bool latestChangeIsOwn() const override;
    void read(quint64 request, ClipboardReadRules rules) override;
    void write(QMimeData* data, std::function<void(bool written)> done = nullptr) override;

    // Seconds within which a copy on the native side is taken for an X11 copy carried over.
    static constexpr double kCarrySeconds = 0.3;
    // Seconds the desktop has to hand Lumrik's copy to X11 before Lumrik takes the X11 selection itself.
    static constexpr double kMirrorWaitSeconds = 0.5;

private:
    enum class Side { Native, X11 };
    struct Told {
        Side side;
        quint64 sideCount;
        quint64 count;
    };
    void nativeChanged();
    void x11Changed();
    void tell(Side side, quint64 sideCount, bool own);
    void tellHeld();
    void remember(Side side, quint64 sideCount, quint64 count);
    quint64 countOf(Side side, quint64 sideCount, quint64 otherwise) const;
    void contentArrived(Side side, quint64 request, ClipboardContent content);
    ClipboardMonitor& monitor(Side side) const;

    std::unique_ptr<ClipboardMonitor> m_native;
    std::unique_ptr<ClipboardMonitor> m_x11;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    quint64 m_count = 0;
    bool m_latestOwn = false;
    Side m_latestSide = Side::Native;
    // The side counts of the latest changes (those carried over too) and this monitor's count for each.
    std::deque<Told> m_told;
    // When the latest X11 copy (another program's or Lumrik's) came, and its count here.
    std::optional<double> m_x11CopyAt;
    quint64 m_x11CopyCount = 0;
    // A native-side copy not told yet, by its side count, whether an X11 window had the keyboard for it, and
    // when it is told.
    std::optional<quint64> m_held;
    bool m_heldInX11Window = false;
    ScheduledTask m_hold;
    // Lumrik's latest write: whether the desktop handed it to X11 since, and Lumrik's own taking of the X11
    // selection for it while that is pending.
    quint64 m_writes = 0;
    bool m_writeMirrored = false;
    ScheduledTask m_x11Claim;
    // The side each pending read asked.
    std::map<quint64, Side> m_reads;
};

} // namespace lumrik
