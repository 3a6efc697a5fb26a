/*
 * Drives a motion surface by hand to see which pixels it sends and which layers it asks to paint.
 * Layers report damage, the surface schedules one frame, and running the manual scheduler makes it
 * begin a frame with the presenter, have the layers paint, and end it. A layer that can't take
 * part is told it was declined, so that it repaints itself in the usual way. The presenter and the
 * layers are fakes that record these calls. Each test builds its own Fixture, so the counts start
 * from zero.
 */
#include "common/ui/MotionSurface.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

using namespace lumrik;

namespace {

// Records the frames it is asked for into a window-sized image of its own.
class RecordingPresenter final : public FramePresenter {
public:
    // The same size as the Fixture's shown image; the layers' areas in the tests are chosen to fit
    // inside 100 by 40, or to go past it on purpose.
    QImage image{QSize(100, 40), QImage::Format_ARGB32_Premultiplied};
    bool refuses = false;
    std::vector<QRegion> frames;
    std::vector<bool> repainting; // of each frame: begun as one that paints all of its damage
    int ended = 0;

    QImage* beginFrame(const QRegion& damage) override { return begin(damage, false); }
    QImage* beginRepaintingFrame(const QRegion& damage) override { return begin(damage, true); }
    QImage* begin(const QRegion& damage, bool repaints)
    {
        // A refusal returns before anything is recorded, so `frames` holds only the frames that
        // were really begun.
        if (refuses)
            return nullptr;
        // The two lists grow together: entry i of `repainting` belongs to entry i of `frames`.
        frames.push_back(damage);
        repainting.push_back(repaints);
        return &image;
    }
    void endFrame() override { ++ended; }
    void resize(const QSize&) override {}
};

class FakeLayer final : public MotionSurface::Layer {
public:
    explicit FakeLayer(QRect area, QColor color = Qt::red) : area(area), color(color) {}
    QRect area;
    QColor color;
    // A fixed answer to whether the window still shows what this layer last painted; the image
    // passed in is not looked at.
    bool showsLast = true;
    int painted = 0;
    int declined = 0;

    QRect surfaceArea() const override { return area; }
    QRegion surfaceParts() const override { return parts.isEmpty() ? QRegion(area) : parts; }
    QRegion parts; // empty: the whole area
    bool showsLastFrame(const QImage&) const override { return showsLast; }
    // The image handed over with the latest paint, so a test can tell whether the window's own
    // pixels came along. Null until the layer has painted.
    QImage* shownApart = nullptr;
    void paintSurfaceFrame(QPainter& painter, QImage* shown) override
    {
        ++painted;
        shownApart = shown;
        // Wider than its area: the surface clips it.
        painter.fillRect(area.adjusted(-5, -5, 5, 5), color);
    }
    void surfaceDeclined() override { ++declined; }
    bool repaints = false;
    bool repaintsParts() const override { return repaints; }
};

// The clock stands before the scheduler because the scheduler is built on it. Time and due work
// move only when a test says so.
struct Fixture {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QWidget window;
    RecordingPresenter* presenter = nullptr;
    MotionSurface* surface = nullptr;
    QImage shown{QSize(100, 40), QImage::Format_ARGB32_Premultiplied};
    bool knowsShown = true;

    Fixture()
    {
        auto owned = std::make_unique<RecordingPresenter>();
        // Taken before the presenter is moved into the surface; afterwards this plain pointer is
        // the tests' only way to reach it.
        presenter = owned.get();
        presenter->image.fill(Qt::black);
        // The callback captures this Fixture and reads `knowsShown` on each call, so a test may
        // change the flag after construction. Null stands for a window whose pixels are unknown.
        // Because of the captured pointer a Fixture must stay where it was built.
        surface = new MotionSurface(
            window, std::move(owned), [this]() -> QImage* { return knowsShown ? &shown : nullptr; },
            scheduler);
    }
};

} // namespace

TEST(MotionSurface, MovesOfOneTurnShareOneFrameOfTheirAreasOnly)
{
    Fixture f;
    QWidget child(&f.window);
    // The surface belongs to the window but is found from a widget inside it.
    EXPECT_EQ(MotionSurface::of(&child), f.surface);
    EXPECT_EQ(MotionSurface::of(nullptr), nullptr);

    FakeLayer a(QRect(10, 10, 8, 6)), b(QRect(50, 5, 4, 4), Qt::green);
    EXPECT_FALSE(f.surface->isFramePending()) << "idle: nothing scheduled";
    f.surface->damage(a);
    f.surface->damage(b);
    f.surface->damage(a);
    // Three reports, two of them from the same layer, wait on one scheduled call.
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    f.scheduler.runDue();

    ASSERT_EQ(f.presenter->frames.size(), 1u);
    EXPECT_EQ(f.presenter->frames[0], QRegion(a.area) + QRegion(b.area));
    EXPECT_EQ(f.presenter->ended, 1);
    EXPECT_EQ(a.painted, 1);
    EXPECT_EQ(b.painted, 1);
    EXPECT_EQ(f.surface->framesPresented(), 1);
    EXPECT_EQ(a.shownApart, &f.shown) << "the presenter's pixels are others: the window's are kept too";
    // Each layer painted its area and nothing around it.
    EXPECT_EQ(f.presenter->image.pixelColor(a.area.topLeft()), QColor(Qt::red));
    EXPECT_EQ(f.presenter->image.pixelColor(a.area.bottomRight()), QColor(Qt::red));
    // One pixel outside the area on the diagonal. The fake fills five pixels too far on each side,
    // so black here shows that the clipping works.
    EXPECT_EQ(f.presenter->image.pixelColor(a.area.topLeft() - QPoint(1, 1)), QColor(Qt::black));
    EXPECT_EQ(f.presenter->image.pixelColor(b.area.topLeft()), QColor(Qt::green));
    EXPECT_EQ(f.presenter->image.pixelColor(b.area.bottomRight() + QPoint(1, 0)), QColor(Qt::black));
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "nothing more moves: no frame waits";
}

// A layer that draws in two parts of its area (the wings on either side of the housing) has only those
// sent and painted; parts beyond its area are not.
TEST(MotionSurface, ALayerOfTwoPartsChangesThoseAlone)
{
    Fixture f;
    FakeLayer wings(QRect(10, 10, 80, 20));
    const QRect left(10, 10, 20, 20), right(70, 10, 20, 20);
    // The third rectangle ends before the area begins at (10, 10), so it has to drop out of the
    // frame.
    wings.parts = QRegion(left) + right + QRect(0, 0, 5, 5);
    f.surface->damage(wings);
    f.scheduler.runDue();
    ASSERT_EQ(f.presenter->frames.size(), 1u);
    EXPECT_EQ(f.presenter->frames[0], QRegion(left) + right);
    EXPECT_EQ(wings.painted, 1);
    EXPECT_EQ(f.presenter->image.pixelColor(left.center()), QColor(Qt::red));
    EXPECT_EQ(f.presenter->image.pixelColor(right.center()), QColor(Qt::red));
    EXPECT_EQ(f.presenter->image.pixelColor(QPoint(50, 20)), QColor(Qt::black)) << "between the parts";
    EXPECT_EQ(f.presenter->image.pixelColor(QPoint(2, 2)), QColor(Qt::black)) << "beyond the area";

    // Parts wholly outside the area: nothing to draw, the layer repaints itself.
    wings.parts = QRect(0, 0, 5, 5);
    f.surface->damage(wings);
    f.scheduler.runDue();
    EXPECT_EQ(wings.declined, 1);
    // The count stays at one: when no layer has anything left to draw, no empty frame is begun.
    EXPECT_EQ(f.presenter->frames.size(), 1u);
}

// A window shaped beyond what it draws has its frames kept inside the drawn part: nothing is sent or painted
// outside it, and a layer with nothing left inside it repaints itself.
TEST(MotionSurface, FramesStayInsideThePaintableRegion)
{
    Fixture f;
    FakeLayer notch(QRect(10, 5, 60, 30));
    // A wide block over a narrower strip, both inside the layer's area. The strip covers x 24 to
    // 55 and y 25 to 28, so (40, 26) is painted while (21, 26), left of the strip, is not.
    const QRegion outline = QRegion(QRect(20, 5, 40, 20)) + QRect(24, 25, 32, 4);
    f.surface->setPaintable(outline);
    f.surface->damage(notch);
    f.scheduler.runDue();
    ASSERT_EQ(f.presenter->frames.size(), 1u);
    EXPECT_EQ(f.presenter->frames[0], outline);
    EXPECT_EQ(f.presenter->image.pixelColor(QPoint(40, 26)), QColor(Qt::red));
    EXPECT_EQ(f.presenter->image.pixelColor(QPoint(21, 26)), QColor(Qt::black))
        << "inside the area, outside the outline";
    EXPECT_EQ(f.presenter->image.pixelColor(QPoint(12, 6)), QColor(Qt::black));

    // The layer ends at x 69 and this region begins at x 80, so nothing of it is left to draw.
    f.surface->setPaintable(QRegion(QRect(80, 0, 10, 10)));
    f.surface->damage(notch);
    f.scheduler.runDue();
    EXPECT_EQ(notch.declined, 1);
    EXPECT_EQ(f.presenter->frames.size(), 1u);

    f.surface->setPaintable(std::nullopt);
    f.surface->damage(notch);
    f.scheduler.runDue();
    ASSERT_EQ(f.presenter->frames.size(), 2u);
    EXPECT_EQ(f.presenter->frames[1], QRegion(notch.area)) << "anywhere again";
}

// A frame whose layers all paint every pixel of their parts asks the presenter for nothing of the last frame
// there; one with any other layer in it does.
TEST(MotionSurface, AFrameOfLayersThatPaintAllTheirPartsNeedsNothingOfTheLastThere)
{
    Fixture f;
    FakeLayer a(QRect(10, 10, 8, 6)), b(QRect(50, 5, 4, 4), Qt::green);
    a.repaints = b.repaints = true;
    f.surface->damage(a);
    f.surface->damage(b);
    f.scheduler.runDue();
    // Only this layer changes between the two frames, so one layer that leaves pixels unpainted is
    // enough to change the request for the whole frame.
    b.repaints = false;
    f.surface->damage(a);
    f.surface->damage(b);
    f.scheduler.runDue();
    EXPECT_EQ(f.presenter->repainting, (std::vector<bool>{true, false}));
}

TEST(MotionSurface, LayersTheWindowNoLongerShowsRepaintThemselves)
{
    struct Case {
        const char* name;
        bool showsLast;
        QRect area;
        bool knowsShown;
        bool refuses;
    };
    // The first three cases concern one layer alone, the last two the whole surface. The third
    // area starts at 95 and is 8 wide, so it would reach 103 in a window image 100 wide.
    const Case cases[] = {
        {"something painted over it", false, QRect(10, 10, 8, 6), true, false},
        {"moved: no area", true, QRect(), true, false},
        {"beyond the window", true, QRect(95, 10, 8, 6), true, false},
        {"the window's pixels unknown", true, QRect(10, 10, 8, 6), false, false},
        {"the presenter cannot show a frame", true, QRect(10, 10, 8, 6), true, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.knowsShown = c.knowsShown;
        f.presenter->refuses = c.refuses;
        // The second layer is fit to be shown in all five cases, so whatever happens to it comes
        // from the surface and not from its own state.
        FakeLayer layer(c.area), steady(QRect(40, 20, 5, 5));
        layer.showsLast = c.showsLast;
        f.surface->damage(layer);
        f.surface->damage(steady);
        f.scheduler.runDue();
        EXPECT_EQ(layer.painted, 0) << c.name;
        EXPECT_EQ(layer.declined, 1) << c.name;
        if (c.knowsShown && !c.refuses) {
            // The others still take their frame, without the declined area.
            ASSERT_EQ(f.presenter->frames.size(), 1u) << c.name;
            EXPECT_EQ(f.presenter->frames[0], QRegion(steady.area)) << c.name;
            EXPECT_EQ(steady.painted, 1) << c.name;
        } else {
            // Without the window's pixels or a presenter that accepts, no frame was begun, so none
            // may be ended, and even the steady layer has to repaint itself.
            EXPECT_EQ(f.presenter->ended, 0) << c.name;
            EXPECT_EQ(steady.declined, 1) << c.name;
        }
    }
}

TEST(MotionSurface, ALayerShownNowTakesWhatWaitsIntoItsFrame)
{
    Fixture f;
    FakeLayer waiting(QRect(10, 5, 20, 10)), now(QRect(60, 5, 20, 10), Qt::green);
    f.surface->damage(waiting);
    // Presents within the call itself: the checks that follow come before the scheduler has run.
    // The waiting layer is taken along and its scheduled frame is used up.
    f.surface->damageNow(now);
    ASSERT_EQ(f.presenter->frames.size(), 1u);
    EXPECT_EQ(f.presenter->frames[0], QRegion(waiting.area) + now.area);
    EXPECT_EQ(waiting.painted, 1);
    EXPECT_EQ(now.painted, 1);
    EXPECT_FALSE(f.surface->isFramePending());
    // Run only to show that the earlier request left nothing behind that would present again.
    f.scheduler.runDue();
    EXPECT_EQ(f.presenter->frames.size(), 1u) << "no second frame";
}

TEST(MotionSurface, ALayerRemovedBeforeItsFrameIsForgotten)
{
    Fixture f;
    FakeLayer a(QRect(10, 10, 8, 6)), b(QRect(50, 5, 4, 4));
    f.surface->damage(a);
    f.surface->remove(a);
    // Removing the last waiting layer also withdraws the scheduled frame.
    EXPECT_FALSE(f.surface->isFramePending()) << "nothing left to show";
    f.surface->damage(a);
    f.surface->damage(b);
    // Another layer is still waiting, so the frame stays scheduled, but the removed one must get
    // no call from it: neither a paint nor a decline.
    f.surface->remove(a);
    f.scheduler.runDue();
    EXPECT_EQ(a.painted + a.declined, 0);
    EXPECT_EQ(b.painted, 1);
}
