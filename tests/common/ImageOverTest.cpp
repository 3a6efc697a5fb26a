/*
 * Holds layOver to the result of QPainter, pixel for pixel, and laysOver to the image pairs it may
 * accept. Random but repeatable pictures are laid once by the painter, once by layOver over the
 * whole image and once over two separate parts. The painter's result serves as the expected one
 * for both.
 */
#include "common/ui/ImageOver.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <random>

using namespace lumrik;

namespace {

// Premultiplied pixels of every kind: clear, opaque and partly covered (antialiased text's edges).
QImage noise(QSize size, QImage::Format format, unsigned seed)
{
    // The fixed seed gives the same pixels on each run, so a failing combination can be repeated.
    QImage image(size, format);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // On average a quarter of the pixels are clear, a quarter opaque and half have a
            // random alpha.
            const int kind = int(random() % 4);
            const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : int(random() % 256);
            const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256), alpha);
            // setPixel stores the value as given in a premultiplied image, so the colour has to be
            // multiplied by its alpha beforehand.
            image.setPixel(x, y, qPremultiply(colour.rgba()));
        }
    }
    return image.convertToFormat(format);
}

} // namespace

// The pictures laid without a painter are the pixels the painter lays, for the opacities and lifts of a
// roll, over the window's pixels with and without alpha; nothing beyond the parts is touched.
TEST(ImageOver, LaysThePaintersPixelsOverTheParts)
{
    const QSize size(40, 12);
    const QImage picture = noise(size, QImage::Format_ARGB32_Premultiplied, 7);
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage under = noise(size, format, 11);
        // 0.999 and 0.001 sit next to full and no opacity, where a different rounding to whole
        // steps would show first.
        for (const double opacity : {1.0, 0.999, 0.75, 0.5, 0.3, 0.01, 0.001}) {
            // Negative lifts push the top rows out of the image. A lift of 12 equals the height,
            // so nothing of the picture lands and the pixels below must stay as they were.
            for (const int lift : {-4, -1, 0, 3, 12}) {
                SCOPED_TRACE(testing::Message()
                             << "format " << format << " opacity " << opacity << " lift " << lift);
                QImage painted = under;
                {
                    // The painter lives in its own block so that it has finished before its image
                    // is compared.
                    QPainter painter(&painted);
                    painter.setOpacity(opacity);
                    painter.drawImage(QPointF(0, lift), picture);
                }
                QImage laid = under;
                ASSERT_TRUE(laysOver(laid, picture));
                layOver(laid, picture, lift, opacity, laid.rect());
                EXPECT_EQ(laid, painted);

                // Two parts, as the wings: the rest stays as it was.
                const QRegion parts = QRegion(0, 0, 10, 12) + QRect(30, 2, 10, 6);
                // The second part starts at row 2 and ends at row 7, so rows as well as columns
                // must be clipped. Inside the parts the painter's pixels are expected, elsewhere
                // the untouched ones.
                QImage partly = under;
                layOver(partly, picture, lift, opacity, parts);
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        const QImage& expected = parts.contains(QPoint(x, y)) ? painted : under;
                        ASSERT_EQ(partly.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(ImageOver, TakesOnlyImagesItCanLay)
{
    // Each refused pair differs from an acceptable one in a single respect, so each refusal has
    // one cause. The pixels are never set, as only size, format and ratio are in question.
    const QImage picture(10, 4, QImage::Format_ARGB32_Premultiplied);
    QImage scaled(10, 4, QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(2);
    EXPECT_FALSE(laysOver(QImage(12, 4, QImage::Format_ARGB32_Premultiplied), picture)) << "another size";
    EXPECT_FALSE(laysOver(QImage(10, 4, QImage::Format_RGB16), picture)) << "another format";
    EXPECT_FALSE(
        laysOver(QImage(10, 4, QImage::Format_RGB32), picture.convertToFormat(QImage::Format_ARGB32)))
        << "a picture not premultiplied";
    EXPECT_FALSE(laysOver(scaled, picture)) << "two pixels per point";
    EXPECT_TRUE(laysOver(QImage(10, 4, QImage::Format_RGB32), picture));
}
