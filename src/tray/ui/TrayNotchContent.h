#pragma once

#include <QList>
#include <QUrl>

namespace lumrik {

class Clock;
class DesktopWindows;
class NotchTourSamples;
class TrayDragOut;
class TrayQuickLook;
class TrayThumbnailCache;

// What this area shows in the notch: the file tray page.
namespace TrayNotchContent {

// What the page uses besides the page stack, each reached when a page is made or acts (registering makes
// none).
struct Sources {
    TrayQuickLook& (*quickLook)();
    TrayThumbnailCache& (*thumbnails)();
    TrayDragOut& (*dragOut)();
    NotchTourSamples& (*tourSamples)();
    // The window manager the preview window keeps itself off task bars through.
    DesktopWindows& (*desktop)();
    // The time budget of file conversions (read on worker threads).
    Clock& (*conversionClock)();
    // What Copy does with the files (the program puts them on the clipboard and in its history).
    void (*copyFiles)(const QList<QUrl>& files);
};

// Registers it with NotchContentRegistry.
void registerContent(const Sources& sources);

} // namespace TrayNotchContent

} // namespace lumrik
