#include "platform/Observation.h"

#include <utility>

namespace lumrik {

namespace detail {
struct Tracking {
    std::function<void()> onChange;
    bool done = false;
};

namespace {
struct Scope {
    bool followsChanges = false; // an Observer::followChanges read
    std::vector<std::pair<const ObservationRegistrar*, ObservationKey>> reads;
};

// The tracking scopes that are running, innermost last.
std::vector<Scope>& scopeStack()
{
    static std::vector<Scope> stack;
    return stack;
}
} // namespace

void recordRead(const ObservationRegistrar* registrar, ObservationKey key, bool changeFollowersOnly)
{
    auto& stack = scopeStack();
    if (!stack.empty() && (!changeFollowersOnly || stack.back().followsChanges))
        stack.back().reads.emplace_back(registrar, key);
}
} // namespace detail

ObservationRegistrar::~ObservationRegistrar() = default;

void ObservationRegistrar::access(ObservationKey key) const
{
    detail::recordRead(this, key, false);
}

void ObservationRegistrar::accessForChangeFollowers(ObservationKey key) const
{
    detail::recordRead(this, key, true);
}

void ObservationRegistrar::addTracking(ObservationKey key,
                                       const std::shared_ptr<detail::Tracking>& tracking) const
{
    // Drop trackings of this field that have fired or were cancelled, so the map stays small.
    auto [first, last] = m_trackings.equal_range(key);
    bool present = false;
    for (auto it = first; it != last;) {
        if (it->second->done) {
            it = m_trackings.erase(it);
            continue;
        }
        present = present || it->second == tracking;
        ++it;
    }
    if (!present)
        m_trackings.emplace(key, tracking);
}

void ObservationRegistrar::didChange(ObservationKey key)
{
    auto [first, last] = m_trackings.equal_range(key);
    if (first == last)
        return;
    std::vector<std::shared_ptr<detail::Tracking>> due;
    for (auto it = first; it != last; ++it)
        due.push_back(it->second);
    m_trackings.erase(key);
    for (const auto& tracking : due) {
        if (tracking->done)
            continue;
        tracking->done = true;
        auto handler = std::move(tracking->onChange);
        tracking->onChange = nullptr;
        if (handler)
            handler();
    }
}

ObservationHandle& ObservationHandle::operator=(ObservationHandle&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_tracking = std::move(other.m_tracking);
    }
    return *this;
}

void ObservationHandle::cancel()
{
    if (auto tracking = m_tracking.lock()) {
        tracking->done = true;
        tracking->onChange = nullptr;
    }
    m_tracking.reset();
}

bool ObservationHandle::isActive() const
{
    auto tracking = m_tracking.lock();
    return tracking && !tracking->done;
}

ObservationHandle withObservationTracking(const std::function<void()>& apply, std::function<void()> onChange)
{
    return detail::track(apply, std::move(onChange), false);
}

namespace detail {
ObservationHandle track(const std::function<void()>& apply, std::function<void()> onChange,
                        bool followsChanges)
{
    auto& stack = scopeStack();
    stack.push_back(Scope{followsChanges, {}});
    apply();
    auto reads = std::move(stack.back().reads);
    stack.pop_back();

    auto tracking = std::make_shared<detail::Tracking>();
    tracking->onChange = std::move(onChange);
    for (const auto& [registrar, key] : reads)
        registrar->addTracking(key, tracking);
    return ObservationHandle(tracking);
}
} // namespace detail

void Observer::follow(std::function<void()> read)
{
    followChanges(std::move(read), nullptr);
}

void Observer::followChanges(std::function<void()> read, std::function<void()> onChange)
{
    stop();
    m_state = std::make_shared<State>();
    m_state->read = std::move(read);
    m_state->onChange = std::move(onChange);
    arm(m_state);
}

void Observer::stop()
{
    if (m_state) {
        m_state->handle.cancel();
        m_state->stopped = true;
    }
    m_state.reset();
}

void Observer::arm(const std::shared_ptr<State>& state)
{
    std::weak_ptr<State> weak = state;
    state->handle = detail::track(
        state->read,
        [weak] {
            if (auto alive = weak.lock()) {
                arm(alive);
                // Its own scope, so that an enclosing tracking does not take what onChange reads.
                if (alive->onChange && !alive->stopped) {
                    ObservationHandle untracked = withObservationTracking(alive->onChange, {});
                }
            }
        },
        state->onChange != nullptr);
}

} // namespace lumrik
