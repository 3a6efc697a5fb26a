/*
 * Turns the face unlock history into JSON for the user defaults and back, and answers how many
 * automatic unlocks and camera seconds fall within a recent window. Reading is all or nothing: one
 * malformed entry discards the whole history, and load then starts from an empty one. Callers pass
 * the time in as now, so stored times and questions must come from the same clock.
 */
#include "lockscreen/FaceUnlockHistory.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace lumrik {

QByteArray FaceUnlockHistory::toJson() const
{
    QJsonArray unlocks;
    for (double t : automaticUnlocks)
        unlocks.append(t);
    QJsonArray uses;
    for (const auto& use : cameraUse)
        uses.append(QJsonObject{{QStringLiteral("end"), use.end}, {QStringLiteral("seconds"), use.seconds}});
    QJsonObject object{{QStringLiteral("automaticUnlocks"), unlocks},
                       {QStringLiteral("cameraUse"), uses},
                       {QStringLiteral("tipShown"), tipShown}};
    // An empty optional leaves its key out, and fromJson reads a missing key as empty again. A
    // null written here instead would make fromJson refuse the whole history.
    if (lastFaceUnlock)
        object.insert(QStringLiteral("lastFaceUnlock"), *lastFaceUnlock);
    if (faceUnlocks)
        object.insert(QStringLiteral("faceUnlocks"), *faceUnlocks);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

namespace {

// A missing key yields an undefined value, so it fails here just as a string or null does.
std::optional<double> finiteNumber(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

} // namespace

std::optional<FaceUnlockHistory> FaceUnlockHistory::fromJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto object = document.object();
    const auto unlocks = object.value(QStringLiteral("automaticUnlocks"));
    const auto uses = object.value(QStringLiteral("cameraUse"));
    const auto tip = object.value(QStringLiteral("tipShown"));
    if (!unlocks.isArray() || !uses.isArray() || !tip.isBool())
        return std::nullopt;

    FaceUnlockHistory history;
    history.tipShown = tip.toBool();
    for (const auto& value : unlocks.toArray()) {
        const auto t = finiteNumber(value);
        if (!t)
            return std::nullopt;
        history.automaticUnlocks.push_back(*t);
    }
    for (const auto& value : uses.toArray()) {
        // A value of another type gives an empty object here, whose lookups find no numbers.
        const auto use = value.toObject();
        const auto end = finiteNumber(use.value(QStringLiteral("end")));
        const auto seconds = finiteNumber(use.value(QStringLiteral("seconds")));
        if (!value.isObject() || !end || !seconds)
            return std::nullopt;
        // A negative length is read as 0 instead of being refused, so no use can lower the sum in
        // cameraSeconds.
        history.cameraUse.push_back({*end, std::max(0.0, *seconds)});
    }
    if (object.contains(QStringLiteral("lastFaceUnlock"))) {
        const auto t = finiteNumber(object.value(QStringLiteral("lastFaceUnlock")));
        if (!t)
            return std::nullopt;
        history.lastFaceUnlock = t;
    }
    if (object.contains(QStringLiteral("faceUnlocks"))) {
        const auto count = finiteNumber(object.value(QStringLiteral("faceUnlocks")));
        // Whole numbers from 0 to 1e9 pass, which keeps the cast exact: 3 is taken, 2.5 and -1 are
        // not.
        if (!count || *count != std::floor(*count) || *count < 0 || *count > 1e9)
            return std::nullopt;
        history.faceUnlocks = static_cast<qint64>(*count);
    }
    return history;
}

FaceUnlockHistory FaceUnlockHistory::load(const UserDefaults& defaults)
{
    const auto bytes = defaults.data(QString::fromLatin1(kDefaultsKey));
    if (!bytes)
        return {};
    return fromJson(*bytes).value_or(FaceUnlockHistory{});
}

void FaceUnlockHistory::save(UserDefaults& defaults) const
{
    defaults.set(QString::fromLatin1(kDefaultsKey), toJson());
}

void FaceUnlockHistory::prune(double now, double maxAge)
{
    // With now 5000 and maxAge 3600, an unlock at 1400 goes and one at 1401 stays. Times after now
    // have a negative age and stay.
    std::erase_if(automaticUnlocks, [&](double t) { return now - t >= maxAge; });
    // Age counts from the end of a use, so one that began before the limit but ended after it
    // stays whole; cameraSeconds does the clipping.
    std::erase_if(cameraUse, [&](const CameraUse& use) { return now - use.end >= maxAge; });
}

int FaceUnlockHistory::automaticUnlockCount(double now, double window) const
{
    return static_cast<int>(std::count_if(automaticUnlocks.begin(), automaticUnlocks.end(),
                                          [&](double t) { return now - t < window; }));
}

double FaceUnlockHistory::cameraSeconds(double now, double window) const
{
    double sum = 0;
    // Adds the overlap of each use with the window. With now 10000 and window 3600 the window
    // opens at 6400: a use of 30 s ending at 6410 began at 6380 and adds 10, and one ending at
    // 6390 would give -10 and adds 0.
    for (const auto& use : cameraUse) {
        if (use.end > now)
            sum += use.seconds;
        else
            sum += std::max(0.0, std::min(use.end, now) - std::max(use.end - use.seconds, now - window));
    }
    return sum;
}

} // namespace lumrik
