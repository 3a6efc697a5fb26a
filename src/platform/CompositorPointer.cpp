#include "platform/CompositorPointer.h"

namespace lumrik {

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

} // namespace lumrik
