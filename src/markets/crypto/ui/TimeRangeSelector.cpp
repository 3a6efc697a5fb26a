/*
 * Lays out one button per range, paints their labels and capsules, and turns pointer movement and
 * clicks into hover fades and a callback. One index ties the parts together: it picks the range,
 * its fader and its share of the width. A click or an assistive press ends in the same select
 * call, which only notifies the caller; the highlight moves when the caller answers with
 * setSelectedRange. The faders request repaints as they run, and painting reads their current
 * values.
 */
#include "markets/crypto/ui/TimeRangeSelector.h"

#include "common/ui/PaintedElementAccessible.h"
#include "markets/crypto/ui/DetailGlyphs.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace lumrik {

namespace {
constexpr double kHoverSeconds = 0.15;

// The row to assistive technologies: one radio button per range, named by its label, checked while it is the
// selected range; pressing one selects it as a click does.
QAccessibleInterface* selectorAccessible(const QString& className, QObject* object)
{
    // Qt offers a factory objects of other classes too, so the class name is checked before the
    // cast; a null result leaves the object to other factories.
    if (className != QLatin1String("lumrik::TimeRangeSelector") || !object || !object->isWidgetType())
        return nullptr;
    auto* selector = static_cast<TimeRangeSelector*>(object);
    // The callbacks below may be called after the widget is gone. The QPointer then reads as null,
    // and they answer with an empty rect, unchecked, or nothing done.
    QPointer<TimeRangeSelector> owner(selector);
    std::vector<PaintedElementAccessible::Description> buttons;
    for (int i = 0; i < static_cast<int>(selector->ranges().size()); ++i) {
        const TimeRange range = selector->ranges()[static_cast<size_t>(i)];
        PaintedElementAccessible::Description button;
        button.role = QAccessible::RadioButton;
        button.name = [range] { return TimeRanges::shortLabel(range); };
        button.rect = [owner, i] { return owner ? owner->buttonRect(i).toAlignedRect() : QRect(); };
        button.checked = [owner, range] { return owner && owner->selectedRange() == range; };
        button.press = [owner, range] {
            if (owner)
                owner->select(range);
        };
        buttons.push_back(std::move(button));
    }
    return new PaintedElementsOwner(selector, QAccessible::Grouping, std::move(buttons));
}

} // namespace

TimeRangeSelector::TimeRangeSelector(std::vector<TimeRange> ranges, Clock& clock, Scheduler& scheduler,
                                     QWidget* parent)
    : QWidget(parent), m_ranges(std::move(ranges))
{
    // Installing a factory affects the whole application, so the static initialiser does it once,
    // when the first selector is built.
    static const bool accessible = [] {
        QAccessible::installFactory(&selectorAccessible);
        return true;
    }();
    (void)accessible;
    setAccessibleName(tr("Chart range"));
    setMouseTracking(true);
    setFixedHeight(kHeight);
    // One fader per range in the same order, because the hover code indexes both vectors with the
    // same number.
    for (size_t i = 0; i < m_ranges.size(); ++i)
        m_hover.push_back(std::make_unique<Fader>(clock, scheduler, 0, [this] { update(); }));
}

TimeRangeSelector::~TimeRangeSelector() = default;

void TimeRangeSelector::setSelectedRange(TimeRange range)
{
    if (range == m_selected)
        return;
    m_selected = range;
    update();
}

QRectF TimeRangeSelector::buttonRect(int index) const
{
    if (m_ranges.empty())
        return {};
    // The share is kept as a fraction so that the buttons fill the row exactly: a width of 160
    // with five ranges gives 32 each, and index 2 covers 64 to 96.
    const double share = static_cast<double>(width()) / static_cast<double>(m_ranges.size());
    return QRectF(index * share, 0, share, kHeight);
}

std::optional<int> TimeRangeSelector::indexAt(QPointF position) const
{
    if (m_ranges.empty() || !rect().contains(position.toPoint()))
        return std::nullopt;
    // The inverse of buttonRect: with five ranges over 160, x = 70 gives 70 / 32 = 2.19, hence
    // index 2. The clamp keeps rounding at the edges from producing an index outside the vector.
    const int index = static_cast<int>(position.x() / (static_cast<double>(width()) / m_ranges.size()));
    return std::clamp(index, 0, static_cast<int>(m_ranges.size()) - 1);
}

// The index must be a valid one, as neither lookup checks it. Selection outranks hover, so a
// selected button doesn't change under the pointer. Halfway through a hover fade the result is
// 0.65 for the text and 0.025 for the capsule.
std::pair<double, double> TimeRangeSelector::opacities(int index) const
{
    if (m_ranges[static_cast<size_t>(index)] == m_selected)
        return {1.0, 0.10};
    const double hover = m_hover[static_cast<size_t>(index)]->value();
    return {0.5 + 0.3 * hover, 0.05 * hover};
}

void TimeRangeSelector::setHovered(std::optional<int> index)
{
    if (index == m_hovered)
        return;
    // The button being left fades out while the new one fades in, each on its own fader, so a
    // quick sweep can leave several fading at once.
    if (m_hovered)
        m_hover[static_cast<size_t>(*m_hovered)]->animateTo(0, kHoverSeconds, easeInOutTiming(kHoverSeconds));
    m_hovered = index;
    if (m_hovered)
        m_hover[static_cast<size_t>(*m_hovered)]->animateTo(1, kHoverSeconds, easeInOutTiming(kHoverSeconds));
}

void TimeRangeSelector::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(indexAt(event->position()));
}

void TimeRangeSelector::mousePressEvent(QMouseEvent* event)
{
    // QWidget ignores presses by default, which would pass this one on to the parent; accepting it
    // makes the matching release arrive here.
    event->accept();
}

void TimeRangeSelector::mouseReleaseEvent(QMouseEvent* event)
{
    const auto index = indexAt(event->position());
    if (event->button() != Qt::LeftButton || !index)
        return;
    select(m_ranges[static_cast<size_t>(*index)]);
}

void TimeRangeSelector::select(TimeRange range)
{
    if (m_onSelect)
        m_onSelect(range);
}

void TimeRangeSelector::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovered(std::nullopt);
}

void TimeRangeSelector::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Goes around setHovered, which would start a fade: the values drop to 0 directly, so the row
    // has no leftover highlight when it is shown again.
    m_hovered.reset();
    for (auto& fader : m_hover)
        fader->jumpTo(0);
}

void TimeRangeSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < static_cast<int>(m_ranges.size()); ++i) {
        const bool selected = m_ranges[static_cast<size_t>(i)] == m_selected;
        const QFont font = DetailGlyphs::font(9, selected ? QFont::DemiBold : QFont::Medium);
        const QString label = TimeRanges::shortLabel(m_ranges[static_cast<size_t>(i)]);
        const QRectF share = buttonRect(i);
        // The capsule hugs its label with 4 units on either side, while the clickable area remains
        // the button's whole share.
        const double textWidth = QFontMetricsF(font).horizontalAdvance(label) + 8;
        const QRectF capsule(share.center().x() - textWidth / 2, 0, textWidth, kHeight);
        const auto [text, fill] = opacities(i);
        if (fill > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(fill)));
            painter.drawRoundedRect(capsule, kHeight / 2.0, kHeight / 2.0);
        }
        painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(text)));
        painter.setFont(font);
        painter.drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, label);
    }
}

} // namespace lumrik
