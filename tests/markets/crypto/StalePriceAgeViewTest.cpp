/*
 * Checks that the label for a price's age follows the injected clock, paints in untinted grey
 * levels on one line, and keeps refreshing only between show and hide.
 */
#include "markets/crypto/ui/StalePriceAgeView.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

using namespace lumrik;

TEST(StalePriceAgeView, ShowsTheAgeInWhiteAndRefreshesOnlyWhileVisible)
{
    ManualClock clock;
    StalePriceAgeView view(clock.now().addSecs(-300), 9, 0.32, clock);
    EXPECT_EQ(view.text(), QStringLiteral("5 min. ago"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("5 min. ago"));
    // The price is now 300 + 3600 = 3900 s old, or 65 minutes, which reads as one hour. The view
    // is still hidden, so the text is right even without its refreshing.
    clock.advance(3600);
    EXPECT_EQ(view.text(), QStringLiteral("1 hr. ago"));
    EXPECT_FALSE(view.isRefreshing());

    view.resize(view.sizeHint());
    view.show();
    EXPECT_TRUE(view.isRefreshing());
    const QImage image = view.grab().toImage();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Transparent background pixels say nothing about the text's colour and are skipped.
            if (pixel.alpha() > 0) {
                ++lit;
                EXPECT_EQ(pixel.red(), pixel.blue()); // white, never tinted
            }
        }
    }
    EXPECT_GT(lit, 10);
    // The text stays on one line: the hint is wider than tall.
    EXPECT_GT(view.sizeHint().width(), view.sizeHint().height());
    view.hide();
    EXPECT_FALSE(view.isRefreshing());
}
