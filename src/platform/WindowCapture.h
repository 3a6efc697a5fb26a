#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <memory>

namespace lumrik {

// Small pictures of desktop windows, taken off the GUI thread: the window switcher's previews.
class WindowCapture {
public:
    static constexpr int kMaxWindows = 40; // taken per request, the first ones
    static constexpr int kInFlight = 4;    // pictures asked for at a time

    struct Request {
        QList<quint64> windows; // in the order they are taken
        QSizeF maxSize;         // the largest picture, in points
        double scale = 1;       // device pixels per point
        // Windows whose last picture from this capture the caller still has: where the display reports
        // drawing, such a window is taken again only once it has been drawn in or resized since.
        QList<quint64> kept;
    };
    using Delivery = std::function<void(quint64 window, const QImage& picture)>;

    // The picture's size in pixels for a window of the given size in points: it fits maxSize and is never
    // larger than the window itself; empty for a window without area.
    static QSize picturePixels(QSizeF window, QSizeF maxSize, double scale);

    virtual ~WindowCapture() = default;
    // Whether pictures show windows hidden behind others, minimised ones excepted (the display keeps each
    // window's contents while keepContents is on); otherwise only what is visible is taken.
    virtual bool showsHiddenContents() const = 0;
    // Asks the display to keep every window's contents off screen (on while the switcher is on).
    virtual void keepContents(bool on) = 0;
    // Takes the pictures, kInFlight at a time; each reaches deliver on the GUI thread as it is done. A window
    // that cannot be taken (unmapped, gone, too large) is skipped. A new start or cancel ends the previous
    // request: nothing more of it is delivered.
    virtual void start(const Request& request, Delivery deliver) = 0;
    virtual void cancel() = 0;

    // The desktop's capture, or none where there is no X11 display.
    static std::unique_ptr<WindowCapture> make();
};

} // namespace lumrik
