#include "power/ui/KeepAwakeNotchContent.h"

#include "notch/ui/NotchContentRegistry.h"
#include "power/ui/CompactKeepAwakeView.h"

namespace lumrik::KeepAwakeNotchContent {

void registerContent()
{
    NotchContentRegistry::addActivity(ClosedActivity::KeepAwake,
                                      {[](NotchPageStack&) -> QWidget* { return new CompactKeepAwakeView; }});
}

} // namespace lumrik::KeepAwakeNotchContent
