/*
 * Gives the notch two factories, one for the open converter page and one for the closed label.
 * Both get their view model through the same lookup, so the page and label of one stack work on
 * the same model. The label also registers an update function that passes later changes of the
 * stack on to it, while the page is given its settings as it is built.
 */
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

using ModelMaker = std::function<std::unique_ptr<ConverterViewModel>()>;

// The notch's converter model; without one in its slots, the stack keeps its own, made by makeModel.
ConverterViewModel& model(NotchPageStack& stack, const ModelMaker& makeModel)
{
    if (ConverterViewModel* converter = stack.services().features.find<ConverterViewModel>())
        return *converter;
    // A reference to the stack's slot, not a copy: the assignment below must land in the stack, or
    // every call would make a new model and the page and label would drift apart. The
    // shared_ptr<void> still destroys the object as a ConverterViewModel, because it takes over
    // the deleter it was converted with.
    std::shared_ptr<void>& own = stack.featureState(QStringLiteral("converter"));
    if (!own)
        own = std::shared_ptr<ConverterViewModel>(makeModel());
    // The cast relies on the "converter" slot holding nothing but a ConverterViewModel, since the
    // void pointer carries no type to check.
    return *static_cast<ConverterViewModel*>(own.get());
}

QWidget* makeLabel(NotchPageStack& stack, const ModelMaker& makeModel)
{
    const auto& services = stack.services();
    auto* converter = new CompactConverterView(model(stack, makeModel), services.clock, services.scheduler);
    converter->setReduceMotion(stack.reduceMotion());
    converter->setHousingWidth(stack.housingWidth());
    converter->setWingFit(stack.closedWingFit());
    return converter;
}

void updateLabel(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    auto* converter = qobject_cast<CompactConverterView*>(view);
    // The cast yields null for a view of another class, which is then left alone.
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
    // These changes touch none of the label's three inputs. They are listed without a default so
    // that a compiler can point out a new enumerator that is not handled here.
    case NotchContentChange::ClosedLayout:
    case NotchContentChange::Island:
    case NotchContentChange::Tucked:
    case NotchContentChange::ViewLinks:
    case NotchContentChange::Tray:
    case NotchContentChange::LabelKept:
    case NotchContentChange::LabelReturned:
        break;
    }
}

QWidget* makePage(NotchPageStack& stack, const MarketLogos& logos, const ModelMaker& makeModel)
{
    const auto& services = stack.services();
    ConverterViewModel& converter = model(stack, makeModel);
    // The hover callback keeps the controller's address, so the controller must outlive the page.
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
    // The logos are asked for when a page is built, not at registration. Each factory holds its
    // own copy of makeModel, as both run after this function has returned.
    NotchContentRegistry::addPage(OpenPageKind::Converter, {[logos, makeModel](NotchPageStack& stack) {
                                      return makePage(stack, logos(), makeModel);
                                  }});
    NotchContentRegistry::addLabel(
        ClosedLabelContent::Converter,
        {[makeModel](NotchPageStack& stack) { return makeLabel(stack, makeModel); }, &updateLabel});
}

} // namespace lumrik::ConverterNotchContent
