#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// The ranking of the sources that report a track at the same time: playing before paused, music before
// other media, then the source that changed last.
namespace NowPlayingPriority {

enum class Kind { musicApp, musicSite, otherMedia };
enum class State { playing, paused, ended };

struct Candidate {
    QString id;
    Kind kind = Kind::musicApp;
    State state = State::paused;
    QDateTime changedAt;
    bool operator==(const Candidate&) const = default;
};

// playing when isPlaying; ended when a valid duration (0 < d <= one day) is reached to within 1 s.
State state(bool isPlaying, double elapsed, double duration);
// The best candidate; the earlier one on a full tie; nothing for an empty list.
std::optional<Candidate> pick(const QList<Candidate>& candidates);

} // namespace NowPlayingPriority

} // namespace lumrik
