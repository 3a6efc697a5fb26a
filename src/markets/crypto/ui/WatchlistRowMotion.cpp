/*
 * Eases the looks of the list's rows: each coin has one running value for its hover, its lift and
 * its shift in rows, and a single further value carries the dropped row's glide in points.
 * follow() sets the targets and decides which coins are known, look() and glideOffset() read the
 * present values, and the changed callback handed to the values lets the list repaint.
 * placeShift() needs a coin that follow() has already seen, and after setMotion() the rows are
 * gone until the next follow().
 */
#include "markets/crypto/ui/WatchlistRowMotion.h"

#include "common/ui/DetailMotion.h"

namespace lumrik {

namespace {

std::function<double(double)> curveOf(const NotchAnimation& animation)
{
    // The animation is captured by value, because the curve is still used after the caller's local
    // animation has gone out of scope.
    return [animation](double seconds) { return animation.progress(seconds); };
}

} // namespace

struct WatchlistRowMotion::Row {
    // The values start at their targets, so a coin that is new to the list appears in its place
    // without fading or sliding.
    Row(Clock& clock, Scheduler& frames, const Target& target, const std::function<void()>& changed)
        : hover(clock, frames, target.hovered ? 1 : 0, changed),
          lift(clock, frames, target.lifted ? 1 : 0, changed), shift(clock, frames, target.shift, changed)
    {}
    Fader hover;
    Fader lift;
    Fader shift;
};

WatchlistRowMotion::WatchlistRowMotion(Clock& clock, Scheduler& frames, std::function<void()> changed)
    : m_changed(std::move(changed)), m_clock(&clock), m_frames(&frames),
      m_glide(std::make_unique<Fader>(clock, frames, 0.0, m_changed))
{}

WatchlistRowMotion::~WatchlistRowMotion() = default;

void WatchlistRowMotion::setMotion(Clock& clock, Scheduler& frames)
{
    // Running values are brought to their end before they are dropped. The rows and the glide are
    // tied to the clock and frames they were built with, so they are replaced rather than switched
    // over.
    finish();
    m_clock = &clock;
    m_frames = &frames;
    m_rows.clear();
    m_glide = std::make_unique<Fader>(clock, frames, 0.0, m_changed);
}

NotchAnimation WatchlistRowMotion::listAnimation(bool reduceMotion)
{
    return reduceMotion ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.3, 0.86);
}

std::unique_ptr<WatchlistRowMotion::Row> WatchlistRowMotion::makeRow(const Target& target) const
{
    return std::make_unique<Row>(*m_clock, *m_frames, target, m_changed);
}

// Coins missing from rows are left out of kept and so forgotten, while known ones go on from their
// present values towards the new targets. Reduced motion is asked once per call, so all shifts in
// it use the same curve; the hover and lift fades are the same either way.
void WatchlistRowMotion::follow(const QList<std::pair<QString, Target>>& rows)
{
    QHash<QString, std::shared_ptr<Row>> kept;
    const NotchAnimation list = listAnimation(reduced());
    for (const auto& [id, target] : rows) {
        std::shared_ptr<Row> row = m_rows.value(id);
        if (!row) {
            kept.insert(id, makeRow(target));
            continue;
        }
        row->hover.animateTo(target.hovered ? 1 : 0, kFadeSeconds, easeOutTiming(kFadeSeconds));
        row->lift.animateTo(target.lifted ? 1 : 0, kFadeSeconds, easeOutTiming(kFadeSeconds));
        row->shift.animateTo(target.shift, list.settleTime(), curveOf(list));
        kept.insert(id, std::move(row));
    }
    m_rows = std::move(kept);
}

// Sets the shift without easing and does nothing for an unknown coin. A shift of 2 placed here
// stands until the next follow() eases it to that row's target.
void WatchlistRowMotion::placeShift(const QString& id, double shift)
{
    if (const std::shared_ptr<Row> row = m_rows.value(id))
        row->shift.jumpTo(shift);
}

WatchlistRowMotion::Look WatchlistRowMotion::look(const QString& id) const
{
    const std::shared_ptr<Row> row = m_rows.value(id);
    if (!row)
        return {};
    return {row->hover.value(), row->lift.value(), row->shift.value()};
}

void WatchlistRowMotion::glide(double from, double to, std::function<void()> done)
{
    // Jumping first makes glideOffset() right for a repaint that comes before the first frame of
    // the glide.
    m_glide->jumpTo(from);
    // With no distance to cover, the end is reported at once, inside this call; the caller must
    // have its own state ready before it calls glide().
    if (from == to) {
        if (done)
            done();
        return;
    }
    const NotchAnimation list = listAnimation(reduced());
    m_glide->animateTo(to, list.settleTime(), curveOf(list), std::move(done));
}

double WatchlistRowMotion::glideOffset() const
{
    return m_glide->value();
}

void WatchlistRowMotion::stopGlide()
{
    // Jumping to the present value ends the animation where it stands instead of moving on to its
    // target.
    m_glide->jumpTo(m_glide->value());
}

bool WatchlistRowMotion::isGliding() const
{
    return m_glide->isRunning();
}

bool WatchlistRowMotion::isMoving() const
{
    if (m_glide->isRunning())
        return true;
    for (const auto& row : m_rows)
        if (row->hover.isRunning() || row->lift.isRunning() || row->shift.isRunning())
            return true;
    return false;
}

void WatchlistRowMotion::finish()
{
    // A copy: a finishing value may report a change that reaches back into follow().
    const auto rows = m_rows;
    // The copy shares ownership of the rows, so they stay alive here even if follow() replaces
    // m_rows during the loop. Each value is asked whether it runs just before it is finished, as
    // an earlier one may have changed that.
    for (const auto& row : rows)
        for (Fader* value : {&row->hover, &row->lift, &row->shift})
            if (value->isRunning())
                value->finish();
    if (m_glide->isRunning())
        m_glide->finish();
}

} // namespace lumrik
