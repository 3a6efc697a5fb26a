// The clipboard's notch page and settings pages over the program's shared services.

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ClipboardTranslator.h"
#include "clipboard/LumrikIntelligence.h"
#include "clipboard/ui/ClipboardNotchView.h"
#include "clipboard/ui/ClipboardSettingsPage.h"
#include "clipboard/ui/IntelligenceSettingsContent.h"
#include "clipboard/ui/IntelligenceSettingsPage.h"
#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "notch/NotchTourSamples.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"

namespace lumrik {

ClipboardNotchView* ClipboardNotchView::makeProgram()
{
    auto* page = new ClipboardNotchView(ClipboardHistory::shared(), ClipboardScreenShare::shared(),
                                        ClipboardSuggestions::shared(), NotchTourSamples::shared(),
                                        SystemClock::shared());
    RecentColors colors;
    colors.history = &ColorHistory::shared();
    colors.isShownInNotch = [] { return SettingsManager::shared().colorPickerShowInNotch(); };
    colors.text = [](const PickedColor& color) {
        return color.text(SettingsManager::shared().colorPickerFormat());
    };
    colors.writeTransient = [](const QString& text) {
        writeTransientString(ClipboardMonitor::shared(), text);
    };
    colors.showPeek = [](const PickedColor& color) { ColorPickerController::shared().showPeek(color); };
    page->setRecentColors(std::move(colors));
    return page;
}

QWidget* ClipboardSettingsPage::make(QWidget* parent)
{
    return new ClipboardSettingsContent(SettingsManager::shared(), ClipboardHistory::shared(),
                                        SettingsRouter::shared(), parent);
}

QWidget* IntelligenceSettingsPage::make(QWidget* parent)
{
    return new IntelligenceSettingsContent(
        SettingsManager::shared(), LumrikIntelligence::shared(), ClipboardSuggestions::shared(),
        [](const std::optional<QString>& missing, const QString& target) {
            const ClipboardTranslator translator;
            IntelligenceSettingsContent::TranslationState state;
            state.missingStillMissing = missing && translator.availability(*missing, target) ==
                                                       ClipboardTranslator::Availability::NeedsDownload;
            state.hasInstalledLanguage = translator.hasInstalledTranslation(target);
            return state;
        },
        [] {
            // What is installed, then what a package brings.
            QStringList languages = ClipboardTranslator().supportedLanguages();
            for (const QString& code : ClipboardTranslator::packagedLanguages())
                if (!languages.contains(code))
                    languages.append(code);
            return languages;
        },
        parent);
}

} // namespace lumrik
