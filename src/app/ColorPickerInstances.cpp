// The process-wide colour picker, made here with the shared services it uses, so that the colour picker
// room itself takes everything through its constructors.

#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "settings/SettingsManager.h"

namespace lumrik {

ColorPickerController& ColorPickerController::shared()
{
    return sharedInstance<ColorPickerController>([] {
        return new ColorPickerController({SystemClock::shared(),
                                          TimerScheduler::shared(),
                                          SettingsManager::shared(),
                                          {},
                                          ColorHistory::shared(),
                                          ClipboardMonitor::shared(),
                                          {},
                                          {},
                                          {}});
    });
}

} // namespace lumrik
