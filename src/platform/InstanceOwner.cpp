#include "platform/InstanceOwner.h"

#include "platform/Log.h"

#include <QtGlobal>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace lumrik {

namespace {

struct Held {
    const void* key;
    std::function<void()> destroy;
    InstanceOwner::Tier tier;
};

std::mutex& ownerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The current owner's instances, in the order they were handed over; null without an owner.
std::vector<Held>*& heldInstances()
{
    static std::vector<Held>* held = nullptr;
    return held;
}

} // namespace

InstanceOwner::InstanceOwner()
{
    const std::scoped_lock lock(ownerMutex());
    m_previous = std::exchange(heldInstances(), new std::vector<Held>);
}

InstanceOwner::~InstanceOwner()
{
    destroyAll();
    const std::scoped_lock lock(ownerMutex());
    delete std::exchange(heldInstances(), static_cast<std::vector<Held>*>(m_previous));
}

void InstanceOwner::destroyAll()
{
    int destroyed = 0;
    for (;;) {
        std::function<void()> destroy;
        {
            const std::scoped_lock lock(ownerMutex());
            std::vector<Held>* held = heldInstances();
            if (!held || held->empty())
                break;
            // The last view handed over, or with no view left the last service.
            auto last = std::find_if(held->rbegin(), held->rend(),
                                     [](const Held& h) { return h.tier == Tier::View; });
            if (last == held->rend())
                last = held->rbegin();
            destroy = std::move(last->destroy);
            held->erase(std::next(last).base());
        }
        // Outside the lock: a destructor may make or hand over another instance.
        destroy();
        ++destroyed;
    }
    if (destroyed > 0)
        qCDebug(log::app) << "Destroyed" << destroyed << "process-wide instances";
}

int InstanceOwner::count()
{
    const std::scoped_lock lock(ownerMutex());
    const std::vector<Held>* held = heldInstances();
    return held ? static_cast<int>(held->size()) : 0;
}

void InstanceOwner::adopt(const void* key, std::function<void()> destroy, Tier tier)
{
    const std::scoped_lock lock(ownerMutex());
    std::vector<Held>* held = heldInstances();
    if (!held)
        return;
    std::erase_if(*held, [key](const Held& h) { return h.key == key; });
    held->push_back(Held{key, std::move(destroy), tier});
}

void InstanceOwner::usedAfterDestroyed(const char* type)
{
    qFatal("A process-wide %s was used after the program destroyed it as it ended", type);
}

} // namespace lumrik
