/*
 * Paints the icon alternative held in a variant and runs the two things that change over time,
 * coin logos and the glyph's drop-in. A logo is requested when the icon or the source changes, and
 * its answer is kept only if the request is still the latest. For a glyph, showEvent starts a
 * tween that writes m_glyphProgress and asks for a repaint; paintGlyph turns that progress into
 * scale, rotation, offset, blur and opacity. Both paths end in update(), so all drawing stays in
 * paintEvent.
 */
#include "notch/ui/NotchNotificationIcon.h"

#include "common/Easing.h"
#include "common/ImageBlur.h"
#include "common/Palette.h"
#include "common/Spring.h"
#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

constexpr Spring kGlyphSpring{0.62, 0.58};
constexpr double kGlyphDelay = 0.1;
constexpr double kGlyphReduced = 0.25;

// Moves each colour channel the given part of the way to 1 and keeps alpha: a red of 0.5 with
// amount 0.18 becomes 0.59. An amount within 0 … 1 keeps the channels in range.
QColor lighter(const QColor& color, qreal amount)
{
    return QColor::fromRgbF(color.redF() + (1 - color.redF()) * amount,
                            color.greenF() + (1 - color.greenF()) * amount,
                            color.blueF() + (1 - color.blueF()) * amount, color.alphaF());
}

} // namespace

NotchNotificationIcon::NotchNotificationIcon(NotchNotification::Icon icon, bool reduceMotion, Clock& clock,
                                             Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_icon(std::move(icon)), m_reduceMotion(reduceMotion), m_glyphTween(clock, scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(32, 32);
    if (std::holds_alternative<NotchNotification::LumrikIcon>(m_icon) ||
        std::holds_alternative<NotchNotification::GlyphIcon>(m_icon))
        setAccessibleName(QString()); // decorative
}

void NotchNotificationIcon::setIcon(NotchNotification::Icon icon)
{
    // Compared before the move below empties the argument. It holds for equal icons of whichever
    // kind; an equal coin keeps its logo and isn't requested again.
    const bool sameCoin = m_icon == icon;
    m_icon = std::move(icon);
    if (!sameCoin)
        requestCoinLogo();
    update();
}

void NotchNotificationIcon::setCoinLogoSource(CoinLogoSource source)
{
    m_coinLogoSource = std::move(source);
    requestCoinLogo();
}

void NotchNotificationIcon::requestCoinLogo()
{
    // Raised even when no request follows, so that an answer still on its way is dropped: with
    // request 1 pending, a change to a symbol makes this 2, and the answer carrying 1 no longer
    // matches.
    const int request = ++m_coinLogoRequest;
    // Cleared before the source is called, because the source may answer within that call;
    // clearing afterwards would wipe the new logo.
    m_coinLogo = QImage();
    const auto* coin = std::get_if<NotchNotification::CoinIcon>(&m_icon);
    if (!coin || !m_coinLogoSource)
        return;
    // The answer may come after the widget is gone. The QPointer is null by then, and the callback
    // tests it before it reads a member.
    QPointer<NotchNotificationIcon> self(this);
    m_coinLogoSource(coin->id, coin->imageURL, [self, request](QImage image) {
        if (!self || request != self->m_coinLogoRequest)
            return;
        self->m_coinLogo = std::move(image);
        self->update();
    });
}

NotchNotificationIcon::GlyphEffect NotchNotificationIcon::glyphEffect(bool isSettled, bool reduceMotion)
{
    const qreal opacity = isSettled ? 1 : 0;
    // Under reduced motion the unsettled glyph already has its final place and size, so only the
    // opacity is left to animate.
    if (isSettled || reduceMotion)
        return {1, 0, 0, 0, opacity};
    return {0.35, -14, -22, 3, opacity};
}

NotchNotificationIcon::GlyphEffect NotchNotificationIcon::glyphEffectAt(qreal progress, bool reduceMotion)
{
    const GlyphEffect from = glyphEffect(false, reduceMotion);
    const GlyphEffect to = glyphEffect(true, reduceMotion);
    // Not clamped, so the spring's overshoot carries through: progress 1.1 gives scale 1.065,
    // offsetY 2.2, blur -0.3 and opacity 1.1. paintGlyph copes with the last two.
    auto mix = [&](qreal a, qreal b) { return a + (b - a) * progress; };
    return {mix(from.scale, to.scale), mix(from.rotation, to.rotation), mix(from.offsetY, to.offsetY),
            mix(from.blur, to.blur), mix(from.opacity, to.opacity)};
}

void NotchNotificationIcon::finishAnimations()
{
    // Stopped first, so that no further frame replaces the final progress. Called before the
    // widget is first shown, this also keeps showEvent from starting the drop-in, as the glyph
    // counts as settled.
    m_glyphTween.stop();
    m_glyphSettled = true;
    m_glyphProgress = 1;
    update();
}

qreal NotchNotificationIcon::titleLineHeight()
{
    // Measured on the first call and kept for the life of the process.
    static const qreal height = [] {
        const QFontMetricsF metrics(notchBannerFont(13, QFont::DemiBold));
        return std::round(metrics.ascent() + metrics.descent() + metrics.leading());
    }();
    return height;
}

QString NotchNotificationIcon::monogramText(const QString& symbol)
{
    // Trimmed before it is cut, so that leading spaces don't use up letters: " usdc" gives "USD".
    // An empty symbol gives an empty monogram.
    return symbol.trimmed().left(3).toUpper();
}

void NotchNotificationIcon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The drop-in starts at most once: when the widget is hidden and shown again, both flags are
    // already set.
    if (!std::holds_alternative<NotchNotification::GlyphIcon>(m_icon) || m_glyphSettled || m_glyphStarted)
        return;
    m_glyphSettled = true; // the target state; the animation draws the way there
    m_glyphStarted = true;
    const bool reduced = m_reduceMotion;
    // Reduced motion: a short ease out (cubic) that only fades; else, after a short pause, a springy drop
    // that overshoots a little before it settles.
    const double seconds = reduced ? kGlyphReduced : kGlyphDelay + kGlyphSpring.settleTime();
    m_glyphTween.start(
        seconds,
        [seconds, reduced](double t) {
            if (reduced)
                return Easing::outCubic(t / seconds);
            // Progress stays 0 during the pause, which keeps the glyph transparent, and the
            // spring's own time starts after it: t = 0.3 reads the spring at 0.2 s. This is why
            // the total duration includes the delay.
            return t <= kGlyphDelay ? 0.0 : kGlyphSpring.progress(t - kGlyphDelay);
        },
        [this](double value) {
            m_glyphProgress = value;
            update();
        });
}

void NotchNotificationIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rect = QRectF(this->rect());
    // Each alternative has its own members, so the branch is chosen at compile time. The last
    // branch takes whatever isn't named before it: a newly added icon type would be drawn as the
    // program's mark without a compile error.
    std::visit(
        [&](const auto& icon) {
            using T = std::decay_t<decltype(icon)>;
            if constexpr (std::is_same_v<T, NotchNotification::CoinIcon>) {
                paintCoin(painter, rect, icon);
            } else if constexpr (std::is_same_v<T, NotchNotification::SymbolIcon>) {
                QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
                gradient.setColorAt(0, lighter(icon.tint, 0.18));
                gradient.setColorAt(1, icon.tint);
                painter.setPen(Qt::NoPen);
                painter.setBrush(gradient);
                painter.drawEllipse(rect);
                NotchSymbol::paint(painter, rect, icon.name, Qt::white, 13);
            } else if constexpr (std::is_same_v<T, NotchNotification::ImageIcon>) {
                if (!icon.image.isNull()) {
                    // Fitted whole and centred: a 64 × 32 image in the 32 × 32 widget is drawn 32
                    // × 16, with 8 points free above and below.
                    const QSizeF size = QSizeF(icon.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
                    painter.drawImage(QRectF(rect.center() - QPointF(size.width(), size.height()) / 2, size),
                                      icon.image);
                }
            } else if constexpr (std::is_same_v<T, NotchNotification::GlyphIcon>) {
                paintGlyph(painter, rect, icon.name);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Palette::brandCream);
                painter.drawEllipse(rect);
                NotchSymbol::paint(painter, rect, QStringLiteral("bird.fill"), Palette::brandCrimson, 13);
            }
        },
        m_icon);
}

void NotchNotificationIcon::paintCoin(QPainter& painter, const QRectF& rect,
                                      const NotchNotification::CoinIcon& coin) const
{
    QPainterPath clip;
    clip.addEllipse(rect);
    // Cuts a square logo to the circle. The disc painted next stays visible through transparent
    // parts of a logo and beside one that isn't square.
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(greyColor(1.0, 0.1));
    painter.drawEllipse(rect);
    if (!m_coinLogo.isNull()) {
        const QSizeF size = QSizeF(m_coinLogo.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(rect.center() - QPointF(size.width(), size.height()) / 2, size), m_coinLogo);
        return;
    }
    // The monogram: the ticker's letters, sized to the circle.
    const QString text = monogramText(coin.symbol);
    // Three letters need a smaller font to fit: at width 32 they get 9.6, one or two letters
    // 12.16.
    QFont font = notchBannerFont(rect.width() * (text.size() > 2 ? 0.3 : 0.38), QFont::Bold);
    painter.setFont(font);
    painter.setPen(greyColor(1.0, 0.92));
    painter.drawText(rect, Qt::AlignCenter, text);
}

void NotchNotificationIcon::paintGlyph(QPainter& painter, const QRectF& rect, const QString& name) const
{
    // showEvent sets m_glyphSettled when the drop-in begins, so that flag alone can't tell a
    // running glyph from a resting one. Settled but never started means finishAnimations came
    // first and the end look applies; once started, the progress decides; before either, the glyph
    // is transparent.
    const GlyphEffect effect = m_glyphSettled && !m_glyphStarted ? glyphEffect(true, m_reduceMotion)
                               : m_glyphStarted ? glyphEffectAt(m_glyphProgress, m_reduceMotion)
                                                : glyphEffect(false, m_reduceMotion);
    painter.save();
    painter.setOpacity(std::clamp<qreal>(effect.opacity, 0, 1));
    // The origin moves to the glyph's centre first, so that it turns and scales about its own
    // middle; symbolRect is centred on that origin to match.
    painter.translate(rect.center() + QPointF(0, effect.offsetY));
    painter.rotate(effect.rotation);
    painter.scale(effect.scale, effect.scale);
    const QRectF symbolRect(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
    // Also takes the resting glyph and the negative blur of an overshoot, which then need no
    // temporary image.
    if (effect.blur < 0.05) {
        NotchSymbol::paint(painter, symbolRect, name, Qt::white, 25);
        painter.restore();
        return;
    }
    // Blurred while it falls: the symbol drawn into an image with room for the blur, softened there. The
    // blur is in the banner's points, so it is undone by the scale the image is drawn at.
    const qreal ratio = devicePixelRatioF();
    // At the start, 3 / 0.35 gives a radius of about 8.6 and a margin of 18, so a 32-point glyph
    // gets a 68-point image. The floor of 0.1 keeps the division away from zero.
    const qreal radius = effect.blur / std::max<qreal>(effect.scale, 0.1);
    const qreal margin = std::ceil(radius * 2);
    const QRectF padded = symbolRect.adjusted(-margin, -margin, margin, margin);
    QImage image((padded.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The enclosing braces end this painter before blurImage changes the pixels it draws into.
        QPainter into(&image);
        into.setRenderHint(QPainter::Antialiasing);
        // Shifts the centred rect so that its top left lies at (margin, margin), since the image's
        // own origin is its top left corner.
        NotchSymbol::paint(into, symbolRect.translated(margin, margin).translated(-symbolRect.topLeft()),
                           name, Qt::white, 25);
    }
    blurImage(image, radius * ratio);
    painter.drawImage(padded, image);
    painter.restore();
}

} // namespace lumrik
