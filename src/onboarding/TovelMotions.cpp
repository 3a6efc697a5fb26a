/*
 * Computes the bird's motions and the scene's figures as pure functions that keep nothing between
 * calls. stepChange picks hop or finishHop; these two and departure begin their timeline at the
 * pose they are given, so a new motion can take over from one still running, while arrival begins
 * at arrivalStart. A TovelMotion then samples its timeline through pose. The tracks of a timeline
 * run side by side and are tied by durations alone: those that share a turn or a landing must add
 * up to the same time, so a changed segment needs its partners changed too.
 */
#include "onboarding/TovelMotions.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

// Clamps the time since start to 0 … duration. With start 10 and duration 2, now 9 samples time 0,
// now 11 samples 1 and now 15 samples 2.
TovelPose TovelMotion::pose(double now) const
{
    const double elapsed = std::max(now - start, 0.0);
    return timeline.value(std::min(elapsed, timeline.duration()));
}

namespace TovelMotions {

namespace {

using K = Keyframe;
constexpr double kFloor = 0.001;
// Keeps a segment at least 1 ms long. Crouch and turn are 0 in the air, but their segments stay in
// the lists, so one list serves both cases.
double floored(double seconds)
{
    return std::max(seconds, kFloor);
}

} // namespace

// On the wire the bird first turns if it must (0.16 s) and crouches (0.09 s). In the air both are
// skipped and a turn happens during the flight.
TovelTimeline hop(const TovelPose& p, double target)
{
    const double distance = std::abs(target - p.x);
    const bool leftward = p.x > target;
    const double direction = leftward ? -1 : 1;
    const bool airborne = p.lift > 0.5;
    // The product is 1 when the bird looks where it goes and −1 when it looks away. A turn caught
    // halfway counts too: facing 0.3 going right still turns.
    const bool needsTurn = p.facing * direction < 0.5;
    const double crouch = airborne ? 0 : 0.09;
    const double turn = airborne ? 0 : (needsTurn ? 0.16 : 0);
    const double facingTurn = airborne ? (needsTurn ? 0.12 : 0) : turn;
    const double lead = crouch + turn;
    // Neighbouring places of five steps are 61 apart: flight 0.3 + 0.061 = 0.361 s, height 9 +
    // 6.71 = 15.71.
    const double flight = std::clamp(0.3 + 0.001 * distance, 0.32, 0.5);
    const double height = std::clamp(9 + 0.11 * distance, 13.0, 20.0);
    // A hop begun in the air must still rise, so its peak is at least 4 above the present lift:
    // from lift 12, a height of 15.71 becomes 16.
    const double peak = height <= p.lift + 4 ? p.lift + 4 : height;
    // The take-off speed of a parabola that peaks at half the flight: 4 × 15.71 / 0.361 ≈ 174
    // units a second. As x moves evenly meanwhile, the path is a thrown arc.
    const double launch = 4 * peak / flight;
    const double land = lead + flight;
    const bool cheering = p.cheer > 0;

    TovelTimeline t(p);
    t.add(&TovelPose::x, {K::linear(p.x, floored(lead)), K::linear(target, flight)});
    // The first two segments are a skip of 3 units during a turn on the wire; without a turn they
    // hold the lift. A leftward hop skips again 0.2 s after landing, during the facing track's
    // 0.16 s turn back to the right.
    t.add(&TovelPose::lift,
          {K::cubic(turn > 0 ? 3 : p.lift, floored(0.5 * turn), 0, 0),
           K::cubic(turn > 0 ? 0 : p.lift, floored(0.5 * turn), 0, 0), K::linear(p.lift, floored(crouch)),
           K::cubic(peak, 0.5 * flight, airborne ? 0 : launch, 0), K::cubic(0, 0.5 * flight, 0, -launch),
           K::linear(0, 0.2), K::cubic(leftward ? 3 : 0, 0.08, 0, 0), K::cubic(0, 0.08, 0, 0)});
    // Subtracting 0.07 leaves a positive time because flight is at least 0.32. The closing cubic
    // brings the track to exactly 0, which a spring stopped after a fixed time may miss slightly.
    t.add(&TovelPose::stretch,
          {K::linear(0.5 * p.stretch, floored(turn)), K::cubic(airborne ? p.stretch : -0.16, floored(crouch)),
           K::cubic(0.14, 0.07), K::cubic(0, 0.5 * flight - 0.07), K::cubic(0.07, 0.5 * flight),
           K::spring(0, 0.5, 0.3, 0.45, -4.2), K::cubic(0, 0.12)});
    t.add(&TovelPose::tilt, {K::cubic(0, floored(turn)), K::cubic(airborne ? p.tilt : 5, floored(crouch)),
                             K::cubic(-9, 0.4 * flight), K::cubic(5, 0.6 * flight),
                             K::spring(0, 0.5, 0.36, 0.35), K::cubic(0, 0.12)});
    t.add(&TovelPose::facing,
          {K::cubic(direction, floored(facingTurn)), K::linear(direction, floored(land + 0.2 - facingTurn)),
           K::cubic(1, leftward ? 0.16 : 0.001)});
    // The dip stays at the old place until the landing and then jumps. The sag track relaxes
    // towards 0 during the flight, so the jump falls while the wire is nearly flat.
    t.add(&TovelPose::sagX, {K::linear(p.sagX, land), K::move(target)});
    t.add(&TovelPose::sag,
          {K::linear(p.sag, floored(turn)), K::cubic(airborne ? p.sag : 2.8, floored(crouch)),
           K::spring(0, flight, 0.3, 0.45, 0), K::spring(1.4, 0.65, 0.42, 0.5, 60), K::cubic(1.4, 0.12)});
    t.add(&TovelPose::twang, {K::cubic(0, 0.2)});
    t.add(&TovelPose::glint, {K::linear(0, land), K::linear(1, 0.04), K::linear(0, 0.34, true)});
    // The clock gains 1 a second up to 1.6. A cheer interrupted at 0.6 runs on for 1.0 s at the
    // same pace and then drops to 0.
    t.add(&TovelPose::cheer,
          {K::linear(cheering ? 1.6 : 0, cheering ? floored(1.6 - p.cheer) : 0.001), K::move(0)});
    t.add(&TovelPose::glow, {K::cubic(0, 0.4)});
    t.add(&TovelPose::opacity, {K::linear(1, 0.15)});
    return t;
}

// A hop with 1.2 times the flight and 1.3 times the height, capped at 21: over 61 units, 0.433 s
// and 20.42. It faces right whatever the direction and adds a second jump 0.3 s after landing.
TovelTimeline finishHop(const TovelPose& p, double target)
{
    const double distance = std::abs(target - p.x);
    const bool airborne = p.lift > 0.5;
    const bool needsTurn = p.facing < 0.5;
    const double crouch = airborne ? 0 : 0.13;
    const double turn = airborne ? 0 : (needsTurn ? 0.16 : 0);
    const double lead = crouch + turn;
    const double flight = 1.2 * std::clamp(0.3 + 0.001 * distance, 0.32, 0.5);
    const double height = std::min(1.3 * std::clamp(9 + 0.11 * distance, 13.0, 20.0), 21.0);
    const double peak = height <= p.lift + 4 ? p.lift + 4 : height;
    const double launch = 4 * peak / flight;
    const double land = lead + flight;
    constexpr double secondSpeed = 4 * 7 / 0.24;

    TovelTimeline t(p);
    t.add(&TovelPose::x, {K::linear(p.x, floored(lead)), K::linear(target, flight)});
    t.add(&TovelPose::lift,
          {K::linear(p.lift, floored(lead)), K::cubic(peak, 0.5 * flight, airborne ? 0 : launch, 0),
           K::cubic(0, 0.5 * flight, 0, -launch), K::linear(0, 0.3), K::cubic(7, 0.12, secondSpeed, 0),
           K::cubic(0, 0.12, 0, -secondSpeed)});
    // Stretch and sag follow the lift track after the landing: 0.3 s of rest, 0.24 s for the
    // second jump, down again at 0.54 s. Change one alone and the squash or the dip misses the
    // feet.
    t.add(&TovelPose::stretch,
          {K::linear(0.5 * p.stretch, floored(turn)), K::cubic(airborne ? p.stretch : -0.22, floored(crouch)),
           K::cubic(0.18, 0.07), K::cubic(0, 0.5 * flight - 0.07), K::cubic(0.09, 0.5 * flight),
           K::spring(0, 0.3, 0.28, 0.45, -5.5), K::cubic(0.1, 0.06), K::cubic(0, 0.06), K::cubic(0.05, 0.12),
           K::spring(0, 0.54, 0.3, 0.45, -3.2), K::cubic(0, 0.12)});
    // The segments after the landing add up to 0.3 + 0.25 + 0.2 + 0.55 + 0.3 = 1.6 s, so the tilt
    // is level again when the cheer clock ends.
    t.add(&TovelPose::tilt,
          {K::cubic(0, floored(turn)), K::cubic(airborne ? p.tilt : 6, floored(crouch)),
           K::cubic(-12, 0.4 * flight), K::cubic(7, 0.6 * flight), K::spring(0, 0.3, 0.3, 0.35),
           K::linear(0, 0.25), K::cubic(-11, 0.2), K::linear(-11, 0.55), K::cubic(0, 0.3)});
    t.add(&TovelPose::facing, {K::cubic(1, turn > 0 ? 0.16 : (needsTurn ? 0.12 : 0.001))});
    t.add(&TovelPose::sagX, {K::linear(p.sagX, land), K::move(target)});
    t.add(&TovelPose::sag,
          {K::linear(p.sag, floored(turn)), K::cubic(airborne ? p.sag : 3.4, floored(crouch)),
           K::spring(0, flight, 0.3, 0.45, 0), K::spring(1.4, 0.3, 0.42, 0.5, 85), K::cubic(2.6, 0.04),
           K::spring(0, 0.2, 0.22, 0.4, 0), K::spring(1.4, 0.8, 0.42, 0.5, 45), K::cubic(1.4, 0.12)});
    t.add(&TovelPose::twang,
          {K::linear(0, land), K::cubic(3, 0.045), K::cubic(-2.4, 0.09), K::cubic(1.8, 0.09),
           K::cubic(-1.2, 0.09), K::cubic(0.7, 0.09), K::cubic(-0.3, 0.09), K::cubic(0, 0.09)});
    t.add(&TovelPose::glint, {K::linear(0, land), K::linear(1, 0.04), K::linear(0, 0.42, true)});
    t.add(&TovelPose::cheer, {K::linear(0, land), K::linear(1.6, 1.6), K::move(0)});
    t.add(&TovelPose::glow, {K::linear(0, land), K::cubic(1, 0.16), K::cubic(0, 1.1)});
    t.add(&TovelPose::opacity, {K::linear(1, 0.15)});
    return t;
}

TovelPose arrivalStart(double target)
{
    TovelPose p;
    p.x = target - 16;
    p.lift = 78;
    p.stretch = 0.08;
    p.tilt = 16;
    p.facing = 1;
    p.sagX = target;
    p.sag = 0;
    return p;
}

TovelTimeline arrival(double target, double swoop)
{
    TovelTimeline t(arrivalStart(target));
    t.add(&TovelPose::x, {K::cubic(target, swoop, 50, 10)});
    t.add(&TovelPose::lift, {K::cubic(0, swoop, -230, -70)});
    t.add(&TovelPose::tilt, {K::cubic(-10, 0.8 * swoop), K::cubic(3, 0.2 * swoop),
                             K::spring(0, 0.4, 0.4, 0.35), K::cubic(0, 0.12)});
    t.add(&TovelPose::stretch, {K::cubic(0.12, 0.7 * swoop), K::cubic(0.06, 0.3 * swoop),
                                K::spring(0, 0.5, 0.3, 0.45, -7), K::cubic(0, 0.12)});
    t.add(&TovelPose::sag, {K::linear(0, swoop), K::spring(1.4, 0.65, 0.42, 0.5, 70), K::cubic(1.4, 0.12)});
    t.add(&TovelPose::glint, {K::linear(0, swoop), K::linear(1, 0.04), K::linear(0, 0.34, true)});
    return t;
}

// flyOff must exceed 0.16, since the tilt track subtracts 0.16 from it and the stretch track 0.08.
// The default leaves 0.26 s and 0.34 s.
TovelTimeline departure(const TovelPose& p, double windUp, double direction, double flyOff)
{
    TovelTimeline t(p);
    t.add(&TovelPose::x,
          {K::linear(p.x, windUp), K::cubic(p.x + 16 * direction, flyOff, 20 * direction, 60 * direction)});
    t.add(&TovelPose::lift, {K::linear(p.lift, windUp), K::cubic(p.lift + 95, flyOff, 120, 360)});
    t.add(&TovelPose::stretch, {K::cubic(-0.2, windUp), K::cubic(0.2, 0.08), K::cubic(0.12, flyOff - 0.08)});
    t.add(&TovelPose::tilt, {K::cubic(6, windUp), K::cubic(-22, 0.16), K::linear(-22, flyOff - 0.16)});
    t.add(&TovelPose::sag, {K::cubic(3.2, windUp), K::spring(0, 0.6, 0.32, 0.5, 0), K::cubic(0, 0.12)});
    t.add(&TovelPose::twang, {K::linear(0, windUp), K::cubic(1.2, 0.05), K::cubic(-0.9, 0.09),
                              K::cubic(0.5, 0.09), K::cubic(0, 0.09)});
    t.add(&TovelPose::cheer, {K::move(0)});
    t.add(&TovelPose::glow, {K::cubic(0, 0.3)});
    t.add(&TovelPose::opacity, {K::linear(1, windUp + flyOff), K::linear(0, 0.1)});
    return t;
}

// The early return also keeps the divisor from being 0. Index 1 of 5 gives 38 + 244 × 1 / 4 = 99,
// and an index out of range takes the nearest end.
double place(int index, int count)
{
    if (count < 2)
        return 160;
    const int clamped = std::clamp(index, 0, count - 1);
    return 38 + 244.0 * clamped / (count - 1);
}

// A sag of 1.4 is where hop, finishHop and arrival end, so going from a finished motion to rest
// does not move the wire. A departure ends with sag and opacity 0, as the hidden pose has them.
TovelPose restPose(double x, bool isLeaving, bool reduceMotion)
{
    TovelPose p;
    p.x = x;
    p.sagX = x;
    p.sag = 1.4;
    if (isLeaving && !reduceMotion) {
        p.sag = 0;
        p.opacity = 0;
    }
    return p;
}

// Of five steps, the first symbol stands at (38 + 99) / 2 = 68.5. Fewer than two steps give an
// empty list, and a welcome step after the first gets an entry with an empty symbol.
QList<TovelGlyph> glyphs(const QList<OnboardingStep>& steps)
{
    QList<TovelGlyph> result;
    const int count = static_cast<int>(steps.size());
    for (int i = 1; i < count; ++i) {
        QString symbol;
        switch (steps.at(i)) {
        case OnboardingStep::personalize:
            symbol = QStringLiteral("bitcoinsign.circle.fill");
            break;
        case OnboardingStep::privacy:
            symbol = QStringLiteral("hand.raised.fill");
            break;
        case OnboardingStep::faceUnlock:
            symbol = QStringLiteral("faceid");
            break;
        case OnboardingStep::finish:
            symbol = QStringLiteral("flag.fill");
            break;
        case OnboardingStep::welcome:
            break;
        }
        result.push_back({(place(i - 1, count) + place(i, count)) / 2, symbol});
    }
    return result;
}

TovelTimeline stepChange(const TovelPose& from, const QList<OnboardingStep>& steps, int oldIndex,
                         int newIndex)
{
    const int count = static_cast<int>(steps.size());
    const double target = place(newIndex, count);
    // newIndex is compared with count before at() reads the list. An index past the end falls
    // through to hop, whose target place has clamped to the last step.
    if (oldIndex < newIndex && newIndex < count && steps.at(newIndex) == OnboardingStep::finish)
        return finishHop(from, target);
    return hop(from, target);
}

} // namespace TovelMotions

} // namespace lumrik
