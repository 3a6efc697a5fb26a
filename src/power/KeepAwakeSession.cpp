#include "power/KeepAwakeSession.h"

#include "notch/ClosedWingText.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

QString keepAwakeMinutesText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (hours == 0)
        return QString::number(rest) + QLatin1Char('m');
    if (rest == 0)
        return QString::number(hours) + QLatin1Char('h');
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + QLatin1Char('m');
}

QList<qint64> keepAwakeWidthCandidates(qint64 sessionMinutes)
{
    const qint64 f = sessionMinutes >= 2 ? sessionMinutes : 1;
    QList<qint64> candidates{f};
    for (qint64 hours : {0, 1, 9, 10, 99}) {
        const qint64 m = 60 * hours;
        if (m >= f)
            continue;
        for (qint64 candidate : {m, m + 9, m + 59}) {
            if (candidate > 0 && candidate <= f)
                candidates.push_back(candidate);
        }
    }
    return candidates;
}

ClosedPillSides keepAwakeLabelWidth(const std::optional<KeepAwakeSession>& session, bool isIsland)
{
    const double inset = isIsland ? 12 : 4;
    if (!session || !session->endsAt)
        return {22, 18 + inset};
    const double seconds = static_cast<double>(session->startedAt.msecsTo(*session->endsAt)) / 1000;
    const auto minutes = static_cast<qint64>(std::ceil(std::max(seconds, 0.0) / 60));
    double widest = 0;
    for (qint64 candidate : keepAwakeWidthCandidates(minutes))
        widest = std::max(
            widest, closedWingTextWidth(zeroedDigits(keepAwakeMinutesText(candidate)), QFont::DemiBold) + 1);
    return {22, widest + inset};
}

} // namespace lumrik
