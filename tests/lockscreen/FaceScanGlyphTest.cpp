/*
 * Pins the lock screen's glyph animations to known values at chosen moments. Most of what it
 * checks are plain functions of a time or a progress, compared with numbers at the joints between
 * phases, where a changed curve or boundary shows first. The glyph itself keeps state, but it is
 * told the time with each call, so the tests jump to any second without waiting. The last test
 * paints it and compares pixels.
 */
#include "lockscreen/FaceScanGlyph.h"
#include "lockscreen/FaceIDChoreography.h"
#include "lockscreen/LockGlyphs.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lumrik;
using FaceIDChoreography::Ring;

namespace {

constexpr double kPi = std::numbers::pi;

// `what` names the ring and moment in a failure, as many calls share these three lines. Angles are
// in radians.
void expectRing(const Ring& ring, double orientation, double squash, double opacity, const char* what)
{
    EXPECT_NEAR(ring.orientation, orientation, 1e-3) << what;
    EXPECT_NEAR(ring.squash, squash, 1e-3) << what;
    EXPECT_NEAR(ring.opacity, opacity, 1e-3) << what;
}

} // namespace

TEST(FaceIDChoreographyTest, NeutralAndEarlyFrames)
{
    const auto neutral = FaceIDChoreography::frame(std::nullopt);
    // A default-constructed frame is the resting glyph, so the defaults of Frame are part of what
    // is drawn.
    EXPECT_EQ(neutral, FaceIDChoreography::Frame{});
    EXPECT_EQ(neutral.faceOpacity, 1);
    // The start of a success is the neutral glyph too, and a time before it counts as its start.
    EXPECT_EQ(FaceIDChoreography::frame(0.0), neutral);
    EXPECT_EQ(FaceIDChoreography::frame(-3.0), neutral);
    // NaN compares false with everything and would slip through a plain range check; it must end
    // as the neutral glyph.
    EXPECT_EQ(FaceIDChoreography::frame(std::nan("")), neutral);

    // The face is gone well before the brackets have closed (closure 0.23), and no ring is drawn
    // until they have.
    const auto at = FaceIDChoreography::frame(0.1);
    EXPECT_EQ(at.faceOpacity, 0);
    EXPECT_NEAR(at.greenness, 0.9767, 1e-4);
    EXPECT_NEAR(at.closure, 0.2276, 1e-4);
    EXPECT_NEAR(at.glow, 0.0489, 1e-4);
    EXPECT_TRUE(at.rings.empty());

    // The moment the brackets become a circle, both rings enter the list. Ring 0 takes over as a
    // full circle (squash 1) and ring 1 is there but still transparent, so code that counts rings
    // must not take the count for what is visible.
    const auto closed = FaceIDChoreography::frame(0.18);
    EXPECT_NEAR(closed.closure, 1, 1e-9);
    ASSERT_EQ(closed.rings.size(), 2u);
    expectRing(closed.rings[0], -0.44, 1, 1, "ring 0 at 0.18");
    expectRing(closed.rings[1], kPi / 2, 0.3, 0, "ring 1 at 0.18");
    EXPECT_NEAR(closed.glow, 0.22, 1e-9);
    EXPECT_TRUE(closed.trails.empty());
}

TEST(FaceIDChoreographyTest, RingsTrailsCheckAndGlow)
{
    const auto spin = FaceIDChoreography::frame(0.3);
    ASSERT_EQ(spin.rings.size(), 2u);
    expectRing(spin.rings[0], -1.211, 0.542, 1, "ring 0 at 0.3");
    EXPECT_NEAR(spin.rings[1].opacity, 0.0741, 1e-4);
    // Two echoes for each of the two rings, grouped by delay: 0 and 1 are rings 0 and 1 as echoed
    // at 25 ms, 2 and 3 the same rings at 50 ms and fainter. Ring 1 has only begun to show, and
    // its echoes are still clear.
    ASSERT_EQ(spin.trails.size(), 4u);
    expectRing(spin.trails[0], -1.0859, 0.223, 0.35, "echo of ring 0, 25 ms");
    EXPECT_EQ(spin.trails[1].opacity, 0);
    expectRing(spin.trails[2], -0.9421, 0.1741, 0.15, "echo of ring 0, 50 ms");
    EXPECT_EQ(spin.trails[3].opacity, 0);

    // Ring 0 has come to rest here, with the same values it has at 1.1 s; only ring 1 is still
    // swinging.
    const auto swing = FaceIDChoreography::frame(0.6);
    ASSERT_EQ(swing.rings.size(), 2u);
    expectRing(swing.rings[0], -1.57, 1, 1, "ring 0 at 0.6");
    expectRing(swing.rings[1], -1.2029, 0.1610, 1, "ring 1 at 0.6");
    ASSERT_EQ(swing.trails.size(), 4u);
    expectRing(swing.trails[1], -0.9698, 0.2553, 0.35, "echo of ring 1 at 0.6");
    EXPECT_NEAR(swing.bracketRotation, kPi / 5, 1e-9);

    // Ring 1 is edge-on (squash 0) and the echoes have ended. From here it opens again, to 0.9746
    // at 0.9 s.
    const auto flat = FaceIDChoreography::frame(0.68);
    ASSERT_EQ(flat.rings.size(), 2u);
    expectRing(flat.rings[1], kPi / 2, 0, 1, "ring 1 at 0.68");
    EXPECT_TRUE(flat.trails.empty());

    const auto opening = FaceIDChoreography::frame(0.9);
    ASSERT_EQ(opening.rings.size(), 2u);
    expectRing(opening.rings[1], kPi / 2, 0.9746, 1, "ring 1 at 0.9");
    EXPECT_EQ(opening.check, 0);
    EXPECT_NEAR(opening.glow, 0.22, 1e-9);

    // With ring 1 opened out, the frame carries a single ring. The glow peaks at 0.3 while the
    // check is drawn and is back at 0.22 by the end.
    const auto checking = FaceIDChoreography::frame(1.1);
    ASSERT_EQ(checking.rings.size(), 1u);
    expectRing(checking.rings[0], -1.57, 1, 1, "one ring at 1.1");
    EXPECT_NEAR(checking.check, 0.875, 1e-9);
    EXPECT_NEAR(checking.glow, 0.3, 1e-9);

    // The end of the choreography and a time long past it give the same picture, so the finished
    // mark can stay on screen.
    for (double t : {1.25, 4.0}) {
        const auto done = FaceIDChoreography::frame(t);
        ASSERT_EQ(done.rings.size(), 1u);
        EXPECT_EQ(done.greenness, 1);
        EXPECT_EQ(done.check, 1);
        EXPECT_NEAR(done.glow, 0.22, 1e-9);
    }
}

TEST(FaceIDChoreographyTest, SuccessMarkMeasuresAndPaths)
{
    const SuccessMark small = SuccessMark::forCanvas(QSizeF(30, 30));
    EXPECT_DOUBLE_EQ(small.side, 14);
    EXPECT_NEAR(small.lineWidth, 1.395, 1e-9);
    // The radius is taken to the middle of the stroke, which keeps the line within the side: 14 /
    // 2 − 1.395 / 2 = 6.3025.
    EXPECT_NEAR(small.radius, 6.3025, 1e-9);
    // The shorter edge decides: 26.8175 + 4.365 / 2 = 29, half of a side of 58, which is 74 − 16
    // just as the small one is 30 − 16.
    const SuccessMark large = SuccessMark::forCanvas(QSizeF(74, 90));
    EXPECT_NEAR(large.lineWidth, 4.365, 1e-9);
    EXPECT_NEAR(large.radius, 26.8175, 1e-9);
    EXPECT_EQ(large.centre, QPointF(37, 45));
    EXPECT_EQ(SuccessMark::tint(0), QColor(Qt::white));
    // Compared as 8-bit values, because QColor's own equality also looks at the colour model and
    // at finer components.
    EXPECT_EQ(SuccessMark::tint(1).rgb(), SuccessMark::green().rgb());

    // Open brackets reach 0.74 s along each edge with 0.42 s corners; closed ones are a circle of s.
    const double R = 10;
    const double s = 0.94 * R;
    const QRectF open = FaceIDChoreography::bracketPath(R, 0).boundingRect();
    EXPECT_NEAR(open.left(), -s, 1e-6);
    EXPECT_NEAR(open.right(), s, 1e-6);
    const QPainterPath openPath = FaceIDChoreography::bracketPath(R, 0);
    // The path begins at the end of the top left bracket's arm: with s = 9.4 that is x = −9.4 +
    // 6.956 = −2.444 on the top edge.
    EXPECT_NEAR(openPath.elementAt(0).x, -s + 0.74 * s, 1e-6);
    EXPECT_NEAR(openPath.elementAt(0).y, -s, 1e-6);
    const QPainterPath closedPath = FaceIDChoreography::bracketPath(R, 1);
    // Walks the joined-up brackets from end to end. The tolerance is wider than elsewhere because
    // a painter path approximates arcs with Bézier curves.
    for (double t = 0; t <= 1; t += 0.05) {
        const QPointF p = closedPath.pointAtPercent(t);
        EXPECT_NEAR(std::hypot(p.x(), p.y()), s, 0.02) << t;
    }

    // The check is trimmed along its length.
    const QPainterPath half = small.checkPath(0.5);
    EXPECT_NEAR(half.length(), small.checkPath(1).length() / 2, 1e-6);
    EXPECT_EQ(small.checkPath(0).length(), 0);
}

TEST(FaceScanGlyphTest, PulseShakeAndChoreographyClock)
{
    struct PulseCase {
        double tau, scale, opacity;
    };
    // Half a breath, from small and faint to large and opaque in 0.65 s; the middle case lies
    // exactly halfway in both values.
    for (const PulseCase& c :
         {PulseCase{0, 0.94, 0.5}, PulseCase{0.325, 1.01, 0.75}, PulseCase{0.65, 1.08, 1}}) {
        EXPECT_NEAR(FaceScanGlyph::pulse(c.tau).scale, c.scale, 1e-9) << c.tau;
        EXPECT_NEAR(FaceScanGlyph::pulse(c.tau).opacity, c.opacity, 1e-9) << c.tau;
    }
    // The shake swings to -7, 6, -5, 3 and comes to rest after 0.49 s.
    EXPECT_NEAR(FaceScanGlyph::shakeOffset(0.06), -7, 1e-9);
    EXPECT_NEAR(FaceScanGlyph::shakeOffset(0.14), 6, 1e-9);
    EXPECT_NEAR(FaceScanGlyph::shakeOffset(0.22), -5, 1e-9);
    EXPECT_NEAR(FaceScanGlyph::shakeOffset(0.29), 3, 1e-9);
    EXPECT_LT(std::abs(FaceScanGlyph::shakeOffset(0.48)), 0.1);
    EXPECT_EQ(FaceScanGlyph::shakeOffset(0.5), 0);

    // A wing glyph scans, fails (a shake scaled by 0.45), then succeeds: the choreography runs 1.25 s.
    FaceScanGlyph glyph(FaceScanGlyph::Mode::scanning, true, 0.45);
    // The pulse counts from this moment: at 10.65 it stands at its widest, as pulse(0.65) does
    // above.
    glyph.appear(10);
    EXPECT_TRUE(glyph.isMoving(20)) << "the pulse breathes while it scans";
    EXPECT_NEAR(glyph.look(10 + 0.65).scale, 1.08, 1e-9);
    glyph.setPulsing(false, 11);
    EXPECT_FALSE(glyph.isMoving(11)) << "no pulse, nothing moves";
    EXPECT_EQ(glyph.look(11).scale, 1);
    glyph.setMode(FaceScanGlyph::Mode::failure, 12);
    EXPECT_EQ(glyph.shakes(), 1);
    // 0.06 s after the failure, so the first swing of −7 scaled to −3.15.
    EXPECT_NEAR(glyph.look(12.06).offsetX, -7 * 0.45, 1e-9);
    EXPECT_TRUE(glyph.isMoving(12.4));
    EXPECT_FALSE(glyph.isMoving(12.5)) << "the shake ends with its last swing";
    // Only a success has an elapsed time; a failure moves the glyph without starting the
    // choreography.
    EXPECT_FALSE(glyph.elapsed(12.5));
    glyph.setMode(FaceScanGlyph::Mode::success, 13);
    EXPECT_EQ(glyph.elapsed(13), 0.0);
    EXPECT_NEAR(*glyph.elapsed(13.6), 0.6, 1e-9);
    EXPECT_TRUE(glyph.isMoving(14.2));
    EXPECT_FALSE(glyph.isMoving(14.25)) << "the choreography stops after 1.25 s";
    // Held at the last frame, although 17 s have passed since the success began.
    EXPECT_EQ(glyph.elapsed(30), 1.25);
    // The choreography's clock goes at once, yet the glyph still has to be repainted until the
    // fade is over: isMoving() is what tells the two apart.
    glyph.setMode(FaceScanGlyph::Mode::idle, 31, true);
    EXPECT_FALSE(glyph.elapsed(31));
    EXPECT_TRUE(glyph.isMoving(31.1)) << "the success fades out over the neutral glyph";
    EXPECT_FALSE(glyph.isMoving(31.3));

    // Reduce Motion: no pulse, no shake, the final frame at once, no growing in.
    FaceScanGlyph calm(FaceScanGlyph::Mode::scanning, true, 1);
    calm.setReduceMotion(true, 0);
    calm.appear(0);
    EXPECT_EQ(calm.look(0.3).scale, 1);
    calm.setMode(FaceScanGlyph::Mode::failure, 1);
    // The shake is not even counted, and the success below starts at its final 1.25 s, so nothing
    // asks for another repaint.
    EXPECT_EQ(calm.shakes(), 0);
    calm.setMode(FaceScanGlyph::Mode::success, 2);
    EXPECT_EQ(calm.elapsed(2), 1.25);
    EXPECT_FALSE(calm.isMoving(2));

    // A glyph shown already succeeding plays from its appearance.
    FaceScanGlyph shown(FaceScanGlyph::Mode::success);
    EXPECT_EQ(shown.look(0).opacity, 0) << "not yet appeared";
    shown.appear(5);
    EXPECT_NEAR(shown.look(5).scale, 0.86, 1e-9);
    EXPECT_EQ(shown.look(5 + FaceScanGlyph::kAppearDuration).opacity, 1);
    // Counted from appear(5), not from the construction, so the start of the animation is not lost
    // before the glyph is seen.
    EXPECT_NEAR(*shown.elapsed(5.3), 0.3, 1e-9);
}

TEST(LockGlyphsTest, ShackleMotionAndPadlockOutline)
{
    struct Case {
        double openness, lift, angle, shift;
    };
    // The lift is at 1.4 from 0.4 to 0.7 and back at 0 when open, while the shackle turns half a
    // circle. The shift follows the turn as angle × 2 / π: 0.9858 gives 0.6276 and π gives 2. NaN
    // counts as closed and values above 1 as fully open.
    const Case cases[] = {{0, 0, 0, 0},
                          {0.4, 1.4, 0.4019, 0.2558},
                          {0.5, 1.4, 0.9858, 0.6276},
                          {0.7, 1.4, 2.3479, 1.4947},
                          {0.85, 0.7, 3.0459, 1.9391},
                          {1, 0, kPi, 2},
                          {std::nan(""), 0, 0, 0},
                          {3, 0, kPi, 2}};
    for (const Case& c : cases) {
        const auto motion = LockShape::shackleMotion(c.openness);
        EXPECT_NEAR(motion.lift, c.lift, 1e-4) << c.openness;
        EXPECT_NEAR(motion.angle, c.angle, 1e-4) << c.openness;
        EXPECT_NEAR(motion.shift, c.shift, 1e-4) << c.openness;
    }
    // Closed: body 5.65…14.35 with the shackle's legs at 7.445 and 12.565 (stroke 1.27 wide); open: the
    // body moved 2 to the left and the shackle hanging to the right, its outer leg at 15.685.
    const QRectF closed = LockShape::basePath(0).boundingRect();
    EXPECT_NEAR(closed.left(), 5.65, 1e-3);
    EXPECT_NEAR(closed.right(), 14.35, 1e-3);
    EXPECT_NEAR(closed.bottom(), 8.62 + 7.53, 1e-3);
    // The legs are 5.12 apart, so the shackle's arc has a radius of 2.56 around y = 7.05; half the
    // stroke lies outside it, which puts the top at 3.855.
    EXPECT_NEAR(closed.top(), 7.05 - 2.56 - 1.27 / 2, 1e-2);
    const QPainterPath closedPath = LockShape::basePath(0);
    EXPECT_TRUE(closedPath.contains(QPointF(7.445, 7.2)));
    EXPECT_TRUE(closedPath.contains(QPointF(12.565, 7.2)));
    EXPECT_FALSE(closedPath.contains(QPointF(10.0, 7.2))) << "the shackle is hollow";
    const QPainterPath open = LockShape::basePath(1);
    EXPECT_NEAR(open.boundingRect().left(), 3.65, 1e-3);
    EXPECT_NEAR(open.boundingRect().right(), 15.685 + 1.27 / 2, 1e-2);
    // The right leg has moved 2 left with the body, from 12.565 to 10.565, and the other has swung
    // over it to the far side, 5.12 further right.
    EXPECT_TRUE(open.contains(QPointF(15.685, 7.2)));
    EXPECT_TRUE(open.contains(QPointF(10.565, 7.2)));
    // Fitted into a 40-point frame the design box doubles.
    EXPECT_NEAR(LockShape::path(QRectF(100, 0, 40, 40), 0).boundingRect().left(), 100 + 2 * 5.65, 1e-3);
}

TEST(LockGlyphsTest, UnlockMarkPhasesAndLayers)
{
    struct Case {
        double progress, ring, check;
    };
    // The ring eases in and out between 0.12 and 0.62: 0.3 is 0.36 of the way, and 4 × 0.36³ =
    // 0.1866. The check follows 1 − (1 − x)³ from 0.55 to 0.85: 0.7 is halfway and gives 0.875.
    // The two overlap, so the check starts before the ring has closed. NaN counts as 0, and 2 as
    // 1.
    for (const Case& c : {Case{0.3, 0.1866, 0}, Case{0.5, 0.9447, 0}, Case{0.62, 1, 0.5494},
                          Case{0.7, 1, 0.875}, Case{std::nan(""), 0, 0}, Case{2, 1, 1}}) {
        const auto phases = LockWingUnlockMark::checkPhases(c.progress);
        EXPECT_NEAR(phases.ring, c.ring, 1e-4) << c.progress;
        EXPECT_NEAR(phases.check, c.check, 1e-4) << c.progress;
    }
    // At progress 0 nothing of the check is drawn; a quarter of the way it shows.
    EXPECT_FALSE(LockWingUnlockMark::layers(0, false).showsCheck);
    EXPECT_TRUE(LockWingUnlockMark::layers(0.25, false).showsCheck);
    const auto end = LockWingUnlockMark::layers(1, false);
    EXPECT_EQ(end.drawnProgress, 1);
    EXPECT_EQ(end.markOpacity, 1);
    // Reduce Motion: the whole check fades in from 0.3.
    EXPECT_FALSE(LockWingUnlockMark::layers(0.1, true).showsCheck);
    // Only the opacity changes here, the drawing being complete throughout: (0.65 − 0.3) / 0.7 =
    // 0.5.
    EXPECT_EQ(LockWingUnlockMark::layers(0.65, true).drawnProgress, 1);
    EXPECT_NEAR(LockWingUnlockMark::layers(0.65, true).markOpacity, 0.5, 1e-9);
}

TEST(FaceScanGlyphTest, ComesInSharpeningFromABlur)
{
    // The glyph as painted at a moment, on a 60-point canvas.
    const auto render = [](const FaceScanGlyph& glyph, double now) {
        // Starts clear, so a pixel's alpha comes from the glyph alone; the 8-pixel margin leaves
        // room for the blur to spread.
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        glyph.paint(painter, QRectF(8, 8, 44, 44), now);
        return image;
    };
    // Pixels that are neither clear nor fully drawn: the blur's soft edges.
    const auto soft = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Antialiased edges of a sharp glyph fall in this range too, so the count is
                // compared with the glyph at rest and not with zero.
                count += alpha > 0 && alpha < 128;
            }
        return count;
    };
    FaceScanGlyph glyph;
    glyph.appear(0);
    FaceScanGlyph calm;
    calm.setReduceMotion(true, 0);
    calm.appear(0);
    const QImage coming = render(glyph, 0.08);
    const QImage shown = render(glyph, 1);
    EXPECT_GT(soft(coming), 2 * soft(shown)) << "blurred while it comes in";
    // The images must match pixel for pixel: once the entrance is over, no trace of blur, scale or
    // fade may remain.
    EXPECT_EQ(render(calm, 1), shown) << "at rest both draw the same glyph";
}
