/*
 * Holds the installed source as a plain pointer without owning it, so it must be cleared before
 * the source is destroyed.
 */
#include "platform/PowerSource.h"

namespace lumrik {

namespace {
PowerSource* g_shared = nullptr;
}

PowerSource* PowerSource::shared()
{
    return g_shared;
}

void PowerSource::setShared(PowerSource* source)
{
    g_shared = source;
}

std::optional<PowerSourceState> PowerSourceState::of(const PowerSource* source)
{
    return source ? source->current() : std::nullopt;
}

} // namespace lumrik
