/*
 * Draws a selectable card for one notch background: a picture in a rounded frame, with a round
 * mark and the name below. setSelected is the way in for the choice; it moves m_look between 0
 * (resting) and 1 (chosen), at once or on a spring, and asks for a repaint. paintEvent derives the
 * frame, the mark and the caption from that one number, so they change together. previewHeight
 * serves both the size and the painting, which keeps the two in step.
 */
#include "settings/ui/NotchBackgroundChoice.h"

#include "common/BrandAssets.h"
#include "common/NotchAnimation.h"
#include "common/Palette.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {

// Width to height of the area when there is no picture: a width of 114 would give a height of 47.
constexpr double kAspect = 114.0 / 47.0;
constexpr double kPadding = 3;
constexpr double kCaptionHeight = 18;
constexpr double kGap = 8;

// Each picture is read once per process; a missing one stays empty.
const std::optional<QImage>& preview(NotchBackground background)
{
    // Both pictures are read on the first call, whichever background it asks for.
    static const std::optional<QImage> normal = BrandAssets::notchBackgroundNormal();
    static const std::optional<QImage> glass = BrandAssets::notchBackgroundGlass();
    return background == NotchBackground::LiquidGlass ? glass : normal;
}

double previewHeight(NotchBackground background)
{
    const auto& image = preview(background);
    // Keeps the picture's proportions: one of 200 by 100 gets half of kPreviewWidth as its height.
    // The width is checked before it divides.
    if (image && !image->isNull() && image->width() > 0)
        return NotchBackgroundChoice::kPreviewWidth * image->height() / image->width();
    return NotchBackgroundChoice::kPreviewWidth / kAspect;
}

} // namespace

NotchBackgroundChoice::NotchBackgroundChoice(NotchBackground choice, QWidget* parent)
    : QAbstractButton(parent), m_choice(choice)
{
    setCursor(Qt::PointingHandCursor);
    // One of the backgrounds: a radio button to assistive technologies, checked while chosen.
    setCheckable(true);
    setAutoExclusive(true);
    setAccessibleName(name(choice));
    setFixedSize(sizeHint());
}

QString NotchBackgroundChoice::name(NotchBackground background)
{
    return background == NotchBackground::LiquidGlass
               ? QCoreApplication::translate("NotchBackgroundChoice", "Liquid Glass")
               : QCoreApplication::translate("NotchBackgroundChoice", "Normal");
}

void NotchBackgroundChoice::setSelected(bool selected)
{
    // The first call always counts as a change but never springs, so a card appears in its state
    // without moving. A card that is not visible jumps as well.
    const bool changed = !m_hasSelection || selected != m_selected;
    const bool springs = m_hasSelection && changed && isVisible();
    m_hasSelection = true;
    m_selected = selected;
    // Auto-exclusive: a chosen card is unchecked only by another one being checked.
    setAutoExclusive(false);
    // Done even when nothing changed, because a click on a checkable button alters its checked
    // state by itself.
    setChecked(selected);
    setAutoExclusive(true);
    if (!changed)
        return;
    const double target = selected ? 1 : 0;
    if (!springs) {
        m_tween.stop();
        m_look = target;
        update();
        return;
    }
    // Starts from the look drawn now, so a choice reversed in the middle of the spring turns back
    // without a jump.
    const double from = m_look;
    const NotchAnimation curve = NotchAnimation::spring(0.2, 0.85);
    m_tween.of(*this).start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, from, target](double fraction) {
            m_look = from + (target - from) * fraction;
            update();
        });
}

QSize NotchBackgroundChoice::sizeHint() const
{
    // The picture's height plus 32: twice 3 of padding, 8 of gap and 18 for the caption. Rounded
    // up so that nothing is cut off.
    const double height = previewHeight(m_choice) + 2 * kPadding + kGap + kCaptionHeight;
    return QSize(static_cast<int>(std::ceil(kPreviewWidth + 2 * kPadding)),
                 static_cast<int>(std::ceil(height)));
}

void NotchBackgroundChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double pictureHeight = previewHeight(m_choice);
    const QRectF picture(kPadding, kPadding, kPreviewWidth, pictureHeight);
    QPainterPath clip;
    clip.addRoundedRect(picture, 10, 10);
    // The rounded clip is for the picture alone; restore lifts it before the frame and the caption
    // are drawn outside it.
    painter.save();
    painter.setClipPath(clip);
    const auto& image = preview(m_choice);
    if (image && !image->isNull())
        painter.drawImage(picture, *image);
    else
        painter.fillRect(picture, Qt::black);
    painter.restore();
    const QRectF frame(0, 0, kPreviewWidth + 2 * kPadding, pictureHeight + 2 * kPadding);
    // The chosen look, and the resting one, each drawn at its share of the way.
    const double look = std::clamp(m_look, 0.0, 1.0);
    const QColor resting = SettingsStyle::white(0.12);
    const QColor chosen(Palette::accentCrimson);
    const auto mix = [look](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(
            a.redF() + (b.redF() - a.redF()) * look, a.greenF() + (b.greenF() - a.greenF()) * look,
            a.blueF() + (b.blueF() - a.blueF()) * look, a.alphaF() + (b.alphaF() - a.alphaF()) * look);
    };
    // The line may follow the spring a little past its end: 1 wide at rest, 2 when chosen and 2.2
    // at most on the way.
    const double line = 1 + std::clamp(m_look, 0.0, 1.2);
    painter.setPen(QPen(mix(resting, chosen), line));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the line's width, so the stroke stays inside the card at each width. The
    // radius of 13 is the picture's 10 plus the padding of 3.
    painter.drawRoundedRect(frame.adjusted(line / 2, line / 2, -line / 2, -line / 2), 13, 13);

    const QRectF caption(0, frame.bottom() + kGap, width(), kCaptionHeight);
    const QRectF mark(caption.left(), caption.top() + (kCaptionHeight - 14) / 2, 14, 14);
    // The empty ring and the filled mark fade across each other; at either end only one of them is
    // drawn.
    if (look < 1) {
        painter.setOpacity(1 - look);
        painter.setPen(QPen(SettingsStyle::white(0.4), 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark.adjusted(0.7, 0.7, -0.7, -0.7));
    }
    if (look > 0) {
        painter.setOpacity(look);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Palette::accentCoral));
        painter.drawEllipse(mark);
        painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({mark.topLeft() + QPointF(3.5, 7.2), mark.topLeft() + QPointF(6, 9.8),
                                        mark.topLeft() + QPointF(10.5, 4.5)}));
    }
    // Back to full opacity, or the caption would inherit the share of the mark drawn last.
    painter.setOpacity(1);
    painter.setFont(SettingsStyle::font(12.5, QFont::Medium));
    painter.setPen(SettingsStyle::white(0.7 + 0.3 * look));
    // The 20 on the left leaves room for the mark of 14 and a space of 6.
    painter.drawText(caption.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name(m_choice));
    if (hasFocus())
        SettingsStyle::paintFocusRing(painter, QRectF(rect()), 13);
}

} // namespace lumrik
