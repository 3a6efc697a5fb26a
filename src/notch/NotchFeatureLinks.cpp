#include "notch/NotchFeatureLinks.h"

#include <QtGlobal>

namespace lumrik {

namespace {

NotchFeatureLinks::Maker& registeredMaker()
{
    static NotchFeatureLinks::Maker maker;
    return maker;
}

} // namespace

void NotchFeatureLinks::setMaker(Maker maker)
{
    registeredMaker() = std::move(maker);
}

NotchFeatureLinks NotchFeatureLinks::make(NotchViewModel& viewModel, NotchViewServices& services)
{
    const Maker& maker = registeredMaker();
    if (!maker)
        qFatal("The notch's feature links were not registered (registerFeatureHooks)");
    return maker(viewModel, services);
}

} // namespace lumrik
