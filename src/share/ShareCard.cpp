/*
 * Paints the share card from back to front: backdrop, notch with its shadows, footer, then the two
 * text lines. Everything is laid out in points, and the image's device pixel ratio turns points
 * into pixels. notchRect() is the shared measure: it places the notch and also gives the upper
 * limit for the texts, while the footer's returned top edge gives the lower one. The grain draws
 * its randomness from a generator that starts afresh on each call, so no state is carried from one
 * card to the next.
 */
#include "share/ShareCard.h"

#include "common/BrandAssets.h"
#include "common/ImageBlur.h"
#include "notch/NotchOutline.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace lumrik::ShareCard {

namespace {

const QColor kTopTone = QColor::fromRgbF(0.085F, 0.06F, 0.075F);
const QColor kBaseTone = QColor(11, 11, 16);
const QColor kRedGlow = QColor(200, 36, 47);
const QColor kGoldGlow = QColor(233, 180, 94);

constexpr int kGrainDots = 7000;
constexpr double kGrainDot = 0.7;
constexpr double kTextInset = 48;
constexpr double kFooterInset = 34;
constexpr double kFooterBottom = 24;
constexpr double kBirdSide = 26;
constexpr double kBrandSpacing = 10;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QFont cardFont(double pixelSize, QFont::Weight weight, double letterSpacing = 0)
{
    QFont font = QGuiApplication::font();
    // Qt accepts only pixel sizes above zero, so the rounded size is held at 1 or more.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

const NotchOutline kOutline{19, 24, 0, 100, false};

void paintBackdrop(QPainter& painter)
{
    const QRectF card(0, 0, width, height);
    QLinearGradient base(0, 0, 0, height);
    base.setColorAt(0, kTopTone);
    base.setColorAt(1, kBaseTone);
    painter.fillRect(card, base);

    QRadialGradient red(QPointF(0.5 * width, 0.2 * height), 470);
    red.setColorAt(0, withAlpha(kRedGlow, 0.55));
    red.setColorAt(0.45, withAlpha(kRedGlow, 0.18));
    red.setColorAt(1, withAlpha(kRedGlow, 0));
    painter.fillRect(card, red);

    QRadialGradient gold(QPointF(0.8 * width, 0.02 * height), 300);
    gold.setColorAt(0, withAlpha(kGoldGlow, 0.2));
    gold.setColorAt(1, withAlpha(kGoldGlow, 0));
    painter.fillRect(card, gold);

    // The grain goes over the glows but under the vignette, so the dots darken towards the corners
    // with the rest of the backdrop.
    paintGrain(painter, card.size());

    constexpr double inner = 260;
    constexpr double outer = 640;
    QRadialGradient vignette(QPointF(0.5 * width, 0.35 * height), outer);
    vignette.setColorAt(0, Qt::transparent);
    // Repeating the transparent stop at 260 / 640, about 0.41, keeps the middle clear out to 260
    // points from the centre; the darkening runs only from there to 640.
    vignette.setColorAt(inner / outer, Qt::transparent);
    vignette.setColorAt(1, withAlpha(Qt::black, 0.55));
    painter.fillRect(card, vignette);
}

// Shadows are soft: blurred at a quarter of the card's pixels, they look the same and cost a sixteenth.
constexpr double kShadowScale = 0.5;

// A blurred copy of path filled in color, drawn offset: a drop shadow.
void paintShadow(QPainter& painter, const QPainterPath& path, const QColor& color, double radius,
                 const QPointF& offset)
{
    const double scale = kShadowScale;
    // The margin of twice the radius leaves the blur room to fade out before the image ends. With
    // radius 36, a 540 × 240 outline gets 72 points on each side, so 684 × 384 points, or 342 ×
    // 192 pixels at half scale.
    const QRectF area = path.boundingRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    QImage shadow((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and whatever was left in them would be blurred into the
    // shadow.
    shadow.fill(Qt::transparent);
    {
        // The inner block ends this painter before blurImage() works on the same pixels.
        QPainter shape(&shadow);
        shape.setRenderHint(QPainter::Antialiasing);
        // The later call applies to the points first: the area's corner moves to the origin, then
        // everything is halved. With the corner at (58, -72), the point (130, 0) lands on pixel
        // (36, 36).
        shape.scale(scale, scale);
        shape.translate(-area.topLeft());
        shape.fillPath(path, color);
    }
    // The radius is given in points, so it shrinks with the image: 36 points become 18 pixels.
    blurImage(shadow, radius * scale);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area.translated(offset), shadow);
    painter.restore();
}

void paintNotch(QPainter& painter, ShareCardPage page, const std::optional<ShareNotchImage>& notch)
{
    const QRectF rect = notchRect(page, notch);
    const QPainterPath outline = kOutline.path(rect);
    // Both shadows must come before the notch, which covers their inner part and leaves just the
    // soft edge visible: a wide red one and a tighter black one.
    paintShadow(painter, outline, withAlpha(kRedGlow, 0.35), 36, QPointF(0, 14));
    paintShadow(painter, outline, withAlpha(Qt::black, 0.5), 10, QPointF(0, 4));
    // The same test as in notchRect(), so the rectangle's size and what is drawn into it always
    // come from the same source.
    if (notch && !notch->image.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, notch->image);
        painter.restore();
    } else {
        painter.fillPath(outline, Qt::black);
    }
    // The rim is fully transparent at the card's top edge, where the notch hangs, and grows to 16
    // % white at its bottom.
    QLinearGradient rim(rect.topLeft(), rect.bottomLeft());
    rim.setColorAt(0, withAlpha(Qt::white, 0));
    rim.setColorAt(1, withAlpha(Qt::white, 0.16));
    QPen pen(QBrush(rim), 0.75, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(outline, pen);
}

// One centred line that shrinks down to 70 % of its size to fit maxWidth, then is cut with an ellipsis.
struct FittedLine {
    QFont font;
    QString text;
};

FittedLine fitLine(const QString& text, double size, QFont::Weight weight, double letterSpacing,
                   double maxWidth)
{
    // Rounding up keeps the smallest size at or above 70 %: size 30 is tried from 30 down to 21,
    // size 15 from 15 down to 11. Letter spacing stays the same at every size.
    const int smallest = static_cast<int>(std::ceil(size * 0.7));
    for (int pixels = static_cast<int>(size); pixels >= smallest; --pixels) {
        const QFont font = cardFont(pixels, weight, letterSpacing);
        if (QFontMetricsF(font).horizontalAdvance(text) <= maxWidth)
            return {font, text};
    }
    const QFont font = cardFont(smallest, weight, letterSpacing);
    return {font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, maxWidth)};
}

void paintTexts(QPainter& painter, double top, double bottom)
{
    const double lineWidth = width - 2 * kTextInset;
    const FittedLine headline =
        fitLine(QCoreApplication::translate("ShareCard", "My notch finally has a job."), 30, QFont::DemiBold,
                -0.4, lineWidth);
    const FittedLine subline = fitLine(
        QCoreApplication::translate("ShareCard", "Crypto, stocks, music and files, right at the top of "
                                                 "your screen."),
        15, QFont::Medium, 0, lineWidth);
    const QFontMetricsF headMetrics(headline.font);
    const QFontMetricsF subMetrics(subline.font);
    const double blockHeight = headMetrics.height() + 7 + subMetrics.height();
    // Centres both lines in the gap between notch and footer. With top 240, a gap of 160 and a
    // block 60 high, y is 240 + 50 = 290. When the block is taller than the gap, the maximum keeps
    // it from climbing over the notch.
    const double y = top + std::max(0.0, (bottom - top - blockHeight) / 2);
    painter.setFont(headline.font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(kTextInset, y, lineWidth, headMetrics.height()), Qt::AlignCenter, headline.text);
    painter.setFont(subline.font);
    painter.setPen(withAlpha(Qt::white, 0.55));
    painter.drawText(QRectF(kTextInset, y + headMetrics.height() + 7, lineWidth, subMetrics.height()),
                     Qt::AlignCenter, subline.text);
}

// The footer row; returns its top edge.
double paintFooter(QPainter& painter, const QUrl& site)
{
    const QFont nameFont = cardFont(17, QFont::DemiBold, -0.2);
    const QFont platformFont = cardFont(13, QFont::Medium);
    const QFont siteFont = cardFont(15, QFont::DemiBold, 0.2);
    // The tallest item sets the row's height and the others are centred in it, so a larger system
    // font raises the footer's top edge instead of pushing the row below its bottom margin.
    const double rowHeight =
        std::max({kBirdSide, QFontMetricsF(nameFont).height(), QFontMetricsF(platformFont).height(),
                  QFontMetricsF(siteFont).height()});
    const double top = height - kFooterBottom - rowHeight;
    double x = kFooterInset;
    if (const auto bird = BrandAssets::bird(); bird && !bird->isNull()) {
        // Fits the picture into a 26-point square without distortion. One of 52 × 104 becomes 13 ×
        // 26 and is moved 6.5 points right to stay centred. Without a picture x does not advance,
        // so the name starts at 34 instead of 70.
        const QSizeF fitted = QSizeF(bird->size()).scaled(kBirdSide, kBirdSide, Qt::KeepAspectRatio);
        const QRectF box(x + (kBirdSide - fitted.width()) / 2, top + (rowHeight - fitted.height()) / 2,
                         fitted.width(), fitted.height());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, *bird);
        painter.restore();
        x += kBirdSide + kBrandSpacing;
    }
    const auto drawText = [&](const QFont& font, const QColor& color, const QString& text, double left) {
        painter.setFont(font);
        painter.setPen(color);
        // The returned advance leaves out the spare point added to the text box, so the next item
        // is spaced by the true text width.
        const double advance = QFontMetricsF(font).horizontalAdvance(text);
        painter.drawText(QRectF(left, top, advance + 1, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
        return advance;
    };
    x += drawText(nameFont, Qt::white, QStringLiteral("Lumrik"), x) + kBrandSpacing;
    const double brandEnd =
        x + drawText(platformFont, withAlpha(Qt::white, 0.45),
                     QCoreApplication::translate("ShareCard", "for Linux", "after the Lumrik name"), x);
    const QString host = siteText(site);
    if (!host.isEmpty()) {
        // The site may use what lies between the brand plus a 16-point gap and the right inset. If
        // the brand ends at 250, that is 766 - 266 = 500 points; a negative rest counts as 0.
        const double room = width - kFooterInset - (brandEnd + 16);
        const QString shown = QFontMetricsF(siteFont).elidedText(host, Qt::ElideRight, std::max(0.0, room));
        // Measured after shortening, so that the visible text ends exactly at the right inset.
        const double advance = QFontMetricsF(siteFont).horizontalAdvance(shown);
        drawText(siteFont, withAlpha(Qt::white, 0.72), shown, width - kFooterInset - advance);
    }
    return top;
}

} // namespace

std::uint64_t Grain::next()
{
    // Only this fixed step changes the state. The mixing below works on a copy, so the sequence
    // depends on nothing but the seed and the number of calls.
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Grain::nextUnit()
{
    // The largest 64-bit values round up to 2^64 when converted to double, which is why exactly 1
    // can occur.
    return static_cast<double>(next()) * 0x1p-64;
}

void paintGrain(QPainter& painter, const QSizeF& size)
{
    Grain grain;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kGrainDots; ++i) {
        // Each dot takes three numbers in the order x, y, opacity. Reordering these lines or
        // adding a draw would change the whole pattern.
        const double x = size.width() * grain.nextUnit();
        const double y = size.height() * grain.nextUnit();
        const double alpha = 0.03 + 0.07 * grain.nextUnit();
        painter.setBrush(withAlpha(Qt::white, alpha));
        painter.drawEllipse(QRectF(x, y, kGrainDot, kGrainDot));
    }
    painter.restore();
}

QRectF notchRect(ShareCardPage page, const std::optional<ShareNotchImage>& notch)
{
    // Uses the picture's size in points, not its pixel count. Without a picture, the Crypto page
    // gives a 540 × 240 rectangle at x = (800 - 540) / 2 = 130.
    const QSizeF size =
        notch && !notch->image.isNull() ? notch->size : QSizeF(540, ShareCardPages::placeholderHeight(page));
    return {(width - size.width()) / 2, 0, size.width(), size.height()};
}

QString siteText(const QUrl& site)
{
    if (site.isEmpty())
        return {};
    // An address written without a scheme parses as a plain path and has no host, so the whole
    // text is shown instead.
    const QString host = site.host(QUrl::FullyEncoded);
    return host.isEmpty() ? site.toString(QUrl::FullyEncoded) : host;
}

QImage render(ShareCardPage page, const std::optional<ShareNotchImage>& notch, const QUrl& site, double scale)
{
    QImage image(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                 QImage::Format_RGB32);
    // Must be set before the painter is opened, as it makes the painter's units points rather than
    // pixels.
    image.setDevicePixelRatio(scale);
    image.fill(kBaseTone);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(QRectF(0, 0, width, height));
    paintBackdrop(painter);
    paintNotch(painter, page, notch);
    // Painted before the texts because its top edge limits the space they are centred in.
    const double footerTop = paintFooter(painter, site);
    paintTexts(painter, notchRect(page, notch).bottom(), footerTop);
    return image;
}

} // namespace lumrik::ShareCard
