/*
 * Draws a sideways strip of currencies, coins first and fiat after them, and lets a click, a drag,
 * a wheel or an assistive technology work it. The model drives it: modelChanged() copies the
 * options into lists that share one index with the strip's positions, then animates looks and
 * scrolling towards the active currency. A choice goes back through choose() to the model and
 * returns as another change. Drawing and hit testing both subtract the same scroll offset from
 * strip positions, so they agree while the strip moves. Presses and scrolls are also reported to
 * the surrounding strip handler.
 */
#include "markets/converter/ui/ConverterCurrencyCarousel.h"

#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/MarketLogos.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/CurrencyIconView.h"
#include "net/RemoteImageCache.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchSurface.h"
#include "notch/ui/StripPressOrDrag.h"
#include "notch/ui/StripScrollDriver.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Takes an opacity from 0 to 1 and rounds it to an alpha value: 0.14 gives 36 of 255.
QColor white(double opacity)
{
    return QColor(255, 255, 255, qRound(255 * opacity));
}

// Size before the look's scale. The active item's 1.12 makes it 29.12, which still fits the
// 30-point row that paintEvent() reserves, so the label below never shifts.
constexpr double kIconSize = 26;

// The strip to assistive technologies: one radio button per currency, named by the currency's name and
// code, checked while it is the active side's; pressing one chooses it as a click does. The keyboard's
// ring, which the arrows move along the strip, scrolls the one it comes to into view.
QAccessibleInterface* carouselAccessible(const QString& className, QObject* object)
{
    // Qt offers the factory objects of other classes too; null leaves those to other factories.
    // The name must match the class with its namespace, so renaming either means changing this
    // string.
    if (className != QLatin1String("lumrik::ConverterCurrencyCarousel") || !object || !object->isWidgetType())
        return nullptr;
    // Assistive technologies can hold an interface longer than the widget lives, so each callback
    // goes through this guarded pointer and checks it first.
    QPointer<ConverterCurrencyCarousel> carousel(static_cast<ConverterCurrencyCarousel*>(object));
    // Elements are known by index, but the list can shrink when the model changes. An index past
    // the end gives an empty id, which the callbacks below treat as an element that is gone.
    const auto idAt = [carousel](int index) {
        return carousel && index < carousel->ids().size() ? carousel->ids().at(index) : QString();
    };
    return new PaintedElementsOwner(
        carousel, QAccessible::Grouping, [carousel] { return carousel ? int(carousel->ids().size()) : 0; },
        [carousel, idAt](int index) {
            PaintedElementAccessible::Description item;
            item.role = QAccessible::RadioButton;
            item.exists = [idAt, index] { return !idAt(index).isEmpty(); };
            item.name = [carousel, idAt, index] {
                return carousel ? carousel->spokenName(idAt(index)) : QString();
            };
            item.rect = [carousel, idAt, index] {
                return carousel ? carousel->itemRect(idAt(index)).toAlignedRect() : QRect();
            };
            item.checked = [carousel, idAt, index] { return carousel && carousel->isActive(idAt(index)); };
            item.press = [carousel, idAt, index] {
                if (carousel && !idAt(index).isEmpty())
                    carousel->choose(idAt(index));
            };
            item.keyboardFocus = [carousel, idAt, index](bool focused) {
                if (carousel && focused)
                    carousel->reveal(idAt(index));
            };
            return item;
        });
}

} // namespace

ConverterCurrencyCarousel::ConverterCurrencyCarousel(ConverterViewModel& model, Clock& clock,
                                                     Scheduler& scheduler, const MarketLogos& logos,
                                                     QWidget* parent)
    : QWidget(parent), m_model(model), m_logos(logos), m_tween(clock, scheduler),
      m_lookTween(clock, scheduler), m_press(kPressedScale, clock, scheduler, [this] { update(); })
{
    // A static local is initialised once per process, so the factory is installed with the first
    // carousel and not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(&carouselAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Currencies"));
    // One Tab stop, on the active currency; the arrows go along the strip.
    setKeyboardRingGroup(this);
    m_observer.follow([this] { modelChanged(); });
    // A coin's picture arrives later.
    connect(&logos.images, &RemoteImageCache::loaded, this, qOverload<>(&QWidget::update));
}

// A currency named "Bitcoin" with the symbol "BTC" reads "Bitcoin, BTC"; one whose name is empty
// or equals its symbol reads as the symbol alone, so nothing is spoken twice. An id not on the
// strip is returned as it is.
QString ConverterCurrencyCarousel::spokenName(const QString& id) const
{
    for (const ConvertibleCurrency& currency : m_currencies) {
        if (currency.id != id)
            continue;
        if (currency.name.isEmpty() || currency.name == currency.symbol)
            return currency.symbol;
        return currency.name + QStringLiteral(", ") + currency.symbol;
    }
    return id;
}

// Rebuilds the lists first, then compares the model's active and other currency with the ones
// remembered from the last call. The remembered ids must stay old until the looks have been
// captured, and must be new before scrollToActive() reads them.
void ConverterCurrencyCarousel::modelChanged()
{
    m_currencies = m_model.cryptoOptions();
    const qsizetype coins = m_currencies.size();
    const QList<ConvertibleCurrency> fiat = m_model.fiatOptions();
    m_currencies.append(fiat);
    m_ids.clear();
    for (const ConvertibleCurrency& currency : std::as_const(m_currencies))
        m_ids.append(currency.id);
    // The number of coins is kept so that resizeEvent() can lay the strip out again without asking
    // the model; the fiat count is the rest of m_ids.
    m_coins = static_cast<int>(coins);
    m_strip = ConverterPageRules::carouselStrip(m_coins, static_cast<int>(fiat.size()), width());
    const QString active = m_model.activeCurrency().id;
    const QString other = m_model.otherCurrency().id;
    const ConverterViewModel::Side side = m_model.activeSide();
    // The first reading only sets the scene; later changes of the active currency or side scroll to it.
    const bool moved = m_activeSide && (active != m_activeId || side != *m_activeSide);
    if (m_activeSide && isVisible() && (active != m_activeId || other != m_otherId)) {
        // The items that gain or lose their emphasis move to their new look from where they are now.
        QHash<QString, ItemLook> from;
        // Covers both the items losing emphasis and those gaining it. An id that appears twice is
        // simply inserted again with the same look.
        for (const QString& id : {m_activeId, m_otherId, active, other})
            from.insert(id, itemLook(id));
        // Replaced only once every look has been read, because itemLook() itself reads m_lookFrom
        // and m_lookProgress. That lets a change in the middle of an animation go on from what is
        // on screen without a jump.
        m_lookFrom = std::move(from);
        m_lookProgress = 0;
        const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, m_reduceMotion);
        m_lookTween.start(
            motion.duration, motion.curve,
            [this](double value) {
                m_lookProgress = value;
                update();
            },
            [this] { m_lookFrom.clear(); });
    }
    m_activeId = active;
    m_otherId = other;
    m_activeSide = side;
    // A change of side scrolls even when the active id is the same, which brings the item back if
    // the user had moved the strip away.
    if (moved && isVisible())
        scrollToActive(true);
    update();
}

// The values are scale, ring opacity, text opacity and ring width. The active test comes first, so
// a currency that is on both sides gets the active look.
ConverterCurrencyCarousel::ItemLook ConverterCurrencyCarousel::restingLook(const QString& id) const
{
    // The glass lets the lesser items show brighter than the plain black does.
    if (id == m_activeId)
        return {1.12, 1.0, 1.0, 1.5};
    if (id == m_otherId)
        return {1, m_liquidGlass ? 0.7 : 0.45, m_liquidGlass ? 0.95 : 0.7, 1};
    return {1, m_liquidGlass ? 0.3 : 0.1, m_liquidGlass ? 0.8 : 0.38, 1};
}

// Blends linearly from the captured look to the resting one: an item going from scale 1.12 to 1 is
// at 1.09 when progress is 0.25. Items without a captured look are at rest, and progress of 1 or
// more gives the resting look exactly.
ConverterCurrencyCarousel::ItemLook ConverterCurrencyCarousel::itemLook(const QString& id) const
{
    const ItemLook to = restingLook(id);
    const auto from = m_lookFrom.constFind(id);
    if (m_lookProgress >= 1 || from == m_lookFrom.cend())
        return to;
    const double p = m_lookProgress;
    const auto mix = [p](double a, double b) { return a + (b - a) * p; };
    return {mix(from->scale, to.scale), mix(from->ring, to.ring), mix(from->text, to.text),
            mix(from->ringWidth, to.ringWidth)};
}

// A null sink is allowed; report() then does nothing.
void ConverterCurrencyCarousel::setStripEnvironment(StripInteractionSink* sink, bool liquidGlass)
{
    m_sink = sink;
    m_liquidGlass = liquidGlass;
    update();
}

void ConverterCurrencyCarousel::report(StripInteraction interaction) const
{
    if (m_sink && m_sink->handler)
        m_sink->handler(interaction);
}

// Uses the same fade, taken at the item's centre, as paintEvent(), so the two must change
// together. An id without a place on the strip counts as fully opaque.
double ConverterCurrencyCarousel::itemOpacity(const QString& id) const
{
    const QRectF item = itemRect(id);
    if (item.isEmpty())
        return 1;
    return scrollEdgeFade(m_liquidGlass, item.center().x(), 0, width(), kItemFadeWidth, 0);
}

// m_scaledId keeps the last pressed item after m_pressedId is cleared, because paintEvent() still
// needs to know which item to draw springing back.
void ConverterCurrencyCarousel::setPressed(std::optional<QString> id)
{
    if (id == m_pressedId)
        return;
    m_pressedId = std::move(id);
    // The pressed item springs down to 90 %, and back up once let go.
    if (m_pressedId)
        m_scaledId = *m_pressedId;
    m_press.setPressed(m_pressedId.has_value());
}

// In widget coordinates: an item at 200 on the strip with an offset of 150 starts at x 50. The
// rectangle can lie outside the widget, and is empty for an unknown id.
QRectF ConverterCurrencyCarousel::itemRect(const QString& id) const
{
    const qsizetype index = m_ids.indexOf(id);
    if (index < 0 || index >= m_strip.itemLefts.size())
        return {};
    return QRectF(m_strip.itemLefts.at(index) - m_offset, 0, ConverterPageRules::kCarouselItemWidth,
                  height());
}

// Stores the offset as given, without clamping; keeping it in range is up to the callers.
void ConverterCurrencyCarousel::setOffset(double offset)
{
    if (offset != m_offset) {
        m_offset = offset;
        update();
    }
}

void ConverterCurrencyCarousel::scrollToActive(bool animated)
{
    // An unknown id gives -1, which would pass the size test below, so the index may be used only
    // after the anchor is known to exist.
    const qsizetype index = m_ids.indexOf(m_activeId);
    const auto anchor = ConverterPageRules::carouselAnchor(m_ids, m_activeId);
    if (!anchor || index >= m_strip.itemLefts.size())
        return; // a currency found elsewhere: the strip stays where it is
    scrollTo(ConverterPageRules::carouselOffset(m_strip.itemLefts.at(index), *anchor, width(),
                                                m_strip.contentWidth),
             animated);
}

void ConverterCurrencyCarousel::reveal(const QString& id)
{
    const qsizetype index = m_ids.indexOf(id);
    if (index < 0 || index >= m_strip.itemLefts.size())
        return;
    // Where the strip rests once a scroll on its way has ended; the item whole inside it, clear of the
    // faded ends where the strip leaves room for that.
    const double offset = m_tween.isRunning() ? m_target : m_offset;
    const double itemWidth = ConverterPageRules::kCarouselItemWidth;
    // On a strip barely wider than an item the margin shrinks to half the spare room, and to 0
    // when there is none, so both edges can be satisfied at once.
    const double margin = std::clamp((width() - itemWidth) / 2, 0.0, kEdgeFade);
    const double left = m_strip.itemLefts.at(index) - offset;
    // With a width of 300, a margin of 20 and an item 40 wide at 290, the right edge is at 330 and
    // the limit is 280, so the offset grows by 50 and the item ends at 240 to 280.
    double target = offset;
    if (left < margin)
        target -= margin - left;
    else if (left + itemWidth > width() - margin)
        target += left + itemWidth - (width() - margin);
    // At the strip's ends the clamp wins over the margin, so the first and last items can rest
    // inside the faded edge.
    target = StripScrollDriver::clampedOffset(target, m_strip.contentWidth, width());
    // Nothing restarts when the item is already in view or a running scroll is about to bring it
    // there.
    if (target != offset)
        scrollTo(target, isVisible());
}

void ConverterCurrencyCarousel::scrollTo(double target, bool animated)
{
    // reveal() reads this while the tween runs, to reckon from where the strip will come to rest.
    m_target = target;
    if (!animated) {
        m_tween.stop();
        setOffset(target);
        return;
    }
    // The start is fixed here and captured by value, since m_offset changes with every frame of
    // the scroll.
    const double start = m_offset;
    const double duration = m_reduceMotion ? kReducedScrollDuration : kScrollDuration;
    const bool reduced = m_reduceMotion;
    m_tween.start(
        duration,
        [duration, reduced](double seconds) {
            // Elapsed seconds become a fraction of the duration, held within 0 and 1. Halfway
            // through, the reduced curve is at 1 - 0.5 * 0.5 = 0.75 of the distance.
            const double t = std::clamp(seconds / duration, 0.0, 1.0);
            // Ease-out under reduced motion, else the strips' soft landing.
            return reduced ? 1 - (1 - t) * (1 - t) : StripScrollDriver::scrollCurve(t);
        },
        [this, start, target](double value) { setOffset(start + (target - start) * value); });
}

void ConverterCurrencyCarousel::choose(const QString& id)
{
    const qsizetype index = m_ids.indexOf(id);
    if (index < 0 || id == m_model.activeCurrency().id)
        return;
    // A copy, not a reference: a change of the model leads to modelChanged(), which replaces
    // m_currencies.
    const ConvertibleCurrency currency = m_currencies.at(index);
    m_model.select(currency, m_model.activeSide());
    m_model.requestQuote(currency, true);
    // Comes after select(), so that the pair recorded is the one with the new currency.
    m_model.recordCurrentPair();
}

// Only x counts, so the whole height of the strip belongs to an item. The left edge is inside and
// the right edge outside, so touching items never both match; a point in a gap gives nothing.
std::optional<QString> ConverterCurrencyCarousel::idAt(const QPointF& point) const
{
    for (qsizetype i = 0; i < m_ids.size() && i < m_strip.itemLefts.size(); ++i) {
        const double left = m_strip.itemLefts.at(i) - m_offset;
        if (point.x() >= left && point.x() < left + ConverterPageRules::kCarouselItemWidth)
            return m_ids.at(i);
    }
    return std::nullopt;
}

void ConverterCurrencyCarousel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double itemWidth = ConverterPageRules::kCarouselItemWidth;
    const QFont symbolFont = notchBannerFont(9, QFont::DemiBold);
    // A 30-point row for the icon, a gap of 3 and one line of text, centred as a block. The 33
    // used for the label below is this 30 + 3.
    const double stackHeight = 30 + 3 + QFontMetricsF(symbolFont).height();
    const double top = (height() - stackHeight) / 2;
    for (qsizetype i = 0; i < m_currencies.size() && i < m_strip.itemLefts.size(); ++i) {
        const double left = m_strip.itemLefts.at(i) - m_offset;
        if (left + itemWidth < 0 || left > width())
            continue; // only what can be seen is drawn
        const ConvertibleCurrency& currency = m_currencies.at(i);
        const ItemLook look = itemLook(currency.id);
        const double opacity =
            scrollEdgeFade(m_liquidGlass, left + itemWidth / 2, 0, width(), kItemFadeWidth, 0);
        if (opacity <= 0)
            continue;
        // Opacity and the press scale are set per item and must be undone before the next one is
        // drawn.
        painter.save();
        painter.setOpacity(opacity);
        if (currency.id == m_scaledId)
            m_press.apply(painter, QRectF(left, 0, itemWidth, height()));
        const double size = kIconSize * look.scale;
        const QRectF icon(left + (itemWidth - size) / 2, top + (30 - size) / 2, size, size);
        CurrencyIconView::paint(painter, icon, currency, white(look.ring), look.ringWidth, m_logos);
        const double text = look.text;
        painter.setFont(symbolFont);
        painter.setPen(white(text));
        // Reaches 4 points past the item on each side, so a slightly longer symbol fits before it
        // is cut.
        const QRectF label(left - 4, top + 33, itemWidth + 8, stackHeight - 33);
        painter.drawText(
            label, Qt::AlignHCenter | Qt::AlignTop,
            QFontMetricsF(symbolFont).elidedText(currency.symbol, Qt::ElideRight, label.width()));
        painter.restore();
    }
    if (m_strip.dividerLeft) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.14));
        painter.drawRoundedRect(QRectF(*m_strip.dividerLeft - m_offset, height() / 2.0 - 12, 1, 24), 0.5,
                                0.5);
    }
    // On the plain background both ends darken into the notch's black (the glass fades each item instead).
    if (m_liquidGlass)
        return;
    // Capped at half the width, so the two fades never overlap on a narrow strip.
    const double fade = std::min(kEdgeFade, width() / 2.0);
    QLinearGradient leading(0, 0, fade, 0);
    leading.setColorAt(0, Qt::black);
    leading.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(0, 0, fade, height()), leading);
    QLinearGradient trailing(width() - fade, 0, width(), 0);
    trailing.setColorAt(0, Qt::transparent);
    trailing.setColorAt(1, Qt::black);
    painter.fillRect(QRectF(width() - fade, 0, fade, height()), trailing);
}

void ConverterCurrencyCarousel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The strip as last read from the model, at the new width.
    m_strip = ConverterPageRules::carouselStrip(m_coins, static_cast<int>(m_ids.size()) - m_coins, width());
    // Jumps instead of animating, which also stops a scroll aimed at a position for the old width.
    scrollToActive(false);
}

void ConverterCurrencyCarousel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Changes made while hidden update the lists but do not scroll, so the strip catches up here
    // before it is seen.
    scrollToActive(false);
}

void ConverterCurrencyCarousel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_tween.finish();
    m_lookTween.finish();
    // The release may not arrive once the widget is hidden, so the press is closed here to pair
    // each PressBegan with a PressEnded. With m_pressAt cleared, a late release neither reports
    // again nor chooses.
    if (m_pressAt) {
        m_pressAt.reset();
        report(StripInteraction::PressEnded);
    }
    setPressed(std::nullopt);
    // Must follow setPressed(), which starts the spring back that is to be ended here.
    m_press.finish();
}

void ConverterCurrencyCarousel::wheelEvent(QWheelEvent* event)
{
    // Without a pixel delta the angle is used: it comes in eighths of a degree, so a common wheel
    // step of 120 is 15 degrees and moves the strip 30 points.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 8 * 2 : event->pixelDelta();
    // Only sideways wheels move the strip; upright ones belong to the page around it.
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        event->ignore();
        return;
    }
    // A scroll left running would overwrite the wheel's offset on its next frame.
    m_tween.stop();
    setOffset(StripScrollDriver::clampedOffset(m_offset - delta.x(), m_strip.contentWidth, width()));
    report(StripInteraction::Scrolled);
    event->accept();
}

void ConverterCurrencyCarousel::mousePressEvent(QMouseEvent* event)
{
    m_pressAt = event->position();
    // Drags are measured from this offset and the press point, not from the previous move, so
    // coming back to the press point restores the strip's position.
    m_pressOffset = m_offset;
    m_dragged = false;
    m_tween.stop();
    report(StripInteraction::PressBegan);
    setPressed(idAt(event->position()));
    event->accept();
}

void ConverterCurrencyCarousel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a press, or after hideEvent() has ended one, do not drag.
    if (!m_pressAt)
        return;
    const double travel = event->position().x() - m_pressAt->x();
    if (!m_dragged && std::abs(travel) <= StripPressOrDrag::kMoveThreshold)
        return;
    if (!m_dragged)
        setPressed(std::nullopt); // a drag, not a press on the item
    // Stays set until the next press: once past the threshold, moving back close to the start
    // still drags and never becomes a tap.
    m_dragged = true;
    report(StripInteraction::Scrolled);
    // Pulling 30 to the left from an offset of 100 gives a travel of -30 and an offset of 130, so
    // the strip follows the pointer.
    setOffset(StripScrollDriver::clampedOffset(m_pressOffset - travel, m_strip.contentWidth, width()));
}

void ConverterCurrencyCarousel::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before m_pressAt is cleared below, as is the press point.
    const bool tap = m_pressAt && !m_dragged;
    const QPointF at = m_pressAt.value_or(QPointF());
    if (m_pressAt)
        report(StripInteraction::PressEnded);
    m_pressAt.reset();
    setPressed(std::nullopt);
    if (!tap)
        return;
    // The press and the release must land on the same item; a tap that starts in a gap, or slips
    // onto a neighbour within the threshold, chooses nothing.
    if (const auto id = idAt(at); id && idAt(event->position()) == id)
        choose(*id);
}

} // namespace lumrik
