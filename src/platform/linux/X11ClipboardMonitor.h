#pragma once

#include "platform/ClipboardMonitor.h"

#include <memory>

namespace lumrik {

// The X11 CLIPBOARD selection, followed on a connection and thread of its own: XFixes announces every
// new owner; the owning program's window class (or that of the window active at the change) is noted at
// once. Reads ask for TARGETS first, then only what the rules let through, each transfer (INCR too)
// bounded by the limits and by a deadline, so a stalled or hostile owner never holds up the GUI thread.
// Writes go through QClipboard; a change owned by Qt's clipboard window counts as Lumrik's own.
class X11ClipboardMonitor final : public ClipboardMonitor {
    Q_OBJECT
public:
    explicit X11ClipboardMonitor(QObject* parent = nullptr);
    ~X11ClipboardMonitor() override;

    // False where there is no X11 display or no XFixes: nothing is ever reported.
    bool isAvailable() const;
    quint64 changeCount() const override;
    bool latestChangeIsOwn() const override;
    void read(quint64 request, ClipboardReadRules rules) override;
    void write(QMimeData* data) override;

    // Seconds a read may take in all before what is missing is given up.
    static constexpr double kReadDeadline = 2.0;

    // The local files a text/uri-list answer names (comments, blank lines and other schemes left out).
    static QList<QUrl> localFiles(const QByteArray& uriList);

private:
    void changeArrived(quint64 count, quint32 owner);

    struct Worker;
    std::unique_ptr<Worker> m_worker;
    quint64 m_count = 0;
    quint32 m_latestOwner = 0;
    quint32 m_ownWindow = 0;
};

} // namespace lumrik
