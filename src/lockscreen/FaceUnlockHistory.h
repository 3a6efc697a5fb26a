#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lumrik {

class UserDefaults;

// What face unlock remembers across locks and launches: automatic unlocks and automatic camera use of the
// last hour, the last face unlock, how many face unlocks there were (up to five) and whether the tip was
// shown. Times are seconds since 2001-01-01 00:00:00 UTC.
struct FaceUnlockHistory {
    struct CameraUse {
        double end = 0;
        double seconds = 0;
        bool operator==(const CameraUse&) const = default;
    };

    std::vector<double> automaticUnlocks;
    std::vector<CameraUse> cameraUse;
    std::optional<double> lastFaceUnlock;
    std::optional<qint64> faceUnlocks;
    bool tipShown = false;

    bool operator==(const FaceUnlockHistory&) const = default;

    static constexpr auto kDefaultsKey = "faceUnlockAutomaticHistory";

    // The stored JSON form; anything else decodes as nothing.
    QByteArray toJson() const;
    static std::optional<FaceUnlockHistory> fromJson(const QByteArray& bytes);
    // The history kept in the defaults, or an empty one when there is none or it does not decode.
    static FaceUnlockHistory load(const UserDefaults& defaults);
    void save(UserDefaults& defaults) const;

    // Drops the entries at least maxAge old, keeping the order of the rest.
    void prune(double now, double maxAge);
    // Automatic unlocks less than window old (later ones count too).
    int automaticUnlockCount(double now, double window) const;
    // Camera seconds of automatic looks inside the last window seconds; a use ending after now counts in
    // full.
    double cameraSeconds(double now, double window) const;
};

} // namespace lumrik
