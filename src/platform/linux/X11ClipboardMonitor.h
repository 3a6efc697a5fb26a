#pragma once

#include "platform/ClipboardMonitor.h"

#include <QMimeData>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// The X11 CLIPBOARD selection, followed on a connection and thread of its own: XFixes announces every
// new owner; the owning program's window class (or that of the window active at the change) is noted at
// once, and a copy the desktop puts back as its owner goes keeps the class of the program that made it
// (ClipboardTargets::PutBacks). Reads ask for TARGETS first, then only what the rules let through, each
// transfer (INCR too) bounded by the limits and by a deadline, so a stalled or hostile owner never holds up
// the GUI thread. Writes of ordinary size are served from the same connection: the clipboard is claimed with
// a time the server has just handed out (a property change on the monitor's window), never with Qt's
// last-seen one. Larger writes go through QClipboard. Either way a write counts only once the server says
// Lumrik owns the clipboard; a change owned by the monitor's or Qt's clipboard window counts as Lumrik's own.
// A change owned by a window of the window manager's client is the desktop's own (Mirrored): on a Wayland
// session the compositor takes the X11 selection to hand a native program's copy to X11 programs.
class X11ClipboardMonitor final : public ClipboardMonitor {
    Q_OBJECT
public:
    explicit X11ClipboardMonitor(QObject* parent = nullptr);
    ~X11ClipboardMonitor() override;

    // False where there is no X11 display or no XFixes: nothing is ever reported.
    bool isAvailable() const;
    quint64 changeCount() const override;
    bool latestChangeIsOwn() const override;
    ClipboardChange latestChange() const override;
    void read(quint64 request, ClipboardReadRules rules) override;
    void write(QMimeData* data, std::function<void(bool written)> done = nullptr) override;

    // What Lumrik serves of its own copy: each target's name and bytes (text under the usual text
    // targets too); none when the copy is empty or larger than kLargestServedCopy in all.
    struct OwnCopy {
        std::vector<std::pair<QByteArray, QByteArray>> targets;
    };
    static std::optional<OwnCopy> ownCopy(const QMimeData& data);
    static constexpr qsizetype kLargestServedCopy = 192 * 1024;

    // Seconds a read may take in all before what is missing is given up.
    static constexpr double kReadDeadline = 2.0;

    // The local files a text/uri-list answer names (comments, blank lines and other schemes left out).
    static QList<QUrl> localFiles(const QByteArray& uriList);

private:
    void changeArrived(quint64 count, quint32 owner, bool desktops);

    struct Worker;
    std::unique_ptr<Worker> m_worker;
    quint64 m_count = 0;
    quint32 m_latestOwner = 0;
    bool m_latestIsDesktops = false;
    quint32 m_ownWindow = 0;
};

} // namespace lumrik
