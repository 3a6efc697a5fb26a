#include "notch/ui/NotchShadowLayer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lumrik;

namespace {

QImage canvas()
{
    QImage image(760, 420, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24})
                largest =
                    std::max(largest, std::abs(int((p[x] >> shift) & 0xff) - int((q[x] >> shift) & 0xff)));
        }
    }
    return largest;
}

struct Case {
    const char* name;
    NotchOutline outline;
    QRectF rect;
    NotchShadowLayer::Style style;
};

QColor black(double alpha)
{
    QColor color(Qt::black);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

TEST(NotchShadowLayer, DrawsWhatTheStrokesDrawAndRendersEachGeometryOnce)
{
    const Case cases[] = {
        {"open island", {0, 0, 1, 32, false}, {40.3, 6.6, 652.45, 310.2}, {black(0.5), 14, 4, 1}},
        {"closed island pill", {0, 0, 1, 16, false}, {283.7, 6, 190.4, 32}, {black(0.4), 5, 0, 1}},
        {"open notch", {10, 22, 0, 0, false}, {50, 0, 620.8, 300.5}, {black(0.7), 6, 0, 1}},
        {"closed quiet notch",
         {6, 10, 0, 0, false},
         {290.25, 0, 180, 32},
         {QColor(Qt::transparent), 6, 0, 1}},
        {"fading island", {0, 0, 1, 24, false}, {100.5, 10.25, 400, 200}, {black(0.5), 14, 4, 0.45}},
        {"morphing", {8, 14, 0.4, 20, false}, {120, 6, 500, 220}, {black(0.5), 10, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage direct = canvas();
        {
            QPainter painter(&direct);
            NotchShadowLayer::paintDirect(painter, c.outline.path(c.rect), c.style);
        }
        NotchShadowLayer layer;
        QImage cached = canvas();
        for (int i = 0; i < 2; ++i) {
            cached.fill(Qt::transparent);
            QPainter painter(&cached);
            layer.paint(painter, c.outline, c.rect, c.style);
        }
        EXPECT_LE(largestDifference(direct, cached), 2);
        // A morphing outline is drawn directly; any other is rendered once for both paints.
        EXPECT_EQ(layer.renderCount(), c.outline.island > 0 && c.outline.island < 1 ? 0 : 1);
        // Nothing outside the bounds.
        const QRect bounds = NotchShadowLayer::bounds(c.rect, c.style).toAlignedRect();
        QImage outside = cached.copy();
        {
            QPainter painter(&outside);
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(bounds, Qt::transparent);
        }
        EXPECT_EQ(largestDifference(outside, canvas()), 0);
    }
}

TEST(NotchShadowLayer, LeavesTheMiddleToABodyPaintedOverIt)
{
    const NotchShadowLayer::Style style{black(0.6), 10, 3, 1};
    for (const NotchOutline& outline :
         {NotchOutline{0, 0, 1, 30, false}, NotchOutline{10, 22, 0, 0, false}}) {
        SCOPED_TRACE(outline.island);
        const QRectF rect(60, 0, 520, 260);
        QImage direct = canvas();
        QImage covered = canvas();
        NotchShadowLayer layer;
        {
            QPainter painter(&covered);
            layer.paint(painter, outline, rect, style, false, true);
        }
        // Its middle is left as it was...
        EXPECT_EQ(covered.pixel(rect.center().toPoint()), qRgba(0, 0, 0, 0));
        // ...and once the body is painted over it, the whole looks as the strokes do.
        for (QImage* image : {&direct, &covered}) {
            QPainter painter(image);
            if (image == &direct)
                NotchShadowLayer::paintDirect(painter, outline.path(rect), style);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(outline.path(rect), Qt::black);
        }
        EXPECT_LE(largestDifference(direct, covered), 2);
    }
}

TEST(NotchShadowLayer, PaintsUnderThePaintersOpacity)
{
    const NotchOutline outline{0, 0, 1, 30, false};
    const QRectF rect(60, 8, 500, 240);
    const NotchShadowLayer::Style style{black(0.5), 14, 4, 1};
    QImage direct = canvas();
    QImage cached = canvas();
    NotchShadowLayer layer;
    for (QImage* image : {&direct, &cached}) {
        QPainter painter(image);
        painter.setOpacity(0.3);
        if (image == &direct)
            NotchShadowLayer::paintDirect(painter, outline.path(rect), style);
        else
            layer.paint(painter, outline, rect, style);
    }
    EXPECT_LE(largestDifference(direct, cached), 2);
}

// One layer drawing two notches in turn (a notch on each display, or a shadow and its outline alone):
// each is drawn from its own image, its straight stretch included.
TEST(NotchShadowLayer, DrawsEachOfTwoOutlinesInTurnFromItsOwnImage)
{
    const Case shapes[] = {
        {"wide notch", {10, 22, 0, 0, false}, {30, 0, 700.5, 300}, {black(0.7), 8, 2, 1}},
        {"small island", {0, 0, 1, 16, false}, {283.7, 6, 190.4, 32}, {black(0.4), 5, 0, 1}},
    };
    NotchShadowLayer layer;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : shapes) {
            SCOPED_TRACE(c.name);
            QImage direct = canvas();
            QImage cached = canvas();
            {
                QPainter painter(&direct);
                NotchShadowLayer::paintDirect(painter, c.outline.path(c.rect), c.style);
            }
            QPainter painter(&cached);
            layer.paint(painter, c.outline, c.rect, c.style);
            painter.end();
            EXPECT_LE(largestDifference(direct, cached), 2);
        }
    }
    EXPECT_EQ(layer.renderCount(), 2);
}

} // namespace

namespace {

TEST(NotchShadowLayer, AMovingOutlineSharesImagesByTheWholePixelAndRestsExactly)
{
    const NotchShadowLayer::Style style{black(0.7), 6, 0, 1};
    NotchShadowLayer layer;
    QImage image = canvas();
    QPainter painter(&image);
    // Frames of an opening: sizes and radii change; radii that round alike share an image.
    layer.paint(painter, {6.1, 10.2, 0, 0, false}, QRectF(300, 0, 160, 40), style, true);
    layer.paint(painter, {6.2, 10.1, 0, 0, false}, QRectF(250, 0, 260, 120), style, true);
    EXPECT_EQ(layer.renderCount(), 1);
    layer.paint(painter, {6.8, 11.4, 0, 0, false}, QRectF(240, 0, 280, 130), style, true);
    EXPECT_EQ(layer.renderCount(), 2);
    // At rest the radii are drawn as they are.
    layer.paint(painter, {6.1, 10.2, 0, 0, false}, QRectF(250, 0, 260, 120), style, false);
    EXPECT_EQ(layer.renderCount(), 3);
}

TEST(NotchShadowLayer, AMovingOutlineFadesWithoutNewImagesAndStaysCloseToItsStrokes)
{
    const NotchOutline outline{0, 0, 1, 30, false};
    const QRectF rect(60, 8, 500, 240);
    NotchShadowLayer layer;
    for (const double opacity : {0.1, 0.35, 0.6, 0.85, 1.0}) {
        SCOPED_TRACE(opacity);
        const NotchShadowLayer::Style style{black(0.5), 14, 4, opacity};
        QImage direct = canvas();
        QImage cached = canvas();
        // As in the notch: the shadowed layer fades in under the body, which is drawn over it opaque.
        for (QImage* image : {&direct, &cached}) {
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (image == &direct)
                NotchShadowLayer::paintDirect(painter, outline.path(rect), style);
            else
                layer.paint(painter, outline, rect, style, true);
            painter.fillPath(outline.path(rect), Qt::black);
        }
        EXPECT_LE(largestDifference(direct, cached), 8);
    }
    EXPECT_EQ(layer.renderCount(), 1);
}

TEST(NotchShadowLayer, AWholeOpeningAndClosingIsDrawnAgainFromItsImages)
{
    // An opening with the shadow, a closing without it (its colour clear while the blur radius still
    // reads 6): the second round renders nothing.
    NotchShadowLayer layer;
    QImage image = canvas();
    QPainter painter(&image);
    const auto round = [&] {
        for (int step = 0; step <= 40; ++step) {
            const double t = step / 40.0;
            const QRectF rect(QRect(380 - 5 * step, 0, 200 + 10 * step, 32 + 5 * step)); // the shell's pixels
            layer.paint(painter, {6 + 14 * t, 10 + 16 * t, 0, 0, false}, rect, {black(0.7), 6, 0, 1}, true);
            layer.paint(painter, {6 + 14 * t, 10 + 16 * t, 0, 0, false}, rect, {black(0), 6, 0, 1}, true);
        }
    };
    round();
    const int first = layer.renderCount();
    round();
    EXPECT_EQ(layer.renderCount(), first);
    // The clear shadow is the outline alone, whatever its radius.
    layer.paint(painter, {6, 10, 0, 0, false}, QRectF(380, 0, 200, 32), {black(0.5), 0, 0, 1}, true);
    EXPECT_EQ(layer.renderCount(), first);
}

} // namespace
