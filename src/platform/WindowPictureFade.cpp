/*
 * Makes the X11 fade when Qt runs on xcb; gives null elsewhere, or when that fade cannot be made,
 * which is logged with its reason.
 */
#include "platform/WindowPictureFade.h"

#include "platform/DesktopSession.h"
#include "platform/Log.h"
#include "platform/linux/X11RenderFade.h"
#include "platform/linux/XcbConnection.h"

#include <QGuiApplication>
#include <QWindow>

namespace lumrik {

std::unique_ptr<WindowPictureFade> makeWindowPictureFade(QWindow* window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    QString whyNot;
    const auto opacity =
        DesktopSession::isWayland() ? X11RenderFade::Opacity::InPixels : X11RenderFade::Opacity::OfTheWindow;
    // winId() creates the native window if there is none yet; its value is an X11 window id here
    // because of the platform check above.
    auto fade = X11RenderFade::create(xcb::applicationConnection(),
                                      static_cast<xcb_window_t>(window->winId()), opacity, &whyNot);
    if (!fade)
        qCInfo(log::app) << "Fades are drawn by the program:" << whyNot;
    return fade;
}

} // namespace lumrik
