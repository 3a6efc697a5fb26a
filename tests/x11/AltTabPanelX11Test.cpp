// The switcher's panel on a real X server: its fade drawn by the server, its rest through its own store. The
// panel's frames run on a manual clock; the server's answers are waited for.
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "support/SwitcherPanels.h"
#include "support/TestSupport.h"
#include "x11/WindowPixels.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>

using namespace lumrik;

namespace {

AltTabPanel::Desktop testDesktop()
{
    return test::switcherDesktop();
}

std::unique_ptr<AltTabSession> makeSession()
{
    return test::switcherSession(4);
}

QImage preview()
{
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(QColor(40, 150, 220));
    QPainter(&image).fillRect(QRect(0, 0, 160, 20), QColor(20, 20, 20));
    return image;
}

// What the window shows, and what painting the panel anew shows.
bool showsItsPicture(AltTabPanel& panel)
{
    const QSize size = panel.size() * panel.devicePixelRatio();
    const QImage shown = test::windowPixels(*panel.windowHandle(), size);
    const QImage painted = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !shown.isNull() && shown == painted;
}

// Runs the panel's frames until its fade and springs have come to rest (ten seconds of its time at most).
bool settle(ManualScheduler& scheduler, const AltTabPanel& panel)
{
    for (int frame = 0; frame < 600 && (panel.isFading() || panel.isMoving()); ++frame)
        scheduler.advance(FrameTween::kFrameInterval);
    return !panel.isFading() && !panel.isMoving();
}

} // namespace

// With an alpha channel the panel's fades are drawn by the server; what changes meanwhile (a preview, the
// choice moving) is in the frames that follow, and at rest the window shows exactly what painting the panel
// anew shows, through its own store again.
TEST(AltTabPanelOnX, FadesOnTheServerAndComesToRestWithItsOwnPixels)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    auto session = makeSession();
    AltTabPanel panel(clock, scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_TRUE(panel.isFading());
    EXPECT_TRUE(panel.fadesOnServer());
    // The compositor lays the fade's opacity on the window, which maps clear.
    EXPECT_EQ(test::windowOpacity(*panel.windowHandle()), 0u);
    // Mid-fade the margins around the card stay clear (the picture is sent with its alpha).
    ASSERT_TRUE(test::waitUntil([&] { return panel.windowHandle()->isExposed(); }));
    scheduler.advance(FrameTween::kFrameInterval);
    ASSERT_GT(panel.shown(), 0);
    const std::optional<std::uint32_t> opacity = test::windowOpacity(*panel.windowHandle());
    ASSERT_TRUE(opacity);
    EXPECT_NEAR(*opacity / double(0xffffffffu), panel.shown(), 1e-6);
    const QImage midway = test::windowPixels(*panel.windowHandle(), panel.size() * panel.devicePixelRatio());
    ASSERT_FALSE(midway.isNull()) << "the window is mapped: the server answers for its pixels";
    if (panel.fadesOnServer())
        EXPECT_EQ(qAlpha(midway.pixel(2, 2)), 0);
    session->setPreview(2, preview());
    session->changeSelection([](AltTabSelection& s) { s.move(1); });
    ASSERT_TRUE(settle(scheduler, panel));
    EXPECT_FALSE(panel.fadesOnServer());
    EXPECT_TRUE(test::waitUntil([&] { return showsItsPicture(panel); }));
    EXPECT_EQ(test::windowOpacity(*panel.windowHandle()), std::nullopt) << "at rest the window is opaque";
    const QSize size = panel.size() * panel.devicePixelRatio();
    const QPoint centre(size.width() / 2, size.height() / 2);
    const QRgb atRest = test::windowPixels(*panel.windowHandle(), size).pixel(centre);

    panel.close(true);
    session.reset();
    EXPECT_TRUE(panel.fadesOnServer());
    // A paint through the store while the compositor fades the window (an expose) is not faded twice.
    scheduler.advance(FrameTween::kFrameInterval * 2);
    ASSERT_GT(panel.shown(), 0.1);
    ASSERT_LT(panel.shown(), 0.9);
    panel.repaint();
    EXPECT_TRUE(test::waitUntil([&] {
        const QImage shown = test::windowPixels(*panel.windowHandle(), size);
        return !shown.isNull() && std::abs(qAlpha(shown.pixel(centre)) - qAlpha(atRest)) <= 2;
    })) << "the centre's alpha at rest: "
        << qAlpha(atRest);
    ASSERT_TRUE(settle(scheduler, panel));
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(panel.fadesOnServer());

    // The next opening sends only what changed, and comes to rest the same way.
    session = makeSession();
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_TRUE(panel.fadesOnServer());
    ASSERT_TRUE(settle(scheduler, panel));
    EXPECT_TRUE(test::waitUntil([&] { return showsItsPicture(panel); }));
    panel.close(false);
}

// An opaque panel (no compositor) comes and goes at once: nothing is faded, on the server or off it.
TEST(AltTabPanelOnX, AnOpaquePanelHasNoFade)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    auto session = makeSession();
    AltTabPanel panel(clock, scheduler, testDesktop(), false);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_FALSE(panel.fadesOnServer());
    EXPECT_EQ(panel.shown(), 1.0);
    panel.close(true);
    EXPECT_TRUE(panel.isHidden());
}
