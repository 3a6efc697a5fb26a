// The process-wide colour picker and its history of colours, made here with the shared services and the
// store they use, so that the colour picker room itself takes everything through its constructors.

#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

namespace lumrik {

ColorHistory& ColorHistory::shared()
{
    return sharedInstance<ColorHistory>([] { return new ColorHistory(UserDefaults::standard()); });
}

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
