#include "music/BrowserTabProbe.h"

namespace lumrik {

BrowserTabProbe::Outcome BrowserTabProbe::probe(const MediaPlayerState& player)
{
    if (player.url.trimmed().isEmpty())
        return Unavailable{};
    return QList<BrowserTab>{{player.url, player.title}};
}

} // namespace lumrik
