#include "colorpicker/ui/ColorPickerNotchContent.h"

#include "colorpicker/ui/CompactColorPeekView.h"
#include "notch/ui/NotchContentRegistry.h"

namespace lumrik::ColorPickerNotchContent {

void registerContent()
{
    NotchContentRegistry::addActivity(ClosedActivity::ColorPeek,
                                      {[](NotchPageStack&) -> QWidget* { return new CompactColorPeekView; }});
}

} // namespace lumrik::ColorPickerNotchContent
