#include "platform/FramePresenter.h"

#include "platform/FramePresenterBackingStore.h"
#include "platform/Log.h"
#include "platform/linux/X11ShmPresenter.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

// Last: Xlib's macros (None, Bool, …) would reach into the headers above. Only its DisplayString macro is
// used, which reads the display's name from the structure and needs nothing of the library.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define LUMRIK_HAVE_XLIB_HEADER 1
#endif

namespace lumrik {

namespace {

// The display Qt's own connection reached (its -display argument, else $DISPLAY).
QByteArray applicationDisplayName()
{
#ifdef LUMRIK_HAVE_XLIB_HEADER
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display())
        return QByteArray(DisplayString(x11->display()));
#endif
    return qgetenv("DISPLAY");
}

} // namespace

std::unique_ptr<FramePresenter> makeFramePresenter(QWindow* window)
{
    if (!window)
        return nullptr;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The window id is the server's, so a connection of the presenter's own reaches it too.
        const auto id = static_cast<xcb_window_t>(window->winId());
        QString whyNot;
        if (auto presenter = X11ShmPresenter::create(applicationDisplayName(), id, &whyNot))
            return presenter;
        qCInfo(log::app) << "Frames go through the backing store:" << whyNot;
    }
    return std::make_unique<BackingStoreFramePresenter>(window);
}

} // namespace lumrik
