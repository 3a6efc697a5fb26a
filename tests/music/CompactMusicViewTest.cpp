#include "music/ui/CompactMusicView.h"
#include "common/ui/MotionSurface.h"
#include "common/ui/WindowStorePresenter.h"
#include "music/CompactMusicGeometry.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/MusicPageGlow.h"
#include "music/ui/PlayingBars.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

NowPlayingInfo track(const QString& title, const QString& artist = QStringLiteral("Artist"))
{
    NowPlayingInfo info;
    info.title = title;
    info.artist = artist;
    info.duration = 200;
    return info;
}

int litPixels(const QImage& image, const QRect& area)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                ++lit;
    return lit;
}

} // namespace

TEST(PlayingBars, HeightsFollowThePhase)
{
    struct Case {
        double phase;
        double height;
    };
    for (const Case c : {Case{0, 8}, Case{0.25, 12}, Case{0.5, 8}, Case{0.75, 4}})
        EXPECT_NEAR(PlayingBars::barHeight(c.phase), c.height, 1e-9) << c.phase;

    // Reduced motion stands still at t = 0.3.
    const std::vector<double> still =
        PlayingBars::heights(PlayingBars::drawTime(QDateTime::currentDateTimeUtc(), true), 4, 0.15);
    ASSERT_EQ(still.size(), 4u);
    EXPECT_NEAR(still[0], 11.80, 0.01);
    EXPECT_NEAR(still[1], 9.24, 0.01);
    EXPECT_NEAR(still[2], 5.65, 0.01);
    EXPECT_NEAR(still[3], 4.00, 0.01);
    EXPECT_TRUE(PlayingBars::heights(0.3, 0, 0.15).empty());
    // The phase is the wall clock's: whole seconds change nothing.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'250, QTimeZone::utc());
    EXPECT_NEAR(PlayingBars::barHeight(PlayingBars::drawTime(at, false)), 12, 1e-9);
    EXPECT_NEAR(PlayingBars::barHeight(PlayingBars::drawTime(at.addSecs(86'401), false)), 12, 1e-9);
}

TEST(PlayingBars, TicksOnlyWhileShownAndMoving)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QWidget window;
    auto* bars = new PlayingBars(clock, scheduler, &window);
    EXPECT_FALSE(bars->isTicking()) << "not shown";
    window.show();
    EXPECT_TRUE(bars->isTicking());
    // The next of the second's 24 frames, a little early (timers run whole milliseconds).
    EXPECT_NEAR(scheduler.nextDelay(), 1.0 / 24 - 0.002, 1e-9);

    // Tucked: frozen at once; untucked: moving at once.
    bars->setTucked(true);
    EXPECT_FALSE(bars->isTicking());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    bars->setTucked(false);
    EXPECT_TRUE(bars->isTicking());

    // Covered: moving for 0.6 s, then frozen; uncovered: moving at once.
    bars->setCovered(true);
    scheduler.advance(0.59);
    EXPECT_TRUE(bars->isTicking());
    scheduler.advance(0.02);
    EXPECT_FALSE(bars->isTicking());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    bars->setCovered(false);
    EXPECT_TRUE(bars->isTicking());

    // Covers shorter than the wait never freeze them.
    for (int i = 0; i < 6; ++i) {
        bars->setCovered(true);
        scheduler.advance(0.5);
        bars->setCovered(false);
        scheduler.advance(0.1);
        EXPECT_TRUE(bars->isTicking()) << i;
    }

    bars->setReduceMotion(true);
    EXPECT_FALSE(bars->isTicking());
    bars->setReduceMotion(false);
    window.hide();
    EXPECT_FALSE(bars->isTicking());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(CompactMusicGeometry, FiguresForEachHeight)
{
    struct Case {
        ClosedNotchLayout layout;
        double box, cover, radius, lift, control;
    };
    const Case cases[] = {
        {{32, false}, 20, 20, 5, 4, 22},
        {{38, false}, 24, 24, 6, 4, 22},
        {{24, false}, 16, 16, 4, 0, 16},
        {{38, true}, 38, 26, 13, 0, 22},
    };
    for (const Case& c : cases) {
        const CompactMusicGeometry geometry{c.layout, ClosedWingFit::Full};
        SCOPED_TRACE(c.layout.notchHeight);
        EXPECT_EQ(geometry.wingBoxSide(), c.box);
        EXPECT_EQ(geometry.coverSide(), c.cover);
        EXPECT_EQ(geometry.coverCornerRadius(), c.radius);
        EXPECT_EQ(geometry.lift(), c.lift);
        EXPECT_EQ(geometry.controlDiameter(), c.control);
    }
    // Wide fits give the wings fixed widths, narrow ones square boxes.
    CompactMusicGeometry geometry{{32, false}, ClosedWingFit::Short};
    EXPECT_EQ(geometry.coverWingWidth(), 40);
    EXPECT_EQ(geometry.controlWingRect(300), QRectF(242, 0, 56, 32));
    geometry.fit = ClosedWingFit::Compact;
    EXPECT_EQ(geometry.coverWingWidth(), 20);
    EXPECT_EQ(geometry.controlWingRect(300), QRectF(280, 0, 20, 32));
}

TEST(MusicCoverFlight, ClosedDestinationAndReportedSlots)
{
    struct Case {
        ClosedNotchLayout layout;
        ClosedWingFit fit;
        QRectF frame;
        double radius;
    };
    const Case cases[] = {
        {{32, false}, ClosedWingFit::Full, {8, 4, 20, 20}, 5},
        {{32, false}, ClosedWingFit::Compact, {0, 4, 20, 20}, 5},
        {{37, false}, ClosedWingFit::Short, {8, 5, 23, 23}, 6},
        {{20, false}, ClosedWingFit::Full, {8, 2, 16, 16}, 4},
        {{32, true}, ClosedWingFit::Full, {5, 5, 22, 22}, 11},
        {{38, true}, ClosedWingFit::Full, {6, 6, 26, 26}, 13},
        {{32, false}, ClosedWingFit::Housing, {96, 12, 8, 8}, 2},
    };
    for (const Case& c : cases) {
        const MusicCoverFlight::ClosedRow row{c.fit, c.layout, 200, 0};
        const MusicCoverSlot slot = MusicCoverFlight::closedTargetSlot(row, {100, 16}, {});
        EXPECT_EQ(slot, (MusicCoverSlot{c.frame, c.radius})) << c.layout.notchHeight << " " << int(c.fit);
    }

    MusicCoverFlight flight;
    const MusicCoverFlight::ClosedRow row{ClosedWingFit::Full, {32, false}, 200, 0};
    flight.reportClosedSlot({QRectF(11, 4, 20, 20), 3}, ClosedWingFit::Full); // 3 pt off: ignored
    EXPECT_EQ(MusicCoverFlight::closedTargetSlot(row, {100, 16}, flight.closedSlots()).frame.x(), 8);
    flight.reportClosedSlot({QRectF(10, 4, 20, 20), 3}, ClosedWingFit::Full); // 2 pt off: used whole
    EXPECT_EQ(MusicCoverFlight::closedTargetSlot(row, {100, 16}, flight.closedSlots()),
              (MusicCoverSlot{QRectF(10, 4, 20, 20), 3}));
    flight.reportClosedSlot({QRectF(0, 0, 0, 0), 3}, ClosedWingFit::Short);
    flight.reportClosedSlot({QRectF(0, 0, 8, 8), 2}, ClosedWingFit::Housing);
    EXPECT_EQ(flight.closedSlots().size(), 1u);
    const MusicCoverFlight::ClosedRow housing{ClosedWingFit::Housing, {32, false}, 200, 0};
    EXPECT_EQ(MusicCoverFlight::closedTargetSlot(housing, {100, 16}, flight.closedSlots()).frame,
              QRectF(96, 12, 8, 8));

    flight.reportOpenSlot({QRectF(0, 0, 0, 10), 4}, 680);
    EXPECT_FALSE(flight.hasOpenSlot());
    flight.reportOpenSlot({QRectF(30, 60, 80, 80), 12}, 680);
    EXPECT_TRUE(flight.hasOpenSlot());
    EXPECT_EQ(flight.openSlotWidth(), 680.0);
}

TEST(MusicCoverFlight, InFlightOnlyBetweenTheEndsAndUntilSettled)
{
    MusicCoverFlight flight;
    const MusicCoverFlight::Motion half{0.5, 1, 680};
    EXPECT_FALSE(flight.isInFlight(true, half)) << "no open slot yet";
    flight.reportOpenSlot({QRectF(30, 60, 80, 80), 12}, 680);
    flight.setSettledTarget(std::nullopt);
    EXPECT_TRUE(flight.isInFlight(true, half));
    EXPECT_FALSE(flight.isInFlight(false, half)) << "no track or the flight off";
    EXPECT_FALSE(flight.isInFlight(true, {0, 1, 680}));
    EXPECT_FALSE(flight.isInFlight(true, {1, 1, 680}));
    EXPECT_TRUE(flight.isInFlight(true, {0.5, 1, 680.5}));
    EXPECT_FALSE(flight.isInFlight(true, {0.5, 1, 681})) << "measured under another width";
    flight.setSettledTarget(1.0);
    EXPECT_FALSE(flight.isInFlight(true, half)) << "settled";
    EXPECT_TRUE(flight.isInFlight(true, {0.5, 0, 680})) << "heading the other way";
}

TEST(MusicCoverFlight, FlyingCoverAtProgressZeroHalfAndOne)
{
    const MusicCoverSlot open{QRectF(40, 60, 120, 120), 16};
    const MusicCoverSlot closed{QRectF(8, 4, 20, 20), 4};
    const QPointF centre(100, 16);
    struct Case {
        double progress;
        double fallback;
        QRectF frame;
        double radius, opacity, openness;
    };
    const Case cases[] = {
        {0, 0, {40, 60, 120, 120}, 16, 1, 1},
        {0.5, 0, {24, 32, 70, 70}, 10, 1, 0.5},
        {1, 0, {8, 4, 20, 20}, 4, 1, 0},
        // Toward the housing centre: shrinking and gone by 0.75.
        {0.375, 1, {61, 42, 78, 78}, 10.75, 0.5, 0.625},
        {1, 1, {96, 12, 8, 8}, 2, 0, 0},
        // A spring's overshoot past the open end.
        {-0.05, 0, {41.6, 62.8, 125, 125}, 16.6, 1, 1},
    };
    for (const Case& c : cases) {
        const auto frame = MusicCoverFlight::flyingCover(open, closed, c.fallback, c.progress, centre, true);
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(frame.slot.frame.x(), c.frame.x(), 1e-9);
        EXPECT_NEAR(frame.slot.frame.y(), c.frame.y(), 1e-9);
        EXPECT_NEAR(frame.slot.frame.width(), c.frame.width(), 1e-9);
        EXPECT_NEAR(frame.slot.cornerRadius, c.radius, 1e-9);
        EXPECT_NEAR(frame.opacity, c.opacity, 1e-9);
        EXPECT_NEAR(frame.openness, c.openness, 1e-9);
    }
    // No closed destination: toward the housing whatever the fallback says.
    EXPECT_EQ(MusicCoverFlight::flyingCover(open, std::nullopt, 0, 1, centre, true).slot.frame,
              QRectF(96, 12, 8, 8));
    EXPECT_EQ(MusicCoverFlight::flyingCover(open, closed, 0, 0.5, centre, false).opacity, 0);
}

class CompactMusicViewTest : public ::testing::Test {
protected:
    CompactMusicViewTest()
    {
        window.resize(300, 60);
        view = new CompactMusicView(
            player, settings, [this](bool on) { artworkHovers.push_back(on); },
            [this](bool on) { controlHovers.push_back(on); }, [this] { ++taps; }, {clock, scheduler},
            &window);
        view->setGeometry(0, 0, 300, 32);
    }

    QImage render()
    {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view->render(&image, view->pos(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    MusicPlayerManager player;
    // Before the window: the view, going with it, still reports the end of its hovers.
    std::vector<bool> artworkHovers;
    std::vector<bool> controlHovers;
    int taps = 0;
    QWidget window;
    CompactMusicView* view = nullptr;
};

TEST_F(CompactMusicViewTest, DrawsCoverAndBarsWhilePlayingAndNothingWithoutATrack)
{
    window.show();
    EXPECT_FALSE(view->showsTrack());
    EXPECT_EQ(litPixels(render(), QRect(0, 0, 300, 32)), 0);

    NowPlayingInfo info = track(QStringLiteral("Song"));
    info.artwork = QImage(64, 64, QImage::Format_RGB32);
    info.artwork.fill(QColor(200, 40, 40));
    player.setNowPlaying(info);
    player.setIsPlaying(true);
    scheduler.advance(3); // the strip a new track brings comes and goes
    EXPECT_EQ(view->coverRect(), QRectF(8, 4, 20, 20));
    ASSERT_TRUE(view->playingBars());
    EXPECT_TRUE(view->playingBars()->isTicking());
    EXPECT_EQ(view->playingBars()->count(), 3);
    QImage image = render();
    EXPECT_EQ(image.pixelColor(18, 14).red(), 200) << "the cover";
    EXPECT_GT(litPixels(image, view->controlRect().toRect()), 10) << "the bars";

    // Paused: the bars fade out, then go and their timer with them; the play symbol shows.
    player.setIsPlaying(false);
    scheduler.advance(0.25);
    EXPECT_FALSE(view->playingBars());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_GT(litPixels(render(), view->controlRect().toRect()), 10);

    // Hovering the control shows the round face; a click plays.
    player.setIsPlaying(true);
    view->setHoveringControl(true);
    scheduler.advance(0.25);
    EXPECT_FALSE(view->playingBars());
    EXPECT_EQ(controlHovers, std::vector<bool>{true});
    view->setCoverInFlight(true);
    EXPECT_EQ(litPixels(render(), view->coverRect().toRect()), 0) << "the flying cover stands in";
}

// The control face grows in from 0.7 as it fades in over a 0.18 s ease-out while the bars fade out under it,
// and goes the same way; playing and paused trade the bars and the play symbol over 0.2 s; a new track's
// cover fades in over the old one on its spring.
TEST_F(CompactMusicViewTest, GlyphsAndCoversChangeByFades)
{
    window.show();
    NowPlayingInfo info = track(QStringLiteral("Song"));
    info.artwork = QImage(64, 64, QImage::Format_RGB32);
    info.artwork.fill(QColor(200, 0, 0));
    player.setNowPlaying(info);
    player.setIsPlaying(true);
    scheduler.advance(3);
    EXPECT_DOUBLE_EQ(view->playingBarsOpacity(), 1);

    view->setHoveringControl(true);
    EXPECT_DOUBLE_EQ(view->controlFacePresence(), 0);
    scheduler.advance(0.06);
    const double face = view->controlFacePresence();
    EXPECT_GT(face, 0.3);
    EXPECT_LT(face, 0.95);
    EXPECT_NEAR(view->playingBarsOpacity(), 1 - face, 0.01) << "the bars fade out under the face";
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(view->controlFacePresence(), 1);
    EXPECT_FALSE(view->playingBars());
    view->setHoveringControl(false);
    scheduler.advance(0.06);
    EXPECT_GT(view->controlFacePresence(), 0.05);
    EXPECT_LT(view->controlFacePresence(), 0.7);
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(view->controlFacePresence(), 0);
    EXPECT_DOUBLE_EQ(view->playingBarsOpacity(), 1);

    player.setIsPlaying(false);
    scheduler.advance(0.07);
    EXPECT_GT(view->playingBarsOpacity(), 0.05);
    EXPECT_LT(view->playingBarsOpacity(), 0.7);
    scheduler.advance(0.2);
    EXPECT_FALSE(view->playingBars());

    info.title = QStringLiteral("Next");
    info.artwork = QImage(64, 64, QImage::Format_RGB32);
    info.artwork.fill(QColor(0, 0, 200));
    player.setNowPlaying(info);
    EXPECT_DOUBLE_EQ(view->coverFade(), 0);
    scheduler.advance(0.12);
    EXPECT_GT(view->coverFade(), 0.2);
    EXPECT_LT(view->coverFade(), 0.9);
    const QColor between = render().pixelColor(18, 14);
    EXPECT_GT(between.red(), 20) << "the old cover still shows through";
    EXPECT_GT(between.blue(), 20) << "the new one comes in over it";
    scheduler.advance(1.5);
    EXPECT_DOUBLE_EQ(view->coverFade(), 1);
    const QColor after = render().pixelColor(18, 14);
    EXPECT_EQ(after.red(), 0);
    EXPECT_EQ(after.blue(), 200);
}

// A new track's accent (the bars, the round face) eases over from the last one on a spring of response
// 0.4 s; unseen, it changes at once.
TEST_F(CompactMusicViewTest, TheAccentEasesToANewTracksColour)
{
    window.show();
    NowPlayingInfo info = track(QStringLiteral("Song"));
    info.tint = QColor(200, 0, 0);
    player.setNowPlaying(info);
    player.setIsPlaying(true);
    scheduler.advance(3);
    const QColor red = CompactMusicView::accent(QColor(200, 0, 0));
    const QColor blue = CompactMusicView::accent(QColor(0, 0, 200));
    EXPECT_EQ(view->shownAccent(), red);

    info.title = QStringLiteral("Next");
    info.tint = QColor(0, 0, 200);
    player.setNowPlaying(info);
    EXPECT_EQ(view->shownAccent(), red) << "the spring starts from the colour drawn";
    scheduler.advance(0.1);
    const QColor between = view->shownAccent();
    EXPECT_LT(between.red(), red.red() - 20);
    EXPECT_GT(between.red(), blue.red() + 20);
    EXPECT_GT(between.blue(), red.blue() + 20);
    ASSERT_TRUE(view->playingBars());
    EXPECT_EQ(view->playingBars()->color().rgb(), between.rgb()) << "the bars are drawn in it";
    scheduler.advance(1.5);
    EXPECT_EQ(view->shownAccent(), blue);

    // A track without a tint eases to white at 0.7; hidden, the next colour is simply there.
    info.title = QStringLiteral("Plain");
    info.tint.reset();
    player.setNowPlaying(info);
    scheduler.advance(0.1);
    EXPECT_NE(view->shownAccent(), blue);
    EXPECT_NE(view->shownAccent(), CompactMusicView::accent(std::nullopt));
    scheduler.advance(1.5);
    EXPECT_EQ(view->shownAccent(), CompactMusicView::accent(std::nullopt));
    window.hide();
    info.title = QStringLiteral("Red again");
    info.tint = QColor(200, 0, 0);
    player.setNowPlaying(info);
    EXPECT_EQ(view->shownAccent(), red);
}

// The strip a new track brings rises in from the bottom as it fades in, on its spring, and goes the same way
// once its time is up; the row takes its place at once.
TEST_F(CompactMusicViewTest, TheStripComesAndGoesOnItsSpring)
{
    window.show();
    player.setNowPlaying(track(QStringLiteral("One")));
    scheduler.runDue();
    ASSERT_TRUE(view->showsStrip());
    EXPECT_LT(view->stripPresence(), 0.05);
    scheduler.advance(0.1);
    EXPECT_GT(view->stripPresence(), 0.2);
    EXPECT_LT(view->stripPresence(), 1);
    scheduler.advance(1.2);
    EXPECT_DOUBLE_EQ(view->stripPresence(), 1);
    scheduler.advance(1.3); // the strip's 2.5 s are up
    EXPECT_FALSE(view->showsStrip());
    scheduler.advance(0.1);
    EXPECT_GT(view->stripPresence(), 0);
    EXPECT_LT(view->stripPresence(), 0.9);
    scheduler.advance(1.5);
    EXPECT_DOUBLE_EQ(view->stripPresence(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no frames once the strip has gone";
}

TEST_F(CompactMusicViewTest, StripAfterATrackChangeAndWhileTheCoverIsHovered)
{
    window.show();
    player.setNowPlaying(track(QStringLiteral("One")));
    EXPECT_FALSE(player.showNowPlayingExpansion()) << "shown on the next turn";
    scheduler.runDue();
    EXPECT_TRUE(player.showNowPlayingExpansion()) << "a first track is a change too";
    scheduler.advance(2.5);
    EXPECT_FALSE(player.showNowPlayingExpansion());

    // Two changes 1 s apart: the strip goes 2.5 s after the first.
    player.setNowPlaying(track(QStringLiteral("Two")));
    scheduler.runDue();
    EXPECT_TRUE(player.showNowPlayingExpansion());
    EXPECT_TRUE(view->showsStrip());
    scheduler.advance(1);
    player.setNowPlaying(track(QStringLiteral("Three")));
    scheduler.advance(1.49);
    EXPECT_TRUE(player.showNowPlayingExpansion());
    scheduler.advance(0.02);
    EXPECT_FALSE(player.showNowPlayingExpansion());
    scheduler.advance(1);
    EXPECT_FALSE(player.showNowPlayingExpansion());

    // Same title and artist on another album: no strip.
    NowPlayingInfo other = track(QStringLiteral("Three"));
    other.album = QStringLiteral("Live");
    player.setNowPlaying(other);
    scheduler.advance(0.1);
    EXPECT_FALSE(player.showNowPlayingExpansion());

    // A hovered cover keeps the strip; leaving hides it at once.
    player.setNowPlaying(track(QStringLiteral("Four")));
    scheduler.runDue();
    view->setHoveringArtwork(true);
    scheduler.advance(3);
    EXPECT_TRUE(player.showNowPlayingExpansion());
    view->resize(300, 32 + CompactMusicView::kStripHeight);
    EXPECT_GT(litPixels(render(), QRect(0, 34, 300, 26)), 20) << "the strip's text";
    view->setHoveringArtwork(false);
    EXPECT_FALSE(player.showNowPlayingExpansion());
    EXPECT_EQ(artworkHovers, (std::vector<bool>{true, false}));
}

TEST(MusicPageGlow, EllipseUnderTheArtworkOnlyWithATint)
{
    MusicPageGlow glow;
    glow.resize(680, 340);
    glow.setGlow(QPointF(100, 50), std::nullopt);
    EXPECT_TRUE(glow.glowRect().isEmpty()) << "no tint, no glow";
    glow.setGlow(QPointF(100, 50), QColor(Qt::red));
    EXPECT_EQ(glow.glowRect(), QRectF(68 - 220, 58 - 118, 440, 236));
    // The centre going away keeps the last one.
    glow.setGlow(std::nullopt, QColor(Qt::red));
    EXPECT_EQ(glow.glowRect().center(), QPointF(68, 58));
    QImage image(glow.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    glow.render(&image, {}, QRegion(), QWidget::DrawChildren);
    EXPECT_GT(qAlpha(image.pixel(68, 58)), 40);
    EXPECT_EQ(qAlpha(image.pixel(300, 58)), 0) << "outside the ellipse";
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class RedPatch final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// Shows frames in an image of its own, as a presenter to the native window does (the store keeps what
// the widgets painted).
class OwnImagePresenter final : public FramePresenter {
public:
    QImage image{QSize(80, 40), QImage::Format_ARGB32_Premultiplied};
    QImage* beginFrame(const QRegion&) override { return &image; }
    void endFrame() override {}
    void resize(const QSize&) override {}
};

// A translucent top-level like the notch's panel: a black body with the bars on it, and the panel's
// motion surface over its own store.
struct SurfacedBars {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QWidget window;
    QWidget* body = new QWidget(&window);
    PlayingBars* bars = new PlayingBars(clock, scheduler, body);
    WindowStorePresenter* store = nullptr;
    std::unique_ptr<FramePresenter> storeOwner;
    MotionSurface* surface = nullptr;
    PaintCounter counter;

    OwnImagePresenter* own = nullptr;

    explicit SurfacedBars(bool ownImage = false)
    {
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(80, 40);
        body->setGeometry(10, 4, 60, 30);
        body->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        body->setPalette(palette);
        bars->setGeometry(17, 9, 14, 12);
        bars->installEventFilter(&counter);
        auto presenter = std::make_unique<WindowStorePresenter>(window);
        store = presenter.get();
        std::unique_ptr<FramePresenter> shows = std::move(presenter);
        if (ownImage) {
            storeOwner = std::move(shows);
            shows = std::make_unique<OwnImagePresenter>();
            own = static_cast<OwnImagePresenter*>(shows.get());
        }
        surface = new MotionSurface(
            window, std::move(shows), [this] { return store->shown(); }, scheduler);
        clock.setNow(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc()));
        window.show();
        QCoreApplication::processEvents();
    }
    // The notch's body painted again through the widgets (the bars with it).
    bool repaint()
    {
        const int before = counter.paints;
        body->repaint();
        return counter.paints > before;
    }
    QImage shown() const { return store->shown() ? store->shown()->copy() : QImage(); }
    // One frame of the bars, and whatever it sent the widgets.
    void frame()
    {
        scheduler.advance(PlayingBars::kFrameInterval);
        scheduler.runDue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
};

} // namespace

TEST(PlayingBars, FramesGoStraightToTheWindowAndMatchAWidgetPaint)
{
    SurfacedBars f;
    ASSERT_TRUE(f.repaint());
    ASSERT_TRUE(f.bars->isOnSurface());
    const QRect area(QPoint(27, 13), f.bars->size());
    const QImage first = f.shown();
    const int paints = f.counter.paints;

    for (int i = 0; i < 5; ++i)
        f.frame();
    EXPECT_EQ(f.surface->framesPresented(), 5);
    EXPECT_EQ(f.counter.paints, paints) << "no widget repaint per frame";
    const QImage surfaced = f.shown();
    EXPECT_NE(surfaced.copy(area), first.copy(area)) << "the bars moved";
    EXPECT_EQ(surfaced.pixelColor(area.topLeft() - QPoint(1, 1)), QColor(Qt::black)) << "the body stays";
    EXPECT_GT(litPixels(surfaced, area), 0);

    // The same moment painted through the widgets gives the same pixels.
    ASSERT_TRUE(f.repaint());
    EXPECT_EQ(f.shown(), surfaced);
    EXPECT_TRUE(f.bars->isOnSurface());
}

TEST(PlayingBars, FramesShownApartFromTheStoreKeepItUpToDateAndMatchAWidgetPaint)
{
    SurfacedBars f(/*ownImage=*/true);
    ASSERT_TRUE(f.repaint());
    ASSERT_TRUE(f.bars->isOnSurface());
    const QRect area(QPoint(27, 13), f.bars->size());
    const int paints = f.counter.paints;
    for (int i = 0; i < 5; ++i)
        f.frame();
    EXPECT_EQ(f.surface->framesPresented(), 5) << "no hand-back";
    EXPECT_EQ(f.counter.paints, paints);
    // The store holds the frame shown too: an exposure of the window shows it again.
    EXPECT_EQ(f.own->image.copy(area).convertToFormat(QImage::Format_ARGB32),
              f.shown().copy(area).convertToFormat(QImage::Format_ARGB32));
    ASSERT_TRUE(f.repaint());
    EXPECT_EQ(f.own->image.copy(area).convertToFormat(QImage::Format_ARGB32),
              f.shown().copy(area).convertToFormat(QImage::Format_ARGB32));
}

TEST(PlayingBars, FramesFallOnTheTwentyFourMomentsOfEachSecond)
{
    struct Case {
        qint64 ms; // of the second
        qint64 frame;
        double delay; // until the next frame
    };
    const QDateTime second = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc());
    // A timer that fires a little early or late still draws its own frame and keeps to the grid.
    for (const Case c : {Case{0, 0, 1.0 / 24 - 0.002}, Case{41, 1, 2.0 / 24 - 0.043},
                         Case{44, 1, 2.0 / 24 - 0.046}, Case{980, 24, 25.0 / 24 - 0.982}}) {
        const QDateTime now = second.addMSecs(c.ms);
        const qint64 frame = PlayingBars::frameAt(now);
        EXPECT_EQ(frame - PlayingBars::frameAt(second), c.frame) << c.ms;
        EXPECT_NEAR(PlayingBars::delayAfter(frame, now), c.delay, 1e-9) << c.ms;
    }
    // The last frame of a day is followed by the first of the next.
    const QDateTime late = QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59, 950), QTimeZone::utc());
    EXPECT_NEAR(PlayingBars::delayAfter(PlayingBars::frameAt(late), late), 0.048, 1e-9);
    const QDateTime turned = late.addMSecs(60);
    EXPECT_EQ(PlayingBars::frameAt(turned), 0);
    EXPECT_NEAR(PlayingBars::delayAfter(PlayingBars::frameAt(late), turned), 0, 1e-9);
}

TEST(PlayingBars, EachSecondShowsTheSamePicturesAndAWidgetPaintAgrees)
{
    SurfacedBars f;
    ASSERT_TRUE(f.repaint());
    const QRect area(QPoint(27, 13), f.bars->size());
    std::vector<QImage> firstSecond;
    for (int i = 0; i < 24; ++i) {
        f.frame();
        firstSecond.push_back(f.shown().copy(area));
    }
    for (int i = 0; i < 24; ++i) {
        f.frame();
        EXPECT_EQ(f.shown().copy(area), firstSecond[size_t(i)]) << i;
    }
    EXPECT_EQ(f.surface->framesPresented(), 48);
    EXPECT_NE(firstSecond[0], firstSecond[6]) << "the bars moved";
    const QImage surfaced = f.shown();
    ASSERT_TRUE(f.repaint());
    EXPECT_EQ(f.shown(), surfaced);

    // Bars of another colour are not shown from the pictures kept: the widget draws them.
    f.bars->setColor(Qt::red);
    const int presented = f.surface->framesPresented();
    f.scheduler.advance(PlayingBars::kFrameInterval);
    f.scheduler.runDue();
    EXPECT_EQ(f.surface->framesPresented(), presented);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage red = f.shown();
    int reds = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            reds += red.pixelColor(x, y).red() > 100 && red.pixelColor(x, y).green() < 40;
    EXPECT_GT(reds, 0);
    f.frame();
    EXPECT_EQ(f.surface->framesPresented(), presented + 1);

    // What lies under the bars changes: the pictures kept over the old body are not shown again.
    QPalette grey;
    grey.setColor(QPalette::Window, QColor(60, 60, 60));
    f.body->setPalette(grey);
    ASSERT_TRUE(f.repaint());
    for (int i = 0; i < 24; ++i) {
        f.frame();
        ASSERT_EQ(f.shown().pixelColor(area.topLeft()), QColor(60, 60, 60)) << i;
    }
    const QImage again = f.shown();
    ASSERT_TRUE(f.repaint());
    EXPECT_EQ(f.shown(), again);
}

TEST(PlayingBars, HandsBackToTheWidgetsWhenSomethingElseDrawsThere)
{
    SurfacedBars f;
    ASSERT_TRUE(f.repaint());
    ASSERT_TRUE(f.bars->isOnSurface());

    // A sibling on top of the bars: the surface must not paint over it.
    auto* cover = new RedPatch(f.body);
    cover->setGeometry(20, 9, 6, 12);
    cover->show();
    ASSERT_TRUE(f.repaint());
    ASSERT_EQ(f.shown().pixelColor(32, 15), QColor(Qt::red));
    const int presented = f.surface->framesPresented();
    for (int i = 0; i < 3; ++i) {
        f.frame();
        EXPECT_EQ(f.shown().pixelColor(32, 15), QColor(Qt::red)) << i;
        ASSERT_TRUE(f.repaint());
    }
    EXPECT_EQ(f.surface->framesPresented(), presented);

    // Gone again: the next frame takes the surface.
    delete cover;
    ASSERT_TRUE(f.repaint());
    f.frame();
    EXPECT_EQ(f.surface->framesPresented(), presented + 1);

    // Moved: the widgets place it, then the surface goes on from there.
    f.bars->move(30, 9);
    const int before = f.surface->framesPresented();
    f.frame();
    EXPECT_EQ(f.surface->framesPresented(), before);
    ASSERT_TRUE(f.repaint());
    f.frame();
    EXPECT_EQ(f.surface->framesPresented(), before + 1);

    // Frozen: nothing waits, neither a tick nor a frame.
    f.bars->setTucked(true);
    f.scheduler.runDue();
    EXPECT_FALSE(f.surface->isFramePending());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}
