#include "notch/TrayDragOutActivity.h"

#include <map>

namespace lumrik {

namespace {
bool active = false;
int nextListener = 1;

std::map<int, std::function<void()>>& listeners()
{
    static std::map<int, std::function<void()>> all;
    return all;
}
} // namespace

bool isTrayDragOutActive()
{
    return active;
}

void setTrayDragOutActive(bool on)
{
    const bool ended = active && !on;
    active = on;
    if (!ended)
        return;
    // A listener may remove itself while it runs.
    const std::map<int, std::function<void()>> current = listeners();
    for (const auto& [id, listener] : current)
        if (listeners().contains(id))
            listener();
}

int addTrayDragOutEndedListener(std::function<void()> listener)
{
    const int id = nextListener++;
    listeners().emplace(id, std::move(listener));
    return id;
}

void removeTrayDragOutEndedListener(int id)
{
    listeners().erase(id);
}

} // namespace lumrik
