/*
 * Hands out the copy that the shared settings monitor keeps, reading no setting itself.
 */
#include "platform/DesktopAccessibility.h"

#include "platform/DesktopSettingsMonitor.h"

namespace lumrik {

DesktopAccessibility DesktopAccessibility::current()
{
    return DesktopSettingsMonitor::shared().accessibility();
}

} // namespace lumrik
