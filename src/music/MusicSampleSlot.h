#pragma once

#include "music/MusicPlayerManager.h"

#include <QString>

namespace lumrik {

// The music page's sample: the track it shows in place of the one playing (the guided tour, a share card).
struct MusicSampleSlot {
    using Value = NowPlayingInfo;
    static QString key() { return QStringLiteral("music.nowPlaying"); }
};

} // namespace lumrik
