/*
 * One static pointer leads to the current owner's list, and one mutex guards it. An owner puts its
 * own empty list there and remembers the one before; as it ends it runs the destroy functions of
 * its list one by one, then puts the earlier list back. Owners made inside one another must
 * therefore end in reverse order.
 */
#include "platform/InstanceOwner.h"

#include "platform/Log.h"

#include <QtGlobal>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace lumrik {

struct InstanceOwner::Held {
    const void* key;
    std::function<void()> destroy;
    Tier tier;
};

namespace {

std::mutex& ownerMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

// Returned by reference so that an owner can exchange the pointer itself; callers hold ownerMutex.
std::vector<InstanceOwner::Held>*& InstanceOwner::held()
{
    static std::vector<Held>* instances = nullptr;
    return instances;
}

InstanceOwner::InstanceOwner()
{
    const std::scoped_lock lock(ownerMutex());
    m_previous = std::exchange(held(), new std::vector<Held>);
}

InstanceOwner::~InstanceOwner()
{
    int destroyed = 0;
    for (;;) {
        std::function<void()> destroy;
        {
            const std::scoped_lock lock(ownerMutex());
            // Looked up afresh each round, as the last destroy may have changed the list. Service
            // A, View B, Service C, View D end as D, B, C, A.
            std::vector<Held>* instances = held();
            if (!instances || instances->empty())
                break;
            // The last view handed over, or with no view left the last service.
            auto last = std::find_if(instances->rbegin(), instances->rend(),
                                     [](const Held& h) { return h.tier == Tier::View; });
            if (last == instances->rend())
                last = instances->rbegin();
            destroy = std::move(last->destroy);
            // The base of a reverse iterator points one past its element, so the next one's base
            // is the element itself.
            instances->erase(std::next(last).base());
        }
        // Outside the lock: a destructor may make or hand over another instance.
        destroy();
        ++destroyed;
    }
    if (destroyed > 0)
        qCDebug(log::app) << "Destroyed" << destroyed << "process-wide instances";
    const std::scoped_lock lock(ownerMutex());
    delete std::exchange(held(), m_previous);
}

int InstanceOwner::count()
{
    const std::scoped_lock lock(ownerMutex());
    const std::vector<Held>* instances = held();
    return instances ? static_cast<int>(instances->size()) : 0;
}

void InstanceOwner::adopt(const void* key, std::function<void()> destroy, Tier tier)
{
    const std::scoped_lock lock(ownerMutex());
    std::vector<Held>* instances = held();
    // Without an owner the function is dropped unrun.
    if (!instances)
        return;
    // The earlier entry goes without its destroy being run.
    std::erase_if(*instances, [key](const Held& h) { return h.key == key; });
    instances->push_back(Held{key, std::move(destroy), tier});
}

void InstanceOwner::usedAfterDestroyed(const char* type)
{
    qFatal("A process-wide %s was used after the program destroyed it as it ended", type);
}

} // namespace lumrik
