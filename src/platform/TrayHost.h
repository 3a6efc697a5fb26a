#pragma once

#include <QObject>

namespace lumrik {

// The system tray that embeds the program's status icon (an XEmbed tray such as trayer or a panel's
// notification area): says when the tray may look different behind the icon: another tray took over (or the
// tray restarted and embedded the icon again), or the tray exposed the icon's window (it repainted around
// it).
class TrayHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Follows the exposures of the status icon's own window (0: none).
    virtual void watchIcon(quint64 window) { Q_UNUSED(window); }

    // The desktop's tray (says nothing where there is no X11 display).
    static TrayHost& shared();

Q_SIGNALS:
    void changed();
};

} // namespace lumrik
