/*
 * Checks the gauge, the icon and the buttons of a notch notification on three levels: static
 * functions that map a state to a look, pixels grabbed from the widgets, and animations sampled
 * over time. The widgets are handed a clock and a frame scheduler. Tests of a resting look pass
 * the still pair from the test support, while animation tests share a ManualClock with a
 * ManualScheduler and step it by advance(). An animation has to be started first, by show(), a new
 * value or an input event, before the advanced frames can move it.
 */
#include "notch/ui/NotchNotificationGaugeView.h"
#include "notch/ui/NotchNotificationIcon.h"
#include "notch/ui/NotchNotificationPillButton.h"
#include "notch/ui/NotchNotificationRoundButton.h"

#include "common/Palette.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using Gauge = NotchNotificationGaugeView;

TEST(NotchNotificationComponentsTest, GaugeLevelsColoursAndTexts)
{
    // The level goes in; the other three values are what must come out of the gauge's static
    // functions.
    struct Case {
        qint64 level;
        qreal fraction;
        bool green;
        const char* text;
    };
    // The fraction is held between 0 and 1 while the text keeps the raw level, so 150 fills the
    // ring once but reads 150%. The colour turns green between 20 and 21.
    for (const Case& c :
         {Case{-5, 0, false, "-5%"}, Case{0, 0, false, "0%"}, Case{20, 0.2, false, "20%"},
          Case{21, 0.21, true, "21%"}, Case{100, 1, true, "100%"}, Case{150, 1, true, "150%"}}) {
        EXPECT_DOUBLE_EQ(Gauge::fraction(c.level), c.fraction) << c.level;
        EXPECT_EQ(Gauge::ringColor(c.level).green() > 150, c.green) << c.level;
        EXPECT_EQ(Gauge::levelText(c.level), QString::fromLatin1(c.text));
    }
    // Either flag alone is enough to show the level; with both off the ring stays empty.
    EXPECT_DOUBLE_EQ(Gauge::shownFraction(60, false, false), 0);
    EXPECT_DOUBLE_EQ(Gauge::shownFraction(60, false, true), 0.6);
    EXPECT_DOUBLE_EQ(Gauge::shownFraction(60, true, false), 0.6);
    // The two values fit a step of 90 ms per position, which puts the second ring at 280 + 90 =
    // 370 ms.
    EXPECT_EQ(Gauge::fillDelayMs(0), 280);
    EXPECT_EQ(Gauge::fillDelayMs(2), 460);
}

TEST(NotchNotificationComponentsTest, GaugeRingRendersItsLevel)
{
    // Under reduced motion the ring shows the level at once: the top of the ring is coloured.
    Gauge full({QStringLiteral("c"), QStringLiteral("case"), 150, QStringLiteral("Case")}, 0, true,
               test::stillClock(), test::stillFrames());
    const QImage image = full.grab().toImage();
    const int centre = full.width() / 2;
    const QColor top = image.pixelColor(centre, 1);
    // High green together with low red tells the coloured arc from a pale or grey pixel, whose
    // channels lie close together.
    EXPECT_GT(top.green(), 150);
    EXPECT_LT(top.red(), 100);

    // A level of -5 gives a fraction of 0, so the same spot shows the bare track.
    Gauge empty({QStringLiteral("c"), QStringLiteral("case"), -5, QStringLiteral("Case")}, 0, true,
                test::stillClock(), test::stillFrames());
    const QColor track = empty.grab().toImage().pixelColor(centre, 1);
    EXPECT_LT(track.green(), track.red() + 30); // only the faint track, no green

    Gauge waiting({QStringLiteral("c"), QStringLiteral("case"), 80, QStringLiteral("Case")}, 1, false,
                  test::stillClock(), test::stillFrames());
    // Without reduced motion the ring starts empty, and the still frames keep it there.
    // finishAnimations() then takes it to its level with no frame passing.
    EXPECT_DOUBLE_EQ(waiting.displayedFraction(), 0);
    waiting.finishAnimations();
    EXPECT_DOUBLE_EQ(waiting.displayedFraction(), 0.8);
}

// Follows one ring through waiting, filling and resting: at 0.3 s it is still before its delay, at
// 0.7 s it is 0.33 s into the fill, and at 1.7 s it has arrived.
TEST(NotchNotificationComponentsTest, GaugeFillsAfterItsDelayOnTheGivenClock)
{
    ManualClock clock;
    ManualScheduler frames{clock};
    Gauge second({QStringLiteral("c"), QStringLiteral("case"), 80, QStringLiteral("Case")}, 1, false, clock,
                 frames);
    second.show();
    frames.advance(0.3); // the second ring waits 0.37 s
    EXPECT_DOUBLE_EQ(second.displayedFraction(), 0);
    frames.advance(0.4);
    EXPECT_GT(second.displayedFraction(), 0);
    EXPECT_LT(second.displayedFraction(), 0.8);
    frames.advance(1);
    EXPECT_DOUBLE_EQ(second.displayedFraction(), 0.8);
    // A new level moves the filled ring there.
    second.setGauge({QStringLiteral("c"), QStringLiteral("case"), 40, QStringLiteral("Case")});
    // Moving from 0.8 to 0.4 has to be complete within half a second.
    frames.advance(0.5);
    EXPECT_DOUBLE_EQ(second.displayedFraction(), 0.4);
}

TEST(NotchNotificationComponentsTest, GlyphDropsInOrOnlyFades)
{
    using Icon = NotchNotificationIcon;
    // The first flag says whether the glyph has arrived, the second whether motion is reduced.
    // Under reduced motion the starting effect differs from the resting one in its last value
    // alone, so nothing moves, shrinks or blurs.
    EXPECT_EQ(Icon::glyphEffect(false, false), (Icon::GlyphEffect{0.35, -14, -22, 3, 0}));
    EXPECT_EQ(Icon::glyphEffect(true, false), (Icon::GlyphEffect{1, 0, 0, 0, 1}));
    EXPECT_EQ(Icon::glyphEffect(false, true), (Icon::GlyphEffect{1, 0, 0, 0, 0}));
    EXPECT_EQ(Icon::glyphEffectAt(1, false), Icon::glyphEffect(true, false));
    // Halfway through a reduced entrance the scale is already 1.
    EXPECT_EQ(Icon::glyphEffectAt(0.5, true).scale, 1);
    // The text is trimmed, put in capitals and cut to three characters: " wbtc " becomes "WBTC"
    // and then "WBT".
    EXPECT_EQ(Icon::monogramText(QStringLiteral(" wbtc ")), QStringLiteral("WBT"));
    EXPECT_GT(Icon::titleLineHeight(), 10);
    // Equal to its own rounding, so the line height is a whole number.
    EXPECT_EQ(Icon::titleLineHeight(), std::round(Icon::titleLineHeight()));
}

TEST(NotchNotificationComponentsTest, GlyphWaitsThenSpringsIntoPlace)
{
    ManualClock clock;
    ManualScheduler frames{clock};
    NotchNotificationIcon glyph(NotchNotification::GlyphIcon{QStringLiteral("airpods")}, false, clock,
                                frames);
    glyph.show();
    frames.advance(0.09);
    EXPECT_DOUBLE_EQ(glyph.glyphProgress(), 0); // the drop waits a tenth of a second
    // Now 0.3 s after show(), which is 0.2 s into the drop: well under way but not yet at its
    // place.
    frames.advance(0.21);
    EXPECT_GT(glyph.glyphProgress(), 0.3);
    EXPECT_LT(glyph.glyphProgress(), 1);
    // Lightly damped: it passes its place before it rests there.
    double highest = 0;
    // Samples one second in sixty steps, because the overshoot is a brief peak that a single large
    // advance would jump over.
    for (int i = 0; i < 60; ++i) {
        frames.advance(1.0 / 60);
        highest = std::max<double>(highest, glyph.glyphProgress());
    }
    EXPECT_GT(highest, 1.02);
    frames.advance(3);
    // The comparison is exact to rounding, so the spring has to end on its target rather than
    // hover near it.
    EXPECT_DOUBLE_EQ(glyph.glyphProgress(), 1);

    NotchNotificationIcon reduced(NotchNotification::GlyphIcon{QStringLiteral("airpods")}, true, clock,
                                  frames);
    reduced.show();
    // This icon starts on a clock that has already run for several seconds, so its progress must
    // be counted from its own start. 0.26 s completes the fade.
    frames.advance(0.26);
    EXPECT_DOUBLE_EQ(reduced.glyphProgress(), 1);
}

TEST(NotchNotificationComponentsTest, FallingGlyphIsSoftenedByItsBlur)
{
    using Icon = NotchNotificationIcon;
    ManualClock clock;
    ManualScheduler frames{clock};
    Icon glyph(NotchNotification::GlyphIcon{QStringLiteral("headphones")}, false, clock, frames);
    glyph.show();
    // Part way down: half blurred, half faded in.
    frames.advance(0.1);
    // Stops on progress instead of at a fixed time, so the sample stays near the middle of the
    // drop even if the spring's timing is tuned.
    while (glyph.glyphProgress() < 0.5)
        frames.advance(1.0 / 60);
    const Icon::GlyphEffect effect = Icon::glyphEffectAt(glyph.glyphProgress(), false);
    // Makes sure the sampled frame really carries a blur; without one the pixel counts below would
    // prove nothing.
    ASSERT_GT(effect.blur, 0.3);
    // Pixels the glyph covers, and of those the ones near its strongest: a blur spreads the strokes into a
    // wide soft edge around a small core.
    struct Coverage {
        int covered = 0;
        int solid = 0;
        int peak = 0;
    };
    const auto coverage = [&glyph] {
        QImage image(glyph.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background. The image starts transparent, so
        // alpha then measures what the widget itself draws.
        glyph.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        Coverage c;
        // The peak needs a pass of its own, since the second pass measures against it. Mid-fade
        // the whole glyph is translucent: with a peak of 120, solid means an alpha above 108,
        // where a fixed limit near 255 would find nothing.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                c.peak = std::max(c.peak, qAlpha(image.pixel(x, y)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                c.covered += qAlpha(image.pixel(x, y)) > 8;
                c.solid += qAlpha(image.pixel(x, y)) > 0.9 * c.peak;
            }
        return c;
    };
    const Coverage falling = coverage();
    EXPECT_GT(falling.covered, 0);
    // Less than one covered pixel in five may be near the peak. With 200 covered pixels that
    // allows at most 39 solid ones.
    EXPECT_LT(falling.solid * 5, falling.covered); // sharp, about two in five would be near the peak
    frames.advance(3);
    const Coverage settled = coverage();
    EXPECT_GT(settled.peak, 250); // settled: sharp and opaque
    // The same ratio from the other side: once at rest, more than a fifth of the covered pixels
    // are solid.
    EXPECT_GT(settled.solid * 5, settled.covered);
}

TEST(NotchNotificationComponentsTest, CoinShowsItsLogoOnceTheSourceAnswers)
{
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // Holds the callback instead of answering at once, which lets the test look at the icon before
    // the logo arrives and choose when it does. It is declared before the icon because the source
    // lambda refers to it.
    std::function<void(QImage)> pending;
    QStringList asked;
    NotchNotificationIcon icon(NotchNotification::CoinIcon{QStringLiteral("dex:base:0xab"),
                                                           QStringLiteral("ab"),
                                                           QStringLiteral("https://logos.example/ab.png")},
                               false, test::stillClock(), test::stillFrames());
    icon.setCoinLogoSource(
        [&](const QString& id, const std::optional<QString>& url, std::function<void(QImage)> done) {
            // Joins id and address into one entry; a coin without an address is recorded with
            // nothing after the space.
            asked << id + QLatin1Char(' ') + url.value_or(QString());
            pending = std::move(done);
        });
    EXPECT_EQ(asked, QStringList{QStringLiteral("dex:base:0xab https://logos.example/ab.png")});
    const QPoint centre(16, 16);
    const QColor monogram = icon.grab().toImage().pixelColor(centre);
    EXPECT_FALSE(monogram.red() > 240 && monogram.green() < 20) << "the monogram, not the logo";

    pending(red);
    const QColor logo = icon.grab().toImage().pixelColor(centre);
    EXPECT_GT(logo.red(), 240);
    EXPECT_LT(logo.green(), 20);

    // Another coin in place: its own logo is asked for, and a late answer for the first is ignored.
    auto late = pending;
    // The first callback was copied into late beforehand, because this call makes the source run
    // again and overwrite pending with the one for ETH.
    icon.setIcon(NotchNotification::CoinIcon{QStringLiteral("ETH"), QStringLiteral("eth"), std::nullopt});
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(icon.coinLogo().isNull());
    // The answer belongs to the coin that was replaced. Accepting it would put the wrong logo on
    // ETH, so the logo must stay null.
    late(red);
    EXPECT_TRUE(icon.coinLogo().isNull());
}

TEST(NotchNotificationComponentsTest, ButtonsLookAndLabels)
{
    using Pill = NotchNotificationPillButton;
    // The flags are pressed and reduced motion, the results scale and opacity. Reduced motion
    // drops the shrinking but keeps the dimming.
    EXPECT_EQ(Pill::pressedLook(false, false), (Pill::PressedLook{1, 1}));
    EXPECT_EQ(Pill::pressedLook(true, false), (Pill::PressedLook{0.95, 0.8}));
    EXPECT_EQ(Pill::pressedLook(true, true), (Pill::PressedLook{1, 0.8}));

    Pill pill(QStringLiteral("Join"), QStringLiteral("video.fill"), 24, false, test::stillClock(),
              test::stillFrames());
    Pill plain(QStringLiteral("Join"), std::nullopt, 24, false, test::stillClock(), test::stillFrames());
    EXPECT_EQ(pill.height(), 24);
    // Widget widths are whole pixels, so the tolerance of 0.5 accepts a difference of 13 or 14.
    EXPECT_NEAR(pill.width() - plain.width(), 13.5, 0.5); // the symbol (9.5) and its spacing (4)
    const QImage pillImage = pill.grab().toImage();
    // Row 2 at mid-width lies near the top edge, above the label, so it shows the pill's own fill.
    EXPECT_EQ(pillImage.pixelColor(pill.width() / 2, 2).rgb(), QColor(Qt::white).rgb());

    // With no label, both the tooltip and the accessible name stay empty; the symbol name is not
    // used in its place.
    NotchNotificationRoundButton unlabeled(QStringLiteral("ellipsis"), 24, std::nullopt, test::stillClock(),
                                           test::stillFrames());
    EXPECT_TRUE(unlabeled.toolTip().isEmpty());
    EXPECT_TRUE(unlabeled.accessibleName().isEmpty());
    EXPECT_EQ(unlabeled.size(), QSize(24, 24));
    // These two looks are the ends of the hover animation; the next test compares its finished
    // amounts with them.
    EXPECT_NE(NotchNotificationRoundButton::look(true), NotchNotificationRoundButton::look(false));

    // The tooltip and the accessible name are separate texts here, the spoken one naming what is
    // dismissed.
    NotchNotificationDismissButton dismiss(24, test::stillClock(), test::stillFrames());
    EXPECT_EQ(dismiss.symbol(), QStringLiteral("xmark"));
    EXPECT_EQ(dismiss.toolTip(), QStringLiteral("Dismiss"));
    EXPECT_EQ(dismiss.accessibleName(), QStringLiteral("Dismiss notification"));
}

TEST(NotchNotificationComponentsTest, ButtonsEaseTheirHoverAndSpringTheirPress)
{
    ManualClock clock;
    ManualScheduler frames{clock};
    using Round = NotchNotificationRoundButton;
    Round round(QStringLiteral("ellipsis"), 24, QStringLiteral("More"), clock, frames);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent straight to the widget, so the hover starts without a visible window or a real pointer.
    QCoreApplication::sendEvent(&round, &enter);
    frames.advance(0.05);
    // An ease out: more than a third of the way after a third of the time, not yet there.
    EXPECT_GT(round.hoverAmount(), 0.4);
    EXPECT_LT(round.hoverAmount(), 1);
    frames.advance(0.2);
    EXPECT_DOUBLE_EQ(round.hoverAmount(), 1);
    EXPECT_EQ(Round::look(round.hoverAmount()), Round::look(true));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&round, &leave);
    frames.advance(0.2);
    EXPECT_EQ(Round::look(round.hoverAmount()), Round::look(false));

    using Pill = NotchNotificationPillButton;
    Pill pill(QStringLiteral("Join"), std::nullopt, 24, false, clock, frames);
    QTest::mousePress(&pill, Qt::LeftButton, {}, pill.rect().center());
    // The press alone changes nothing visible yet: the look moves when frames do.
    EXPECT_EQ(pill.currentLook(), (Pill::PressedLook{1, 1}));
    frames.advance(0.06);
    // Scale and opacity are both checked between their ends, so neither may jump ahead of the
    // other.
    const Pill::PressedLook midway = pill.currentLook();
    EXPECT_LT(midway.scale, 1);
    EXPECT_GT(midway.scale, 0.95);
    EXPECT_LT(midway.opacity, 1);
    EXPECT_GT(midway.opacity, 0.8);
    frames.advance(1);
    EXPECT_NEAR(pill.currentLook().scale, 0.95, 1e-9);
    EXPECT_NEAR(pill.currentLook().opacity, 0.8, 1e-9);
    QTest::mouseRelease(&pill, Qt::LeftButton, {}, pill.rect().center());
    frames.advance(1);
    EXPECT_EQ(pill.currentLook(), (Pill::PressedLook{1, 1}));

    // Reduced motion: the pill dims at once and keeps its size.
    Pill still(QStringLiteral("Join"), std::nullopt, 24, true, clock, frames);
    QTest::mousePress(&still, Qt::LeftButton, {}, still.rect().center());
    // No frame has been advanced since the press, which is what shows that the dimming is
    // immediate.
    EXPECT_EQ(still.currentLook(), (Pill::PressedLook{1, 0.8}));
    QTest::mouseRelease(&still, Qt::LeftButton, {}, still.rect().center());
}

} // namespace
} // namespace lumrik
