#include "platform/FramePresenter.h"

#include "platform/FramePresenterBackingStore.h"
#include "platform/Log.h"
#include "platform/linux/X11ShmPresenter.h"

#include <QGuiApplication>
#include <QWindow>

namespace lumrik {

std::unique_ptr<FramePresenter> makeFramePresenter(QWindow* window)
{
    if (!window)
        return nullptr;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The window id is the server's, so a connection of the presenter's own reaches it too.
        const auto id = static_cast<xcb_window_t>(window->winId());
        QString whyNot;
        if (auto presenter = X11ShmPresenter::create(qgetenv("DISPLAY"), id, &whyNot))
            return presenter;
        qCInfo(log::app) << "Frames go through the backing store:" << whyNot;
    }
    return std::make_unique<BackingStoreFramePresenter>(window);
}

} // namespace lumrik
