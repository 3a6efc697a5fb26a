/*
 * Turns a source's playback figures into a state and ranks candidates by a score, with ended
 * tracks and then the change time settling equal scores.
 */
#include "music/NowPlayingPriority.h"

#include <cmath>

namespace lumrik::NowPlayingPriority {

State state(bool isPlaying, double elapsed, double duration)
{
    if (isPlaying)
        return State::playing;
    if (std::isfinite(duration) && duration > 0 && duration <= 86400 && std::isfinite(elapsed) &&
        elapsed >= duration - 1)
        return State::ended;
    return State::paused;
}

namespace {

int score(const Candidate& candidate)
{
    // Playing music scores 4, other playing media 3, music that is not playing 2, other media that
    // is not playing 1.
    return (candidate.state == State::playing ? 2 : 0) + (candidate.kind == Kind::otherMedia ? 1 : 2);
}

} // namespace

std::optional<Candidate> pick(const QList<Candidate>& candidates)
{
    if (candidates.isEmpty())
        return std::nullopt;
    const Candidate* best = &candidates.front();
    for (const Candidate& current : candidates) {
        const int a = score(*best);
        const int b = score(current);
        const bool bestEnded = best->state == State::ended;
        const bool currentEnded = current.state == State::ended;
        // Ended gives way to paused only at equal scores: ended music (2) still beats paused other
        // media (1).
        if (b > a || (b == a && bestEnded && !currentEnded) ||
            (b == a && bestEnded == currentEnded && best->changedAt < current.changedAt))
            best = &current;
    }
    return *best;
}

} // namespace lumrik::NowPlayingPriority
