#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <cmath>
#include <optional>

class QScreen;

namespace lumrik {

// The text identifier of a screen, used to key notch panels, geometry models and menu-bar snapshots:
// the screen's connector name from QScreen::name() (e.g. "eDP-1", "HDMI-A-1"), which stays the same while
// the display stays on its connector; when Qt gives no name, "screen-" followed by the x and y of the
// screen's geometry, "-", the width, "x" and the height ("screen-0-0-1920x1080"). A null screen gives "".
QString screenID(const QScreen* screen);

// One display as the notch code sees it: a plain value taken from a QScreen, so that every rule about
// displays is a pure function that tests can feed with made-up displays.
//
// Linux displays have no camera housing: topSafeAreaInset is 0 and there are no auxiliary top areas, so
// every display is a display without a housing.
struct NotchScreen {
    QString screenID;    // screenID() of the screen
    QString uuid;        // stable identity across restarts: manufacturer, model and serial; "" unknown
    QString name;        // the name shown to the user
    QRectF frame;        // geometry in global coordinates (origin top-left, y down)
    QRectF visibleFrame; // available geometry: the frame without panels and docks
    double topSafeAreaInset = 0;
    std::optional<double> auxiliaryTopLeftWidth;  // width of the area left of a camera housing
    std::optional<double> auxiliaryTopRightWidth; // width of the area right of a camera housing
    bool isBuiltIn = false;                       // the connector is a built-in panel (eDP, LVDS, DSI)
    bool isMain = false;                          // the primary screen
    // How far the desktop's top panels reach down over the display (0 without one): the notch hangs
    // from their lower edge.
    double topPanelHeight = 0;

    bool operator==(const NotchScreen&) const = default;

    static NotchScreen from(const QScreen* screen);
    // One per screen of the application, in QGuiApplication::screens() order.
    static QList<NotchScreen> current();
};

// Whether a connector name belongs to a built-in panel (eDP-1, LVDS1, DSI-1, …).
bool isBuiltInConnector(const QString& connector);

// The screen with the given screen ID, or nothing when none matches. Without an ID: the first screen with
// a camera housing (never on Linux), else the primary screen.
QScreen* notchScreen(const std::optional<QString>& id);

// Stand-in for the height of the system status bar: Linux desktops have no global menu bar.
inline constexpr double kStatusBarThickness = 24;

// The menu-bar height of a screen: its top safe-area inset when there is one; else the height of the top
// panel (frame top to visible-frame top, less one point) when it lies between min(thickness, 24) and 48;
// else max(round(thickness), 24).
double menuBarHeight(const NotchScreen& screen, double statusBarThickness = kStatusBarThickness);

// Rounds half away from zero (2.5 gives 3, -2.5 gives -3).
inline double roundHalfAway(double value)
{
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

} // namespace lumrik
