// The previews kept between openings: what a store reports, which preview goes when the cache is full, and
// the size a window's picture is taken at.
#include "switcher/AltTabThumbnailCache.h"

#include "platform/WindowCapture.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

AltTabWindow windowOf(quint64 id, QString title = QStringLiteral("Term"), QSizeF size = {400, 300})
{
    AltTabWindow w;
    w.id = id;
    w.title = std::move(title);
    w.frame = QRectF(QPointF(0, 0), size);
    return w;
}

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool store(AltTabThumbnailCache& cache, const QImage& image, const AltTabWindow& window)
{
    return cache.store(image, AltTabThumbnail::fingerprintOf(image), window);
}

} // namespace

TEST(AltTabThumbnailCache, AStoreReportsWhetherTheVisiblePreviewChanged)
{
    AltTabThumbnailCache cache;
    const QImage red = filled({160, 100}, 0xffff0000);
    EXPECT_TRUE(store(cache, red, windowOf(1)));
    // The same pixels again: no change, yet the hint and use are refreshed.
    const quint64 used = cache.entries()[1].lastUse;
    EXPECT_FALSE(store(cache, red.copy(), windowOf(1, QStringLiteral("Renamed"))));
    EXPECT_EQ(cache.entries()[1].hint.title, QStringLiteral("Renamed"));
    EXPECT_GT(cache.entries()[1].lastUse, used);
    EXPECT_TRUE(store(cache, filled({160, 100}, 0xff00ff00), windowOf(1)));
    EXPECT_TRUE(store(cache, filled({160, 90}, 0xff00ff00), windowOf(1))) << "another size";
    EXPECT_EQ(cache.pixelCount(), 160 * 90);

    // A window is stale without a preview, or when its size or title moved on since.
    EXPECT_FALSE(cache.isStale(windowOf(1)));
    EXPECT_TRUE(cache.isStale(windowOf(1, QStringLiteral("Other"))));
    EXPECT_TRUE(cache.isStale(windowOf(1, QStringLiteral("Term"), {800, 600})));
    EXPECT_TRUE(cache.isStale(windowOf(2)));

    cache.remove(7); // none: nothing changes
    EXPECT_EQ(cache.entries().size(), 1);
    store(cache, red, windowOf(2));
    store(cache, red, windowOf(3));
    cache.keepOnly({2, 9});
    EXPECT_EQ(cache.entries().keys(), QList<quint64>{2});
    EXPECT_EQ(cache.pixelCount(), 160 * 100);
    cache.clear();
    EXPECT_EQ(cache.pixelCount(), 0);
}

TEST(AltTabThumbnailCache, TheLeastRecentlyUsedGoesWhenFull)
{
    AltTabThumbnailCache cache;
    const QImage small = filled({160, 100}, 0xff202020);
    for (quint64 id = 1; id <= 48; ++id)
        store(cache, small, windowOf(id));
    cache.use(1); // handed to an opening: newer than 2
    store(cache, small, windowOf(49));
    EXPECT_EQ(cache.entries().size(), 48);
    EXPECT_TRUE(cache.entries().contains(1));
    EXPECT_FALSE(cache.entries().contains(2));

    // One preview over the budget stays alone; the next store pushes it out.
    AltTabThumbnailCache large;
    store(large, filled({4000, 1000}, 0xff000000), windowOf(1));
    EXPECT_EQ(large.entries().size(), 1);
    EXPECT_EQ(large.pixelCount(), 4'000'000);
    store(large, small, windowOf(2));
    EXPECT_EQ(large.entries().keys(), QList<quint64>{2});
    EXPECT_EQ(large.pixelCount(), 160 * 100);
}

TEST(WindowCapture, APictureFitsThePreviewAndIsNeverEnlarged)
{
    struct Case {
        QSizeF window;
        double scale;
        QSize pixels;
    };
    const Case cases[] = {
        {{1600, 1000}, 2, {320, 200}},
        {{100, 50}, 2, {200, 100}},
        {{1600, 400}, 1, {160, 40}},
        {{10, 5000}, 1, {1, 100}}, // a sliver keeps one pixel
        {{0, 300}, 2, {}},
        {{300, -1}, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowCapture::picturePixels(c.window, {160, 100}, c.scale), c.pixels) << c.window.width();
}
