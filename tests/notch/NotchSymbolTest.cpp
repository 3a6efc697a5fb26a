#include "common/ui/NotchSymbol.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The bounding box of what a symbol paints at 40 px.
QRect paintedBounds(const QString& name)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    NotchSymbol::paint(painter, QRectF(0, 0, 48, 48), name, Qt::white, 40);
    painter.end();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST(NotchSymbolTest, SuggestionBannerSymbolsAreDrawnAcrossTheirBoxNotAsTheFallbackDot)
{
    const QRect dot = paintedBounds(QStringLiteral("no.such.symbol"));
    ASSERT_LT(dot.width(), 20);
    for (const auto* name : {"calendar.badge.plus", "wand.and.sparkles"}) {
        const QRect bounds = paintedBounds(QString::fromLatin1(name));
        EXPECT_GT(bounds.width(), 30) << name;
        EXPECT_GT(bounds.height(), 30) << name;
    }
}
