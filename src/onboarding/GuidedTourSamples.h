#pragma once

#include "platform/Observation.h"

namespace lumrik {

// The guided tour's sample content; active while the tour shows it.
class GuidedTourSamples {
public:
    static GuidedTourSamples& shared();
    bool isActive() const { return m_isActive.get(); }
    void setActive(bool active) { m_isActive.set(active); }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
};

} // namespace lumrik
