#pragma once

#include "notch/ClosedPillSides.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// One keep-awake session: when it began and, unless it runs indefinitely, when it ends.
struct KeepAwakeSession {
    QDateTime startedAt;
    std::optional<QDateTime> endsAt;
    bool operator==(const KeepAwakeSession&) const = default;
};

// The narrow minutes text of a duration: "15m", "1h", "1h 9m".
QString keepAwakeMinutesText(qint64 minutes);
// The minute counts whose texts the closed keep-awake wing may show during a session of the given length
// in minutes: the length itself, then one- and two-digit minutes and hours that fit within it.
QList<qint64> keepAwakeWidthCandidates(qint64 sessionMinutes);
// The widths of the closed keep-awake wings: the cup, and the widest countdown the session can show
// (the infinity sign for an open-ended session or none), so the width holds for the whole session.
ClosedPillSides keepAwakeLabelWidth(const std::optional<KeepAwakeSession>& session, bool isIsland);

} // namespace lumrik
