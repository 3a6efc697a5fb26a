#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace lumrik {

// One window the switcher can switch to.
struct AltTabWindow {
    quint64 id = 0; // the X window of the client
    // The owner's process when the window says it runs on this host; windows without one group by appID.
    std::optional<qint64> pid;
    QString appName;
    QString appID; // the desktop id from WM_CLASS, lower case
    QString title;
    bool isMinimized = false;
    bool isAppHidden = false;
    // On the current desktop, 0 for the front-most; none for a window not shown there.
    std::optional<int> zIndex;
    QRectF frame; // with the window manager's frame
    bool isOnOtherDesktop = false;
    std::optional<quint32> desktop; // the desktop it lives on, when it tells
    bool isOwn = false;             // one of Lumrik's own windows
    QImage icon;                    // none: the theme icon of appID

    // Two windows of the same application: the same process, or without one the same desktop id.
    bool sameApplication(const AltTabWindow& other) const
    {
        return pid || other.pid ? pid == other.pid : appID == other.appID;
    }
    bool operator==(const AltTabWindow& other) const
    {
        return id == other.id && pid == other.pid && appName == other.appName && appID == other.appID &&
               title == other.title && isMinimized == other.isMinimized && isAppHidden == other.isAppHidden &&
               zIndex == other.zIndex && frame == other.frame && isOnOtherDesktop == other.isOnOtherDesktop &&
               desktop == other.desktop && isOwn == other.isOwn;
    }
};

namespace AltTabOrder {

// A fresh listing in switcher order: windows of shown applications first, then the stacking order of the
// current desktop (front first), then the recency of the applications (most recent first; appRecency holds
// application identities: "pid:<n>" or the desktop id), then the listing order.
QList<AltTabWindow> byAppRecency(const QList<AltTabWindow>& windows, const QStringList& appRecency);
// The identity of a window's application in appRecency.
QString appKey(const AltTabWindow& window);
// The index of the screen that serves point (the first containing it, else the only one, else the nearest;
// earlier wins a tie); none without screens.
std::optional<int> displayIndex(const QList<QRectF>& frames, QPointF point);

} // namespace AltTabOrder

} // namespace lumrik
