/*
 * Animates the hover and selection looks of list rows, plus one background that glides between
 * selected rows. follow takes the current rows, matches them by id with the looks kept from the
 * call before, and sends each fader to its new target. The drawing code then reads hover,
 * selection and glide, while the faders report changes through the shared callback. The selection
 * remembered from the last follow decides whether the background glides, appears, fades or just
 * stays on its row.
 */
#include "calendar/ui/CalendarRowMotion.h"

#include "common/Spring.h"
#include "common/ui/DetailMotion.h"

namespace lumrik {

namespace {

// Moves a fader to on or off along a spring, or along an ease when motion is reduced.
void moveTo(Fader& fader, bool on, bool reduce, const Spring& spring, double easeSeconds,
            std::function<double(double)> ease)
{
    if (reduce)
        fader.animateTo(on ? 1 : 0, easeSeconds, std::move(ease));
    else
        fader.animateTo(on ? 1 : 0, spring.settleTime(), [spring](double t) { return spring.progress(t); });
}

const Spring kHover{CalendarRowMotion::kHoverResponse, CalendarRowMotion::kHoverDamping};
const Spring kStep{CalendarRowMotion::kStepResponse, CalendarRowMotion::kStepDamping};

} // namespace

struct CalendarRowMotion::Look {
    Look(Clock& clock, Scheduler& frames, const Row& row, const std::function<void()>& changed)
        : hover(clock, frames, row.hovered ? 1.0 : 0.0, changed),
          selection(clock, frames, row.selected ? 1.0 : 0.0, changed)
    {}
    Fader hover;
    Fader selection;
};

CalendarRowMotion::CalendarRowMotion(Clock& clock, Scheduler& frames, std::function<void()> changed)
    : m_clock(clock), m_frames(frames), m_changed(std::move(changed)),
      m_glideRow(std::make_unique<Fader>(clock, frames, 0.0, m_changed)),
      m_glidePresence(std::make_unique<Fader>(clock, frames, 0.0, m_changed))
{}

// Defined here because Fader is incomplete in the header, and unique_ptr needs the full type to
// delete it.
CalendarRowMotion::~CalendarRowMotion() = default;

void CalendarRowMotion::follow(const std::vector<Row>& rows, bool reduceMotion, bool newList)
{
    m_reduceMotion = reduceMotion;
    // Looks that are not carried over into this table are dropped when it replaces m_rows.
    QHash<QString, std::shared_ptr<Look>> kept;
    std::optional<QString> selectedID;
    int selectedRow = -1;
    QColor selectedColor;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // If several rows are marked selected, the last one sets the background.
        if (row.selected) {
            selectedID = row.id;
            selectedRow = static_cast<int>(i);
            selectedColor = row.color;
        }
        std::shared_ptr<Look> look = newList ? nullptr : m_rows.value(row.id);
        if (!look) {
            kept.insert(row.id, std::make_shared<Look>(m_clock, m_frames, row, m_changed));
            continue;
        }
        moveTo(look->hover, row.hovered, reduceMotion, kHover, kHoverEaseSeconds,
               easeOutTiming(kHoverEaseSeconds));
        moveTo(look->selection, row.selected, reduceMotion, kStep, kStepEaseSeconds,
               easeInOutTiming(kStepEaseSeconds));
        kept.insert(row.id, std::move(look));
    }
    m_rows = std::move(kept);

    // Compared by id, not index, so a selected row that shifts in the list does not count as a new
    // selection.
    const bool changedSelection = selectedID != m_selectedID;
    // With nothing selected the old tint stays, so the background fades out in its own colour.
    if (selectedID)
        m_glideColor = selectedColor;
    if (newList || reduceMotion) {
        // The position is kept current under reduced motion too, although glide returns nothing
        // then, so it is right once motion is allowed again. With no selection it stays put.
        m_glideRow->jumpTo(selectedRow >= 0 ? selectedRow : m_glideRow->value());
        m_glidePresence->jumpTo(selectedID ? 1 : 0);
    } else if (changedSelection && selectedID && m_selectedID) {
        // From one row to another: the background glides.
        m_glideRow->animateTo(selectedRow, kStep.settleTime(), [](double t) { return kStep.progress(t); });
        moveTo(*m_glidePresence, true, false, kStep, 0, {});
    } else if (changedSelection && selectedID) {
        // Selected from none: it shows where the row is.
        m_glideRow->jumpTo(selectedRow);
        moveTo(*m_glidePresence, true, false, kStep, 0, {});
    } else if (changedSelection) {
        // Also reached when the selected row has left the list: the background fades without being
        // moved.
        moveTo(*m_glidePresence, false, false, kStep, 0, {});
    } else if (selectedID && selectedRow != m_selectedRow && !m_glideRow->isRunning()) {
        // The same row moved in the list (one above it ended): the background stays on it.
        m_glideRow->jumpTo(selectedRow);
    }
    m_selectedID = selectedID;
    m_selectedRow = selectedRow;
}

double CalendarRowMotion::hover(const QString& id) const
{
    const std::shared_ptr<Look> look = m_rows.value(id);
    // An id that is not in the list reads as not hovered.
    return look ? look->hover.value() : 0;
}

double CalendarRowMotion::selection(const QString& id) const
{
    const std::shared_ptr<Look> look = m_rows.value(id);
    return look ? look->selection.value() : 0;
}

std::optional<CalendarRowMotion::Glide> CalendarRowMotion::glide() const
{
    if (m_reduceMotion || m_glidePresence->value() <= 0)
        return std::nullopt;
    return Glide{m_glideRow->value(), m_glidePresence->value(), m_glideColor};
}

bool CalendarRowMotion::isMoving() const
{
    if (m_glideRow->isRunning() || m_glidePresence->isRunning())
        return true;
    for (const auto& look : m_rows)
        if (look->hover.isRunning() || look->selection.isRunning())
            return true;
    return false;
}

void CalendarRowMotion::finish()
{
    // A copy: a finished fader's change may reach back into follow().
    const auto rows = m_rows;
    for (const auto& look : rows) {
        look->hover.finish();
        look->selection.finish();
    }
    m_glideRow->finish();
    m_glidePresence->finish();
}

} // namespace lumrik
