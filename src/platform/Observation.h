#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lumrik {

// Observation tracking for the program's observable models.
//
// A model owns an ObservationRegistrar and reports reads of its observed fields with access() and
// changes with didChange(). withObservationTracking() runs a function, records every observed field it
// reads, and calls its change handler once, right after the first later change of any of them.
// Everything here belongs to the GUI thread.

using ObservationKey = const void*;

class ObservationHandle;
namespace detail {
struct Tracking;
// withObservationTracking, for a scope that follows changes (Observer::followChanges) or not.
ObservationHandle track(const std::function<void()>& apply, std::function<void()> onChange,
                        bool followsChanges);
} // namespace detail

class ObservationRegistrar {
public:
    ObservationRegistrar() = default;
    ~ObservationRegistrar();
    ObservationRegistrar(const ObservationRegistrar&) = delete;
    ObservationRegistrar& operator=(const ObservationRegistrar&) = delete;

    // Records a read of the field identified by key for the tracking scope that is running, if any.
    void access(ObservationKey key) const;
    // The same for a field that only Observer::followChanges follows: any other scope reads it as a plain
    // value and is not told of its changes.
    void accessForChangeFollowers(ObservationKey key) const;
    // Announces that the field identified by key has changed: every tracking that read it fires once.
    void didChange(ObservationKey key);

private:
    friend ObservationHandle detail::track(const std::function<void()>& apply, std::function<void()> onChange,
                                           bool followsChanges);
    void addTracking(ObservationKey key, const std::shared_ptr<detail::Tracking>& tracking) const;

    mutable std::unordered_multimap<ObservationKey, std::shared_ptr<detail::Tracking>> m_trackings;
};

// Cancels a tracking when reset or destroyed; a tracking that has fired is gone already.
class ObservationHandle {
public:
    ObservationHandle() = default;
    explicit ObservationHandle(std::weak_ptr<detail::Tracking> tracking) : m_tracking(std::move(tracking)) {}
    ObservationHandle(ObservationHandle&&) noexcept = default;
    ObservationHandle& operator=(ObservationHandle&& other) noexcept;
    ~ObservationHandle() { cancel(); }

    void cancel();
    bool isActive() const;

private:
    std::weak_ptr<detail::Tracking> m_tracking;
};

// Runs apply, recording the observed fields it reads; onChange runs once after the first of them changes.
[[nodiscard]] ObservationHandle withObservationTracking(const std::function<void()>& apply,
                                                        std::function<void()> onChange);

// Keeps following: runs read now and after every change of what it last read, until destroyed.
class Observer {
public:
    Observer() = default;
    explicit Observer(std::function<void()> read) { follow(std::move(read)); }
    Observer(std::function<void()> read, std::function<void()> onChange)
    {
        followChanges(std::move(read), std::move(onChange));
    }
    Observer(Observer&&) noexcept = default;
    Observer& operator=(Observer&&) noexcept = default;

    void follow(std::function<void()> read);
    // Runs read now and after every change of what it last read, and after each such change onChange too
    // (in a scope of its own: what onChange reads is followed neither here nor by an observer whose run made
    // the change). Nothing but read runs now: a service that acts on a change rather than showing a value.
    // Only this way follows the fields read with accessForChangeFollowers.
    void followChanges(std::function<void()> read, std::function<void()> onChange);
    void stop();
    bool isFollowing() const { return m_state && m_state->handle.isActive(); }

private:
    struct State {
        std::function<void()> read;
        std::function<void()> onChange;
        ObservationHandle handle;
        bool stopped = false;
    };
    static void arm(const std::shared_ptr<State>& state);
    std::shared_ptr<State> m_state;
};

// An observed field of a model: reads report access, writes of a different value report a change.
template <class T> class Observed {
public:
    Observed(ObservationRegistrar& registrar, T initial = T{})
        : m_registrar(registrar), m_value(std::move(initial))
    {}

    const T& get() const
    {
        m_registrar.access(this);
        return m_value;
    }
    const T& operator()() const { return get(); }
    // Returns true when the value changed (and observers were told).
    bool set(T value)
    {
        if (m_value == value)
            return false;
        m_value = std::move(value);
        m_registrar.didChange(this);
        return true;
    }
    const T& peek() const { return m_value; }

private:
    ObservationRegistrar& m_registrar;
    T m_value;
};

} // namespace lumrik
