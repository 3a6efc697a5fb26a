#pragma once

#include "platform/ClipboardMonitor.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumrik {

// The Wayland clipboard, followed through the compositor's data-control interface
// (zwlr_data_control_manager_v1, offered by KWin and the wlroots desktops) on a Wayland connection and
// thread of its own. It sees every native program's copy, whichever window has the keyboard, and Lumrik's
// own copies reach native programs through it. An X11 program's copy reaches it only as far as the compositor
// carries it over from XWayland (KWin and sway do only while an X11 window has the keyboard):
// WaylandSessionClipboardMonitor follows the X11 selection beside it. Reads take the offered
// MIME types first, then only what the rules let through, each transfer bounded by the limits and by a
// deadline, so a stalled or endless offer never holds anything up. The copying program is the one the copy
// names, else the X11 window active at the change (asked of XWayland), as on X11; a native window is not
// named. A copy put back as its program lets go of the clipboard keeps that program's (as on X11). Lumrik's
// copies are served from the same thread without blocking it; a copy counts once the compositor has taken it,
// and a selection that offers this monitor's own mark is Lumrik's own.
class WaylandClipboardMonitor final : public ClipboardMonitor {
    Q_OBJECT
public:
    // The monitor of the compositor named by WAYLAND_DISPLAY; none when there is no Wayland session or its
    // compositor offers no data-control interface (GNOME's does not).
    static std::unique_ptr<WaylandClipboardMonitor> connect(QObject* parent = nullptr);
    ~WaylandClipboardMonitor() override;

    // False once the compositor has gone away: reads find nothing and writes fail from then on.
    bool isConnected() const;
    quint64 changeCount() const override;
    bool latestChangeIsOwn() const override;
    ClipboardChange latestChange() const override;
    bool latestChangeInX11Window() const override;
    void read(quint64 request, ClipboardReadRules rules) override;
    void write(QMimeData* data, std::function<void(bool written)> done = nullptr) override;

    // Seconds a read may take in all before what is missing is given up.
    static constexpr double kReadDeadline = 2.0;
    // Seconds a program pasting Lumrik's copy has to take it before the transfer is dropped.
    static constexpr double kServeDeadline = 10.0;
    // MIME types an offer may name; an offer naming more is not looked at.
    static constexpr int kOfferedTypesKept = 512;

    // What Lumrik offers of a copy: each MIME type with its bytes (text under the usual text types too).
    static std::vector<std::pair<QByteArray, QByteArray>> offeredTypes(const QMimeData& data);

Q_SIGNALS:
    // The compositor went away (or dropped the clipboard's seat).
    void disconnected();

private:
    struct Worker;
    WaylandClipboardMonitor(std::unique_ptr<Worker> worker, QObject* parent);
    void changeArrived(quint64 count, bool own, bool empty, bool inX11Window);
    void connectionLost();

    std::unique_ptr<Worker> m_worker;
    quint64 m_count = 0;
    bool m_latestIsOwn = false;
    bool m_latestIsEmpty = false;
    bool m_latestInX11Window = false;
    bool m_connected = true;
};

} // namespace lumrik
