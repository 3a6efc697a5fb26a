#include "colorpicker/ColorPickerController.h"
#include "platform/SharedInstance.h"

#include "platform/Log.h"

namespace lumrik {

ColorPickerController& ColorPickerController::shared()
{
    return sharedInstance<ColorPickerController>();
}

void ColorPickerController::start()
{
    m_started = true;
}

void ColorPickerController::endPickOnQuit()
{
    if (!m_picking.peek())
        return;
    qCInfo(log::colorPicker) << "Quit during a pick";
    m_picking.set(false);
}

} // namespace lumrik
