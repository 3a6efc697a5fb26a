/*
 * Draws one coin's ticker row in the two wings beside the notch housing and rolls from one coin to
 * the next. show() decides between nothing, an in-place change and a roll; two slots trade the
 * roles of front and back, and roll() tweens their opacity and translation. While a slot moves or
 * fades it is drawn from a picture that picture() caches by revision, housing width, size and
 * pixel ratio, and at rest the row is painted directly. The frame helper asks drawnParts() where
 * the slots draw and composeSlots() to lay them into a frame. A changed row must go through
 * rowChanged(), or its old picture stays in use.
 */
#include "markets/crypto/ui/CoinTickerView.h"

#include "common/MarketDirection.h"
#include "common/ui/ImageOver.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/data/CoinCatalog.h"
#include "markets/stocks/StockLogoStore.h"
#include "net/RemoteImageCache.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

// Where image (at its pixel ratio) has any pixel drawn, in points: runs of columns over the rows drawn;
// runs a few points apart are one (the words of a wing), so the two wings are two.
QRegion partsDrawnIn(const QImage& image)
{
    const int width = image.width();
    // Columns are gathered over all rows, so a letter's gaps in one row don't split a run. With
    // nothing drawn no column is marked and the region stays empty, whatever top and bottom hold.
    std::vector<bool> drawn(size_t(std::max(width, 0)), false);
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool any = false;
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) != 0) {
                drawn[size_t(x)] = true;
                any = true;
            }
        }
        if (any) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    constexpr int kJoined = 16; // device pixels between runs that are still one
    const double ratio = image.devicePixelRatio();
    // A point around for what antialiasing may reach in a paint of its own.
    const int first = int(std::floor(top / ratio)) - 1;
    // For example, at ratio 2 with rows 10 to 29 drawn, first is 5 − 1 = 4 and last is 15 + 1 =
    // 16, a rectangle 12 points high.
    const int last = int(std::ceil((bottom + 1) / ratio)) + 1; // past the last row
    QRegion parts;
    int x = 0;
    while (x < width) {
        if (!drawn[size_t(x)]) {
            ++x;
            continue;
        }
        int end = x + 1; // past the run's last drawn column
        // The gap is measured from the last drawn column, as end moves on with each one found: 15
        // blank columns still join two runs, 16 split them.
        for (int next = end; next < width && next - end < kJoined; ++next) {
            if (drawn[size_t(next)])
                end = next + 1;
        }
        const int left = int(std::floor(x / ratio)) - 1;
        const int right = int(std::ceil(end / ratio)) + 1;
        parts += QRect(left, first, right - left, last - first);
        x = end;
    }
    return parts;
}

// The direction the arrow and the colour show: the change's, at the tenth of a percent shown.
MarketDirection shownDirection(const CryptoPrice& crypto)
{
    // Rounding first keeps the arrow in step with the text: a change of 0.04 reads 0.0% and counts
    // as 0, while 0.06 reads 0.1% and counts as 0.1.
    return MarketDirections::fromChange(std::round(crypto.change * 10) / 10);
}

// Both drawsAs() and paint() ask here, so the comparison and the painting agree on which fits show
// an avatar and an arrow instead of text.
bool drawsAvatar(ClosedWingFit fit)
{
    return fit == ClosedWingFit::Housing || fit == ClosedWingFit::Compact;
}

} // namespace

// True when both rows would paint the same pixels at the same size, housing width, locale and
// logos; those four are not compared here, so callers that keep pictures must look after them.
bool CompactCoinRow::drawsAs(const CompactCoinRow& other) const
{
    const CryptoPrice& a = crypto;
    const CryptoPrice& b = other.crypto;
    if (showsChange != other.showsChange || isIsland != other.isIsland || fit != other.fit ||
        !(layout == other.layout) || a.coinId != b.coinId || a.symbol != b.symbol || a.isStale != b.isStale)
        return false;
    const bool avatar = drawsAvatar(fit);
    // The narrow fits draw the arrow whatever the setting; the full ones colour the change alone.
    if ((avatar || showsChange) && shownDirection(a) != shownDirection(b))
        return false;
    // The narrow fits paint no value, so a new price alone doesn't make them differ.
    if (avatar)
        return a.image == b.image;
    // The texts are compared, not the numbers: a price that moves by less than its format shows
    // needs no new picture.
    return valueText(a, showsChange) == valueText(b, showsChange);
}

QString CompactCoinRow::valueText(const CryptoPrice& crypto, bool showsChange)
{
    // The sign is dropped, as the colour carries the direction: −2.34 gives 2.3%, with the
    // locale's decimal mark.
    if (showsChange)
        return QLocale().toString(std::fabs(crypto.change), 'f', 1) + QLatin1Char('%');
    return formatPrice(crypto.quoteCurrency, crypto.price);
}

// The inset is a share of the notch height, capped so that 16 points remain where the notch has
// them, and 2 more points come off the side. At height 38 without an island: min(11, 7) = 7, then
// 38 − 14 − 2 = 22. The result is never below 14, even for a lower notch.
double CompactCoinRow::avatarSize(const ClosedNotchLayout& layout)
{
    const double h = layout.notchHeight;
    const double ratio = layout.isIsland ? 3.0 / 19 : 7.0 / 38;
    const double inset = std::min(std::max(std::floor((h - 16) / 2), 0.0), std::round(ratio * h));
    return std::max(h - 2 * inset, 16.0) - 2;
}

QFont CompactCoinRow::symbolFont()
{
    return notchBannerFont(11, QFont::Bold);
}

QFont CompactCoinRow::valueFont()
{
    return notchBannerFont(11, QFont::Medium);
}

void CompactCoinRow::paint(QPainter& painter, double width, double height, double housingWidth,
                           const MarketLogos& logos) const
{
    // Each wing is half of what the housing leaves; a housing wider than the row gives 0 rather
    // than a negative width.
    const double wing = std::max((width - housingWidth) / 2, 0.0);
    const MarketDirection direction = shownDirection(crypto);
    const QColor colour = showsChange ? MarketDirections::color(direction) : QColor(Qt::white);
    const QChar arrow = direction == MarketDirection::up     ? QChar(0x2191)
                        : direction == MarketDirection::down ? QChar(0x2193)
                                                             : QChar(0x2192);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied into the painter's own opacity, so a stale row also dims correctly inside a
    // caller's fade.
    if (crypto.isStale)
        painter.setOpacity(painter.opacity() * 0.5);
    if (drawsAvatar(fit)) {
        const double side = avatarSize(layout);
        const QRectF avatar((wing - side) / 2, (height - side) / 2, side, side);
        CoinAvatar::paint(painter, avatar, crypto.coinId, crypto.symbol, crypto.image, true, logos);
        painter.setFont(notchBannerFont(11, QFont::Bold));
        painter.setPen(colour);
        painter.drawText(QRectF(width - wing, 0, wing, height), Qt::AlignCenter, QString(arrow));
        painter.restore();
        return;
    }
    const double leadingInset = isIsland ? 12 : 6;
    const double trailingInset = isIsland ? 12 : 8;
    const QRectF leading(leadingInset, 0, std::max(wing - leadingInset, 0.0), height);
    const QRectF trailing(width - wing, 0, std::max(wing - trailingInset, 0.0), height);
    painter.setFont(symbolFont());
    painter.setPen(Qt::white);
    // A coin without a symbol shows its id instead of an empty wing.
    const QString symbol = crypto.symbol.isEmpty() ? crypto.coinId : crypto.symbol;
    painter.drawText(leading, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(symbolFont()).elidedText(symbol, Qt::ElideRight, leading.width()));
    QString value = valueText(crypto, showsChange);
    // The arrow joins the value before eliding, so a narrow wing cuts the arrow first.
    if (showsChange && fit == ClosedWingFit::Full)
        value += QStringLiteral("\u2009") + arrow;
    painter.setFont(valueFont());
    painter.setPen(colour);
    painter.drawText(trailing, Qt::AlignVCenter | Qt::AlignRight,
                     QFontMetricsF(valueFont()).elidedText(value, Qt::ElideRight, trailing.width()));
    painter.restore();
}

CoinTickerView::CoinTickerView(Clock& clock, Scheduler& frames, const MarketLogos& logos, QWidget* parent)
    : QWidget(parent), m_logos(logos), m_tween(clock, frames)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Read as the symbol it shows; the closed notch's summary names the rest.
    announceAsText(this);
    // A picture that arrives replaces the monogram the rows were drawn with.
    connect(&logos.images, &RemoteImageCache::loaded, this, [this] { dropPictures(); });
    connect(&logos.relay, &StockLogoStore::loaded, this, [this] { dropPictures(); });
    m_frames.drawsIn([this] { return drawnParts(); });
    m_frames.composesWith([this](QImage& frame, const QRegion& parts) { return composeSlots(frame, parts); });
}

// Both caches must go: drawsAs() knows nothing of the logo stores, so a kept picture with the
// monogram would still match its row and come back.
void CoinTickerView::dropPictures()
{
    for (Picture& picture : m_pictures)
        picture = {};
    m_kept.clear();
    update();
}

// No revision is needed here, since picture() compares the housing width itself.
void CoinTickerView::setHousingWidth(double width)
{
    if (m_housingWidth == width)
        return;
    m_housingWidth = width;
    update();
}

// No row rolls the current coin out, the same coin is updated in place, and another coin rolls in.
// The first call never rolls, as there is nothing on screen to roll from.
void CoinTickerView::show(const std::optional<CompactCoinRow>& row, std::optional<TickerMotion> motion)
{
    if (!m_hasShown)
        motion.reset();
    m_hasShown = true;
    if (!row) {
        if (!m_shownID)
            return;
        m_front = 1 - m_front; // the old front becomes the back; the new front is empty
        m_slots[m_front] = SlotState{};
        rowChanged(m_front);
        m_shownID.reset();
        setAccessibleName({});
        roll(false, true, motion);
        return;
    }
    setAccessibleName(row->crypto.symbol);
    if (m_shownID == row->crypto.coinId) {
        SlotState& front = m_slots[m_front];
        const bool drawnOtherwise = !front.row || !front.row->drawsAs(*row);
        // The row is stored even if it draws the same, so the slot holds the latest data; only a
        // visible difference costs a new picture. A roll under way goes on and takes the new
        // picture at its next frame.
        front.row = row;
        if (drawnOtherwise) {
            rowChanged(m_front);
            update();
        }
        return;
    }
    // The old front turns into the outgoing slot. The new row overwrites the other slot, so a coin
    // still rolling out there is dropped in favour of the incoming one.
    m_front = 1 - m_front;
    m_slots[m_front].row = row;
    rowChanged(m_front);
    m_shownID = row->crypto.coinId;
    roll(true, m_slots[1 - m_front].row.has_value(), motion);
}

// Brings the front slot in and the other one out; show() must have swapped m_front and filled the
// slots before. Without a motion, or while the widget is hidden, both jump to their resting
// values.
void CoinTickerView::roll(bool hasIncoming, bool hasOutgoing, std::optional<TickerMotion> motion)
{
    // The token ties the end callback to this roll, so an earlier roll's end can't hide a slot
    // that a later one uses.
    const int token = ++m_generation;
    SlotState& incoming = m_slots[m_front];
    SlotState& outgoing = m_slots[1 - m_front];
    // Start from what is on screen when a transition is under way, else from the resting values.
    const bool moving = m_tween.isRunning();
    // These four values are read before the tween stops, because afterwards isRunning() no longer
    // tells a roll under way from one at rest. A roll cut short at opacity 0.5 continues from 0.5
    // without a jump.
    const double inOpacity = moving && !incoming.hidden ? incoming.opacity : 0;
    const double inLift = moving && !incoming.hidden ? incoming.translation : (motion ? motion->lift : 0);
    const double outOpacity = moving ? outgoing.opacity : (outgoing.hidden ? 0 : 1);
    const double outLift = moving ? outgoing.translation : 0;
    m_tween.stop();
    if (hasIncoming)
        incoming.hidden = false;
    if (!motion || !isVisible()) {
        incoming.opacity = 1;
        incoming.translation = 0;
        outgoing.opacity = 0;
        outgoing.translation = 0;
        outgoing.hidden = true;
        update();
        return;
    }
    const QEasingCurve bezier = [&] {
        QEasingCurve eased(QEasingCurve::BezierSpline);
        if (motion->easesOut)
            eased.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        else
            eased.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return eased;
    }();
    const std::optional<NotchAnimation> spring = motion->spring;
    const double duration = spring ? spring->settleTime() : motion->duration;
    const double lift = motion->lift;
    // Each frame draws the moment it is seen, a frame after it is drawn: so the first frame, drawn in
    // the turn that starts the roll, already moves (the turn shows a frame of its own and no wake-up
    // draws nothing), and the roll is at rest a frame before its time.
    const double lead = std::min(FrameTween::kFrameInterval, duration);
    m_tween.start(
        duration - lead,
        [bezier, spring, duration, lead](double t) {
            if (spring)
                return spring->progress(t + lead);
            return bezier.valueForProgress(std::clamp((t + lead) / duration, 0.0, 1.0));
        },
        [this, hasIncoming, hasOutgoing, inOpacity, inLift, outOpacity, outLift, lift](double p) {
            // Looked up by m_front at each tick; this stays right because show() follows each swap
            // with roll(), which stops the running tween.
            SlotState& in = m_slots[m_front];
            SlotState& out = m_slots[1 - m_front];
            if (hasIncoming) {
                // A spring may pass its end a little: the lift overshoots, the opacity stays within 0 … 1.
                in.opacity = std::clamp(inOpacity + (1 - inOpacity) * p, 0.0, 1.0);
                in.translation = inLift * (1 - p);
            }
            if (hasOutgoing) {
                out.opacity = std::clamp(outOpacity * (1 - p), 0.0, 1.0);
                // The outgoing row runs from where it is to −lift while the incoming one runs to
                // 0. With a lift of 10, halfway they stand at −5 and 5; an outgoing row caught at
                // 4 stands at 4 − 14 × 0.5 = −3.
                out.translation = outLift + (-lift - outLift) * p;
            }
            // Shown at once (the tween ticks on a timer of its own); the last frame joins the one the
            // roll's end shows.
            if (p < 1)
                m_frames.movedNow();
            else
                m_frames.moved();
        },
        [this, token] {
            if (m_generation != token)
                return;
            SlotState& out = m_slots[1 - m_front];
            out.hidden = true;
            out.translation = 0;
            m_frames.movedNow();
        });
}

void CoinTickerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_frames.paint(painter, event->region());
}

// A hidden ticker keeps no pictures in memory; picture() makes them again when they are next asked
// for.
void CoinTickerView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_frames.leave();
    for (Picture& picture : m_pictures)
        picture = {};
    m_kept.clear();
}

void CoinTickerView::rowChanged(int slot)
{
    // One counter serves both slots, so a revision number is not given out twice and an old
    // picture can't pass for a new row's.
    m_revisions[slot] = ++m_lastRevision;
}

// Returns the slot's picture, looking first at the one in use, then among the kept ones, and
// painting only if neither fits. The slot must hold a row. The reference points into the cache and
// the image behind it is replaced when the slot's row, size or ratio changes.
const QImage& CoinTickerView::picture(int slot, double pixelRatio) const
{
    Picture& picture = m_pictures[slot];
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    if (picture.revision != m_revisions[slot] || picture.housingWidth != m_housingWidth ||
        picture.image.size() != pixels || picture.image.devicePixelRatio() != pixelRatio) {
        picture.revision = m_revisions[slot];
        picture.housingWidth = m_housingWidth;
        const CompactCoinRow& row = *m_slots[slot].row;
        // drawsAs() formats both rows in the current locale, so a picture painted under another
        // one would wrongly match without its locale kept beside it.
        const QString locale = QLocale().name();
        const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const KeptPicture& entry) {
            return entry.row.drawsAs(row) && entry.locale == locale && entry.housingWidth == m_housingWidth &&
                   entry.image.size() == pixels && entry.image.devicePixelRatio() == pixelRatio;
        });
        if (kept != m_kept.end()) {
            // Copied before the rotation, which leaves the iterator on another entry. The image
            // shares its data and cache key with the kept one.
            picture.image = kept->image;
            picture.drawn = kept->drawn;
            // The entry moves to the front, so the list runs from the latest used to the longest
            // unused, which pop_back() below drops.
            std::rotate(m_kept.begin(), kept, kept + 1);
        } else {
            picture.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            picture.image.setDevicePixelRatio(pixelRatio);
            picture.image.fill(Qt::transparent);
            QPainter painter(&picture.image);
            row.paint(painter, width(), height(), m_housingWidth, m_logos);
            // Painting must end before the pixels are read and the image is shared with the kept
            // list.
            painter.end();
            picture.drawn = partsDrawnIn(picture.image);
            ++m_picturesDrawn;
            m_kept.insert(m_kept.begin(), {row, locale, m_housingWidth, picture.image, picture.drawn});
            if (m_kept.size() > kPicturesKept)
                m_kept.pop_back();
        }
    }
    return picture.image;
}

QRegion CoinTickerView::drawnParts() const
{
    // Asked for at every frame of a roll: made again only when a picture shown is, or lies elsewhere.
    const double ratio = devicePixelRatioF();
    Parts now;
    for (int index = 0; index < 2; ++index) {
        const SlotState& slot = m_slots[index];
        if (slot.hidden || !slot.row)
            continue;
        now.keys[index] = picture(index, ratio).cacheKey();
        // Rounded to whole device pixels, so a step too small to move the picture leaves the
        // region as it was.
        now.lifts[index] = std::round(slot.translation * ratio) / ratio; // as paintSlots() lays it
    }
    if (std::equal(now.keys, now.keys + 2, m_parts.keys) &&
        std::equal(now.lifts, now.lifts + 2, m_parts.lifts))
        return m_parts.region;
    for (int index = 0; index < 2; ++index) {
        // A key of 0 marks a slot that is hidden or has no row.
        if (now.keys[index] == 0)
            continue;
        const QRegion& drawn = m_pictures[index].drawn;
        const double lift = now.lifts[index];
        now.region += drawn.translated(0, int(std::floor(lift)));
        // A region has whole points only, so a lift between two of them covers both: at ratio 2, a
        // lift of 3.5 adds the parts moved by 3 and by 4.
        if (std::floor(lift) != lift)
            now.region += drawn.translated(0, int(std::ceil(lift)));
    }
    m_parts = std::move(now);
    return m_parts.region;
}

// Blends the moving slots straight into the frame's pixels. On false the frame is untouched, since
// nothing is written until both slots have passed the checks.
bool CoinTickerView::composeSlots(QImage& frame, const QRegion& parts) const
{
    // The frame's pixels must equal the widget's points, one to one; this is why the pictures are
    // asked for at ratio 1.0 and the translation is rounded to whole numbers below.
    if (frame.size() != size())
        return false;
    // Checked first: a frame is laid whole or not at all.
    const QImage* laid[2] = {nullptr, nullptr};
    for (int index = 0; index < 2; ++index) {
        const SlotState& slot = m_slots[index];
        if (slot.hidden || !slot.row || slot.opacity <= 0)
            continue;
        if (slot.opacity >= 1 && slot.translation == 0)
            return false; // at rest: painted directly
        const QImage& image = picture(index, 1.0);
        if (!laysOver(frame, image))
            return false;
        laid[index] = &image;
    }
    for (int index = 0; index < 2; ++index) {
        if (laid[index])
            layOver(frame, *laid[index], int(std::round(m_slots[index].translation)), m_slots[index].opacity,
                    parts);
    }
    return true;
}

// Paints the slots with a painter at any pixel ratio, slot 0 below slot 1 whichever is the front.
void CoinTickerView::paintSlots(QPainter& painter) const
{
    for (int index = 0; index < 2; ++index) {
        const SlotState& slot = m_slots[index];
        if (slot.hidden || !slot.row || slot.opacity <= 0)
            continue;
        if (slot.opacity >= 1 && slot.translation == 0) {
            slot.row->paint(painter, width(), height(), m_housingWidth, m_logos);
            continue;
        }
        const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        const QImage& image = picture(index, ratio);
        painter.save();
        // The opacity applies to the finished picture as a whole, so overlapping shapes within a
        // row don't show through each other while it fades.
        painter.setOpacity(slot.opacity);
        // Snapped to device pixels so the text stays sharp, and with the same rounding as
        // drawnParts(), so the picture stays within the region given there.
        painter.drawImage(QPointF(0, std::round(slot.translation * ratio) / ratio), image);
        painter.restore();
    }
}

} // namespace lumrik
