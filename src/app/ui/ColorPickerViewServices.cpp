// The colour picker's menu, recent-colours strip and settings page over the program's shared services.

#include "app/ui/SharedLifecycleServices.h"
#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorPickerMenu.h"
#include "colorpicker/ui/ColorPickerSettingsPage.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "switcher/AltTabSettings.h"

namespace lumrik {

ColorPickerMenu::Services ColorPickerMenu::sharedServices()
{
    Services services;
    services.history = &ColorHistory::shared();
    services.format = [] { return SettingsManager::shared().colorPickerFormat(); };
    services.setFormat = [](ColorCopyFormat format) {
        SettingsManager::shared().colorPickerFormat.set(format);
    };
    services.pick = [] { ColorPickerController::shared().pick(); };
    services.writeTransient = [](const QString& text) {
        writeTransientString(ClipboardMonitor::shared(), text);
    };
    services.showPeek = [](const PickedColor& color) { ColorPickerController::shared().showPeek(color); };
    return services;
}

RecentColorsStrip::Services RecentColorsStrip::sharedServices()
{
    Services services;
    services.history = &ColorHistory::shared();
    services.text = [](const PickedColor& color) {
        return color.text(SettingsManager::shared().colorPickerFormat());
    };
    services.writeTransient = [](const QString& text) {
        writeTransientString(ClipboardMonitor::shared(), text);
    };
    services.showPeek = [](const PickedColor& color) { ColorPickerController::shared().showPeek(color); };
    services.scheduler = &TimerScheduler::shared();
    return services;
}

QWidget* ColorPickerSettingsPage::make(QWidget* parent)
{
    return new ColorPickerSettingsContent(SettingsManager::shared(), ColorPickerController::shared(),
                                          ColorHistory::shared(), AltTabSettings::shared().conflictReader(),
                                          SharedLifecycleServices::colorPickerDesktopShortcut(), parent);
}

} // namespace lumrik
