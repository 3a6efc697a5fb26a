#include "platform/SharedInstance.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace lumrik {
namespace {

QStringList& destroyed()
{
    static QStringList names;
    return names;
}

// An instance that notes its end; Later reaches the Earlier made before it as it ends.
struct Earlier {
    ~Earlier() { destroyed() << QStringLiteral("earlier"); }
    bool alive = true;
};
struct Later {
    explicit Later(Earlier& earlier) : earlier(earlier) {}
    ~Later() { destroyed() << (earlier.alive ? QStringLiteral("later") : QStringLiteral("later, alone")); }
    Earlier& earlier;
};
struct Window {
    ~Window() { destroyed() << QStringLiteral("window"); }
};
struct MadeAtTheEnd {
    ~MadeAtTheEnd() { destroyed() << QStringLiteral("made at the end"); }
};
struct Unowned {
    ~Unowned() { destroyed() << QStringLiteral("unowned"); }
};
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    ~Derived() override { destroyed() << QStringLiteral("derived"); }
};
struct Ending {
    ~Ending() { sharedInstance<MadeAtTheEnd>(); }
};

// As a shared() is written: one place that makes the instance.
Later& sharedLater()
{
    return sharedInstance<Later>([] { return new Later(sharedInstance<Earlier>()); });
}

TEST(InstanceOwner, DestroysTheWindowsFirstThenEachInstanceBeforeThoseItWasMadeWith)
{
    destroyed().clear();
    {
        InstanceOwner owner;
        Window& window = sharedInstance<Window>([] { return new Window; }, InstanceOwner::Tier::View);
        Later& later = sharedLater();
        // Made through its base, destroyed as what it is.
        Base& base = sharedInstance<Base>([] { return new Derived; });
        // Asked again, the same.
        EXPECT_EQ(&sharedLater(), &later);
        (void)window;
        (void)base;
        // A destructor that makes another instance as the program ends: that one ends in turn.
        sharedInstance<Ending>();
        EXPECT_EQ(InstanceOwner::count(), 5);
    }
    EXPECT_EQ(destroyed(),
              (QStringList{QStringLiteral("window"), QStringLiteral("made at the end"),
                           QStringLiteral("derived"), QStringLiteral("later"), QStringLiteral("earlier")}));
}

TEST(InstanceOwner, AnInstanceHandedOverAgainEndsAsThoughMadeThenAndNoneOutlivesItsOwner)
{
    destroyed().clear();
    static std::unique_ptr<Unowned> replaceable;
    {
        InstanceOwner outer;
        {
            InstanceOwner inner;
            replaceable = std::make_unique<Unowned>();
            InstanceOwner::adopt(
                &replaceable, [] { replaceable.reset(); }, InstanceOwner::Tier::Service);
            sharedInstance<Earlier>([] { return new Earlier; });
            // Replaced after the Earlier was made: it ends first.
            replaceable = std::make_unique<Unowned>();
            InstanceOwner::adopt(
                &replaceable, [] { replaceable.reset(); }, InstanceOwner::Tier::Service);
            EXPECT_EQ(InstanceOwner::count(), 2);
        }
        EXPECT_EQ(destroyed(), (QStringList{QStringLiteral("unowned"), QStringLiteral("unowned"),
                                            QStringLiteral("earlier")}));
        EXPECT_FALSE(replaceable);
        // The outer owner holds nothing of the inner one's.
        EXPECT_EQ(InstanceOwner::count(), 0);
    }
}

} // namespace
} // namespace lumrik
