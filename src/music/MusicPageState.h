#pragma once

#include "platform/Observation.h"

namespace lumrik {

// What the music page's views share for the whole run: whether the lyrics are shown (hidden at launch,
// not saved). Observers hear only real changes. GUI thread only.
class MusicPageState {
public:
    static MusicPageState& shared();

    bool showsLyrics() const { return m_showsLyrics.get(); }
    void setShowsLyrics(bool shows) { m_showsLyrics.set(shows); }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_showsLyrics{m_registrar, false};
};

} // namespace lumrik
