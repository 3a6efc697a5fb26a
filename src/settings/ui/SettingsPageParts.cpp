/*
 * Keeps two registries, makers by part and functions by action, which add and setAction fill and
 * make and run look up. A later registration under the same key replaces the earlier one. The
 * lookups use find, so asking for an unregistered key adds no empty entry.
 */
#include "settings/ui/SettingsPageParts.h"

#include <map>
#include <utility>

namespace lumrik::SettingsPageParts {

namespace {

std::map<Part, Maker>& makers()
{
    // Made on the first call, so it exists whenever a registration comes.
    static std::map<Part, Maker> registered;
    return registered;
}

std::map<Action, std::function<void()>>& actions()
{
    static std::map<Action, std::function<void()>> registered;
    return registered;
}

} // namespace

void add(Part part, Maker maker)
{
    makers()[part] = std::move(maker);
}

QWidget* make(Part part, QWidget* parent)
{
    const auto found = makers().find(part);
    return found != makers().end() && found->second ? found->second(parent) : nullptr;
}

void setAction(Action action, std::function<void()> run)
{
    actions()[action] = std::move(run);
}

void run(Action action)
{
    const auto found = actions().find(action);
    if (found != actions().end() && found->second)
        found->second();
}

} // namespace lumrik::SettingsPageParts
