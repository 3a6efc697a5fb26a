/*
 * Runs the notch's clipboard page: its state, layout, motion and pointer input, with a preview
 * card on the left and a header over a scrolling list on the right. When a model changes,
 * modelChanged places the strip, clamps the scroll and steers each animation to its new target.
 * Rectangles are computed on demand from the widget's size, the scroll offset and the models, so
 * hit tests use the resting layout while rowPlace gives rows in motion. Motion needs setMotion
 * first; until then the getters fall back to the plain flags. m_shown follows the show and hide
 * events, and while it is false changes jump instead of easing.
 */
#include "clipboard/ui/ClipboardNotchView.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardSampleSlot.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ui/ClipboardItemPainter.h"
#include "clipboard/ui/ClipboardNotchViewAccessible.h"
#include "clipboard/ui/ClipboardResultText.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "common/NotchAnimation.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/RollingText.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

// The quiet "Clear" button's hover and its coming and going.
constexpr double kClearSeconds = 0.15;

} // namespace

ClipboardNotchView::ClipboardNotchView(ClipboardHistory& history, ClipboardScreenShare& screenShare,
                                       ClipboardSuggestions& suggestions, NotchTourSamples& tourSamples,
                                       Clock& clock, QWidget* parent)
    : QWidget(parent), m_history(history), m_screenShare(screenShare), m_suggestions(suggestions),
      m_tourSamples(tourSamples), m_clock(clock)
{
    ClipboardNotchViewAccessible::install();
    setAccessibleName(tr("Clipboard"));
    setObjectName(QStringLiteral("ClipboardNotchView"));
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events would come only while a button is held, and the hover looks
    // and the focus that follows the pointer would not work.
    setMouseTracking(true);
    m_resultText = new ClipboardResultText(this);
    m_resultText->hide();
    m_ageTimer.setInterval(kAgeRefreshMs);
    // The age texts depend on the time and not on a model, so a plain repaint at each tick keeps
    // them current; hideEvent stops the timer.
    connect(&m_ageTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // Comes after m_resultText is made, because modelChanged reaches it through followResult,
    // which does not test for null.
    followModels();
}

void ClipboardNotchView::followModels()
{
    // The values read here are dropped: the reads are there for the observer, so that a change in
    // one of them leads to modelChanged again. A new dependency of the page has to be read here
    // too.
    m_observer.follow([this] {
        m_history.items();
        m_tourSamples.samples();
        m_history.confirmedItemID();
        m_screenShare.hidesClipboard();
        m_suggestions.focusRequest();
        m_suggestions.revision();
        colorsAvailable();
        modelChanged();
    });
}

void ClipboardNotchView::setRecentColors(RecentColors colors)
{
    // Stored before the strip and followModels use it. The strip gets copies of the callbacks,
    // since the page needs its own for copyColor.
    m_colors = std::move(colors);
    delete m_strip;
    RecentColorsStrip::Services services;
    services.history = m_colors.history;
    services.text = m_colors.text;
    services.writeTransient = m_colors.writeTransient;
    services.showPeek = m_colors.showPeek;
    services.scheduler = &m_history.scheduler();
    m_strip = new RecentColorsStrip(std::move(services), this);
    // If setMotion has already run, the new strip gets the motion here; otherwise setMotion passes
    // it on later. Either order of the two calls works.
    if (m_motionClock && m_motionFrames)
        m_strip->setMotion(*m_motionClock, *m_motionFrames, m_reduceMotion);
    m_strip->hide();
    // The colour under the pointer shows in the card of the colour state.
    m_strip->onHover = [this](std::optional<PickedColor> color) {
        m_previewedColor = color;
        update();
    };
    m_strip->onConfirmationChanged = [this] { update(); };
    // Followed again because with no colour history colorsAvailable stops at its first test, so
    // the earlier run read nothing of the colours. This run also places the new strip.
    followModels();
}

// Shows the strip in the header, right-aligned, or hides it when there are no colours or the state
// is Hidden or Empty. It has to run again whenever the Clear button comes or goes, as the strip
// ends 8 points left of that button, or of the page's padding when there is none.
void ClipboardNotchView::placeStrip()
{
    if (!m_strip)
        return;
    const QList<RecentColor> colors = stripColors();
    const State shown = state();
    if (colors.isEmpty() || (shown != State::Items && shown != State::Colors)) {
        m_strip->hide();
        return;
    }
    const QSize size = m_strip->sizeHint();
    const qreal right = (showsClearButton() ? clearButtonRect().left() : width() - kPaddingX) - 8;
    const qreal top = kPaddingY + (kHeaderHeight - RecentColorsStrip::kItemSize) / 2;
    // The child widget needs whole pixels, so the rectangle grows outwards to them and no edge is
    // cut.
    m_strip->setGeometry(QRectF(right - size.width(), top, size.width(), size.height()).toAlignedRect());
    m_strip->show();
}

// The tests run from left to right: the history pointer and the callback are checked before they
// are used, so this is false until setRecentColors has supplied both.
bool ClipboardNotchView::colorsAvailable() const
{
    return m_colors.history && m_colors.isShownInNotch && m_colors.isShownInNotch() &&
           !m_colors.history->visibleColors().isEmpty();
}

QList<RecentColor> ClipboardNotchView::stripColors() const
{
    return colorsAvailable() ? m_colors.history->visibleColors() : QList<RecentColor>{};
}

QList<QRectF> ClipboardNotchView::swatchRects() const
{
    // isHidden tells whether the strip itself was hidden, not whether it is on screen, so the
    // rectangles are also there while the page as a whole is not showing.
    if (!m_strip || m_strip->isHidden() || !colorsAvailable())
        return {};
    QList<QRectF> rects;
    // The strip reports its items in its own coordinates; moving them by its position puts them in
    // the page's, where sameClickTarget compares them with pointer positions.
    for (const QRectF& item : m_strip->itemRects())
        rects.append(item.translated(m_strip->pos()));
    return rects;
}

QString ClipboardNotchView::stripNote() const
{
    return m_strip && m_strip->confirmed() && state() == State::Items && !swatchRects().isEmpty()
               ? tr("Copied")
               : QString();
}

// The colour for the card: the one under the pointer while it is still in the list, else the
// first. A previewed colour that has left the list falls back to the first without being reset.
std::optional<RecentColor> ClipboardNotchView::selectedColor() const
{
    const QList<RecentColor> colors = stripColors();
    if (colors.isEmpty())
        return std::nullopt;
    if (m_previewedColor)
        for (const RecentColor& entry : colors)
            if (entry.color == *m_previewedColor)
                return entry;
    return colors.first();
}

ClipboardItem ClipboardNotchView::colorItem(const PickedColor& color)
{
    // One item per colour, so that redraws keep its identity; emptied past 64 rather than tracking use.
    static QHash<PickedColor, ClipboardItem> cache;
    const PickedColor& key = color;
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    // Tested before the insert, so the table can reach 65 entries; the 66th colour empties it and
    // then goes in alone. A colour that returns after that gets a new item with a new time.
    if (cache.size() > 64)
        cache.clear();
    const ClipboardItem item = ClipboardItem::forText(color.hexText(), QDateTime::currentDateTimeUtc());
    cache.insert(key, item);
    return item;
}

// Writes the colour's text out, adds the colour to the history, shows the peek and starts the
// confirmation. Missing callbacks are skipped one by one, but without a history nothing happens at
// all.
void ClipboardNotchView::copyColor(const PickedColor& color)
{
    if (!m_colors.history)
        return;
    if (m_colors.writeTransient && m_colors.text)
        m_colors.writeTransient(m_colors.text(color));
    m_colors.history->add(color);
    if (m_colors.showPeek)
        m_colors.showPeek(color);
    // A second copy within the confirmation keeps the first one's end.
    if (!m_colorConfirmation.isPending() || m_confirmedColor != color) {
        Scheduler& scheduler = m_history.scheduler();
        m_colorConfirmation = ScheduledTask(scheduler, scheduler.schedule(kColorConfirmationSeconds, [this] {
            m_colorConfirmation = {};
            // Reset before followColorConfirmation, which takes its target from this member: empty
            // means fade to 0.
            m_confirmedColor.reset();
            followColorConfirmation();
            update();
        }));
    }
    // Set after the test above, which needs the colour confirmed before this copy. Copying red
    // twice keeps the running task; copying red and then blue schedules a new one for blue.
    m_confirmedColor = color;
    followColorConfirmation();
    update();
}

ClipboardNotchView::~ClipboardNotchView()
{
    // By the time the base destructor runs, this class's hideEvent can no longer be called, so a
    // page destroyed while showing reports its end here. After a normal hide m_shown is false and
    // nothing is reported twice.
    if (m_shown)
        m_suggestions.pageDisappeared();
}

// The order decides: screen sharing hides the page whatever it holds, items (also the tour's
// samples) come before colours, and Empty is left when there is neither.
ClipboardNotchView::State ClipboardNotchView::state() const
{
    if (m_screenShare.hidesClipboard())
        return State::Hidden;
    if (visibleItems().isEmpty())
        return colorsAvailable() ? State::Colors : State::Empty;
    return State::Items;
}

QList<ClipboardItem> ClipboardNotchView::visibleItems() const
{
    const QList<ClipboardItem>& items = m_history.items();
    // Real items win over samples, so the first copied item replaces the whole sample list. At
    // most 30 are listed; mid returns the whole list when it is shorter. Row numbers in this class
    // index this list, not the history.
    if (!items.isEmpty())
        return items.mid(0, 30);
    const QList<ClipboardItem>* samples = m_tourSamples.find<ClipboardSampleSlot>();
    return samples ? *samples : QList<ClipboardItem>{};
}

bool ClipboardNotchView::isSample(const QUuid& id) const
{
    return ClipboardSampleSlot::holds(m_tourSamples.find<ClipboardSampleSlot>(), id);
}

// The item for the card: the focused one, else the first. m_focusedID stays set when its item is
// gone or past the listed 30, so the item is chosen again if it comes back.
std::optional<ClipboardItem> ClipboardNotchView::selectedItem() const
{
    const QList<ClipboardItem> items = visibleItems();
    if (items.isEmpty())
        return std::nullopt;
    if (m_focusedID)
        for (const ClipboardItem& item : items)
            if (item.id == *m_focusedID)
                return item;
    return items.first();
}

QRectF ClipboardNotchView::cardRect() const
{
    return QRectF(kPaddingX, kPaddingY, kCardWidth, std::max(0.0, height() - 2 * kPaddingY));
}

QRectF ClipboardNotchView::listRect() const
{
    const qreal left = kPaddingX + kCardWidth + kColumnSpacing;
    const qreal top = kPaddingY + kHeaderHeight + kHeaderSpacing;
    return QRectF(left, top, std::max(0.0, width() - kPaddingX - left),
                  std::max(0.0, height() - kPaddingY - top));
}

// Where a row rests, without its motion and without clipping: with an offset of 10 the first row
// starts 10 points above the list. Callers that hit-test go through rowAt first, which rejects
// points outside the list.
QRectF ClipboardNotchView::rowRect(int index) const
{
    const QRectF list = listRect();
    return QRectF(list.left(), list.top() + index * kRowHeight - m_offset, list.width(), kRowHeight);
}

QRectF ClipboardNotchView::pinRect(int index) const
{
    return ClipboardItemPainter::pinRect(rowRect(index));
}

QRectF ClipboardNotchView::clearButtonRect() const
{
    const QFontMetricsF metrics(notchBannerFont(11, QFont::Medium));
    // The width follows the translated label, with 8 points on either side, so a longer word
    // pushes the strip further left in placeStrip.
    const qreal w = metrics.horizontalAdvance(tr("Clear")) + 16;
    return QRectF(width() - kPaddingX - w, kPaddingY, w, kHeaderHeight);
}

QList<ClipboardAction> ClipboardNotchView::chipActions() const
{
    if (state() != State::Items)
        return {};
    const std::optional<ClipboardItem> item = selectedItem();
    return item ? m_suggestions.actions(*item) : QList<ClipboardAction>{};
}

ClipboardItemPainter::ChipStates ClipboardNotchView::chipStates() const
{
    ClipboardItemPainter::ChipStates states;
    const std::optional<ClipboardItem> item = selectedItem();
    // Suggestions are looked up by fingerprint, not by id. A sample is never looked up, so its
    // chips show neither a running action nor a result.
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    if (!suggestion)
        return states;
    states.busy = suggestion->busyAction;
    states.busyOpacity = m_pulse.opacity();
    // An added event is done: its chip is no longer lit as if the proposal still waited.
    if (suggestion->result &&
        !std::holds_alternative<ClipboardActionResult::EventAdded>(suggestion->result->value))
        states.active = ClipboardSuggestions::actionOf(*suggestion->result);
    return states;
}

// The chips' places in page coordinates, empty when the card has no item or no actions. The
// painter sets them above the card's footer and the hint's room; the hit tests and resultPanelRect
// build on the same list.
QList<QRectF> ClipboardNotchView::chipRects() const
{
    const std::optional<ClipboardItem> item = selectedItem();
    const QList<ClipboardAction> actions = chipActions();
    if (!item || actions.isEmpty())
        return {};
    QList<QRectF> rects = ClipboardItemPainter::chipRects(
        cardRect(), *item, actions, ClipboardItemPainter::chipHintHeight(cardRect(), chipHint()));
    // A result takes the footer's place, so the chips move down by its height plus 6 points: a
    // footer of 30 points moves them by 36.
    if (resultPanel())
        for (QRectF& rect : rects)
            rect.translate(0, ClipboardItemPainter::cardFooterHeight(*item) + 6);
    return rects;
}

QString ClipboardNotchView::chipHint() const
{
    // The list has to hold exactly this one action; with a second chip beside it there is no hint,
    // and neither is there one under a shown result.
    if (chipActions() != QList<ClipboardAction>{ClipboardAction::TextFromImage} || resultPanel())
        return {};
    return ClipboardItemPainter::textFromImageHint();
}

std::optional<ClipboardResultPanel::Content> ClipboardNotchView::resultPanel() const
{
    if (state() != State::Items)
        return std::nullopt;
    const std::optional<ClipboardItem> item = selectedItem();
    // A sample's card never shows a result.
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    if (!suggestion || !suggestion->result)
        return std::nullopt;
    return ClipboardResultPanel::content(*suggestion->result);
}

// The room for a result: the card inset by 10 points, down to 8 points above the chips, or to the
// inset bottom without chips. It depends on chipRects, which therefore may ask resultPanel whether
// there is a result but must not call this, or the two would recurse without end.
QRectF ClipboardNotchView::resultPanelRect() const
{
    const QRectF inner = cardRect().adjusted(10, 10, -10, -10);
    const QList<QRectF> chips = chipRects();
    const qreal bottom = chips.isEmpty() ? inner.bottom() : chips.first().top() - 8;
    return QRectF(inner.left(), inner.top(), inner.width(), std::max<qreal>(0, bottom - inner.top()));
}

// Carries out a button of the shown result; without an item or a result it does nothing. The item
// and the panel are held as copies, so they stay valid while the call changes the suggestions.
void ClipboardNotchView::pressPanelButton(ClipboardResultPanel::Button button)
{
    const std::optional<ClipboardItem> item = selectedItem();
    const std::optional<ClipboardResultPanel::Content> panel = resultPanel();
    if (!item || !panel)
        return;
    using Button = ClipboardResultPanel::Button;
    switch (button) {
    case Button::Close:
    case Button::Cancel:
        m_suggestions.closeResult(item->fingerprint);
        break;
    case Button::Copy:
        m_suggestions.copyResult(item->fingerprint);
        break;
    case Button::Add:
        m_suggestions.confirmEvent(item->fingerprint);
        break;
    case Button::OpenSettings:
        // Only some results carry a settings address; without one the press has no effect.
        if (panel->settingsURL)
            QDesktopServices::openUrl(*panel->settingsURL);
        break;
    }
}

bool ClipboardNotchView::showsClearButton() const
{
    if (state() != State::Items)
        return false;
    // Looks at the history and not at visibleItems: samples alone never bring the button, while an
    // unpinned item past the listed 30 does, since clearing would reach it too.
    const QList<ClipboardItem>& items = m_history.items();
    return std::any_of(items.begin(), items.end(), [](const ClipboardItem& item) { return !item.isPinned; });
}

std::optional<int> ClipboardNotchView::rowAt(const QPointF& point) const
{
    if (state() != State::Items || !listRect().contains(point))
        return std::nullopt;
    // The offset turns the point's height into a position in the whole list. With rows of 22
    // points and an offset of 30, a point 20 below the top gives 50 / 22 = 2.27, so row 2. The
    // test after it turns away the empty space under a short list.
    const int index = static_cast<int>((point.y() - listRect().top() + m_offset) / kRowHeight);
    if (index < 0 || index >= visibleItems().size())
        return std::nullopt;
    return index;
}

qreal ClipboardNotchView::contentHeight() const
{
    return static_cast<qreal>(visibleItems().size()) * kRowHeight;
}

void ClipboardNotchView::clampOffset()
{
    // The inner maximum keeps the upper bound from going below 0, which std::clamp requires, and
    // holds a list that fits at 0. Content of 220 points in a list of 150 scrolls at most 70.
    m_offset = std::clamp(m_offset, 0.0, std::max(0.0, contentHeight() - listRect().height()));
}

// Gives the page its clock and frame source and builds its tweens and faders anew, at the values
// of the present state, so that nothing fades in just because motion became available. It can be
// called again, as happens when reduced motion is switched. The clock and scheduler are kept as
// pointers and must outlive their use here.
void ClipboardNotchView::setMotion(Clock& clock, Scheduler& frames, bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_motionClock = &clock;
    m_motionFrames = &frames;
    if (m_strip)
        m_strip->setMotion(clock, frames, reduceMotion);
    m_listTween = std::make_unique<FrameTween>(clock, frames);
    m_stateTween = std::make_unique<FrameTween>(clock, frames);
    m_cardTween = std::make_unique<FrameTween>(clock, frames);
    // The baseline for startMotion: the next change is compared with what shows now, not with an
    // empty page.
    m_lastShown = {state(), visibleItems()};
    m_pulse.setScheduler(&frames);
    m_pulse.setReduceMotion(reduceMotion);
    m_rowMotion.setMotion(clock, frames, reduceMotion);
    m_chipMotion.setMotion(clock, frames, reduceMotion);
    m_press.setMotion(clock, frames, reduceMotion);
    m_clearPresence =
        std::make_unique<Fader>(clock, frames, showsClearButton() ? 1.0 : 0.0, [this] { update(); });
    m_clearHover = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    for (auto& fader : m_panelHover)
        fader = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    followPanelHover();
    m_count = std::make_unique<RollingText>(clock, frames);
    followCount();
    m_topFade = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    m_bottomFade = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    // Makes followEdgeFades jump the new faders to their values instead of easing them up from 0.
    m_fadesFollowScroll = false;
    followEdgeFades();
    m_colorConfirm =
        std::make_unique<Fader>(clock, frames, m_confirmedColor ? 1.0 : 0.0, [this] { update(); });
    followRowLooks();
}

double ClipboardNotchView::colorConfirmation() const
{
    return m_colorConfirm ? m_colorConfirm->value() : (m_confirmedColor ? 1 : 0);
}

void ClipboardNotchView::followColorConfirmation()
{
    if (!m_colorConfirm)
        return;
    const double target = m_confirmedColor ? 1 : 0;
    if (!m_shown || m_reduceMotion) {
        m_colorConfirm->jumpTo(target);
        return;
    }
    const PageMotionCurve curve = PageMotionCurve::spring(0.2, 0.85);
    // The spring's settling time is the length of the fade. The curve is captured by value because
    // it is needed on frames after this function has returned.
    m_colorConfirm->animateTo(target, curve.settleTime(), [curve](double t) { return curve.progress(t); });
}

qreal ClipboardNotchView::panelButtonHover(ClipboardResultPanel::Button button) const
{
    // The button's enum value is the index into the faders, here and in followPanelHover, so a new
    // button also needs a place in that array; at throws when there is none.
    const auto& fader = m_panelHover.at(static_cast<size_t>(button));
    return fader ? fader->value() : (m_hoveredPanelButton == button ? 1 : 0);
}

// Each button has a fader of its own, so while the pointer moves from one to the next the first
// can still fade out as the second fades in.
void ClipboardNotchView::followPanelHover()
{
    constexpr double kPanelHoverSeconds = 0.12;
    for (size_t i = 0; i < m_panelHover.size(); ++i) {
        Fader* fader = m_panelHover[i].get();
        if (!fader)
            continue;
        const bool on = m_hoveredPanelButton && static_cast<size_t>(*m_hoveredPanelButton) == i;
        if (m_shown)
            fader->animateTo(on ? 1 : 0, kPanelHoverSeconds, easeOutTiming(kPanelHoverSeconds));
        else
            fader->jumpTo(on ? 1 : 0);
    }
}

double ClipboardNotchView::clearButtonAlpha() const
{
    const double presence = m_clearPresence ? m_clearPresence->value() : (showsClearButton() ? 1 : 0);
    const double hover = m_clearHover ? m_clearHover->value() : (m_clearHovered ? 1 : 0);
    // A shown button rests at 0.5 and reaches 0.85 under the pointer. Presence scales both: half
    // faded and not hovered gives 0.25.
    return (0.5 + 0.35 * hover) * presence;
}

void ClipboardNotchView::followClearButton()
{
    // Both ease out over 0.15 s while the list stays; a page not on screen, or switching to another state
    // (which shows or hides at once, or fades as a whole), jumps.
    const bool sameState = std::exchange(m_clearFollowedState, state()) == state();
    const auto moveTo = [this, sameState](Fader* fader, bool on) {
        if (!fader)
            return;
        if (m_shown && sameState)
            fader->animateTo(on ? 1 : 0, kClearSeconds, easeOutTiming(kClearSeconds));
        else
            fader->jumpTo(on ? 1 : 0);
    };
    moveTo(m_clearPresence.get(), showsClearButton());
    // m_clearHovered changes with pointer events alone, so it can still be set after the button
    // has gone; the second condition lets the hover fade all the same.
    moveTo(m_clearHover.get(), m_clearHovered && showsClearButton());
}

namespace {

struct EdgeFades {
    bool top = false;
    bool bottom = false;
};

// A list that scrolls fades at an edge beyond which more rows lie.
EdgeFades edgeFades(double contentHeight, double listHeight, double offset)
{
    // The half point keeps rounding from making a list that just fits look scrollable.
    const bool scrollable = contentHeight > listHeight + 0.5;
    // One point of slack at either end: with 220 points of content in a list of 150, the top fades
    // from an offset above 1 and the bottom while the offset is below 69.
    return {scrollable && offset > 1, scrollable && contentHeight - listHeight - 1 > offset};
}

} // namespace

double ClipboardNotchView::topFade() const
{
    if (m_topFade)
        return m_topFade->value();
    return edgeFades(contentHeight(), listRect().height(), m_offset).top ? 1 : 0;
}

double ClipboardNotchView::bottomFade() const
{
    if (m_bottomFade)
        return m_bottomFade->value();
    return edgeFades(contentHeight(), listRect().height(), m_offset).bottom ? 1 : 0;
}

// The count in words with its plural form, from the models directly, whereas shownCount gives the
// bare number as the rolling counter has it.
QString ClipboardNotchView::countText() const
{
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    return count > 0 ? tr("%n item(s)", nullptr, count) : QString();
}

QString ClipboardNotchView::shownCount() const
{
    if (m_count)
        return m_count->text();
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    return count > 0 ? QLocale().toString(count) : QString();
}

double ClipboardNotchView::countProgress() const
{
    return m_count ? m_count->progress() : 1;
}

void ClipboardNotchView::followCount()
{
    if (!m_count)
        return;
    // Counts the listed items, so it stops at 30 however long the history is, and is 0 outside the
    // Items state.
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    const QString text = count > 0 ? QLocale().toString(count) : QString();
    // A change that leaves the number alone, such as a new order or a pin, must not start the roll
    // again.
    if (text == m_count->text())
        return;
    // A number that comes or goes with the whole header shows at once; one that changes rolls up.
    static const Spring roll{0.25, 1.0};
    std::optional<TweenMotion> motion;
    if (m_shown && !m_reduceMotion && !text.isEmpty() && !m_count->text().isEmpty())
        motion = TweenMotion{roll.settleTime(), [](double t) { return roll.progress(t); }};
    m_count->setText(text, motion, [this] { update(); });
    update();
}

void ClipboardNotchView::followEdgeFades()
{
    if (!m_topFade || !m_bottomFade)
        return;
    const bool listed = state() == State::Items;
    // With a height of 0 neither edge fades, so leaving the Items state clears both.
    const EdgeFades fades = edgeFades(listed ? contentHeight() : 0, listRect().height(), m_offset);
    // A list that only now shows, or a page not on screen, has its fades at once.
    const bool eases = m_shown && m_fadesFollowScroll && listed;
    for (const auto& [fader, on] :
         {std::pair{m_topFade.get(), fades.top}, std::pair{m_bottomFade.get(), fades.bottom}}) {
        if (eases)
            fader->animateTo(on ? 1 : 0, kClearSeconds, easeOutTiming(kClearSeconds));
        else
            fader->jumpTo(on ? 1 : 0);
    }
    // Stored after eases was worked out, since that needs to know whether the list already showed
    // at the previous call.
    m_fadesFollowScroll = listed;
}

// Tells whether a tween, fader, roll, row, chip or press is still under way. The pulse of a
// running action is not counted.
bool ClipboardNotchView::isMoving() const
{
    for (const auto* tween : {&m_listTween, &m_stateTween, &m_cardTween})
        if (*tween && (*tween)->isRunning())
            return true;
    for (const auto* fader : {&m_clearPresence, &m_clearHover, &m_colorConfirm, &m_topFade, &m_bottomFade})
        if (*fader && (*fader)->isRunning())
            return true;
    if (m_count && m_count->isRolling())
        return true;
    for (const auto& fader : m_panelHover)
        if (fader && fader->isRunning())
            return true;
    return m_rowMotion.isMoving() || m_chipMotion.isMoving() || m_press.isMoving();
}

// Tells the row motion which look each listed row should have. Rows are keyed by item id, so a
// half-done hover or pin fade stays with its item when the order changes. It has to be called
// after a change of the list, the hovered row or the confirmed item.
void ClipboardNotchView::followRowLooks()
{
    const QList<ClipboardItem> items = state() == State::Items ? visibleItems() : QList<ClipboardItem>{};
    const std::optional<QUuid> confirmed = m_history.confirmedItemID();
    QList<std::pair<QUuid, ClipboardRowMotion::Target>> rows;
    // A row whose row or pin has the keyboard's ring shows its pin, as under the pointer: the pin is the
    // keyboard's only way to pin.
    const std::optional<int> keyboard = keyboardRow();
    for (int i = 0; i < items.size(); ++i) {
        const bool hovered = m_hoveredRow == i;
        const bool pinShown = hovered || keyboard == i || items[i].isPinned;
        rows.append({items[i].id, {hovered, confirmed == items[i].id, pinShown}});
    }
    m_rowMotion.follow(rows);
    followChipLooks();
}

namespace {

// A chip's place in the row as a key of the hover motion.
QUuid chipKey(qsizetype index)
{
    // The row motion takes ids as keys and chips have none, so one is made from a fixed part and
    // the index. The index is cut to one byte, which keeps keys distinct for up to 256 chips.
    return QUuid(0x6368'6970u, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uchar>(index));
}

} // namespace

void ClipboardNotchView::followChipLooks()
{
    // Counts the rectangles and not the actions, because chips that do not fit have no rectangle
    // and need no look.
    const qsizetype count = chipRects().size();
    const std::optional<ClipboardAction> busy = chipStates().busy;
    const QList<ClipboardAction> actions = chipActions();
    QList<std::pair<QUuid, ClipboardRowMotion::Target>> chips;
    for (qsizetype i = 0; i < count; ++i) {
        // A chip that waits for another's action does not light up.
        const bool waiting = busy && i < actions.size() && *busy != actions.at(i);
        chips.append({chipKey(i), {m_hoveredChip == i && !waiting, false, false}});
    }
    m_chipMotion.follow(chips);
}

qreal ClipboardNotchView::chipHover(qsizetype index) const
{
    return m_chipMotion.look(chipKey(index)).hover;
}

qreal ClipboardNotchView::arrivingScale(const QUuid& id) const
{
    // A new row grows from 0.96 to full size with its opacity, so halfway it stands at 0.98; with
    // reduced motion it has full size at once.
    return m_reduceMotion ? 1.0 : 0.96 + 0.04 * arrivingOpacity(id);
}

// A row's top in the list, before scrolling. A row that was there before slides from its old
// place: from 44 to 0 at progress 0.25 it stands at 33. A new row has no old place and stands at
// its target, where arrivingOpacity fades it in.
qreal ClipboardNotchView::animatedTop(const QUuid& id, qreal target) const
{
    const auto from = m_rowsFrom.constFind(id);
    return from == m_rowsFrom.constEnd() ? target : *from + (target - *from) * m_listProgress;
}

qreal ClipboardNotchView::arrivingOpacity(const QUuid& id) const
{
    // The progress has to be tested too: after a move m_rowsFrom is empty, and without that test
    // the rows would all count as new. It is clamped because a spring can run past 1.
    return m_listProgress < 1 && !m_rowsFrom.contains(id) ? std::clamp(m_listProgress, 0.0, 1.0) : 1.0;
}

// Where and how a row is to be drawn now: the resting place corrected by list motion and scroll,
// with the press scale on top when the row itself is pressed. Pressing its pin is another kind of
// target and leaves the row's size alone. An id that is not listed gives nothing.
std::optional<ClipboardNotchView::RowPlace> ClipboardNotchView::rowPlace(const QUuid& id) const
{
    const QList<ClipboardItem> items = visibleItems();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].id == id)
            return RowPlace{
                listRect().top() - m_offset + animatedTop(id, i * kRowHeight), arrivingOpacity(id),
                arrivingScale(id) *
                    (m_pressTarget == PressTarget{PressTarget::Kind::Row, id} ? m_press.scale() : 1.0)};
    return std::nullopt;
}

// Runs an opacity along the curve, clamped because a spring may overshoot. The opacity is captured
// by reference and written on later frames, so it has to be a member that outlives the tween,
// never a local.
void ClipboardNotchView::fadeIn(FrameTween& tween, qreal& opacity, const NotchAnimation& curve)
{
    tween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, &opacity](double value) {
            opacity = std::clamp(value, 0.0, 1.0);
            update();
        });
}

void ClipboardNotchView::startMotion()
{
    Shown now{state(), visibleItems()};
    // Recorded before the early return, so that changes made while the page is off screen are not
    // played back when it shows again.
    const Shown before = std::exchange(m_lastShown, now);
    if (!m_listTween || !m_shown)
        return;
    // The page: hiding is at once, every other switch fades the new state in (none with reduced motion).
    if (now.state != before.state) {
        if (now.state == State::Hidden || m_reduceMotion) {
            // Stopping leaves the opacity wherever the fade had brought it, so it is set to full
            // by hand.
            m_stateTween->stop();
            m_stateOpacity = 1;
        } else {
            fadeIn(*m_stateTween, m_stateOpacity, NotchAnimation::spring(0.3, 1.0));
        }
    }
    // The list: order and pins changed while items show; rows move from where they were drawn, new rows
    // fade in, removed rows fade out where they stood.
    const auto order = [](const QList<ClipboardItem>& items) {
        QList<std::pair<QUuid, bool>> ids;
        for (const ClipboardItem& item : items)
            ids.append({item.id, item.isPinned});
        return ids;
    };
    // Only ids and pins are compared, so an item that changes in another way does not set the rows
    // moving.
    if (now.state != State::Items || before.state != State::Items || order(now.items) == order(before.items))
        return;
    QHash<QUuid, qreal> from;
    for (int i = 0; i < before.items.size(); ++i) {
        // A row still on its way moves on from where it is drawn.
        const QUuid& id = before.items[i].id;
        // animatedTop still reads the previous move here, so m_rowsFrom and m_listProgress must
        // not be touched before this loop is done. A row bound for 44 but drawn at 30 starts its
        // new move at 30 and does not jump.
        from.insert(id, animatedTop(id, i * kRowHeight));
    }
    QList<Leaving> leaving;
    QSet<QUuid> kept;
    for (const ClipboardItem& item : now.items)
        kept.insert(item.id);
    for (const ClipboardItem& item : before.items)
        if (!kept.contains(item.id))
            leaving.append({item, from.value(item.id)});
    // Handed over after the removed rows have taken their places from it; moved any earlier, the
    // map would be empty for them.
    m_rowsFrom = std::move(from);
    m_leaving = std::move(leaving);
    // Reduced motion does not skip the list's tween; it runs on a short plain ease in place of the
    // spring.
    const NotchAnimation curve =
        m_reduceMotion ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.38, 0.88);
    m_listTween->start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this](double value) {
            m_listProgress = value;
            update();
        },
        [this] {
            // Back to rest: with the map empty, animatedTop gives the target and the removed rows
            // are let go.
            m_rowsFrom.clear();
            m_leaving.clear();
            m_listProgress = 1;
            update();
        });
}

void ClipboardNotchView::followCardItem()
{
    const std::optional<ClipboardItem> item = state() == State::Items ? selectedItem() : std::nullopt;
    const std::optional<QUuid> id = item ? std::optional(item->id) : std::nullopt;
    // Exchanged before the conditions, so the card's item stays up to date even when no fade
    // starts and the next change is measured from the right one.
    const std::optional<QUuid> before = std::exchange(m_cardID, id);
    // A switch of the page's state has a fade of its own.
    if (id == before || !id || !before || !m_cardTween || !m_shown || m_reduceMotion)
        return;
    fadeIn(*m_cardTween, m_cardOpacity, NotchAnimation::spring(0.2, 1.0));
}

// Brings the page in line with the models. The order matters in places: the offset is clamped
// before the edge fades read it, since a shorter list can leave it past the end, and a focus
// request is taken before noteCardItem, so that the requested item is the one reported.
void ClipboardNotchView::modelChanged()
{
    placeStrip();
    clampOffset();
    startMotion();
    followRowLooks();
    followClearButton();
    followEdgeFades();
    followCount();
    followCardItem();
    handleFocusRequest();
    noteCardItem();
    update();
}

// Keeps the pulse and the text widget in step with the card. Off screen there is neither item nor
// panel, so the pulse stops and the text hides. An event result also hides the text widget, as its
// content is not plain body text.
void ClipboardNotchView::followResult()
{
    const std::optional<ClipboardItem> item = m_shown ? selectedItem() : std::nullopt;
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    m_pulse.setActive(suggestion && suggestion->busyAction && state() == State::Items);
    const std::optional<ClipboardResultPanel::Content> panel = m_shown ? resultPanel() : std::nullopt;
    if (!panel || panel->event) {
        m_resultText->hide();
        return;
    }
    m_resultText->setContent(panel->text, ClipboardResultPanel::textFont(*panel),
                             ClipboardResultPanel::textColor(*panel));
    m_resultText->setGeometry(ClipboardResultPanel::bodyRect(resultPanelRect(), *panel).toAlignedRect());
    m_resultText->show();
}

// The strip and the result text are child widgets with a stored geometry, so they are placed
// again; the other rectangles are computed when asked for. A taller list can also leave the offset
// too large and change which edges fade.
void ClipboardNotchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeStrip();
    clampOffset();
    followEdgeFades();
    followResult();
}

void ClipboardNotchView::noteCardItem()
{
    // Runs before the early return, because the result or the running action can change while the
    // card keeps the same item.
    followResult();
    const std::optional<ClipboardItem> item = m_shown ? selectedItem() : std::nullopt;
    const std::optional<size_t> fingerprint = item ? std::optional(item->fingerprint) : std::nullopt;
    if (fingerprint == m_cardFingerprint)
        return;
    // Stored before itemAppeared is called: should that call lead back here, the comparison above
    // ends the second round. An item is thus reported once until another takes the card or the
    // page hides.
    m_cardFingerprint = fingerprint;
    if (item)
        m_suggestions.itemAppeared(*item, isSample(item->id));
}

// Focuses the item whose fingerprint was asked for and then withdraws the request. If no listed
// item matches, the request stays and is tried again at the next model change or showing.
void ClipboardNotchView::handleFocusRequest()
{
    const std::optional<size_t> request = m_suggestions.focusRequest();
    if (!request)
        return;
    for (const ClipboardItem& item : visibleItems()) {
        if (item.fingerprint == *request) {
            m_focusedID = item.id;
            m_suggestions.setFocusRequest(std::nullopt);
            return;
        }
    }
}

void ClipboardNotchView::setHoveredRow(std::optional<int> row)
{
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    // Entering a row focuses its item; leaving the list keeps the focus.
    if (row)
        m_focusedID = visibleItems().at(*row).id;
    followRowLooks();
    followCardItem();
    noteCardItem();
    update();
}

void ClipboardNotchView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // A held button looks pressed only while the pointer stays on what it pressed.
    if (m_pressPoint && m_pressTarget)
        m_press.setPressed(sameClickTarget(*m_pressPoint, point));
    setHoveredRow(rowAt(point));
    // The page sees the pointer only off the strip: no colour is under it.
    if (m_previewedColor) {
        m_previewedColor.reset();
        update();
    }
    const bool clear = showsClearButton() && clearButtonRect().contains(point);
    const bool card = (state() == State::Items || state() == State::Colors) && cardRect().contains(point);
    std::optional<qsizetype> chip;
    // Chips and panel buttons lie inside the card, so off the card neither is looked for and both
    // hovers go out.
    const QList<QRectF> chips = card ? chipRects() : QList<QRectF>{};
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips.at(i).contains(point))
            chip = i;
    std::optional<ClipboardResultPanel::Button> panelButton;
    if (const auto panel = card ? resultPanel() : std::nullopt)
        panelButton = ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point);
    // Moves come in quick succession; the fades are steered and the page is repainted here only
    // when something under the pointer has changed.
    if (clear != m_clearHovered || card != m_cardHovered || chip != m_hoveredChip ||
        panelButton != m_hoveredPanelButton) {
        m_clearHovered = clear;
        m_cardHovered = card;
        m_hoveredChip = chip;
        m_hoveredPanelButton = panelButton;
        followClearButton();
        followChipLooks();
        followPanelHover();
        update();
    }
}

// What takes the pressed look at a point: Clear, then a pin or row, then the card. Chips, panel
// buttons and the colour card give nothing, though they still act on release.
std::optional<ClipboardNotchView::PressTarget> ClipboardNotchView::pressTargetAt(const QPointF& point) const
{
    using Kind = PressTarget::Kind;
    const State shown = state();
    if (shown == State::Items && showsClearButton() && clearButtonRect().contains(point))
        return PressTarget{Kind::Clear, {}};
    if (const auto row = rowAt(point)) {
        const ClipboardItem& item = visibleItems().at(*row);
        // A pin that is not drawn cannot be hit: its place then belongs to the row.
        const bool pinShown = item.isPinned || m_hoveredRow == row;
        return PressTarget{pinShown && pinRect(*row).contains(point) ? Kind::Pin : Kind::Row, item.id};
    }
    // The card is one button while it shows its item; a result panel and the chips have buttons of their own.
    if (shown == State::Items && cardRect().contains(point) && !resultPanel()) {
        for (const QRectF& chip : chipRects())
            if (chip.contains(point))
                return std::nullopt;
        return PressTarget{Kind::Card, {}};
    }
    return std::nullopt;
}

// A click counts when press and release hit the same thing. As pressTargetAt gives nothing for
// swatches, chips and panel buttons, these are compared one by one, where two misses are equal.
// The card test at the end tells the colour card from the empty ground beside it, which would
// otherwise look the same.
bool ClipboardNotchView::sameClickTarget(const QPointF& press, const QPointF& release) const
{
    const auto indexAt = [](const QList<QRectF>& rects, const QPointF& point) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < rects.size(); ++i)
            if (rects.at(i).contains(point))
                return i;
        return std::nullopt;
    };
    const QList<QRectF> swatches = swatchRects();
    const QList<QRectF> chips = chipRects();
    const auto panel = resultPanel();
    const auto panelButtonAt = [&](const QPointF& point) {
        return panel ? ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point) : std::nullopt;
    };
    return pressTargetAt(press) == pressTargetAt(release) &&
           indexAt(swatches, press) == indexAt(swatches, release) &&
           indexAt(chips, press) == indexAt(chips, release) &&
           panelButtonAt(press) == panelButtonAt(release) &&
           cardRect().contains(press) == cardRect().contains(release);
}

void ClipboardNotchView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept even without a press target, since chips, panel buttons and the colour card need it on
    // release.
    m_pressPoint = event->position();
    const std::optional<PressTarget> target = pressTargetAt(event->position());
    if (target != m_pressTarget) {
        // Another button: the one still easing back jumps to rest.
        m_press.setPressed(false);
        m_press.finish();
        m_pressTarget = target;
    }
    m_press.setPressed(target.has_value());
}

// Clears what depended on the pointer and only then steers the fades, which read these flags. The
// focused item stays, so the card does not change when the pointer leaves.
void ClipboardNotchView::leaveEvent(QEvent* event)
{
    setHoveredRow(std::nullopt);
    m_previewedColor.reset();
    m_clearHovered = m_cardHovered = false;
    m_hoveredChip.reset();
    m_hoveredPanelButton.reset();
    followClearButton();
    followChipLooks();
    followPanelHover();
    update();
    QWidget::leaveEvent(event);
}

void ClipboardNotchView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Before any of the returns below, so that a left release ends the pressed look even when it
    // does not count as a click.
    m_press.setPressed(false);
    const QPointF point = event->position();
    // Taken and cleared in one step: a release without a press of its own, or after the page was
    // hidden in between, does nothing.
    const std::optional<QPointF> pressed = std::exchange(m_pressPoint, std::nullopt);
    if (!pressed || !sameClickTarget(*pressed, point))
        return;
    if (state() == State::Colors) {
        if (const auto color = selectedColor(); color && cardRect().contains(point))
            copyColor(color->color);
        return;
    }
    if (state() != State::Items)
        return;
    if (showsClearButton() && clearButtonRect().contains(point)) {
        m_history.clearUnpinned();
        return;
    }
    // The tour's samples are only shown: nothing is copied, pinned or run for them.
    if (const auto row = rowAt(point)) {
        const ClipboardItem item = visibleItems().at(*row);
        // The same rule as in pressTargetAt; the two have to agree, or a click would do something
        // other than what looked pressed.
        const bool pinShown = item.isPinned || m_hoveredRow == row;
        if (isSample(item.id))
            return;
        if (pinShown && pinRect(*row).contains(point))
            m_history.togglePin(item.id);
        else
            m_history.copy(item);
        return;
    }
    // Tested before the result and the card, because the chips lie inside the card and would
    // otherwise be taken for it.
    const QList<QRectF> chips = chipRects();
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips.at(i).contains(point)) {
            if (const auto item = selectedItem(); item && !isSample(item->id))
                m_suggestions.perform(*item, chipActions().at(i));
            return;
        }
    // A shown result takes the card's clicks: only its buttons act.
    if (const auto panel = resultPanel()) {
        if (const auto button = ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point))
            pressPanelButton(*button);
        return;
    }
    if (cardRect().contains(point))
        if (const auto item = selectedItem(); item && !isSample(item->id))
            m_history.copy(*item);
}

void ClipboardNotchView::wheelEvent(QWheelEvent* event)
{
    if (state() != State::Items)
        return;
    const qreal before = m_offset;
    const QPoint pixels = event->pixelDelta();
    // Touchpads give pixels, which are used as they are; a wheel gives angles, where 120 is one
    // notch and moves one row. A positive delta scrolls towards the top, hence the minus: an angle
    // of -240 moves two rows down.
    m_offset -= pixels.isNull() ? event->angleDelta().y() / 120.0 * kRowHeight : pixels.y();
    clampOffset();
    if (m_offset != before) {
        // The pointer stands still while the rows move under it, so no move event would correct
        // the hovered row.
        setHoveredRow(rowAt(event->position()));
        followEdgeFades();
        update();
    }
    // Also accepted when the list is already at its end, so that the rest of a scroll does not
    // pass on to the parent widget.
    event->accept();
}

void ClipboardNotchView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        // Set before the calls below, so that a model change they set off already finds the page
        // showing. The guard keeps a second show event from reporting the page twice.
        m_shown = true;
        // The hidden state is right from the first frame, not from the next look at the clipboard.
        m_screenShare.poll(m_clock.now());
        m_suggestions.pageAppeared();
        handleFocusRequest();
    }
    m_ageTimer.start();
    // Runs after the focus request was handled, so the item it picked is the one reported to the
    // suggestions.
    noteCardItem();
}

void ClipboardNotchView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_ageTimer.stop();
    // Nothing moves unseen: a hidden page shows its end state when it comes back.
    for (FrameTween* tween : {m_listTween.get(), m_stateTween.get(), m_cardTween.get()})
        if (tween)
            tween->finish();
    for (Fader* fader : {m_topFade.get(), m_bottomFade.get()})
        if (fader)
            fader->finish();
    if (m_count)
        m_count->finish();
    m_press.setPressed(false);
    m_press.finish();
    // Without a press point, a button released after the page was hidden has no effect.
    m_pressPoint.reset();
    m_rowMotion.finish();
    m_chipMotion.finish();
    for (const auto& fader : m_panelHover)
        if (fader)
            fader->finish();
    for (Fader* fader : {m_clearPresence.get(), m_clearHover.get()})
        if (fader)
            fader->finish();
    if (m_shown) {
        m_shown = false;
        m_suggestions.pageDisappeared();
    }
    // Forgotten so that the next showing reports the card's item again, even if it is the same
    // one.
    m_cardFingerprint.reset();
    // Comes after m_shown is false, which is what makes it stop the pulse and hide the result
    // text.
    followResult();
}

} // namespace lumrik
