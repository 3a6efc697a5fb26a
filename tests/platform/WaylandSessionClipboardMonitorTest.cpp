// The clipboard of a Wayland session followed on both of its sides, over two scripted sides and the manual
// clock: what the compositor's selection (the native side) and XWayland's X11 selection tell, in the orders
// KWin and sway tell them, and what Lumrik's copies do on each.
#include "platform/linux/WaylandSessionClipboardMonitor.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>
#include <optional>
#include <vector>

using namespace lumrik;

namespace {

// One side of the session's clipboard: changes as the test tells them, reads answered at once with the
// content set, writes kept (and taken, unless refused).
class ScriptedSide final : public ClipboardMonitor {
public:
    quint64 changeCount() const override { return m_count; }
    bool latestChangeIsOwn() const override { return m_change == ClipboardChange::Own; }
    ClipboardChange latestChange() const override { return m_change; }
    bool latestChangeInX11Window() const override { return m_inX11Window; }
    void read(quint64 request, ClipboardReadRules) override
    {
        reads.push_back(request);
        ClipboardContent answer = content;
        answer.changeCount = m_count;
        Q_EMIT contentRead(request, answer);
    }
    void write(QMimeData* data, std::function<void(bool written)> done = nullptr) override
    {
        writes.emplace_back(data);
        if (done)
            done(writesTaken);
    }

    void change(ClipboardChange kind, bool inX11Window = false)
    {
        ++m_count;
        m_change = kind;
        m_inX11Window = inX11Window;
        Q_EMIT changed();
    }

    ClipboardContent content;
    std::vector<quint64> reads;
    std::vector<std::unique_ptr<QMimeData>> writes;
    bool writesTaken = true;

private:
    quint64 m_count = 0;
    ClipboardChange m_change = ClipboardChange::Emptied;
    bool m_inX11Window = false;
};

// The monitor over two scripted sides, on the manual clock.
struct Session {
    Session()
    {
        auto nativeSide = std::make_unique<ScriptedSide>();
        auto x11Side = std::make_unique<ScriptedSide>();
        native = nativeSide.get();
        x11 = x11Side.get();
        monitor = std::make_unique<WaylandSessionClipboardMonitor>(std::move(nativeSide), std::move(x11Side),
                                                                   scheduler, clock);
        QObject::connect(monitor.get(), &ClipboardMonitor::changed, [this] { ++told; });
        QObject::connect(monitor.get(), &ClipboardMonitor::contentRead,
                         [this](quint64, const ClipboardContent& content) { answer = content; });
    }

    void advance(double seconds)
    {
        clock.advance(seconds);
        scheduler.advance(0);
    }
    // Reads as the history does; which side answered shows in the reads each side took.
    std::optional<ClipboardContent> read()
    {
        answer.reset();
        monitor->read(++requests, {});
        return answer;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    ScriptedSide* native = nullptr;
    ScriptedSide* x11 = nullptr;
    std::unique_ptr<WaylandSessionClipboardMonitor> monitor;
    int told = 0;
    std::optional<ClipboardContent> answer;
    quint64 requests = 0;
};

class WaylandSessionClipboardMonitorTest : public ::testing::Test, protected Session {};

constexpr double kCarry = WaylandSessionClipboardMonitor::kCarrySeconds;

} // namespace

// Whichever side tells a copy first, and however the compositor carries it over, it is one change, read on
// the side it was made on.
TEST_F(WaylandSessionClipboardMonitorTest, EachCopyIsToldOnceAndReadWhereItWasMade)
{
    enum class Side { Native, X11 };
    struct Step {
        Side side;
        ClipboardChange kind;
        bool inX11Window = false;
        double after = 0; // seconds before the step
    };
    const struct Case {
        const char* what;
        std::vector<Step> steps;
        int told;
        Side readOn;
    } cases[] = {
        {"a native copy, the desktop not handing it over (sway before XWayland has the seat, KWin)",
         {{Side::Native, ClipboardChange::Copy}},
         1,
         Side::Native},
        {"a native copy handed to X11 by the desktop (sway)",
         {{Side::Native, ClipboardChange::Copy}, {Side::X11, ClipboardChange::Mirrored, false, 0.01}},
         1,
         Side::Native},
        {"an X11 copy while a native window has the keyboard (not carried over)",
         {{Side::X11, ClipboardChange::Copy}},
         1,
         Side::X11},
        {"an X11 copy in an X11 window, carried over",
         {{Side::X11, ClipboardChange::Copy}, {Side::Native, ClipboardChange::Copy, true, 0.05}},
         1,
         Side::X11},
        {"an X11 copy carried over twice (KWin offers it again with its targets)",
         {{Side::X11, ClipboardChange::Copy},
          {Side::Native, ClipboardChange::Copy, true, 0.01},
          {Side::Native, ClipboardChange::Copy, true, 0.2}},
         1,
         Side::X11},
        {"an X11 copy whose carrying over was told first",
         {{Side::Native, ClipboardChange::Copy, true}, {Side::X11, ClipboardChange::Copy, false, 0.1}},
         1,
         Side::X11},
        {"an X11 copy right after a native copy in a native window",
         {{Side::Native, ClipboardChange::Copy}, {Side::X11, ClipboardChange::Copy, false, 0.1}},
         2,
         Side::X11},
        {"a native copy in a native window right after an X11 copy",
         {{Side::X11, ClipboardChange::Copy}, {Side::Native, ClipboardChange::Copy, false, 0.2}},
         2,
         Side::Native},
        {"a native copy while an X11 window has the keyboard, long after an X11 copy",
         {{Side::X11, ClipboardChange::Copy}, {Side::Native, ClipboardChange::Copy, true, 5}},
         2,
         Side::Native},
        {"an X11 program letting go of the clipboard, the desktop emptying the native side",
         {{Side::X11, ClipboardChange::Copy},
          {Side::X11, ClipboardChange::Emptied, false, 3},
          {Side::Native, ClipboardChange::Emptied, false, 0.01}},
         1,
         Side::X11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session fresh;
        for (const Step& step : c.steps) {
            fresh.advance(step.after);
            (step.side == Side::Native ? fresh.native : fresh.x11)->change(step.kind, step.inX11Window);
        }
        fresh.advance(kCarry + 0.01);
        EXPECT_EQ(fresh.told, c.told);
        EXPECT_EQ(fresh.monitor->changeCount(), static_cast<quint64>(c.told));
        EXPECT_FALSE(fresh.monitor->latestChangeIsOwn());
        ASSERT_TRUE(fresh.read());
        EXPECT_EQ(fresh.native->reads.size(), c.readOn == Side::Native ? 1u : 0u);
        EXPECT_EQ(fresh.x11->reads.size(), c.readOn == Side::X11 ? 1u : 0u);
    }
}

TEST_F(WaylandSessionClipboardMonitorTest, ANativeCopyIsToldOnceTheCompositorCouldHaveCarriedAnX11OneOver)
{
    native->change(ClipboardChange::Copy);
    advance(kCarry / 2);
    EXPECT_EQ(told, 0) << "held while an X11 copy it carries over may still be told";
    advance(kCarry / 2 + 0.01);
    EXPECT_EQ(told, 1);

    // The desktop handing it to X11 tells that it is a native copy: no wait then.
    native->change(ClipboardChange::Copy);
    x11->change(ClipboardChange::Mirrored);
    EXPECT_EQ(told, 2);
    advance(kCarry + 0.01);
    EXPECT_EQ(told, 2);

    // An emptied clipboard takes a held copy with it.
    native->change(ClipboardChange::Copy);
    native->change(ClipboardChange::Emptied);
    advance(kCarry + 0.01);
    EXPECT_EQ(told, 2);
}

// The history keeps a password manager's copy out, and the copy it puts back with it, by this monitor's
// counts: a read answers with them, whichever side it went to.
TEST_F(WaylandSessionClipboardMonitorTest, ReadsAnswerWithThisMonitorsCounts)
{
    native->change(ClipboardChange::Copy);
    advance(kCarry + 0.01);
    x11->change(ClipboardChange::Copy); // x11 side count 1, this monitor's 2
    auto content = read();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->changeCount, 2u);

    x11->change(ClipboardChange::Emptied);
    x11->change(ClipboardChange::Copy);
    x11->content.putBackOf = 1; // the X11 side's count of the copy it puts back
    content = read();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->changeCount, 3u);
    EXPECT_EQ(content->putBackOf, 2u);

    // A copy put back of a change never told (before the monitor started) names none.
    x11->content.putBackOf = 99;
    content = read();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->putBackOf, 0u);

    // An answer the monitor did not ask that side for (or has had already) is not passed on.
    answer.reset();
    Q_EMIT native->contentRead(requests, ClipboardContent{});
    EXPECT_FALSE(answer);
}

// Lumrik's copy goes to the compositor's selection, and to X11 where the desktop does not hand it over
// itself: X11 programs then paste the row copied back, not what an X11 program (a password manager) copied
// before.
TEST_F(WaylandSessionClipboardMonitorTest, OwnCopiesReachX11WhereTheDesktopDoesNotHandThemOver)
{
    constexpr double kWait = WaylandSessionClipboardMonitor::kMirrorWaitSeconds;
    const auto copyBack = [&](const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        std::optional<bool> written;
        monitor->write(data, [&](bool ok) { written = ok; });
        return written;
    };

    EXPECT_EQ(copyBack(QStringLiteral("row")), true);
    ASSERT_EQ(native->writes.size(), 1u);
    native->change(ClipboardChange::Own);
    EXPECT_TRUE(monitor->latestChangeIsOwn());
    advance(kWait - 0.01);
    EXPECT_TRUE(x11->writes.empty()) << "the desktop has its time to hand it over";
    advance(0.02);
    ASSERT_EQ(x11->writes.size(), 1u);
    EXPECT_EQ(x11->writes[0]->text(), QStringLiteral("row"));
    // The X11 side telling Lumrik's copy, and the compositor carrying it back, are no new change.
    x11->change(ClipboardChange::Own);
    native->change(ClipboardChange::Copy, true);
    advance(kCarry + 0.01);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(monitor->latestChangeIsOwn());

    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool takenOnX11;
    };
    const Case cases[] = {
        {"the desktop hands it over (sway, KWin while an X11 window is active)",
         [&] { x11->change(ClipboardChange::Mirrored); }, false},
        {"a native program copies meanwhile", [&] { native->change(ClipboardChange::Copy); }, false},
        {"an X11 program copies meanwhile", [&] { x11->change(ClipboardChange::Copy); }, false},
        {"the X11 side empties", [&] { x11->change(ClipboardChange::Emptied); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x11->writes.clear();
        copyBack(QStringLiteral("another row"));
        native->change(ClipboardChange::Own);
        c.meanwhile();
        advance(kWait + kCarry + 0.01);
        EXPECT_EQ(x11->writes.size(), c.takenOnX11 ? 1u : 0u);
    }

    // A copy the compositor refuses is not copied at all.
    x11->writes.clear();
    native->writesTaken = false;
    EXPECT_EQ(copyBack(QStringLiteral("refused")), false);
    advance(kWait + 0.01);
    EXPECT_TRUE(x11->writes.empty());
}
