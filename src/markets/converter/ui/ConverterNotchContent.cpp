#include "markets/converter/ui/ConverterNotchContent.h"

#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/CompactConverterView.h"
#include "markets/converter/ui/ExpandedConverterContent.h"
#include "notch/NotchInteractionController.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "settings/SettingsManager.h"

namespace lumrik::ConverterNotchContent {

namespace {

// Makes the model a stack keeps for itself.
std::function<std::unique_ptr<ConverterViewModel>()>& modelMaker()
{
    static std::function<std::unique_ptr<ConverterViewModel>()> maker;
    return maker;
}

// The notch's converter model; without one in its slots, the stack keeps its own.
ConverterViewModel& model(NotchPageStack& stack)
{
    if (ConverterViewModel* converter = stack.services().features.find<ConverterViewModel>())
        return *converter;
    std::shared_ptr<void>& own = stack.featureState(QStringLiteral("converter"));
    if (!own)
        own = std::shared_ptr<ConverterViewModel>(modelMaker()());
    return *static_cast<ConverterViewModel*>(own.get());
}

QWidget* makeLabel(NotchPageStack& stack)
{
    const auto& services = stack.services();
    auto* converter = new CompactConverterView(model(stack), services.clock, services.scheduler);
    converter->setReduceMotion(stack.reduceMotion());
    converter->setHousingWidth(stack.housingWidth());
    converter->setWingFit(stack.closedWingFit());
    return converter;
}

void updateLabel(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    auto* converter = qobject_cast<CompactConverterView*>(view);
    if (!converter)
        return;
    switch (change) {
    case NotchContentChange::HousingWidth:
        converter->setHousingWidth(stack.housingWidth());
        break;
    case NotchContentChange::ReduceMotion:
        converter->setReduceMotion(stack.reduceMotion());
        break;
    case NotchContentChange::ClosedRefresh:
        converter->setWingFit(stack.closedWingFit());
        break;
    case NotchContentChange::ClosedLayout:
    case NotchContentChange::Island:
    case NotchContentChange::Tucked:
    case NotchContentChange::ViewLinks:
    case NotchContentChange::Tray:
        break;
    }
}

QWidget* makePage(NotchPageStack& stack, const MarketLogos& logos)
{
    const auto& services = stack.services();
    ConverterViewModel& converter = model(stack);
    auto* page = new ExpandedConverterContent(
        converter, services.clock, services.scheduler, logos,
        [interaction = &stack.interaction()](bool hovering) { interaction->isHoveringList = hovering; });
    page->setReduceMotion(stack.reduceMotion());
    page->setStripEnvironment(stack.stripInteractionSink(),
                              services.settings.notchBackground() == NotchBackground::LiquidGlass);
    return page;
}

} // namespace

void registerContent(MarketLogosSource logos, std::function<std::unique_ptr<ConverterViewModel>()> makeModel)
{
    modelMaker() = std::move(makeModel);
    NotchContentRegistry::addPage(OpenPageKind::Converter,
                                  {[logos](NotchPageStack& stack) { return makePage(stack, logos()); }});
    NotchContentRegistry::addLabel(ClosedLabelContent::Converter, {&makeLabel, &updateLabel});
}

} // namespace lumrik::ConverterNotchContent
