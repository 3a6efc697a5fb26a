#include "platform/linux/WaylandSessionClipboardMonitor.h"

#include "platform/Clock.h"

#include <QMimeData>

#include <algorithm>

namespace lumrik {

namespace {

// Changes whose counts are kept: far more than a read can be behind.
constexpr std::size_t kToldKept = 64;
// Reads waiting for their answer; a side that never answers cannot grow the table.
constexpr std::size_t kReadsKept = 16;

QMimeData* copyOf(const QMimeData& data)
{
    auto* copy = new QMimeData;
    for (const QString& format : data.formats())
        copy->setData(format, data.data(format));
    return copy;
}

} // namespace

WaylandSessionClipboardMonitor::WaylandSessionClipboardMonitor(std::unique_ptr<ClipboardMonitor> native,
                                                               std::unique_ptr<ClipboardMonitor> x11,
                                                               Scheduler& scheduler, const Clock& clock,
                                                               QObject* parent)
    : ClipboardMonitor(parent), m_native(std::move(native)), m_x11(std::move(x11)), m_scheduler(scheduler),
      m_clock(clock)
{
    QObject::connect(m_native.get(), &ClipboardMonitor::changed, this, [this] { nativeChanged(); });
    QObject::connect(m_x11.get(), &ClipboardMonitor::changed, this, [this] { x11Changed(); });
    QObject::connect(m_native.get(), &ClipboardMonitor::contentRead, this,
                     [this](quint64 request, const ClipboardContent& content) {
                         contentArrived(Side::Native, request, content);
                     });
    QObject::connect(m_x11.get(), &ClipboardMonitor::contentRead, this,
                     [this](quint64 request, const ClipboardContent& content) {
                         contentArrived(Side::X11, request, content);
                     });
}

WaylandSessionClipboardMonitor::~WaylandSessionClipboardMonitor() = default;

quint64 WaylandSessionClipboardMonitor::changeCount() const
{
    return m_count;
}

bool WaylandSessionClipboardMonitor::latestChangeIsOwn() const
{
    return m_latestOwn;
}

ClipboardMonitor& WaylandSessionClipboardMonitor::monitor(Side side) const
{
    return side == Side::Native ? *m_native : *m_x11;
}

void WaylandSessionClipboardMonitor::nativeChanged()
{
    const quint64 sideCount = m_native->changeCount();
    switch (m_native->latestChange()) {
    case ClipboardChange::Own:
        tellHeld();
        tell(Side::Native, sideCount, true);
        return;
    case ClipboardChange::Copy:
        // A copy newer than Lumrik's latest: Lumrik's must not take the X11 selection after it.
        m_x11Claim.cancel();
        break;
    case ClipboardChange::Emptied:
    case ClipboardChange::Mirrored:
        // Nothing to read: a copy held until now went with it.
        m_held.reset();
        m_hold.cancel();
        return;
    }
    // Carried over from X11: only while an X11 window has the keyboard, and at once.
    if (m_native->latestChangeInX11Window() && m_x11CopyAt &&
        m_clock.uptime() - *m_x11CopyAt <= kCarrySeconds) {
        remember(Side::Native, sideCount, m_x11CopyCount);
        return;
    }
    m_held = sideCount;
    m_heldInX11Window = m_native->latestChangeInX11Window();
    m_hold = ScheduledTask(m_scheduler, m_scheduler.schedule(kCarrySeconds, [this] { tellHeld(); }));
}

void WaylandSessionClipboardMonitor::x11Changed()
{
    const quint64 sideCount = m_x11->changeCount();
    switch (m_x11->latestChange()) {
    case ClipboardChange::Copy:
        // A native copy held now that no X11 window had the keyboard for came before this one.
        if (!m_heldInX11Window)
            tellHeld();
        tell(Side::X11, sideCount, false);
        break;
    case ClipboardChange::Own:
        // The X11 half of Lumrik's write: its native half was told.
        remember(Side::X11, sideCount, m_count);
        break;
    case ClipboardChange::Mirrored:
        // The desktop handed the native side's copy over: that copy is no X11 one, and Lumrik's own reached
        // X11 programs.
        m_writeMirrored = true;
        m_x11Claim.cancel();
        tellHeld();
        return;
    case ClipboardChange::Emptied:
        return;
    }
    m_x11CopyAt = m_clock.uptime();
    m_x11CopyCount = m_count;
    // A native-side copy held now is this one, carried over before the X11 side told it.
    if (m_held && m_heldInX11Window) {
        remember(Side::Native, *m_held, m_count);
        m_held.reset();
        m_hold.cancel();
    }
}

void WaylandSessionClipboardMonitor::tellHeld()
{
    m_hold.cancel();
    if (const std::optional<quint64> held = std::exchange(m_held, std::nullopt))
        tell(Side::Native, *held, false);
}

void WaylandSessionClipboardMonitor::tell(Side side, quint64 sideCount, bool own)
{
    ++m_count;
    m_latestOwn = own;
    m_latestSide = side;
    remember(side, sideCount, m_count);
    // Another program's copy came after Lumrik's: Lumrik's must not take the X11 selection from it.
    if (!own)
        m_x11Claim.cancel();
    Q_EMIT changed();
}

void WaylandSessionClipboardMonitor::remember(Side side, quint64 sideCount, quint64 count)
{
    m_told.push_back({side, sideCount, count});
    if (m_told.size() > kToldKept)
        m_told.pop_front();
}

quint64 WaylandSessionClipboardMonitor::countOf(Side side, quint64 sideCount, quint64 otherwise) const
{
    const auto told = std::find_if(m_told.rbegin(), m_told.rend(), [&](const Told& entry) {
        return entry.side == side && entry.sideCount == sideCount;
    });
    return told != m_told.rend() ? told->count : otherwise;
}

void WaylandSessionClipboardMonitor::read(quint64 request, ClipboardReadRules rules)
{
    m_reads[request] = m_latestSide;
    while (m_reads.size() > kReadsKept)
        m_reads.erase(m_reads.begin());
    monitor(m_latestSide).read(request, std::move(rules));
}

void WaylandSessionClipboardMonitor::contentArrived(Side side, quint64 request, ClipboardContent content)
{
    const auto pending = m_reads.find(request);
    if (pending == m_reads.end() || pending->second != side)
        return;
    m_reads.erase(pending);
    // A change the side made since the read was asked for is not told yet: it counts as the latest.
    content.changeCount = countOf(side, content.changeCount, m_count);
    content.putBackOf = content.putBackOf ? countOf(side, content.putBackOf, 0) : 0;
    Q_EMIT contentRead(request, content);
}

void WaylandSessionClipboardMonitor::write(QMimeData* data, std::function<void(bool)> done)
{
    std::shared_ptr<QMimeData> forX11(copyOf(*data));
    const quint64 write = ++m_writes;
    m_writeMirrored = false;
    m_x11Claim.cancel();
    m_native->write(data, [this, write, forX11, done = std::move(done)](bool written) {
        if (done)
            done(written);
        if (!written || write != m_writes || m_writeMirrored)
            return;
        m_x11Claim = ScheduledTask(m_scheduler, m_scheduler.schedule(kMirrorWaitSeconds, [this, forX11] {
            if (!m_writeMirrored)
                m_x11->write(copyOf(*forX11));
        }));
    });
}

} // namespace lumrik
