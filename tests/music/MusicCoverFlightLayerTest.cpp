/*
 * Checks the layer that carries a cover between the closed notch's row and the open page, on a
 * clock moved by hand. follow() takes the notch's target, 1 for closed and 0 for open, with the
 * animation to get there; advancing the frames moves progress(), and the shared MusicCoverFlight
 * tells through stage() and settledTarget() which side shows the cover. A flight needs a track, an
 * open slot measured at the current open width and the enabled flag, so the tests set these up
 * before they turn the target round.
 */
#include "music/ui/MusicCoverFlightLayer.h"
#include "MusicPlayerTestBed.h"
#include "music/MusicCoverFlight.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A notch 600 wide whose closed row (height 32, full fit) spans 200 points; the open page's artwork
// measured at (110, 40) under an open width of 540.
class CoverFlightLayerTest : public test::MusicPlayerTestBed {
protected:
    // The base set-up comes first because the layer is constructed from *manager. The closing
    // follow() passes no animation, so each test begins with the notch at rest on 1, closed.
    void SetUp() override
    {
        test::MusicPlayerTestBed::SetUp();
        layer = std::make_unique<MusicCoverFlightLayer>(flight, *manager, clock, frames);
        layer->resize(600, 300);
        inputs.enabled = true;
        inputs.fallback = 0;
        inputs.row = {ClosedWingFit::Full, ClosedNotchLayout{32, false}, 200, 0};
        inputs.openWidth = 540;
        inputs.maximumFlight = 1.5;
        layer->follow(1, std::nullopt, inputs);
    }

    // The slot is reported together with the open width it was measured at. That width has to
    // agree with Inputs::openWidth: 540 flies, while the 620 case further down does not.
    void measureOpenPage() { flight.reportOpenSlot({QRectF(110, 40, 72, 72), 10}, 540); }

    // The flight's own figures for the layer's progress now.
    MusicCoverFlight::Frame expectedFrame() const
    {
        // The point (300, 16) is the middle of the closed row: half of the layer's 600 width and
        // half of the row's height of 32. openSlot() is dereferenced afterwards, so
        // measureOpenPage() must have run.
        const MusicCoverSlot closed =
            MusicCoverFlight::closedTargetSlot(inputs.row, {300, 16}, flight.closedSlots());
        return MusicCoverFlight::flyingCover(*flight.openSlot(), closed, inputs.fallback, layer->progress(),
                                             {300, 16}, true);
    }

    ManualScheduler frames{clock}; // the notch's frames
    MusicCoverFlight flight;
    MusicCoverFlightLayer::Inputs inputs;
    // Declared after frames and flight, so it is destroyed before the objects its constructor was
    // given.
    std::unique_ptr<MusicCoverFlightLayer> layer;
    const NotchAnimation opening = NotchAnimation::spring(0.5, 1.0);
};

} // namespace

TEST_F(CoverFlightLayerTest, FliesWithTheNotchAndHandsBackWhenItLands)
{
    startPlaying();
    measureOpenPage();
    EXPECT_EQ(flight.stage(), (MusicCoverFlight::Stage{false, false, true, 540.0}));

    layer->follow(0, opening, inputs);
    // The settled target is withdrawn as soon as the target turns, before a single frame has run.
    EXPECT_EQ(flight.settledTarget(), std::nullopt);
    frames.advance(0.1);
    const double early = layer->progress();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    EXPECT_TRUE(flight.stage().inFlight);
    EXPECT_FALSE(flight.stage().rowAtRest);
    EXPECT_FALSE(flight.stage().pageAtRest);
    ASSERT_TRUE(layer->isFlying());
    const auto frame = layer->coverFrame();
    ASSERT_TRUE(frame);
    const MusicCoverFlight::Frame expected = expectedFrame();
    EXPECT_EQ(frame->slot, expected.slot);
    EXPECT_DOUBLE_EQ(frame->opacity, 1) << "flying into the row it keeps full opacity";
    // Between the row's cover (8, 4 from the row's left at 200) and the page's artwork.
    EXPECT_GT(frame->slot.frame.width(), 20);
    EXPECT_LT(frame->slot.frame.width(), 72);

    // The cover is painted where the frame says, and nothing else is.
    QImage image(layer->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and child widgets that render() draws by
    // default, so a pixel with alpha can come only from the layer's own painting.
    layer->render(&image, {}, {}, QWidget::RenderFlags());
    const QPoint inside = frame->slot.frame.center().toPoint();
    EXPECT_GT(qAlpha(image.pixel(inside)), 200);
    EXPECT_EQ(qAlpha(image.pixel(5, 290)), 0);

    frames.advance(2);
    EXPECT_EQ(layer->progress(), 0);
    EXPECT_FALSE(layer->isFlying());
    EXPECT_EQ(flight.stage(), (MusicCoverFlight::Stage{false, true, false, 540.0}));
    EXPECT_EQ(frames.pendingCount(), 0) << "no timer once the flight is over";
}

TEST_F(CoverFlightLayerTest, AFlightStandsInAtMostItsLongestTime)
{
    startPlaying();
    measureOpenPage();
    // A slow spring that is still moving when the longest flight is over; the target flips twice.
    layer->follow(0, NotchAnimation::spring(4, 1.0), inputs);
    frames.advance(1.0);
    layer->follow(1, NotchAnimation::spring(4, 1.0), inputs);
    frames.advance(1.0);
    EXPECT_EQ(flight.settledTarget(), std::nullopt) << "counted from the second flip";
    EXPECT_TRUE(flight.stage().inFlight);
    // The second flip restarts the count. After it 1.0 + 0.51 = 1.51 s have passed, just over the
    // 1.5 s maximum, although 2.0 s had already gone by at the previous check. The flight then
    // ends by time: the target counts as settled while progress is still between 0 and 1.
    frames.advance(0.51);
    EXPECT_EQ(flight.settledTarget(), 1.0);
    EXPECT_GT(layer->progress(), 0);
    EXPECT_LT(layer->progress(), 1);
    EXPECT_FALSE(flight.stage().inFlight);
    EXPECT_FALSE(layer->isFlying());
}

TEST_F(CoverFlightLayerTest, NothingFliesWithoutATrackAnOpenSlotOrPermission)
{
    struct Case {
        const char* name;
        bool playing;
        bool measured;
        bool enabled;
        std::optional<double> openWidth;
    };
    for (const Case c :
         {Case{"no track", false, true, true, 540.0}, Case{"never measured", true, false, true, 540.0},
          Case{"disabled", true, true, false, 540.0}, Case{"other open width", true, true, true, 620.0}}) {
        SCOPED_TRACE(c.name);
        // Playback is not stopped between cases, so the case without a track has to stay first in
        // the list.
        if (c.playing && !manager->nowPlaying())
            startPlaying();
        // A fresh flight for each case, since one that has seen an open slot remembers it and
        // would spoil the case that was never measured.
        MusicCoverFlight own;
        MusicCoverFlightLayer other(own, *manager, clock, frames);
        other.resize(600, 300);
        if (c.measured)
            own.reportOpenSlot({QRectF(110, 40, 72, 72), 10}, 540);
        MusicCoverFlightLayer::Inputs changed = inputs;
        changed.enabled = c.enabled;
        changed.openWidth = c.openWidth;
        other.follow(1, std::nullopt, changed);
        other.follow(0, opening, changed);
        frames.advance(0.1);
        // Progress still moves in these cases; what is missing is the flying cover, not the
        // notch's animation.
        EXPECT_GT(other.progress(), 0);
        EXPECT_LT(other.progress(), 1);
        EXPECT_FALSE(own.stage().inFlight);
        EXPECT_FALSE(other.isFlying());
    }
}

TEST_F(CoverFlightLayerTest, AMeasuredRowSlotNearTheEstimateIsTheDestinationAndANewOneIsGlidedTo)
{
    startPlaying();
    measureOpenPage();
    layer->follow(0, std::nullopt, inputs);
    frames.advance(2);
    // Estimate: the row starts at 300 − 100; full fit: x 208, y 4, 20 × 20, radius 5.
    ASSERT_TRUE(layer->closedDestination());
    EXPECT_EQ(*layer->closedDestination(), (MusicCoverSlot{QRectF(208, 4, 20, 20), 5}));

    layer->follow(1, NotchAnimation::spring(1, 1.0), inputs);
    frames.advance(0.1);
    ASSERT_TRUE(layer->isFlying());
    const MusicCoverSlot measured{QRectF(210, 5, 20, 20), 6};
    flight.reportClosedSlot(measured, ClosedWingFit::Full);
    EXPECT_NE(*layer->closedDestination(), measured) << "glides there";
    frames.advance(0.1);
    EXPECT_GT(layer->closedDestination()->frame.x(), 208);
    EXPECT_LT(layer->closedDestination()->frame.x(), 210);
    // One more second outlasts the glide, after which the destination equals the measured slot
    // exactly.
    frames.advance(1);
    EXPECT_EQ(*layer->closedDestination(), measured);
}
