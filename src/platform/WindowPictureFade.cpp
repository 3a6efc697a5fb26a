#include "platform/WindowPictureFade.h"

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
    auto fade = X11RenderFade::create(xcb::applicationConnection(),
                                      static_cast<xcb_window_t>(window->winId()), &whyNot);
    if (!fade)
        qCInfo(log::app) << "Fades are drawn by the program:" << whyNot;
    return fade;
}

} // namespace lumrik
