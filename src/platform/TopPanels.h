#pragma once

#include <QList>
#include <QObject>
#include <QRectF>

#include <optional>

namespace lumrik {

// The panels and docks along the top of the desktop (a top bar, an Xfce or MATE panel): the space each one
// keeps for itself, followed as panels come, go and resize. A window hung at the top of a display goes
// below them, where the user sees and reaches it.
class TopPanels : public QObject {
    Q_OBJECT
public:
    // The space a panel keeps at the top of the desktop: `height` pixels down from the top edge of the
    // whole desktop, over the columns `startX` to `endX` (both included), in desktop coordinates.
    struct Strut {
        int height = 0;
        int startX = 0;
        int endX = 0;
        bool operator==(const Strut&) const = default;
    };

    using QObject::QObject;
    // What the panels keep now; empty when none does or the desktop cannot tell.
    virtual QList<Strut> struts() const { return {}; }
    // The work area the window manager reports (the desktop without its panels), when it reports one.
    virtual std::optional<QRectF> workArea() const { return std::nullopt; }

    // How far below a display's top edge its top panels reach over the middle of the display, the band
    // of centreWidth columns around its centre (the whole display when it is narrower): the lowest strut
    // over any column of the band; without struts the work area's top, when the work area spans the
    // display's whole width. Never more than half the display's height (a panel that claims more is
    // taken as none).
    static double heightOver(const QRectF& display, double centreWidth, const QList<Strut>& struts,
                             const std::optional<QRectF>& workArea);
    double heightOver(const QRectF& display, double centreWidth) const
    {
        return heightOver(display, centreWidth, struts(), workArea());
    }

    // The desktop's panels (none where there is no X11 display).
    static TopPanels& shared();

Q_SIGNALS:
    // A panel came, went, moved or changed the space it keeps.
    void changed();
};

} // namespace lumrik
