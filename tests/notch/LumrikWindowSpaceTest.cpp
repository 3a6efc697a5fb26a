#include "notch/LumrikWindowSpace.h"
#include "notch/LumrikSpaceHost.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <algorithm>

using namespace lumrik;

namespace {

// Records every call with the windows it names.
class RecordingCalls final : public WindowSpaceCalls {
public:
    QStringList calls;
    QString names(QList<QWindow*> windows)
    {
        QStringList list;
        for (QWindow* w : windows)
            list << w->objectName();
        // The windows may come from a set, whose order is not fixed, so the names are sorted to
        // make the log comparable.
        std::sort(list.begin(), list.end());
        return list.join(QLatin1Char(','));
    }
    SpaceId create() override
    {
        calls << QStringLiteral("create");
        // A fixed id, which the level, show, hide and destroy entries repeat.
        return 7;
    }
    void destroy(SpaceId id) override { calls << QStringLiteral("destroy %1").arg(id); }
    void setAbsoluteLevel(SpaceId id, int level) override
    {
        calls << QStringLiteral("level %1 %2").arg(id).arg(level);
    }
    void addWindows(const QList<QWindow*>& w, SpaceId) override
    {
        calls << QStringLiteral("add [%1]").arg(names(w));
    }
    void removeWindows(const QList<QWindow*>& w, SpaceId) override
    {
        calls << QStringLiteral("remove [%1]").arg(names(w));
    }
    void hide(SpaceId id) override { calls << QStringLiteral("hide %1").arg(id); }
    void show(SpaceId id) override { calls << QStringLiteral("show %1").arg(id); }
};

// Returns the window so that it can be named and passed on in one expression.
QWindow* named(QWindow& window, const char* name)
{
    window.setObjectName(QString::fromLatin1(name));
    return &window;
}

} // namespace

TEST(LumrikWindowSpace, CreatesLevelsAndShowsThenHidesAndDestroysWithoutRemovingMembers)
{
    RecordingCalls calls;
    // Declared outside the block, so the window outlives the space.
    QWindow a;
    {
        auto space = LumrikWindowSpace::create(5, &calls);
        ASSERT_TRUE(space);
        space->add(named(a, "a"));
    }
    // Adding a new window goes through a full update, hence the empty removal before it. The end
    // of the block hides and destroys the space with no removal of a.
    EXPECT_EQ(calls.calls,
              (QStringList{QStringLiteral("create"), QStringLiteral("level 7 5"), QStringLiteral("show 7"),
                           QStringLiteral("remove []"), QStringLiteral("add [a]"), QStringLiteral("hide 7"),
                           QStringLiteral("destroy 7")}));
    EXPECT_FALSE(LumrikWindowSpace::create(5, nullptr)) << "no calls, no space";
}

TEST(LumrikWindowSpace, MemberUpdatesRemoveLeaversThenAddJoiners)
{
    RecordingCalls calls;
    QWindow a, b, c;
    named(a, "a");
    named(b, "b");
    named(c, "c");
    auto space = LumrikWindowSpace::create(1, &calls);
    // Leaves out the creation, level and show calls, which the test above covers.
    calls.calls.clear();
    space->setMembers({&a, &b});
    // The same set again still makes both calls, with empty lists.
    space->setMembers({&a, &b});
    // b belongs to both sets and is named in neither call. Only a leaves and c joins.
    space->setMembers({&b, &c});
    // c is already a member. It is passed to the system again, as a single add without the removal
    // step.
    space->add(&c);
    EXPECT_EQ(calls.calls, (QStringList{QStringLiteral("remove []"), QStringLiteral("add [a,b]"),
                                        QStringLiteral("remove []"), QStringLiteral("add []"),
                                        QStringLiteral("remove [a]"), QStringLiteral("add [c]"),
                                        QStringLiteral("add [c]")}));
    EXPECT_EQ(space->members(), (QSet<QWindow*>{&b, &c}));
}

TEST(LumrikSpaceHost, WithoutSpacesItHoldsNone)
{
    LumrikSpaceHost host(nullptr);
    EXPECT_EQ(host.overlaySpace(), nullptr);
    RecordingCalls calls;
    LumrikSpaceHost withSpaces(&calls);
    ASSERT_NE(withSpaces.overlaySpace(), nullptr);
    // The second call sets the level, which is the largest 32-bit integer.
    EXPECT_EQ(calls.calls[1], QStringLiteral("level 7 2147483647"));
}

TEST(LumrikSpaceHost, ReportsAMissingSpaceOnceAndMakesItsSpaceOnce)
{
    // Static because a message handler is a plain function pointer: the lambda cannot capture, but
    // it may use a static. It outlives the test, so it is cleared first in case the test runs
    // again.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
            messages << QString::fromLatin1(context.category) + QStringLiteral(": ") + m;
        });
    {
        LumrikSpaceHost host(nullptr);
        (void)host.overlaySpace();
        (void)host.overlaySpace();
    }
    // Restored before the checks, so that their output and later tests do not end up in the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("com.quorvanta.app.Notch: Overlay space unavailable; notch "
                                         "windows stay in the normal window layer.")});
    // A host makes its overlay space once and hands the same one to every panel.
    RecordingCalls calls;
    LumrikSpaceHost host(&calls);
    LumrikWindowSpace* overlay = host.overlaySpace();
    ASSERT_NE(overlay, nullptr);
    // The same pointer comes back, which together with the single create call shows that the space
    // is kept and not remade.
    EXPECT_EQ(host.overlaySpace(), overlay);
    EXPECT_EQ(calls.calls.count(QStringLiteral("create")), 1);
}
