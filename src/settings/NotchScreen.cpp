/*
 * Takes snapshots of Qt's screens as NotchScreen values and finds a live QScreen again by its
 * identifier. Both directions use screenID, so an identifier taken from a snapshot leads back to
 * the same screen while it stays connected and its name is unchanged. The menu bar height is
 * worked out from such a snapshot.
 */
#include "settings/NotchScreen.h"

#include "platform/TopPanels.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace lumrik {

namespace {
// The columns around a display's centre that the notch may cover: the widest open notch and its banners.
constexpr double kNotchColumns = 720;
} // namespace

QString screenID(const QScreen* screen)
{
    if (!screen)
        return {};
    if (!screen->name().isEmpty())
        return screen->name();
    // Without a name the geometry is the identifier, for example "screen-1920-0-2560x1440", so it
    // changes when the screen is moved or resized.
    const QRect frame = screen->geometry();
    return QStringLiteral("screen-%1-%2-%3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

bool isBuiltInConnector(const QString& connector)
{
    // Anchored at both ends: "eDP-1" matches, while "DP-1" and "HDMI-A-1" do not.
    static const QRegularExpression builtIn(QStringLiteral("^(eDP|LVDS|DSI)(-?\\d.*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return builtIn.match(connector).hasMatch();
}

NotchScreen NotchScreen::from(const QScreen* screen)
{
    NotchScreen result;
    if (!screen)
        return result;
    result.screenID = lumrik::screenID(screen);
    const QString serial = screen->serialNumber();
    // Manufacturer and model alone cannot tell two identical monitors apart, so without a serial
    // number the uuid stays unset.
    if (!serial.isEmpty()) {
        result.uuid = QStringList{screen->manufacturer(), screen->model(), serial}.join(QLatin1Char('-'));
    }
    result.name = screen->model().isEmpty() ? screen->name() : screen->model();
    result.frame = screen->geometry();
    result.visibleFrame = screen->availableGeometry();
    result.isBuiltIn = isBuiltInConnector(screen->name());
    result.isMain = screen == QGuiApplication::primaryScreen();
    // A panel beside the notch's place (a tray in a corner) leaves it at the top.
    result.topPanelHeight = TopPanels::shared().heightOver(result.frame, kNotchColumns);
    return result;
}

QList<NotchScreen> NotchScreen::current()
{
    QList<NotchScreen> screens;
    const auto all = QGuiApplication::screens();
    for (const QScreen* screen : all)
        screens.push_back(from(screen));
    return screens;
}

QScreen* notchScreen(const std::optional<QString>& id)
{
    const auto screens = QGuiApplication::screens();
    if (id) {
        for (QScreen* screen : screens) {
            if (screenID(screen) == *id)
                return screen;
        }
        // A requested screen that is gone gives null, not the primary screen.
        return nullptr;
    }
    // No screen has a camera housing on Linux.
    return QGuiApplication::primaryScreen();
}

double menuBarHeight(const NotchScreen& screen, double statusBarThickness)
{
    if (screen.topSafeAreaInset > 0)
        return screen.topSafeAreaInset;
    const double thickness = roundHalfAway(statusBarThickness);
    const double fallback = std::max(thickness, 24.0);
    const double gap = screen.visibleFrame.top() - screen.frame.top();
    if (!std::isfinite(gap) || !(gap > 0))
        return fallback;
    // With a thickness of 28, a gap of 33 gives 32, inside 24 to 48, and is used; a gap of 61
    // gives 60 and falls back to 28.
    const double g = roundHalfAway(gap - 1);
    if (g >= std::min(thickness, 24.0) && g <= 48)
        return g;
    return fallback;
}

} // namespace lumrik
