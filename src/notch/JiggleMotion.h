#pragma once

#include <QHash>
#include <QList>

#include <cmath>
#include <numbers>
#include <random>

namespace lumrik {

// The random wobble of one icon in rearrange mode: a small rotation and a vertical bob, each with its own
// phase and period so that neighbouring icons do not move in step.
struct JiggleMotion {
    double phase = 0;        // radians, [0, 2π)
    double bobPhase = 0;     // radians, [0, 2π)
    double direction = 1;    // −1 or +1
    double period = 0.28;    // seconds, [0.26, 0.30]
    double bobPeriod = 0.28; // seconds, [0.24, 0.32]

    bool operator==(const JiggleMotion&) const = default;

    // Rotation in degrees at t seconds: at most ±1.7°.
    double angle(double t) const
    {
        return 1.7 * direction * std::sin(2 * std::numbers::pi * t / period + phase);
    }
    // Vertical offset in points at t seconds: at most ±0.5.
    double bob(double t) const { return 0.5 * std::sin(bobPhase + 2 * std::numbers::pi * t / bobPeriod); }

    // A fresh random motion for every key (one per key when keys repeat).
    template <class Key> static QHash<Key, JiggleMotion> randomized(const QList<Key>& keys)
    {
        static thread_local std::mt19937_64 engine{std::random_device{}()};
        QHash<Key, JiggleMotion> result;
        for (const Key& key : keys)
            result.insert(key, random(engine));
        return result;
    }

    static JiggleMotion random(std::mt19937_64& engine)
    {
        const double twoPi = 2 * std::numbers::pi;
        std::uniform_real_distribution<double> turn(0, twoPi);
        const auto phaseDraw = [&] {
            double value = turn(engine);
            while (value >= twoPi)
                value = turn(engine);
            return value;
        };
        // Closed ranges: nextafter includes the upper end.
        std::uniform_real_distribution<double> period(0.26, std::nextafter(0.30, 1.0));
        std::uniform_real_distribution<double> bobPeriod(0.24, std::nextafter(0.32, 1.0));
        std::bernoulli_distribution sign(0.5);
        JiggleMotion motion;
        motion.phase = phaseDraw();
        motion.bobPhase = phaseDraw();
        motion.direction = sign(engine) ? 1 : -1;
        motion.period = period(engine);
        motion.bobPeriod = bobPeriod(engine);
        return motion;
    }
};

} // namespace lumrik
