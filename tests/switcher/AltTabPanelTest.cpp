// The switcher's panel as it comes and goes: the fade and its curves on the panel's clock, a closing panel
// that no longer reads its session, and the glass under the panel and the search capsule: body, hairlines,
// outline and shadow in each look, and the look following the desktop's colour scheme while the panel is
// open.
#include "switcher/ui/AltTabPanel.h"

#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/Scheduler.h"
#include "switcher/AltTabSession.h"

#include "support/FakeWindowing.h"
#include "support/InMemoryDesktopSettings.h"
#include "support/QtPrinters.h"
#include "support/SwitcherPanels.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPainter>

#include <map>

using namespace lumrik;

namespace {

AltTabPanel::Desktop testDesktop()
{
    return test::switcherDesktop();
}

std::unique_ptr<AltTabSession> makeSession()
{
    return test::switcherSession();
}

using Look = AltTabGlassSurface::Look;

// A premultiplied pixel as fractions: alpha and red.
struct Shade {
    double alpha = 0;
    double red = 0;
};

// src (white or black at opacity) laid over below.
Shade over(const Shade& below, bool white, double opacity)
{
    return {opacity + below.alpha * (1 - opacity), (white ? opacity : 0) + below.red * (1 - opacity)};
}

Shade shadeAt(const QImage& image, int x, int y)
{
    const QRgb px = image.pixel(x, y); // premultiplied, as the image is
    return {qAlpha(px) / 255.0, qRed(px) / 255.0};
}

QImage transparentImage(QSize size, double pixelRatio = 1)
{
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// What the panel shows, drawn into a transparent image (the window's own background left out).
QImage render(AltTabPanel& panel)
{
    QImage image = transparentImage(panel.size());
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The panels' clock and frames, moved on by the test.
struct Frames {
    ManualClock clock;
    ManualScheduler scheduler{clock};

    // Runs frames until the panel's fade and springs have come to rest (ten seconds of its time at most).
    bool settle(const AltTabPanel& panel)
    {
        for (int frame = 0; frame < 600 && (panel.isFading() || panel.isMoving()); ++frame)
            scheduler.advance(FrameTween::kFrameInterval);
        return !panel.isFading() && !panel.isMoving();
    }
    // Moves the clock on by seconds at once and runs the frame due by then (none between).
    void frameAfter(double seconds)
    {
        clock.advance(seconds);
        scheduler.runDue();
    }
};

} // namespace

TEST(AltTabPanel, FadeCurves)
{
    EXPECT_EQ(AltTabPanel::fadeFor(true, false), (AltTabPanel::Fade{100, QEasingCurve::OutCubic}));
    EXPECT_EQ(AltTabPanel::fadeFor(true, true), (AltTabPanel::Fade{80, QEasingCurve::Linear}))
        << "reduced motion";
    EXPECT_EQ(AltTabPanel::fadeFor(false, false), (AltTabPanel::Fade{70, QEasingCurve::InCubic}));
    EXPECT_EQ(AltTabPanel::fadeFor(false, true), (AltTabPanel::Fade{70, QEasingCurve::InCubic}));
}

// Each fade takes its time on its curve, ends exactly at its end and leaves nothing scheduled.
TEST(AltTabPanel, FadesInAndOutOnGlassAndTheFramesStop)
{
    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_TRUE(panel.isFading());
    EXPECT_LT(panel.shown(), 1.0);
    frames.frameAfter(0.05);
    EXPECT_NEAR(panel.shown(), 0.875, 1e-9) << "half of its 100 ms, eased out (cubic)";
    frames.frameAfter(0.045);
    EXPECT_TRUE(panel.isFading()) << "at 95 ms";
    frames.scheduler.advance(FrameTween::kFrameInterval);
    EXPECT_FALSE(panel.isFading()) << "its next frame is its last";
    EXPECT_EQ(panel.shown(), 1.0);
    EXPECT_EQ(frames.scheduler.pendingCount(), 0) << "nothing runs at rest";

    // Closing with the fade: the session goes at once, the panel keeps its last frame and ignores the mouse.
    panel.close(true);
    session.reset(); // read after this, the sanitizer would tell
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(panel.isFading());
    EXPECT_FALSE(panel.grab().isNull());
    frames.frameAfter(0.035);
    EXPECT_NEAR(panel.shown(), 0.875, 1e-9) << "half of its 70 ms, eased in (cubic)";
    EXPECT_FALSE(panel.isHidden());
    frames.frameAfter(0.04);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.shown(), 0.0);
    EXPECT_FALSE(panel.isFading());
    EXPECT_EQ(frames.scheduler.pendingCount(), 0);
}

// The entrance draws the panel once and lays that picture down frame after frame; at rest the kept picture
// shows exactly what drawing the panel anew shows, and whatever changes (a preview arriving, during the fade
// or after it) is drawn at once.
TEST(AltTabPanel, TheKeptPictureOfTheEntranceFollowsEveryChange)
{
    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    (void)render(panel); // a frame of the fade: the picture is kept
    const quint64 first = session->selection().visible[0].id;
    QImage red(160, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    session->setPreview(first, red);
    ASSERT_TRUE(frames.settle(panel));
    const QPoint preview = panel.tileGeometry(0).topLeft() + QPoint(8 + 80, 8 + 50);
    const QImage kept = render(panel);
    EXPECT_EQ(QColor(kept.pixel(preview)), QColor(Qt::red)) << "a preview that arrived during the fade";

    // Anew: the choice moves away and back, and the panel is drawn again once its light has settled.
    const quint64 chosen = *session->selection().selectedID;
    session->changeSelection([&](AltTabSelection& s) { s.selectedID = first == chosen ? 2 : first; });
    session->changeSelection([&](AltTabSelection& s) { s.selectedID = chosen; });
    ASSERT_TRUE(frames.settle(panel));
    EXPECT_EQ(render(panel), kept);

    QImage blue = red;
    blue.fill(Qt::blue);
    session->setPreview(first, blue);
    const QImage inPlace = render(panel);
    EXPECT_EQ(QColor(inPlace.pixel(preview)), QColor(Qt::blue)) << "a preview that arrived at rest";

    // The tiles drawn again in place make the very picture that a panel drawing everything at once makes.
    AltTabPanel whole(frames.clock, frames.scheduler, testDesktop(), true);
    whole.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(whole));
    EXPECT_EQ(render(whole), inPlace);
}

// A session of the windows in order, each with a picture of its own colour.
std::unique_ptr<AltTabSession> sessionInOrder(const QList<quint64>& order)
{
    QList<AltTabWindow> windows;
    for (const quint64 id : order) {
        AltTabWindow w;
        w.id = id;
        w.title = QStringLiteral("Window %1").arg(id);
        w.appName = QStringLiteral("Terminal");
        windows.push_back(w);
    }
    auto session = std::make_unique<AltTabSession>(
        AltTabSelection(windows, false), AltTabLayout::make(int(order.size()), 1280, 800), 1.0, QPointF());
    for (const quint64 id : order) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(int(id * 29 % 360), 200, 220));
        session->setPreview(id, picture);
    }
    return session;
}

// From one opening to the next the windows' order moves their tiles: a tile drawn once is laid again from
// its kept picture wherever the glass under it is the same, and the panel shows exactly what a panel drawing
// everything anew shows.
TEST(AltTabPanel, TilesMovedByTheWindowsOrderAreLaidFromTheirKeptPictures)
{
    Frames frames;
    const QList<quint64> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    const auto open = [&](const QList<quint64>& order) {
        auto session = sessionInOrder(order);
        const int before = panel.tilesDrawn();
        panel.show(*session, QRect(0, 0, 1280, 800));
        EXPECT_TRUE(frames.settle(panel));
        const QImage shown = render(panel);
        const int drawn = panel.tilesDrawn() - before;
        AltTabPanel anew(frames.clock, frames.scheduler, testDesktop(), true);
        anew.show(*session, QRect(0, 0, 1280, 800));
        EXPECT_TRUE(frames.settle(anew));
        EXPECT_EQ(shown, render(anew)) << "the tiles laid again show what tiles drawn anew show";
        panel.close(false);
        return drawn;
    };
    EXPECT_EQ(open(ids), 12);
    // Switching to the second window and back: the first two swap, and the chosen one is lit.
    QList<quint64> swapped = ids;
    swapped.swapItemsAt(0, 1);
    EXPECT_EQ(open(swapped), 2) << "the two that changed place and light";
    EXPECT_EQ(open(ids), 0) << "both were drawn so before";
    EXPECT_EQ(open(swapped), 0);
    // Each window one place on (the last first): the tiles moving along their row keep their pictures.
    QList<quint64> rotated = ids;
    rotated.move(11, 0);
    EXPECT_EQ(open(rotated), 2) << "windows 12 and 6 changed rows: drawn over their new glass";
    EXPECT_LE(panel.keptTileBytes(), AltTabPanel::kKeptTileBytes);
}

// Kept tiles are let go when their window goes or shows something else, and are held under a bound.
TEST(AltTabPanel, KeptTilesGoWithTheirWindowOrItsChange)
{
    Frames frames;
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    auto session = sessionInOrder({1, 2, 3});
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    (void)render(panel);
    EXPECT_EQ(panel.keptTiles(), 3);
    QImage changed(160, 120, QImage::Format_RGB32);
    changed.fill(Qt::black);
    session->setPreview(3, changed);
    (void)render(panel);
    EXPECT_EQ(panel.keptTiles(), 3) << "the tile of window 3 as it was is gone, the new one kept";
    panel.close(false);

    auto fewer = sessionInOrder({1, 2});
    panel.show(*fewer, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    (void)render(panel);
    EXPECT_EQ(panel.keptTiles(), 2) << "window 3 is gone";
    panel.close(false);

    // Many windows over many openings: the kept pictures stay under their bound.
    QList<quint64> many;
    for (quint64 id = 1; id <= 18; ++id)
        many.push_back(id);
    for (int turn = 0; turn < 6; ++turn) {
        many.move(17, 0);
        auto moved = sessionInOrder(many);
        panel.show(*moved, QRect(0, 0, 1280, 800));
        ASSERT_TRUE(frames.settle(panel));
        (void)render(panel);
        EXPECT_LE(panel.keptTileBytes(), AltTabPanel::kKeptTileBytes);
        panel.close(false);
    }
}

TEST(AltTabPanel, AnOpaquePanelComesAndGoesAtOnce)
{
    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), false);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_EQ(panel.shown(), 1.0);
    EXPECT_FALSE(panel.isFading());
    EXPECT_EQ(frames.scheduler.pendingCount(), 0);
    EXPECT_FALSE(panel.look().translucent);
    // Cut to its card: no dark frame where a translucent panel's margins and shadow would be.
    ASSERT_FALSE(panel.mask().isEmpty());
    const QRect card = panel.frame().grid;
    EXPECT_TRUE(panel.mask().contains(card.center()));
    EXPECT_FALSE(panel.mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(panel.mask().contains(QPoint(card.left() - 10, card.center().y()))) << "the margin is cut";
    EXPECT_FALSE(panel.mask().contains(card.topLeft())) << "the rounded corner is cut";
    panel.close(true);
    EXPECT_TRUE(panel.isHidden());
}

// The panel is kept from one opening to the next: a compositing manager that came or went in between makes
// the next opening translucent or opaque as the display now is, and its picture is drawn for that look.
TEST(AltTabPanel, AKeptPanelFollowsTheCompositorFromOneOpeningToTheNext)
{
    Frames frames;
    bool composited = true;
    AltTabPanel::Desktop desktop = testDesktop();
    desktop.translucent = [&] { return composited; };
    AltTabPanel panel(frames.clock, frames.scheduler, desktop, true);
    for (const bool now : {true, false, true}) {
        SCOPED_TRACE(testing::Message() << "composited " << now);
        composited = now;
        auto session = makeSession();
        panel.show(*session, QRect(0, 0, 1280, 800));
        ASSERT_TRUE(frames.settle(panel));
        EXPECT_EQ(panel.testAttribute(Qt::WA_TranslucentBackground), now);
        EXPECT_EQ(panel.look().translucent, now);
        const QImage shown = render(panel);
        // A translucent panel leaves its margin clear; an opaque one is cut to its card.
        EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 0);
        if (!now)
            EXPECT_TRUE(panel.mask().contains(panel.frame().grid.center()));
        EXPECT_EQ(panel.mask().isEmpty(), now) << "only an opaque panel is cut to its shape";
        panel.close(false);
        EXPECT_TRUE(panel.isHidden());
    }
}

TEST(AltTabGlassSurface, EveryLookByColourSchemeCompositorAndAccessibility)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(48, 48, 300, 200), 23, 23);
    const QSize size(396, 296);
    std::map<bool, int> shadowBelow; // by dark, with a compositor
    for (const bool dark : {false, true})
        for (const bool translucent : {false, true})
            for (const bool reduceTransparency : {false, true})
                for (const bool increaseContrast : {false, true}) {
                    const Look look{translucent, reduceTransparency, increaseContrast, dark};
                    SCOPED_TRACE(testing::Message() << "dark " << dark << ", translucent " << translucent
                                                    << ", reduced transparency " << reduceTransparency
                                                    << ", more contrast " << increaseContrast);

                    // The shadow: only over the desktop, never under the glass, as strong as the scheme says.
                    const QImage shadow = AltTabGlassSurface::shadow(card, size, 1.0, look);
                    EXPECT_EQ(shadow.isNull(), !translucent);
                    if (!shadow.isNull()) {
                        EXPECT_EQ(qAlpha(shadow.pixel(198, 148)), 0) << "nothing under the glass";
                        EXPECT_EQ(qAlpha(shadow.pixel(198, 246)), 0) << "nothing inside the bottom edge";
                        const int below = qAlpha(shadow.pixel(198, 252));
                        const double opacity = dark ? 0.45 : 0.2;
                        EXPECT_LE(below, opacity * 255 + 1);
                        EXPECT_GE(below, opacity * 255 * 0.5) << "below the card, where the shadow falls";
                        EXPECT_LT(qAlpha(shadow.pixel(198, 44)), below) << "it falls downwards";
                        EXPECT_EQ(qAlpha(shadow.pixel(2, 2)), 0);
                        shadowBelow[dark] = below;
                    }

                    // The body: smoked glass lets the desktop through; without a compositor, or with
                    // transparency reduced, it is opaque.
                    QImage body = transparentImage(size);
                    QPainter bodyPainter(&body);
                    AltTabGlassSurface::paintBody(bodyPainter, card, look);
                    bodyPainter.end();
                    const int middle = qAlpha(body.pixel(198, 148));
                    if (translucent && !reduceTransparency) {
                        EXPECT_GT(middle, 120);
                        EXPECT_LT(middle, 255);
                    } else {
                        EXPECT_EQ(middle, 255);
                    }

                    // The edge at twice the size, on nothing: the outer device pixel has the dark hairline
                    // over the light one, the next the light one alone, the third nothing; the contrast
                    // outline (one point) lies over both.
                    QImage edge = transparentImage(size, 2);
                    QPainter edgePainter(&edge);
                    AltTabGlassSurface::paintEdge(edgePainter, card, look);
                    edgePainter.end();
                    const double light = dark ? 0.14 : 0.5;
                    const double shade = dark ? 0.5 : 0.08;
                    Shade outer = over(over({}, true, light), false, shade);
                    Shade inner = over({}, true, light);
                    if (increaseContrast) {
                        outer = over(outer, true, 0.45);
                        inner = over(inner, true, 0.45);
                    }
                    const auto expectShade = [&](int y, const Shade& expected) {
                        const Shade got = shadeAt(edge, 396, y);
                        EXPECT_NEAR(got.alpha, expected.alpha, 0.015) << "row " << y;
                        EXPECT_NEAR(got.red, expected.red, 0.015) << "row " << y;
                    };
                    expectShade(96, outer);
                    expectShade(97, inner);
                    expectShade(98, {});
                    expectShade(296, {}); // the middle stays clear for the content
                }
    EXPECT_NEAR(double(shadowBelow[true]) / shadowBelow[false], 0.45 / 0.2, 0.15);
}

TEST(AltTabPanel, TheSearchCapsuleCastsItsOwnShadowOutsideItsShape)
{
    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    const QPainterPath capsule = panel.capsuleShape();
    const QRectF box = capsule.boundingRect();
    const int x = int(box.center().x());

    // Its shadow alone: nothing inside the capsule, even by its lower edge; below it, where it falls, some.
    const QImage shadow = AltTabGlassSurface::shadow(capsule, panel.size(), 1.0, panel.look());
    ASSERT_FALSE(shadow.isNull());
    for (const QPointF inside : {box.center(), QPointF(box.center().x(), box.bottom() - 1),
                                 QPointF(box.left() + 4, box.center().y())})
        EXPECT_EQ(qAlpha(shadow.pixel(inside.toPoint())), 0) << inside.x() << "," << inside.y();
    EXPECT_GT(qAlpha(shadow.pixel(x, int(box.bottom()) + 5)), 10);

    // In the panel: it comes with the capsule, in the gap above the card, and leaves the capsule's glass as
    // it would be on its own.
    const QImage closed = render(panel);
    session->setSearching(true);
    EXPECT_TRUE(panel.isMoving());
    ASSERT_TRUE(frames.settle(panel)) << "the capsule's spring comes to rest";
    const QImage searching = render(panel);
    const QPoint gap(x, int(box.bottom()) + 5);
    EXPECT_GT(qAlpha(searching.pixel(gap)), qAlpha(closed.pixel(gap)) + 10);
    QImage alone = transparentImage(panel.size());
    QPainter p(&alone);
    p.setRenderHint(QPainter::Antialiasing);
    AltTabGlassSurface::paintBody(p, capsule, panel.look());
    AltTabGlassSurface::paintEdge(p, capsule, panel.look());
    p.end();
    const QPoint glass(int(box.center().x()), int(box.center().y()));
    EXPECT_NEAR(qAlpha(searching.pixel(glass)), qAlpha(alone.pixel(glass)), 2);
    EXPECT_NEAR(qRed(searching.pixel(glass)), qRed(alone.pixel(glass)), 2);
}

TEST(AltTabPanel, FollowsTheDesktopBetweenLightAndDarkWhileOpen)
{
    // The in-memory settings of this process: nothing of the user's is read or written.
    if (!test::desktopSettingsInMemory())
        GTEST_SKIP() << "the settings were opened before this test (run it on its own, as ctest does)";
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE) : nullptr;
    const bool hasScheme = schema && g_settings_schema_has_key(schema, "color-scheme") &&
                           g_settings_schema_has_key(schema, "enable-animations");
    if (schema)
        g_settings_schema_unref(schema);
    if (!hasScheme)
        GTEST_SKIP() << "the desktop's interface schema has no colour scheme";
    GSettings* interface = g_settings_new("org.gnome.desktop.interface");
    g_settings_set_string(interface, "color-scheme", "default");

    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    EXPECT_FALSE(panel.look().dark);
    const QRectF card = panel.cardShape().boundingRect();
    const QPoint below(int(card.center().x()), int(card.bottom()) + 4);
    const QPoint top(int(card.center().x()), int(card.top()));
    const QImage light = render(panel);

    g_settings_set_string(interface, "color-scheme", "prefer-dark");
    ASSERT_TRUE(test::waitUntil([&] { return panel.look().dark; }));
    const QImage dark = render(panel);
    EXPECT_NEAR(double(qAlpha(dark.pixel(below))) / qAlpha(light.pixel(below)), 0.45 / 0.2, 0.2)
        << "the shadow";
    EXPECT_NE(dark.pixel(top), light.pixel(top)) << "the hairlines";

    // Closed, the panel no longer follows; the next opening reads the desktop afresh.
    panel.close(false);
    g_settings_set_string(interface, "color-scheme", "prefer-light");
    ASSERT_TRUE(test::waitUntil(
        [] { return testDesktop().settings.colorScheme() == DesktopSettingsMonitor::ColorScheme::Light; }));
    EXPECT_TRUE(panel.look().dark);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_FALSE(panel.look().dark);
    g_object_unref(interface);
}

TEST(AltTabPanel, CapsuleWidthCountAndEmptyTexts)
{
    for (const auto& [grid, width] : std::vector<std::pair<double, int>>{{100, 280}, {300, 300}, {548, 320}})
        EXPECT_EQ(AltTabPanel::capsuleWidth(grid), width) << grid;
    EXPECT_EQ(AltTabPanel::countText(1), QStringLiteral("1 window"));
    EXPECT_EQ(AltTabPanel::countText(3), QStringLiteral("3 windows"));
    EXPECT_EQ(AltTabPanel::emptyText(QString()), QStringLiteral("No open windows"));
    EXPECT_EQ(AltTabPanel::emptyText(QStringLiteral("xyz")),
              QStringLiteral("No windows match \u201cxyz\u201d"));
    const QRect area(0, 0, 1280, 800);
    const AltTabPanel::Frame narrow = AltTabPanel::frameFor(QSizeF(196, 162), area);
    EXPECT_EQ(narrow.capsule.width(), 280);
    EXPECT_EQ(narrow.capsule.center().x(), narrow.grid.center().x());
}

// The chosen tile's light moves to the next choice on a quick spring, and its frames stop after it; a click
// between two tiles chooses nothing.
TEST(AltTabPanel, TheLightFollowsTheChoiceOnASpring)
{
    Frames frames;
    auto session = makeSession();
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    const quint64 first = *session->selection().selectedID;
    EXPECT_EQ(panel.litLevel(first), 1.0);
    const quint64 next = first == 2 ? 3 : 2;
    session->changeSelection([&](AltTabSelection& selection) { selection.selectedID = next; });
    EXPECT_TRUE(panel.isMoving());
    EXPECT_LT(panel.litLevel(next), 1.0);
    frames.scheduler.advance(0.05);
    EXPECT_GT(panel.litLevel(next), 0.5) << "on the panel's clock";
    EXPECT_LT(panel.litLevel(first), 0.5);
    ASSERT_TRUE(frames.settle(panel));
    EXPECT_EQ(panel.litLevel(next), 1.0);
    EXPECT_EQ(panel.litLevel(first), 0.0);
    EXPECT_EQ(frames.scheduler.pendingCount(), 0) << "nothing runs at rest";

    const QRect left = panel.tileGeometry(0);
    const QRect right = panel.tileGeometry(1);
    EXPECT_EQ(panel.windowAt(left.center()), session->selection().visible[0].id);
    EXPECT_EQ(panel.windowAt(QPoint((left.right() + right.left()) / 2, left.center().y())), std::nullopt);
    EXPECT_EQ(panel.windowAt(left.topLeft() + QPoint(1, 1)), std::nullopt) << "outside the rounded corner";
}

// The panel reads as a window (a frame) named as the panel and holding one list. Each tile is an element of
// its own in that list: an item named by its application and title, selected while chosen, "Hidden" for a
// hidden application's window; pressing it switches.
TEST(AltTabPanel, EachTileIsAnAccessibleListItem)
{
    QList<AltTabWindow> windows;
    for (quint64 id : {1, 2}) {
        AltTabWindow w;
        w.id = id;
        w.appName = QStringLiteral("Terminal");
        windows.push_back(w);
    }
    windows[0].title = QStringLiteral("Window 1");
    windows[1].isAppHidden = true; // and untitled
    AltTabSession session(AltTabSelection(windows, false), AltTabLayout::make(2, 1280, 800), 1.0, QPointF());
    quint64 committed = 0;
    session.onCommit = [&](quint64 id) { committed = id; };
    Frames frames;
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(session, QRect(0, 0, 1280, 800));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Window Switcher"));
    ASSERT_EQ(window->childCount(), 1);
    QAccessibleInterface* list = window->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->parent(), window);
    EXPECT_EQ(window->indexOfChild(list), 0);
    EXPECT_EQ(window->childAt(panel.mapToGlobal(QPoint(5, 5)).x(), panel.mapToGlobal(QPoint(5, 5)).y()),
              list);
    ASSERT_EQ(list->childCount(), 2);
    std::map<QString, QAccessibleInterface*> byName;
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* tile = list->child(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->role(), QAccessible::ListItem);
        EXPECT_EQ(list->indexOfChild(tile), i);
        EXPECT_EQ(tile->parent(), list);
        EXPECT_EQ(tile->state().selected,
                  session.selection().selectedID == session.selection().visible[i].id);
        byName[tile->text(QAccessible::Name)] = tile;
    }
    const QPoint onFirst = panel.mapToGlobal(panel.tileGeometry(0).center());
    EXPECT_EQ(list->childAt(onFirst.x(), onFirst.y()), list->child(0));
    ASSERT_TRUE(byName.count(QStringLiteral("Terminal, Window 1")));
    ASSERT_TRUE(byName.count(QStringLiteral("Terminal, Terminal")))
        << "an untitled window names its application";
    EXPECT_EQ(byName[QStringLiteral("Terminal, Terminal")]->text(QAccessible::Value),
              QStringLiteral("Hidden"));
    EXPECT_EQ(byName[QStringLiteral("Terminal, Window 1")]->text(QAccessible::Value), QString());
    byName[QStringLiteral("Terminal, Window 1")]->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(committed, 1u);
}

// A window leaving the grid (closed, its application quit) moves the tiles after it to their new places on
// the change's spring, across rows too; a search lays them there at once.
TEST(AltTabPanel, TilesCloseUpOnTheSpringOfTheChange)
{
    Frames frames;
    auto session = sessionInOrder({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_GE(session->layout().columns, 2);
    ASSERT_LT(session->layout().columns, 8) << "the grid has a second row";
    const int columns = session->layout().columns;
    AltTabPanel panel(frames.clock, frames.scheduler, testDesktop(), true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_TRUE(frames.settle(panel));
    QList<QRect> places;
    for (int i = 0; i < 8; ++i)
        places.push_back(panel.tileGeometry(i));

    session->changeSelection([](AltTabSelection& s) { s.removeWindow(2); }, NotchAnimation::spring(0.2, 1.0));
    ASSERT_EQ(session->selection().visible[1].id, 3u);
    EXPECT_EQ(panel.tileGeometry(1), places[2]) << "window 3 starts where it was";
    EXPECT_EQ(panel.tileGeometry(columns - 1), places[columns]) << "the first of the second row, too";
    EXPECT_EQ(panel.tileGeometry(0), places[0]) << "the tile before the gap stays";
    EXPECT_TRUE(panel.isMoving());
    frames.frameAfter(0.1);
    const QRect halfway = panel.tileGeometry(1);
    EXPECT_LT(halfway.left(), places[2].left());
    EXPECT_GT(halfway.left(), places[1].left());
    const QRect rising = panel.tileGeometry(columns - 1);
    EXPECT_LT(rising.top(), places[columns].top());
    EXPECT_GT(rising.top(), places[columns - 1].top()) << "it rises to the row above on the way";
    ASSERT_TRUE(frames.settle(panel));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(panel.tileGeometry(i), places[i]) << i;
    EXPECT_EQ(panel.windowAt(places[1].center()), 3u);
    EXPECT_EQ(frames.scheduler.pendingCount(), 0) << "nothing runs at rest";

    session->changeSelection([](AltTabSelection& s) { s.applyQuery(QStringLiteral("Window 5")); });
    EXPECT_EQ(panel.tileGeometry(0), places[0]) << "a search is laid out at once";
    panel.close(false);
}
