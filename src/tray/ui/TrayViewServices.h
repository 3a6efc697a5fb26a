#pragma once

#include <functional>

namespace lumrik {

class Clock;
class NotchTourSamples;
class Scheduler;
class TrayDragOut;
class TrayQuickLook;
class TrayThumbnailCache;

// What the tray page and its tiles use beyond their files, made by the program (tests bring their own):
// the clock and scheduler they move on, the preview of the selection, the thumbnails, the drag-out exports
// and the tour's sample files.
struct TrayViewServices {
    Clock& clock;
    Scheduler& scheduler;
    TrayQuickLook& quickLook;
    TrayThumbnailCache& thumbnails;
    TrayDragOut& dragOut;
    const NotchTourSamples& tourSamples;
    // The time budget of file conversions, read on the worker threads they run on.
    const Clock& conversionClock;
    // Gives the preview its window when it has none yet (the first Space of a page).
    std::function<void()> makePreviewWindow;
};

} // namespace lumrik
