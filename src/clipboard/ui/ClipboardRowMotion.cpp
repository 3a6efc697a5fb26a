/*
 * Keeps three animated values for each listed row and hands them out as numbers for painting.
 * follow() starts or redirects the values and look() reads them. Values run on faders once
 * setMotion() has supplied a clock and a scheduler; before that they are plain numbers that jump
 * to their targets. Faders report through the shared m_changed callback.
 */
#include "clipboard/ui/ClipboardRowMotion.h"

#include "common/NotchAnimation.h"
#include "common/ui/DetailMotion.h"

#include <optional>

namespace lumrik {

namespace {

constexpr double kHoverSeconds = 0.15;

// One animated value, or a plain one without motion.
struct Value {
    // Empty when the row was made without a clock; plain then holds the value. Once set, plain is
    // no longer read.
    std::optional<Fader> fader;
    double plain = 0;

    double value() const { return fader ? fader->value() : plain; }
    void moveTo(double target, double duration, std::function<double(double)> timing)
    {
        if (fader)
            fader->animateTo(target, duration, std::move(timing));
        else
            plain = target;
    }
};

} // namespace

struct ClipboardRowMotion::Row {
    Value hover, confirm, pin;
};

ClipboardRowMotion::ClipboardRowMotion(std::function<void()> changed) : m_changed(std::move(changed))
{}

ClipboardRowMotion::~ClipboardRowMotion() = default;

void ClipboardRowMotion::setMotion(Clock& clock, Scheduler& frames, bool reduceMotion)
{
    m_clock = &clock;
    m_frames = &frames;
    m_reduceMotion = reduceMotion;
    // Existing faders are bound to the earlier clock and scheduler, so all rows go. The next
    // follow() builds them again at their targets, without animating.
    m_rows.clear();
}

std::unique_ptr<ClipboardRowMotion::Row> ClipboardRowMotion::makeRow(const Target& target) const
{
    auto row = std::make_unique<Row>();
    const auto start = [this](Value& value, bool on) {
        // m_clock and m_frames are only ever set together, so testing one covers both.
        if (m_clock)
            value.fader.emplace(*m_clock, *m_frames, on ? 1.0 : 0.0, m_changed);
        else
            value.plain = on ? 1 : 0;
    };
    start(row->hover, target.hovered);
    start(row->confirm, target.confirmed);
    start(row->pin, target.pinShown);
    return row;
}

void ClipboardRowMotion::follow(const QList<std::pair<QUuid, Target>>& rows)
{
    // Rows are collected here and replace m_rows at the end, which is how unlisted ids are
    // forgotten.
    QHash<QUuid, std::shared_ptr<Row>> kept;
    const NotchAnimation spring = NotchAnimation::spring(0.3, 0.75);
    for (const auto& [id, target] : rows) {
        std::shared_ptr<Row> row = m_rows.value(id);
        if (!row) {
            kept.insert(id, makeRow(target));
            continue;
        }
        row->hover.moveTo(target.hovered ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
        row->pin.moveTo(target.pinShown ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
        // The spring runs for its own settle time instead of kHoverSeconds.
        if (m_reduceMotion)
            row->confirm.moveTo(target.confirmed ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
        else
            row->confirm.moveTo(target.confirmed ? 1 : 0, spring.settleTime(),
                                [spring](double t) { return spring.progress(t); });
        kept.insert(id, std::move(row));
    }
    m_rows = std::move(kept);
}

ClipboardRowMotion::Look ClipboardRowMotion::look(const QUuid& id) const
{
    const std::shared_ptr<Row> row = m_rows.value(id);
    // An id that was not in the last follow() reads as 0 for all three values.
    if (!row)
        return {};
    return {row->hover.value(), row->confirm.value(), row->pin.value()};
}

bool ClipboardRowMotion::isMoving() const
{
    for (const auto& row : m_rows)
        for (const Value* value : {&row->hover, &row->confirm, &row->pin})
            if (value->fader && value->fader->isRunning())
                return true;
    return false;
}

void ClipboardRowMotion::finish()
{
    // A copy: a finished fader may report a change that reaches back into follow().
    const auto rows = m_rows;
    for (const auto& row : rows)
        for (Value* value : {&row->hover, &row->confirm, &row->pin})
            if (value->fader && value->fader->isRunning())
                value->fader->finish();
}

} // namespace lumrik
