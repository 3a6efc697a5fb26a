#pragma once

#include "notch/NotchSamples.h"
#include "platform/Observation.h"

#include <optional>

namespace lumrik {

// The samples the notch's pages show while the guided tour runs, observable: the tour sets them when it
// starts and clears them when it ends; the pages read their own slot. GUI thread only.
class NotchTourSamples {
public:
    static NotchTourSamples& shared();

    bool isActive() const { return m_isActive.get(); }
    const std::optional<NotchSamples>& samples() const { return m_samples.get(); }
    // A slot's sample while the tour shows samples.
    template <typename Slot> const typename Slot::Value* find() const
    {
        const auto& current = samples();
        return current ? current->find<Slot>() : nullptr;
    }

    // The samples first, then the flag; clearing takes the flag down first.
    void show(NotchSamples samples)
    {
        m_samples.set(std::move(samples));
        m_isActive.set(true);
    }
    void clear()
    {
        m_isActive.set(false);
        m_samples.set(std::nullopt);
    }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<std::optional<NotchSamples>> m_samples{m_registrar};
};

} // namespace lumrik
