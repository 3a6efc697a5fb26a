#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSet>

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
        // The window manager keeps the panel below every window this program hangs at the top: they hang
        // over it, from the display's top edge.
        bool keptBelow = false;
        bool operator==(const Strut&) const = default;
    };

    // A window as the window manager stacks it: its place among the desktop's top-level windows, bottom
    // first; negative while it has none (not yet mapped, or gone).
    struct Stacked {
        quint64 window = 0;
        int rank = -1;
    };

    using QObject::QObject;
    // What the panels keep now; empty when none does or the desktop cannot tell.
    virtual QList<Strut> struts() const { return {}; }
    // The work area the window manager reports (the desktop without its panels), when it reports one.
    virtual std::optional<QRectF> workArea() const { return std::nullopt; }

    // Windows of this program hung at the top of a display (the notch panels): whether the window manager
    // stacks them above the panels decides where they hang. A window is followed until it is forgotten.
    virtual void followWindow(quint64 window) { Q_UNUSED(window) }
    virtual void forgetWindow(quint64 window) { Q_UNUSED(window) }

    // The docks the window manager keeps below every one of `windows` (all shown and stacked). A dock
    // once stacked above one of them joins `raised` and stays below them while it lives: a window
    // manager that stacks docks and kept-above windows in one layer raises a panel that is clicked, and
    // the program's windows then keep below it for good rather than move at each click. Docks no longer
    // listed leave `raised`. Answers nothing while a window has no place (the answer before stands).
    static std::optional<QSet<quint64>> docksKeptBelow(const QList<Stacked>& docks,
                                                       const QList<Stacked>& windows, QSet<quint64>& raised);

    // How far below a display's top edge its top panels reach over the middle of the display, the band
    // of centreWidth columns around its centre (the whole display when it is narrower): the lowest strut
    // over any column of the band; without struts the work area's top, when the work area spans the
    // display's whole width. Panels kept below the program's windows do not count. Never more than half the
    // display's height (a panel that claims more is taken as none).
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
