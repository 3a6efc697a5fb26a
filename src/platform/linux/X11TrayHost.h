#pragma once

#include "platform/TrayHost.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

namespace lumrik {

// A tray owns the selection _NET_SYSTEM_TRAY_S<screen>: XFixes tells each change of its owner on the
// program's own X connection. The icon's window is followed through the events Qt already selects on it
// (Expose, ReparentNotify, _XEMBED messages). Nothing runs between events.
class X11TrayHost final : public TrayHost, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11TrayHost(QObject* parent = nullptr);
    ~X11TrayHost() override;

    void watchIcon(quint64 window) override { m_icon = static_cast<uint32_t>(window); }
    bool isAvailable() const { return m_connection != nullptr; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_selection = 0;
    uint32_t m_xembed = 0;
    uint32_t m_icon = 0;
    uint8_t m_firstEvent = 0;
};

} // namespace lumrik
