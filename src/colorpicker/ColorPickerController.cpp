#include "colorpicker/ColorPickerController.h"

#include "platform/Log.h"

namespace lumrik {

ColorPickerController& ColorPickerController::shared()
{
    static ColorPickerController* controller = new ColorPickerController; // lives until the process ends
    return *controller;
}

void ColorPickerController::start()
{
    m_started = true;
}

void ColorPickerController::endPickOnQuit()
{
    if (!m_picking)
        return;
    qCInfo(log::colorPicker) << "Quit during a pick";
    m_picking = false;
}

} // namespace lumrik
