#include "platform/CompositorPointer.h"

#include "platform/SessionDesktop.h"
#include "platform/linux/KWinScriptPointer.h"
#include "platform/linux/MutterIdlePointer.h"

#include <QDBusConnection>

namespace lumrik {

namespace {

// The sessions whose X server hears of the pointer wherever it goes: nothing to tell.
class SilentPointer final : public CompositorPointer {
public:
    using CompositorPointer::CompositorPointer;

protected:
    void start() override {}
    void stop() override {}
};

} // namespace

void CompositorPointer::addWatcher()
{
    if (m_watchers++ == 0)
        start();
}

void CompositorPointer::removeWatcher()
{
    if (m_watchers == 0)
        return;
    if (--m_watchers == 0)
        stop();
}

CompositorPointer* CompositorPointer::make(Clock& clock, Scheduler& scheduler, QObject* parent)
{
    switch (DesktopSession::desktop()) {
    case DesktopSession::Desktop::Plasma:
        return new KWinScriptPointer(QDBusConnection::sessionBus(), KWinScriptPointer::kCallDeadlineMs,
                                     parent);
    case DesktopSession::Desktop::Gnome:
        return new MutterIdlePointer(QDBusConnection::sessionBus(), clock, scheduler,
                                     MutterIdlePointer::kCallDeadline, parent);
    default:
        return new SilentPointer(parent);
    }
}

} // namespace lumrik
